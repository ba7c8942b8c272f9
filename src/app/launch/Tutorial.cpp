/*
 * Builds the descriptions of tutorials and their steps and asks for them to be shown by emitting
 * an event. A tutorial is tied to a screen, a screen group or a modal; for the first two the
 * constructor derives the title from the target's name. ShowTutorialModal then hands the steps,
 * the title and the tutorial itself to the controller's event hub, so steps have to be filled in
 * before that call.
 */
#include "app/launch/Tutorial.h"

#include "app/core/GVXController.h"
#include "app/core/Helpers.h"

namespace GVX {

namespace UIConstants {
// The table follows the enumerators' numeric order, row by row from the top left. A number outside
// 0 to 8 gives the centre, so the result is never null.
const char* TutorialPositionName(TutorialPosition position) {
    static const char* const names[] = {"TopLeft",    "TopCentre",    "TopRight",   "MiddleLeft", "MiddleCentre",
                                        "MiddleRight", "BottomLeft", "BottomCentre", "BottomRight"};
    const auto i = static_cast<std::int32_t>(position);
    return i >= 0 && i < 9 ? names[i] : "MiddleCentre";
}
}  // namespace UIConstants

// The short form stores lists that are present but empty, which an optional keeps distinct from no
// list at all.
TutorialStep::TutorialStep(std::string text, UIConstants::TutorialPosition position)
    : Text(std::move(text)), Position(position), HighlightPaths(std::vector<std::string>{}),
      RequiredModalIDs(std::vector<UIConstants::Modal>{}) {}

// The full form passes both optionals through unchanged, so a caller can leave a list out with
// nullopt. The arguments are taken by value and moved, which spares a second copy of the strings
// and lists.
TutorialStep::TutorialStep(std::string text, UIConstants::TutorialPosition position,
                           std::optional<std::vector<std::string>> highlightPaths,
                           std::optional<std::vector<UIConstants::Modal>> requiredModalIDs,
                           TutorialInteractionType interactionType, std::shared_ptr<EventBase> onStepEvent,
                           bool autoHighlightObjects)
    : Text(std::move(text)), Position(position), HighlightPaths(std::move(highlightPaths)),
      RequiredModalIDs(std::move(requiredModalIDs)), OnStepEvent(std::move(onStepEvent)),
      InteractionType(interactionType), AutoHighlightObjects(autoHighlightObjects) {}

void Tutorial::ShowTutorialModal() {
    // Before the controller exists there is nobody to emit to, and the request is dropped rather
    // than queued.
    if (!GVXController::Instance) return;
    // The event receives a raw pointer to this tutorial, which must stay alive for as long as a
    // handler uses it.
    GVXController::Instance->Events.Emit(TutorialModalOpts(TutorialSteps, Title, this));
}

ScreenTutorial::ScreenTutorial(UIConstants::Screen screen) : ScreenID(screen) {
    // A screen without a name of its own yields its number, so the title is never just the suffix.
    Title = Helpers::FormatName(TutorialTargetName(screen)) + " Screen";
}

ScreenGroupTutorial::ScreenGroupTutorial(UIConstants::ScreenGroups group) : ScreenGroup(group) {
    // The suffix tells targets with the same name apart: Tactics is both a screen and a group.
    Title = Helpers::FormatName(TutorialTargetName(group)) + " ScreenGroup";
}

// Sets only the target here; no title is derived as for the other two kinds.
ModalTutorial::ModalTutorial(UIConstants::Modal modal) : modalID(modal) {}

// The overloads are chosen by enum type, so equal numbers from different enums are kept apart. The
// names are fixed text and do not follow a renamed enumerator.
std::string TutorialTargetName(UIConstants::Screen screen) {
    using S = UIConstants::Screen;
    switch (screen) {
        case S::Landing: return "Landing";
        case S::Tactics: return "Tactics";
        case S::Squad: return "Squad";
        case S::Pack: return "Pack";
        case S::Coins: return "Coins";
        case S::PlayerExchangeOptions: return "PlayerExchangeOptions";
        case S::UpgradeTraining: return "UpgradeTraining";
        case S::Cash: return "Cash";
        case S::DraftPoints: return "DraftPoints";
        case S::ClubItems: return "ClubItems";
        case S::StadiumItems: return "StadiumItems";
        case S::FacilitiesOverview: return "FacilitiesOverview";
        case S::Facilities: return "Facilities";
        // A screen added to the enum without a case here still gets a distinct result, its decimal
        // number.
        default: return std::to_string(static_cast<std::int32_t>(screen));
    }
}

std::string TutorialTargetName(UIConstants::ScreenGroups group) {
    using G = UIConstants::ScreenGroups;
    switch (group) {
        case G::Tactics: return "Tactics";
        case G::PlayerExchange: return "PlayerExchange";
        case G::Shop: return "Shop";
        case G::PreMatch: return "PreMatch";
        case G::Training: return "Training";
        case G::PostMatch: return "PostMatch";
        case G::ClubCreation: return "ClubCreation";
        case G::Scout: return "Scout";
        case G::PackOpening: return "PackOpening";
        case G::CardCollection: return "CardCollection";
        // Same fallback as for screens, with the group's own number.
        default: return std::to_string(static_cast<std::int32_t>(group));
    }
}

std::string TutorialTargetName(UIConstants::Modal modal) {
    // The one modal with a name; the rest are identified by number.
    if (modal == UIConstants::Modal::SeasonPass) return "SeasonPass";
    return std::to_string(static_cast<std::int32_t>(modal));
}

}  // namespace GVX
