#pragma once
// Every tutorial the registry holds, one class each: read-only tours of a
// screen or modal, and the two onboarding tutorials (the new user's tactics
// set-up and the shop group's badge purchase) that force the user through
// real actions, cooperating with the screens they highlight through the
// forced-tutorial events below. Texts are translation keys.
#include "app/launch/Tutorial.h"

namespace GVX {

// ---- forced-tutorial events ----

// The tactics screen arranges the line-up for the swap exercise.
class ForceInitialTutorialSetup : public EventBase {};
// A tactics card dropped on another during onboarding: the swap to force.
class ForcedTutorialSwap : public EventBase {
public:
    ForcedTutorialSwap(std::int32_t star, std::int32_t swapWith) : star(star), swapWith(swapWith) {}
    std::int32_t star, swapWith;  // player ids of the dragged card and the one it was dropped on

protected:
    void DescribeFields(FieldList& f) const override {
        f("star", star);
        f("swapWith", swapWith);
    }
};
// The edit-club modal opens the cosmetic selector for the new badge.
class ForceBadgeSelectorTutorial : public EventBase {};
// Page 4 of the shop tutorial; nothing listens.
class ForcePurchaseBadgeTutorial : public EventBase {};
// The stadium screen shows its upgrade-stands panel; nothing emits it.
class ForceUpgradeUIStadiumTutorial : public EventBase {};

// ---- the tutorials ----

struct SeasonPassTutorial : ModalTutorial { explicit SeasonPassTutorial(UIConstants::Modal m); };
struct DraftPointsTutorial : ScreenTutorial {
    explicit DraftPointsTutorial(UIConstants::Screen s);
    void InitSteps();
};
struct LandingTutorial : ScreenTutorial { explicit LandingTutorial(UIConstants::Screen s); };
struct SquadScreenTutorial : ScreenTutorial { explicit SquadScreenTutorial(UIConstants::Screen s); };
// Three pages while the account's stadium level is 7 or less, else two.
struct TrainingUpgradeTutorial : ScreenTutorial { explicit TrainingUpgradeTutorial(UIConstants::Screen s); };
struct PlayerExchangeTutorial : ScreenTutorial { explicit PlayerExchangeTutorial(UIConstants::Screen s); };
struct StadiumTutorial : ScreenTutorial { explicit StadiumTutorial(UIConstants::Screen s); };
struct TacticsTutorial : ScreenTutorial { explicit TacticsTutorial(UIConstants::Screen s); };
struct PackScreenTutorial : ScreenTutorial { explicit PackScreenTutorial(UIConstants::Screen s); };
struct CashScreenTutorial : ScreenTutorial { explicit CashScreenTutorial(UIConstants::Screen s); };
struct CoinsScreenTutorial : ScreenTutorial { explicit CoinsScreenTutorial(UIConstants::Screen s); };
struct ClubItemsScreenTutorial : ScreenTutorial { explicit ClubItemsScreenTutorial(UIConstants::Screen s); };
struct StadiumItemsScreenTutorial : ScreenTutorial { explicit StadiumItemsScreenTutorial(UIConstants::Screen s); };
struct FacilitiesScreenTutorial : ScreenTutorial { explicit FacilitiesScreenTutorial(UIConstants::Screen s); };
struct NewUserTacticsTutorial : ScreenTutorial { explicit NewUserTacticsTutorial(UIConstants::Screen s); };
struct ShopScreenGroupTutorial : ScreenGroupTutorial { explicit ShopScreenGroupTutorial(UIConstants::ScreenGroups g); };

}  // namespace GVX
