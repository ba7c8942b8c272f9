#pragma once
// Opens the shoot-out board from the scene controller's live shoot-out
// updates (every frame on the match-day event bus) when the engine has not
// opened it, with the scores at the end of play and the fixture's team
// names. It also makes the board the one the presented engine match
// reports its kicks to.
#include "platform/scene/Component.h"

namespace ME::MatchdayEvent {
class LiveUpdateShootout;
}

namespace overlay {

class MatchdayUIController_Shootout : public Component {
public:
    void OnLiveUpdateShootout(const ME::MatchdayEvent::LiveUpdateShootout& e);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool listening_ = false;
};

}  // namespace overlay
