/*
 * Reduces figures for the managed side's players to one result per check: the id of an outlier, a
 * queued warning about one line, or a stored mean. Two keys run through the code: the player
 * number, which keys the team's player map and the event lookups, and the player id, which finds
 * the match-day record. The checks look the side up afresh on every call and share only the tuning
 * fields and averageChallengeWin, so they can run in any order. The shot display instead takes its
 * players from a table held statically by AssManTeam.
 */
#include "match/assistant/AssistantManager_PlayerStats.h"

#include "match/assistant/AssistantManager.h"
#include "match/assistant/AssistantManagerAction_Warning.h"
#include "match/assistant/AssistantManagerText.h"
#include "match/assistant/AssistantManager_UI2.h"
#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayPlayer.h"
#include "match/stats/MatchEventManager.h"
#include "match/stats/StatsMatch.h"
#include "match/stats/views/MiniStatsView.h"
#include "me/flow/cMatch.h"
#include "me/player/cPlayer.h"
#include "me/team/cTeam.h"
#include "platform/Debug.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

namespace {

// The running match's managed side and its players on the pitch; none
// (logged, naming the check) without a running match or without that side.
struct ManagedSide {
    ME::cMatch* match = nullptr;
    ME::TeamID id = ME::TeamID::HOME;
    // Not owned: it is taken from the smart pointer in the match's team map, so use it within the
    // call and don't store it.
    ME::cTeam* team = nullptr;
};

// On success both pointers are non-null, so callers test only the optional before dereferencing
// them.
std::optional<ManagedSide> FindManagedSide(const char* check) {
    ME::cMatch* match = stats::StatsMatch::Match();
    if (!match) {
        Debug::LogError(std::string("AssistantManager_PlayerStats.") + check + "(): no running match");
        return std::nullopt;
    }
    // The user's side is the home side for HOME and the away side otherwise,
    // as in the assistant manager's score tests.
    const ME::TeamID id = match->managedTeam == ME::TeamID::HOME ? ME::TeamID::HOME : ME::TeamID::AWAY;
    auto side = match->teams.find(id);
    if (side == match->teams.end() || !side->second) {
        Debug::LogError(std::string("AssistantManager_PlayerStats.") + check + "(): the match has no managed side");
        return std::nullopt;
    }
    return ManagedSide{match, id, side->second.get()};
}

// The matchday player id of a player on the pitch; none without attributes.
std::optional<int> PlayerID(const ME::cPlayer* player) {
    if (!player || !player->attributes) return std::nullopt;
    return player->attributes->id;
}

// The order matters: the pass check replaces its candidate only on a strictly lower average, so
// the earlier entry wins a tie. The names go straight into the warning, as in "Our Defenders".
constexpr std::array<std::pair<PitchArea, const char*>, 3> lines = {
    {{PitchArea::Defenders, "Defenders"}, {PitchArea::Midfielders, "Midfielders"}, {PitchArea::Forwards, "Forwards"}}};

}  // namespace

// The id that the ratings check answers is dropped here; a caller who needs it must call that
// check directly.
void AssistantManager_PlayerStats::PerformCheck() const { PerformRatingsCheck(); }

std::optional<int> AssistantManager_PlayerStats::PerformRatingsCheck() const {
    const std::optional<ManagedSide> side = FindManagedSide("PerformRatingsCheck");
    if (!side) return std::nullopt;
    std::vector<std::pair<int, float>> ratings;  // player id, rating
    for (const auto& [number, player] : side->team->players) {
        if (number == 1) continue;
        const std::optional<int> id = PlayerID(player);
        const ME::MatchdayPlayer* record = id ? GetMatchdayPlayer(*id) : nullptr;
        if (!record) continue;
        ratings.emplace_back(*id, static_cast<float>(record->Rating));
    }
    // Keeps the mean below from dividing by zero when no outfield player has a match-day record.
    if (ratings.empty()) return std::nullopt;
    float sum = 0.0f;
    for (const auto& entry : ratings) sum += entry.second;
    const float line = sum / static_cast<float>(ratings.size()) - ratingsDifferenceForWarning;
    std::optional<int> furthest;
    float largest = 0.0f;
    for (const auto& [id, rating] : ratings) {
        const float shortfall = line - rating;
        // Starting from 0 with a strict comparison leaves out a player exactly on the line.
        if (shortfall > largest) {
            largest = shortfall;
            furthest = id;
        }
    }
    return furthest;
}

