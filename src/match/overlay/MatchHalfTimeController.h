#pragma once
// The presentation of a break's tactics stop (half time, the start of extra
// time, the extra-time interval): a screen wipe, the half-time cut-scene,
// then after 2 s the in-match tactics screen, with the emote button away
// while the stop lasts. When the stop ends the tactics screen goes behind
// another wipe and the emotes come back; at the final whistle it plays the
// closing wipe once. Made on its own object on first use.
#include "platform/Routine.h"
#include "platform/scene/Component.h"

#include <functional>

namespace ME::MatchdayEvent {
class TacticsClose;
}

namespace overlay {

class MatchHalfTimeController : public Component {
public:
    bool waitingForKickOff = false;
    bool hasTacticsDisplayed = false;
    bool displayedEndSwipe = false;

    static MatchHalfTimeController* Instance();

    // Resets the in-match tactics controller's used and pending
    // substitutions at the end of a stop; installed by whoever owns that
    // controller (it stands above the overlay). None: nothing is reset.
    static std::function<void()> resetSubstitutions;

    void StartHalfTime();
    void EndHalfTime();
    void ShowTacticsUI();
    void CloseTactics();
    bool IsCutscenePlaying() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // A break's stop ends as its tactics screen closes.
    void OnTacticsClose(const ME::MatchdayEvent::TacticsClose& e);
    Routine ShowTacticsAfter(float seconds);
    Routine HideTacticsNextFrame();
    Routine HideTacticsAfter(float seconds);
    static void SetTacticsShown(bool shown);
    static void StartWipe();
    bool listening_ = false;
};

}  // namespace overlay
