#pragma once
// The launch loading screen of the main scene: it downloads the asset
// labels ("Core", "Match") afresh, then runs the app controller's start-up
// data chain, showing each progress text the chain announces. A failure
// (the maintenance gate, a request that kept failing) is kept with its
// reason; Retry runs the chain again.
#include "platform/AsyncOperation.h"
#include "platform/Routine.h"
#include "platform/scene/Component.h"

#include <functional>
#include <string>

namespace GVX {

class UpdateLoadingText;

class LaunchLoadingScreen : public Component {
public:
    std::string loadingText;
    // Empty while the chain runs or after it succeeded.
    std::string failure;
    bool done = false;
    // The settings button: opens the settings modal.
    std::function<void()> OnSettings;

    void Start() override;
    void OnDestroy() override;
    void SetLoadingText(const UpdateLoadingText& e);
    void Retry();

private:
    Routine run();
    bool listening_ = false;
};

}  // namespace GVX