void AssistantManager_PlayerStats::PerformPassSuccessCheck() const {
    const std::optional<ManagedSide> side = FindManagedSide("PerformPassSuccessCheck");
    if (!side) return;
    AssManTeam passSuccess, numberOfPasses;
    if (stats::TeamEventData* events = stats::MatchEventManager::Instance().GetEventData(side->id)) {
        for (const auto& [number, player] : side->team->players) {
            const std::optional<int> id = PlayerID(player);
            if (!id) continue;
            const int attempted = events->GetPassesAttempted(number);
            // Besides preventing a division by zero, this keeps a player who has not passed yet
            // from pulling his line's average down as 0 percent.
            if (attempted <= 0) continue;
            const int made = events->GetPassesMade(number);
            const std::string name = player->playerSetup ? player->playerSetup->shortName() : std::string();
            // 18 passes made of 24 attempted are entered as 75. Both measurements take the same
            // players, so the averages compared later describe the same group.
            passSuccess.AddPlayer(*id, number, name, player->currentTacticalPos,
                                  static_cast<float>(made) / static_cast<float>(attempted) * 100.0f);
            numberOfPasses.AddPlayer(*id, number, name, player->currentTacticalPos, static_cast<float>(attempted));
        }
    }
    // Starts above any percentage so that the first line measured can become the candidate.
    float lowest = 99999.0f;
    const char* weakest = nullptr;
    int passCount = 0;
    for (const auto& [area, name] : lines) {
        const float average = passSuccess.GetAverageValueForPitchArea(area);
        if (average < lowest) {
            lowest = average;
            weakest = name;
            // Rounded before it meets the minimum, so an average of 4.6 passes counts as 5 and is
            // enough by default.
            passCount = stats::RoundHalfEven(numberOfPasses.GetAverageValueForPitchArea(area));
        }
    }
    // Only the weakest line is judged: if it has too few passes, no other line is tried. An
    // average of exactly passSuccessWarningPoint does not warn.
    if (!weakest || lowest >= passSuccessWarningPoint || passCount < minimumNumberOfPasses) return;
    const std::string text = AssistantManagerText::GetLowPassSuccessText(std::string("Our ") + weakest);
    AssistantManager::Instance().AddAssistantManagerAction(std::make_shared<AssistantManagerAction_Warning>(
        5, side->match->time, text, ShoutContent::PassAccuracy, Mood::Neutral));
}

void AssistantManager_PlayerStats::PerformChallengesCheck() {
    // Reset before the side is looked up, so a call that stops early leaves 0 and not the previous
    // result.
    averageChallengeWin = 0.0f;
    const std::optional<ManagedSide> side = FindManagedSide("PerformChallengesCheck");
    if (!side) return;
    stats::MatchEventManager& events = stats::MatchEventManager::Instance();
    int challengers = 0;
    for (const auto& entry : side->team->players) {
        const int number = entry.first;
        if (number == 1) continue;
        const int won = events.GetChallengesWonData(side->id, number);
        const int lost = events.GetChallengesLostData(side->id, number);
        if (won + lost <= 0) continue;
        // Sums one rate per player, so everyone weighs the same however many challenges he had: 1
        // of 1 and 1 of 4 average 62.5, not the pooled 40.
        averageChallengeWin += static_cast<float>(won) / static_cast<float>(won + lost) * 100.0f;
        ++challengers;
    }
    // A sum above 0 means at least one challenger was counted, so the divisor cannot be 0. If
    // every challenge was lost the sum is already the right mean.
    if (averageChallengeWin > 0.0f) averageChallengeWin /= static_cast<float>(challengers);
}

void AssistantManager_PlayerStats::DisplayShotsForShout(const AssManTeam&, PitchArea area, float time) const {
    const std::optional<ManagedSide> side = FindManagedSide("DisplayShotsForShout");
    if (!side) return;
    AssistantManager_UI2& panel = AssistantManager_UI2::Instance();
    // Comes before the view is fetched, so the pitch view has been asked to open even when the
    // method then stops for lack of a statistics view.
    panel.EnablePitchView();
    stats::MiniStatsView* view = panel.GetMiniStatsView();
    if (!view) {
        Debug::LogError("AssistantManager_PlayerStats.DisplayShotsForShout(): the assistant panel has no statistics view");
        return;
    }
    view->Init({0.0f, 0.0f}, {1.0f, 1.0f}, 1, side->id, time, stats::MiniStatsType::Shot, false, 0.0f);
    // The table is static and not tied to the team argument, so what is drawn depends on the
    // players it holds at the time of the call.
    for (const auto& member : AssManTeam::teamMembers()) {
        const AssManPlayer& player = *member.second;
        if (area != PitchArea::None && AssManTeam::GetPitchAreaFromTacticalPos(player.position) != area) continue;
        view->RenderAdditionalPlayer(player.lineupNum);
    }
}

const ME::MatchdayPlayer* AssistantManager_PlayerStats::GetMatchdayPlayer(int playerID) const {
    return ME::MatchdayContext::instance().GetPlayerByID(playerID);
}
