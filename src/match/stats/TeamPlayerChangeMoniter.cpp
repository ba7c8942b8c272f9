/*
 * Compares the line-up numbers of both sides with those already seen and hands each new one, with
 * its side, to the registered listeners. Nothing here runs by itself: the check has to be called
 * again and again during the match. Reset() drops the listeners along with the seen numbers, so
 * they must be added anew afterwards.
 */
#include "match/stats/TeamPlayerChangeMoniter.h"

#include "match/stats/StatsMatch.h"
#include "me/flow/cMatch.h"
#include "me/team/cTeam.h"

#include <algorithm>
#include <memory>

namespace stats {

namespace {
// One per thread: Instance() and Reset() touch just the calling thread's monitor.
thread_local std::unique_ptr<TeamPlayerChangeMoniter> monitor;
}

TeamPlayerChangeMoniter& TeamPlayerChangeMoniter::Instance() {
    if (!monitor) monitor = std::make_unique<TeamPlayerChangeMoniter>();
    return *monitor;
}

void TeamPlayerChangeMoniter::Reset() { monitor.reset(); }

void TeamPlayerChangeMoniter::AddTeamChangeListener(const void* key, TeamChange listener) {
    // Removing first keeps one listener per key; adding a key again replaces its listener and
    // moves it to the end.
    RemoveTeamChangeListener(key);
    onTeamChange.emplace_back(key, std::move(listener));
}

void TeamPlayerChangeMoniter::RemoveTeamChangeListener(const void* key) {
    std::erase_if(onTeamChange, [key](const auto& entry) { return entry.first == key; });
}

void TeamPlayerChangeMoniter::PerformTeamCompositionChangeCheck() {
    ME::cMatch* match = StatsMatch::Match();
    if (!match) return;
    ME::cTeam* home = match->team(ME::TeamID::HOME);
    ME::cTeam* away = match->team(ME::TeamID::AWAY);
    if (!home || !away) return;
    if (!init) {
        for (const auto& entry : home->players) homeLastChange.insert(entry.first);
        for (const auto& entry : away->players) awayLastChange.insert(entry.first);
        init = true;
    }
    auto check = [this](ME::cTeam* team, ME::TeamID side, std::set<int>& seen, const std::function<void()>& after) {
        // The sizes decide whether to scan: with 11 seen and 12 now present, the loop runs and
        // finds the newcomer.
        if (team->players.size() <= seen.size()) return;
        bool any = false;
        for (const auto& entry : team->players) {
            if (seen.count(entry.first)) continue;
            // A copy: a listener may add or remove listeners.
            const auto listeners = onTeamChange;
            for (const auto& listener : listeners) listener.second(side, entry.first);
            seen.insert(entry.first);
            any = true;
        }
        // Runs once per check and side, however many numbers were new.
        if (any && after) after();
    };
    check(home, ME::TeamID::HOME, homeLastChange, onHomeTeamChange);
    check(away, ME::TeamID::AWAY, awayLastChange, onAwayTeamChange);
}

}  // namespace stats
