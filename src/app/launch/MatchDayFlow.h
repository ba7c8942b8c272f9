#pragma once
// The one entry through which every match starts: the line-up check, the
// tactics save, then a route by match type to the pre-match screen and the
// match start. The line-up check, the tactics save and the match starts
// belong to the club screens and the match day; each is a hook they
// install (by default the line-up passes, nothing is saved, no match starts;
// the Tutorial route has the resource controller load the tutorial match
// scene).
#include "app/assets/ResourceController.h"
#include "app/core/GVXConstants.h"

#include <functional>
#include <string>

namespace GVX {

// TacticsValidation's answer for the user's line-up.
enum class LineupCheck { Valid = 0, Invalid = 1, InvalidDuplicatePlayer = 2 };

struct MatchDayFlowHooks {
    std::function<LineupCheck()> CheckLineup = [] { return LineupCheck::Valid; };
    // Invalid slots whose reasons include an empty line-up place.
    std::function<int()> EmptyLineupSlots = [] { return 0; };
    std::function<bool()> TacticsChanged = [] { return false; };
    std::function<void()> SaveTactics = [] {};
    std::function<void()> HighlightEmptyCards = [] {};
    // The pre-match screen's competition elements (not for a friendly).
    std::function<void(bool showCompetition)> TogglePrematchForFriendly = [](bool) {};
    // Starts the match of the type against the home user (empty: the user).
    std::function<void(GVXConstants::MatchType, const std::string& homeUserId)> StartMatch =
        [](GVXConstants::MatchType, const std::string&) {};
    std::function<void()> CreateOfflineMatch = [] {};
    // The Tutorial route: the tutorial match scene in place of every other.
    std::function<void()> LoadMatchTutorialScene = [] { ResourceController::LoadMatchTutorialScene(); };
    std::function<std::string()> FriendlyHomeUserId = [] { return std::string(); };
    std::function<void()> AutoPickTeam;  // default: the app core's auto-pick
};

class MatchDayFlow {
public:
    using LineupCheck = GVX::LineupCheck;

    static void StartMatchFlowForType(GVXConstants::MatchType type);
    static void MatchSetup(GVXConstants::MatchType type);
    static void EnterDivisionFlow();
    static void EnterFirstTimeUserFlow();
    static void EnterClanFriendly();
    static void EnterOfflineMatch();
    static void EnterMatchTutorial();
    static void SetupPrematchScreenBasedOnType(GVXConstants::MatchType type);
    // The toast of an invalid line-up: one empty slot or several.
    static std::string InvalidLineupText(int emptySlots);

    using Hooks = MatchDayFlowHooks;
    static inline Hooks hooks;
};

}  // namespace GVX
