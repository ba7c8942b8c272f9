#pragma once
// The countdown to the next refresh of the spotlight player offers: while
// shown it writes the time left once a second on the server clock and, when
// the refresh time has come, asks the backend for the new offers once; their
// arrival (RefreshSpotlight) starts the countdown again.
#include "app/events/AppEvents.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <memory>
#include <optional>

namespace ui {
class Text;
}  // namespace ui

namespace GVX {

class GetSpotlightPlayers;

class SpotlightTimer : public Component {
public:
    // The running countdown: seconds to its next tick, or none.
    std::optional<float> timerCoroutine;
    Handle<ui::Text> spotLightTimer;

    void ResetTimer();
    void StopTimer();
    void OnRefresh(const RefreshSpotlight&);
    // The request the last countdown sent, if any.
    const std::shared_ptr<GetSpotlightPlayers>& lastRequest() const { return lastRequest_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    // One step of the countdown: the text, or the request once the time is up.
    void tick();
    std::shared_ptr<GetSpotlightPlayers> lastRequest_;
    bool listening_ = false;
};

}  // namespace GVX
