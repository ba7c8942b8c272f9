#pragma once
// A handle to one loaded asset of the catalogue (AssetCatalogue): it counts
// as one reference to the asset from the load until AssetCatalogue::Release.
// It completes in a later frame, on the main thread; then it gives the
// asset's bytes (text for data assets) or, for an asset in the template
// form, a template to copy. Copies of a handle are the same handle.
#include "platform/AsyncOperation.h"

#include <memory>
#include <string>

class GameObject;

class AssetHandle {
public:
    AssetHandle() = default;

    const std::string& key() const;
    const AsyncOperation& operation() const;
    bool isDone() const { return state_ && operation().isDone(); }
    bool succeeded() const { return state_ && operation().succeeded(); }
    // Not released (and not a failed load, which holds no reference).
    bool isValid() const;
    // The asset's bytes; empty unless loaded and not released.
    const std::string& text() const;
    // The asset read as a template (made once per loaded asset, released
    // with it); null, with an error logged, when it is not one.
    GameObject* Template() const;
    void OnCompleted(std::function<void(const AsyncOperation&)> callback) const;

    bool await_ready() const noexcept { return !state_ || operation().isDone(); }
    void await_suspend(std::coroutine_handle<> h) const { operation().await_suspend(h); }
    void await_resume() const noexcept {}

private:
    friend class AssetCatalogue;
    struct State;
    std::shared_ptr<State> state_;
};
