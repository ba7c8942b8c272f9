#pragma once
// The home screen of the club menus, drawn over the club map: the user's
// division (number, games left and the points bar), the season-pass level or
// a prompt to claim its unopened packs, the four timed match-pack slots, the
// shop button and the play button. Every return to it redraws every view
// from the account.
#include "app/events/AppEvents.h"
#include "ui/shell/BaseScreenUI.h"

namespace GVX {

class LandingPackSlot;
class LandingScreenAnimatorController;

class UpdateSeasonPassPackCount : public EventBase {};
class UpdateFreePack : public EventBase {};

class LandingScreen : public BaseScreenUI {
public:
    Handle<GameObject> centrePanel, leftPanel, seasonPassContainer, seasonPassDisplay, seasonPassClaim,
        divisionContainer, packsContainer;

    void InitReferences();
    void TriggerLandingPageEventsOnShow();
    void OnScreenReload() { TriggerLandingPageEventsOnShow(); }
    void SetupButtonOnClicks();
    void UpdateTranslationLanguage(const UpdateTranslations&);
    void SetSeasonPassValues(const UpdateSeasonPass&);
    void SetSeasonPassPackCount(const UpdateSeasonPassPackCount&);
    void SetDivisionInfo(const UpdateDivisionInfo&);
    void SetMatchPacks(const UpdateMatchPacks&);
    void PlayPackRecievedAniamtion(const PlayPackRecieved&);

    // The view of the n-th pack slot (from 0), made on first use.
    LandingPackSlot* PackSlotView(int index);
    // The arrival animation's controller on the screen object.
    LandingScreenAnimatorController* AnimatorController();

    // The season-pass packs the claim prompt counted last.
    int seasonPassClaims = 0;
    // The timed-pack slot the arrival animation was asked for (0: none).
    std::int32_t queuedPackSlot = 0;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool firstShown_ = false;
    bool listening_ = false;
};

}  // namespace GVX
