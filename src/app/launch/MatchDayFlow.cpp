/*
 * Takes a match request through the line-up check and an optional tactics save, then to the route
 * for its type, which prepares the pre-match screen and calls the StartMatch hook. Work that
 * belongs to other screens goes through the shared static hooks, so these must be installed before
 * a match is requested. An unusable line-up ends the request with a toast before anything is
 * saved.
 */
#include "app/launch/MatchDayFlow.h"

#include "app/analytics/FirebaseEventLogger.h"
#include "app/backend/ServerCallServices.h"
#include "app/core/AppControllerServices.h"
#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "app/launch/LaunchFlowServices.h"

namespace GVX {

using Type = GVXConstants::MatchType;

std::string MatchDayFlow::InvalidLineupText(int emptySlots) {
    // With 3 empty slots the plural text is fetched and its first "{number}" becomes "3". A
    // translation without the mark is returned unchanged.
    std::string text = Translation::GetText(emptySlots == 1 ? "gvx-tactics-empty-slot" : "gvx-tactics-empty-slots");
    const std::string mark = "{number}";
    if (auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), std::to_string(emptySlots));
    return text;
}

void MatchDayFlow::StartMatchFlowForType(Type type) {
    switch (hooks.CheckLineup()) {
        case LineupCheck::Valid:
            break;
        case LineupCheck::InvalidDuplicatePlayer:
            ServerCallServices::ShowToast(Translation::GetText("gvx-tactics-duplicate-player"));
            return;
        // Any answer other than Valid or a duplicate player is treated as empty slots. The cards
        // are highlighted only if the tactics screen is showing.
        default:
            ServerCallServices::ShowToast(InvalidLineupText(hooks.EmptyLineupSlots()));
            if (LaunchFlowServices::CurrentScreen() == UIConstants::Screen::Tactics) hooks.HighlightEmptyCards();
            return;
    }
    // The save is not awaited: its failure goes to the failure modal.
    if (hooks.TacticsChanged()) hooks.SaveTactics();
    MatchSetup(type);
}

void MatchDayFlow::MatchSetup(Type type) {
    switch (type) {
        case Type::Division: EnterDivisionFlow(); break;
        case Type::Friendly: EnterClanFriendly(); break;
        case Type::FirstTimeUser: EnterFirstTimeUserFlow(); break;
        case Type::Offline: EnterOfflineMatch(); break;
        case Type::Tutorial: hooks.LoadMatchTutorialScene(); break;
        default: break;
    }
}

void MatchDayFlow::EnterDivisionFlow() {
    FirebaseEventLogger::LogEvent("matchPlay", "division",
                                  "Div_" + std::to_string(GVXController::GVXaccount.Division().DivisionID), true);
    SetupPrematchScreenBasedOnType(Type::Division);
    hooks.StartMatch(Type::Division, "");
}

void MatchDayFlow::EnterFirstTimeUserFlow() {
    // This hook has no default, and calling an empty std::function throws, hence the test. The
    // team is picked before the division flow starts the match.
    if (hooks.AutoPickTeam) hooks.AutoPickTeam();
    else AppControllerServices::AutoPickTeam();
    EnterDivisionFlow();
}

void MatchDayFlow::EnterClanFriendly() {
    LaunchFlowServices::ChangeScreen(UIConstants::Screen::PreMatch, true);
    SetupPrematchScreenBasedOnType(Type::Friendly);
    hooks.StartMatch(Type::Friendly, hooks.FriendlyHomeUserId());
}

void MatchDayFlow::EnterOfflineMatch() {
    LaunchFlowServices::ChangeScreen(UIConstants::Screen::PreMatch, true);
    SetupPrematchScreenBasedOnType(Type::Offline);
    // The offline match is created before StartMatch, which receives the Division type and an
    // empty home user.
    hooks.CreateOfflineMatch();
    hooks.StartMatch(Type::Division, "");
}

void MatchDayFlow::EnterMatchTutorial() { hooks.LoadMatchTutorialScene(); }

void MatchDayFlow::SetupPrematchScreenBasedOnType(Type type) {
    LaunchFlowServices::ChangeScreen(UIConstants::Screen::PreMatch, true);
    // The flag means "show the competition elements", so a friendly passes false and the other
    // types pass true.
    hooks.TogglePrematchForFriendly(type != Type::Friendly);
}

}  // namespace GVX
