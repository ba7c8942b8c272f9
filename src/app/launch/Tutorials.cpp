/*
 * Fills each tutorial with its pages when it is constructed; the order of the list is the order
 * the holder modal shows them in. A page names the targets to highlight, the modals to keep open,
 * a forced press or drag, an event to emit and whether highlighting waits for
 * TutorialHighlightEvent. Targets are looked up by name only when a page is highlighted, so a
 * renamed object causes no error here but makes its page be skipped.
 */
#include "app/launch/Tutorials.h"

#include "app/core/GVXController.h"
#include "app/events/AppEvents.h"

namespace GVX {

namespace {

using P = UIConstants::TutorialPosition;
using M = UIConstants::Modal;
using I = TutorialStep::TutorialInteractionType;
using Paths = std::vector<std::string>;
using Kept = std::vector<M>;

// A page with targets.
TutorialStep page(std::string text, P position, Paths targets, Kept kept = {}, I interaction = I::NoInteraction,
                  std::shared_ptr<EventBase> event = nullptr, bool autoHighlight = true) {
    // Both lists are set here even when empty. An empty target list lets "next" show at once,
    // where no list would keep it hidden.
    return TutorialStep(std::move(text), position, std::move(targets), std::move(kept), interaction, std::move(event),
                        autoHighlight);
}

}  // namespace

SeasonPassTutorial::SeasonPassTutorial(M m) : ModalTutorial(m) {
    // Each page keeps SeasonPass, because turning to a page closes the modals it does not name,
    // and this tutorial explains that one.
    TutorialSteps = {page("gvx-tut-seasonpass-xp", P::BottomLeft, {"x_LevelProg"}, {M::SeasonPass}),
                     page("gvx-tut-seasonpass-rewards", P::BottomCentre, {"Locked/RewardRowFree"}, {M::SeasonPass}),
                     page("gvx-tut-seasonpass-rankup", P::MiddleRight, {"RankUp"}, {M::SeasonPass}),
                     page("gvx-tut-seasonpass-premium", P::TopCentre, {"Locked/RewardRowPaid"}, {M::SeasonPass})};
}

DraftPointsTutorial::DraftPointsTutorial(UIConstants::Screen s) : ScreenTutorial(s) { InitSteps(); }

void DraftPointsTutorial::InitSteps() {
    // Page 3 turns when "DC" is pressed. Page 4 keeps the SelectDraftPlayer modal and waits for
    // TutorialHighlightEvent, since looking for "StarPlayer" before it is on show would skip the
    // page. The list is assigned whole, so a second call does not add pages.
    TutorialSteps = {TutorialStep("gvx-tut-draftpoints-overview", P::MiddleCentre),
                     page("gvx-tut-draftpoints-pointsbar", P::BottomCentre, {"DraftPointsAmount"}),
                     page("gvx-tut-draftpoints-selectposition", P::BottomRight, {"DC"}, {}, I::ForcedPress),
                     page("gvx-tut-draftpoints-starplayer", P::MiddleRight, {"StarPlayer"}, {M::SelectDraftPlayer},
                          I::NoInteraction, nullptr, false)};
}

LandingTutorial::LandingTutorial(UIConstants::Screen s) : ScreenTutorial(s) {
    // Read-only pages with one target each: a missing target costs its own page, and the rest
    // still show.
    TutorialSteps = {page("gvx-tut-landingscreen-playmatch", P::TopCentre, {"PlayMatchBtn"}),
                     page("gvx-tut-landingscreen-rewardpacks", P::TopCentre, {"PacksContainer"}),
                     page("gvx-tut-landingscreen-seasonpass", P::BottomRight, {"SeasonPassContainer"}),
                     page("gvx-tut-landingscreen-topbar", P::MiddleCentre, {"TopBar"}),
                     page("gvx-tut-landingscreen-bottombar", P::MiddleCentre, {"BottomBar"})};
}

SquadScreenTutorial::SquadScreenTutorial(UIConstants::Screen s) : ScreenTutorial(s) {
    // The third page's player-profile opening belongs to the club modals;
    // until they are here the page shows without it.
    TutorialSteps = {page("gvx-tut-squadscreen-filters", P::MiddleCentre, {"CardTypeFilters"}),
                     page("gvx-tut-squadscreen-sorting", P::MiddleLeft, {"SquadButtons"}),
                     page("gvx-tut-squadscreen-playerprofile", P::BottomLeft, {"PlayerContent"})};
}

TrainingUpgradeTutorial::TrainingUpgradeTutorial(UIConstants::Screen s) : ScreenTutorial(s) {
    TutorialSteps = {page("gvx-tut-trainingscreen-overview", P::TopLeft, {"RunTrainingPanel"}),
                     page("gvx-tut-trainingscreen-wildcards", P::MiddleLeft, {"WildCardBtn"})};
    // Read once, at construction: level 7 gives three pages, level 8 gives two.
    if (GVXController::GVXaccount.Stadium().Level <= 7)
        TutorialSteps.push_back(page("gvx-tut-trainingscreen-upgrading", P::MiddleLeft, {"UpgradeBtn"}));
}

PlayerExchangeTutorial::PlayerExchangeTutorial(UIConstants::Screen s) : ScreenTutorial(s) {
    TutorialSteps = {page("gvx-tut-playerexchangeoptions-overview", P::TopRight, {}),
                     page("gvx-tut-playerexchangeoptions-generalexchange", P::MiddleRight, {"CommonExchange"})};
}

StadiumTutorial::StadiumTutorial(UIConstants::Screen s) : ScreenTutorial(s) {
    // This tutorial is registered for Facilities, while FacilitiesScreenTutorial is registered for
    // FacilitiesOverview.
    TutorialSteps = {TutorialStep("gvx-tut-stadium-overview", P::MiddleCentre)};
}

TacticsTutorial::TacticsTutorial(UIConstants::Screen s) : ScreenTutorial(s) {
    // onlyShowWhenOnboarding stays false, which sets this apart from NewUserTacticsTutorial on the
    // same screen.
    TutorialSteps = {page("gvx-tut-tactics-lineup", P::TopRight, {"TacticPitch"}),
                     page("gvx-tut-tactics-subs", P::TopLeft, {"Subs"}),
                     page("gvx-tut-tactics-formation", P::BottomRight, {"FormationButton"}),
                     page("gvx-tut-tactics-autopick", P::BottomRight, {"AutoPickButton"}),
                     page("gvx-tut-tactics-playmatch", P::MiddleCentre, {"PlayMatchBtn"})};
}

PackScreenTutorial::PackScreenTutorial(UIConstants::Screen s) : ScreenTutorial(s) {
    TutorialSteps = {TutorialStep("gvx-tut-packsoverview", P::TopLeft), TutorialStep("gvx-tut-packstiers", P::TopLeft)};
}

CashScreenTutorial::CashScreenTutorial(UIConstants::Screen s) : ScreenTutorial(s) {
    // With a single page, nextLabel picks "close" from the start, "previous" stays hidden, and one
    // press emits index 1, the step count.
    TutorialSteps = {TutorialStep("gvx-tut-cash-overview", P::TopLeft)};
}

CoinsScreenTutorial::CoinsScreenTutorial(UIConstants::Screen s) : ScreenTutorial(s) {
    TutorialSteps = {TutorialStep("gvx-tut-coins-overview", P::TopLeft)};
}

ClubItemsScreenTutorial::ClubItemsScreenTutorial(UIConstants::Screen s) : ScreenTutorial(s) {
    TutorialSteps = {TutorialStep("gvx-tut-clubitems-overview", P::TopLeft)};
}

StadiumItemsScreenTutorial::StadiumItemsScreenTutorial(UIConstants::Screen s) : ScreenTutorial(s) {
    TutorialSteps = {TutorialStep("gvx-tut-stadiumitems-overview", P::TopLeft)};
}

FacilitiesScreenTutorial::FacilitiesScreenTutorial(UIConstants::Screen s) : ScreenTutorial(s) {
    TutorialSteps = {TutorialStep("gvx-tut-facilities-overview", P::MiddleCentre)};
}

// The first page is a forced drag, ended by OnForceNextTutorialStep, and the other six are forced
// presses. Pages whose last argument is false wait for TutorialHighlightEvent. The press on
// "PlayMatchBtn" runs the real button, then emits index 7, the step count, which ends the
// tutorial.
NewUserTacticsTutorial::NewUserTacticsTutorial(UIConstants::Screen s) : ScreenTutorial(s) {
    // The tactics flow step looks up with onboardingTutorial true and would find nothing without
    // this.
    onlyShowWhenOnboarding = true;
    // Forced presses run real actions, which turning back a page would not undo.
    preventStepRegression = true;
    // Pages 3 to 5 reopen the tactics formation modal at their set-up
    // stage; that modal belongs to the club modals, and until they are here
    // the pages wait for its highlight event without it.
    TutorialSteps = {
        page("gvx-tut-tacticsinitial-swapplayer", P::TopLeft, {"SwapSlot", "StarPlayer"}, {}, I::ForcedDrag,
             std::make_shared<ForceInitialTutorialSetup>(), false),
        page("gvx-tut-tacticsinitial-formationbutton", P::BottomCentre, {"FormationButton"}, {}, I::ForcedPress),
        page("gvx-tut-tacticsinitial-formationchange", P::TopRight, {"Formation 4"}, {}, I::ForcedPress, nullptr, false),
        page("gvx-tut-tacticsinitial-playstyle", P::TopCentre, {"Tab2"}, {}, I::ForcedPress, nullptr, false),
        page("gvx-tut-tacticsinitial-formationconfirm", P::BottomLeft, {"ConfirmButton"}, {}, I::ForcedPress, nullptr,
             false),
        page("gvx-tut-tacticsinitial-autopick", P::BottomRight, {"AutoPickButton"}, {}, I::ForcedPress),
        page("gvx-tut-tacticsinitial-playmatch", P::TopLeft, {"PlayMatchBtn"}, {}, I::ForcedPress)};
}

ShopScreenGroupTutorial::ShopScreenGroupTutorial(UIConstants::ScreenGroups g) : ScreenGroupTutorial(g) {
    // A normal lookup for the shop group finds nothing, as this is the one group tutorial
    // registered.
    onlyShowWhenOnboarding = true;
    preventStepRegression = true;
    // StartStopShopUpdatingEvent goes out with true on page 3 and with false on page 10, so those
    // two pages belong together. A page's event is sent before its own targets are looked up, so a
    // skipped page still sends it. Kept modals follow the presses: page 8 keeps Selector and
    // EditClub, and page 9 no longer names Selector, so it is closed.
    TutorialSteps = {
        TutorialStep("gvx-tut-shop-currency", P::TopLeft),
        page("gvx-tut-shop-badge", P::BottomCentre, {"ClubItems"}, {}, I::ForcedPress),
        page("gvx-tut-shop-purchasebadge", P::MiddleRight, {"x_Button_Coins"}, {}, I::ForcedPress,
             std::make_shared<StartStopShopUpdatingEvent>(true)),
        page("gvx-tut-shop-confirm", P::TopRight, {"ConfirmButton"}, {M::Generic}, I::ForcedPress,
             std::make_shared<ForcePurchaseBadgeTutorial>(), false),
        page("gvx-tut-shop-landingscreen", P::TopCentre, {"Landing"}, {}, I::ForcedPress),
        page("gvx-tut-shop-selectclubidentity", P::MiddleLeft, {"EditClub"}, {}, I::ForcedPress),
        page("gvx-tut-shop-clubidentityoverview", P::TopRight, {"ChooseBadgeButton"}, {M::EditClub}, I::ForcedPress),
        page("gvx-tut-shop-applybadge", P::BottomRight, {"BadgeButton(Clone)"}, {M::Selector, M::EditClub},
             I::ForcedPress, nullptr, false),
        page("gvx-tut-shop-confirmbadge", P::TopRight, {"Primary"}, {M::EditClub}, I::ForcedPress,
             std::make_shared<ForceBadgeSelectorTutorial>(), false),
        page("gvx-tut-shop-savechanges", P::TopRight, {"ConfirmButton"}, {M::EditClub}, I::ForcedPress,
             std::make_shared<StartStopShopUpdatingEvent>(false))};
}

}  // namespace GVX
