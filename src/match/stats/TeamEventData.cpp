/*
 * Keeps one side's match counters, each a shared map from line-up number to count, and turns them
 * into figures for the statistics overview and the season records. ParseEventData() raises this
 * side's counters for a recorded event and passes the opponent's share on through
 * MatchEventManager, whose other TeamEventData receives it in the small setters. The overview
 * builders combine these maps with a walk over the manager's event list. AddNewPlayer() gives a
 * player a key in each map, which the summing loops rely on.
 */
#include "match/stats/TeamEventData.h"

#include "match/stats/MatchEventManager.h"
#include "match/stats/MatchEvents.h"
#include "match/stats/StatsMatch.h"
#include "match/stats/TeamPlayerChangeMoniter.h"
#include "me/flow/cMatch.h"
#include "me/team/cTeam.h"
#include "platform/Debug.h"

#include <cmath>
#include <limits>
#include <string>

namespace stats {

namespace {

// operator[] creates a missing entry at 0, but only in this one counter; AddNewPlayer() is what
// gives a player a key in the others too. The counter pointer must not be null, which it is after
// Cleanup().
void Bump(TeamEventData::Counter& counter, int id, int by = 1) { (*counter)[id] += by; }

// Reads without inserting. A missing map or player counts as 0, so the const getters still answer
// after Cleanup().
int Value(const TeamEventData::Counter& counter, int id) {
    if (!counter) return 0;
    auto it = counter->find(id);
    return it == counter->end() ? 0 : it->second;
}

// With no filter hook installed, every player passes.
bool PassesFilter(int player, TeamID team) {
    const auto& filter = MatchEventManager::Hooks().shouldPlayerBeRendered;
    return !filter || filter(player, team);
}

}  // namespace

// The maps have to exist before AddNewPlayer() runs, as it skips null counters. Without a running
// match the maps start empty and players are added as events or queries name them.
TeamEventData::TeamEventData(TeamID team_) : team(team_) {
    for (Counter* c : IntCounters()) *c = std::make_shared<std::map<int, int>>();
    if (ME::cMatch* match = StatsMatch::Match())
        if (ME::cTeam* side = match->team(team))
            for (const auto& entry : side->players) AddNewPlayer(entry.first);
}

// The one list of integer counters that the constructor, AddNewPlayer(), ClearLists() and
// Cleanup() loop over. A counter missing here would never get its map, and the first Bump() on it
// would dereference null. distanceDribbled and tookPartInMatch have other value types and are
// handled separately.
std::vector<TeamEventData::Counter*> TeamEventData::IntCounters() {
    return {&goalsScored,   &tacklesMade,  &passesMade,    &passesRecived,  &crosses,        &intercepts,
            &assists,       &shotsOnGoal,  &ownGoals,      &clearances,     &challengesWon,  &challengesLost,
            &smothers,      &failedPasses, &penaltiesTaken, &penaltiesFaced, &redCards,       &yellowCards,
            &warnings,      &injuries,     &injured,       &foulsWon,       &foulsConceded,  &sprints,
            &dribbleCount,  &shotsOnTarget, &shotsOffTarget, &shotsBlocked,  &goalsConceded};
}

std::vector<const TeamEventData::Counter*> TeamEventData::IntCounters() const {
    std::vector<const Counter*> out;
    // The non-const overload only takes addresses, so casting const away here changes nothing in
    // the object, and the pointers go out as const again.
    for (Counter* c : const_cast<TeamEventData*>(this)->IntCounters()) out.push_back(c);
    return out;
}

// Adding a known number again changes nothing. try_emplace leaves existing values alone, so a
// count that Bump() made before the player was listed is not reset to 0.
void TeamEventData::AddNewPlayer(int id) {
    for (int known : TeamPlayers)
        if (known == id) return;
    TeamPlayers.push_back(id);
    for (Counter* c : IntCounters())
        if (*c) (*c)->try_emplace(id, 0);
    distanceDribbled.try_emplace(id, 0.0f);
    tookPartInMatch.try_emplace(id, false);
}

// goalsScored stands for all the counters here, since AddNewPlayer() fills them together.
bool TeamEventData::doesIdExist(int id) const { return goalsScored && goalsScored->count(id) > 0; }

// Counts one event for this side. Nothing here detects a repeat, so an event passed twice counts
// twice, and e.team is not compared with this object's team: the caller picks the right object.
// The static_casts trust eventType, which must therefore agree with the event's real class.
void TeamEventData::ParseEventData(const MatchEvent& e) {
    TeamPlayerChangeMoniter::Instance().PerformTeamCompositionChangeCheck();
    const int p = e.playerOnBall;
    if (!doesIdExist(p)) AddNewPlayer(p);
    MatchEventManager& manager = MatchEventManager::Instance();
    auto tookPart = [this](int id) { tookPartInMatch[id] = true; };

    switch (e.eventType) {
        case MatchEventType::Goal: {
            const auto& goal = static_cast<const ScoreEvent&>(e);
            // For an own goal e.team is the scorer's side, so that same side concedes. The break
            // keeps the goal, the assist and the opponent's conceded goal below from being counted
            // as well.
            if (goal.ownGoal) {
                Bump(ownGoals, p);
                manager.SetGoalConceded(e.team);
                break;
            }
            Bump(goalsScored, p);
            tookPart(p);
            // An assist counts only when it comes from the scorer's own side; a last touch by an
            // opponent gives none.
            if (goal.assistingTeam == e.team) {
                if (goal.assistingPlayer != -1 && !doesIdExist(goal.assistingPlayer)) AddNewPlayer(goal.assistingPlayer);
                Bump(assists, goal.assistingPlayer);
            }
            if (e.team == TeamID::HOME) manager.SetGoalConceded(TeamID::AWAY);
            else if (e.team == TeamID::AWAY) manager.SetGoalConceded(TeamID::HOME);
            break;
        }
        case MatchEventType::Pass: {
            const auto& pass = static_cast<const PassEvent&>(e);
            try {
                if (!doesIdExist(pass.playerPassing)) AddNewPlayer(pass.playerPassing);
                tookPart(pass.playerPassing);
                tookPart(p);
                Bump(passesMade, pass.playerPassing);
                Bump(passesRecived, p);
            } catch (const std::exception&) {
                Debug::LogError("ERROR GETTING PASSED " + std::to_string(pass.playerPassing) + " | RECIVED " +
                                std::to_string(p));
            }
            break;
        }
        case MatchEventType::Tackle: {
            const auto& tackle = static_cast<const TackleEvent&>(e);
            // A won tackle raises two counters of the tackler, the tackle and the won challenge,
            // and gives the tackled player on the other side a lost challenge.
            Bump(tacklesMade, p);
            Bump(challengesWon, p);
            tookPart(p);
            if (e.team == TeamID::HOME) manager.SetChallengeLost(TeamID::AWAY, tackle.playerTackled);
            else if (e.team == TeamID::AWAY) manager.SetChallengeLost(TeamID::HOME, tackle.playerTackled);
            break;
        }
        case MatchEventType::Shot: {
            const auto& shot = static_cast<const ShotEvent&>(e);
            Bump(shotsOnGoal, p);
            tookPart(p);
            // One of the three is raised per shot, so shotsOnGoal is their sum: 2 on target, 1
            // blocked and 2 off target make 5. On target is tested first, so a shot carrying both
            // flags counts as on target. GetStatsForShots() sorts in the same order.
            if (shot.onTarget) Bump(shotsOnTarget, p);
            else if (shot.shotBlocked) Bump(shotsBlocked, p);
            else Bump(shotsOffTarget, p);
            break;
        }
        case MatchEventType::Intercept: {
            const auto& intercept = static_cast<const InterceptedPassEvent&>(e);
            Bump(intercepts, p);
            tookPart(p);
            // The event names the side that lost the ball, so the failed pass is booked there and
            // not on this object.
            manager.SetPassFailed(intercept.teamLostBall, intercept.playerPassing);
            break;
        }
        case MatchEventType::Cross: {
            const auto& cross = static_cast<const CrossEvent&>(e);
            tookPart(p);
            tookPart(cross.playerPassing);
            // Adding the player after tookPart() is harmless, because try_emplace keeps the true
            // already stored. The cross is credited to playerPassing; p only counts as having
            // taken part.
            if (!doesIdExist(cross.playerPassing)) AddNewPlayer(cross.playerPassing);
            Bump(crosses, cross.playerPassing);
            break;
        }
        case MatchEventType::Dribble: {
            const auto& dribble = static_cast<const DribbleEvent&>(e);
            Bump(dribbleCount, p);
            // Adds the straight line from start to end, not the path actually run.
            distanceDribbled[p] += Distance(dribble.DribbleStartPosition(), dribble.DribbleEndPosition());
            break;
        }
        case MatchEventType::Clearance:
            tookPart(p);
            Bump(clearances, p);
            break;
        case MatchEventType::FailedTackle: {
            // Here p is the winner of the challenge; the event names the player who failed
            // together with his team, and he gets the lost challenge.
            const auto& failed = static_cast<const FailedTackle&>(e);
            tookPart(p);
            Bump(challengesWon, p);
            manager.SetChallengeLost(failed.failedTeam, failed.playerWhoFailed);
            break;
        }
        case MatchEventType::Smother:
            tookPart(p);
            Bump(smothers, p);
            break;
        case MatchEventType::Penalty: {
            const auto& penalty = static_cast<const PenaltyEvent&>(e);
            Bump(penaltiesTaken, p);
            tookPart(p);
            // The keeper's counter lives in the other side's object. If the manager has none, only
            // the taker's counters change.
            if (TeamEventData* other = manager.GetEventData(e.team == TeamID::HOME ? TeamID::AWAY : TeamID::HOME))
                other->AddPenaltyFaced(penalty.keeperNumber);
            break;
        }
        case MatchEventType::Incident: {
            const auto& incident = static_cast<const IncidentEvent&>(e);
            tookPart(incident.playerInWrong);
            // The foul and any card belong to the team of the player who caused it, while p on
            // this object gets the foul won.
            if (TeamEventData* causing = manager.GetEventData(incident.GetTeamOfCausingPlayer()))
                causing->SetFoulLost(incident.playerInWrong, incident.myIncidentType);
            SetFoulWon(p);
            break;
        }
        case MatchEventType::Injury: {
            const auto& injury = static_cast<const InjuryEvent&>(e);
            Bump(injuries, p);
            tookPart(p);
            // The injured player is counted here, the one who caused it in his own team's object,
            // which may be this same one.
            if (TeamEventData* causing = manager.GetEventData(injury.GetTeamOfCausingPlayer()))
                causing->SetPlayerInjuredSomeone(injury.injuredBy);
            break;
        }
        default: break;
    }
}

void TeamEventData::AddSprint(int id) {
    // Adding the player first gives him a key in all counters, not just in sprints. The map is
    // read directly, so it must not have been released by Cleanup().
    if (!sprints->count(id)) AddNewPlayer(id);
    Bump(sprints, id);
}

void TeamEventData::AddChallengeLost(int id) {
    if (!challengesLost->count(id)) AddNewPlayer(id);
    Bump(challengesLost, id);
}

void TeamEventData::SetPassFailed(int id) {
    if (!failedPasses->count(id)) AddNewPlayer(id);
    Bump(failedPasses, id);
}

namespace {
// Unlike Bump(), this ignores an unknown number. These calls can come from the other side's event,
// and a number such as -1 must not create an entry that later shows up as a player.
void BumpExisting(TeamEventData::Counter& counter, int id) {
    auto it = counter->find(id);
    if (it != counter->end()) it->second += 1;
}
}  // namespace

void TeamEventData::AddPenaltyFaced(int id) { BumpExisting(penaltiesFaced, id); }
void TeamEventData::SetFoulWon(int id) { BumpExisting(foulsWon, id); }
void TeamEventData::SetPlayerInjuredSomeone(int id) { BumpExisting(injured, id); }
void TeamEventData::SetGoalConceded(int num) { BumpExisting(goalsConceded, num); }

// Also ignores unknown numbers, whereas the tookPart helper in ParseEventData() creates the entry.
void TeamEventData::SetTookPartInMatch(int id) {
    auto it = tookPartInMatch.find(id);
    if (it != tookPartInMatch.end()) it->second = true;
}

void TeamEventData::SetFoulLost(int id, IncidentType ie) {
    Bump(foulsConceded, id);
    Counter* card = nullptr;
    switch (ie) {
        case IncidentType::Warning: card = &warnings; break;
        // A second yellow is counted as one more yellow card, not as a red.
        case IncidentType::YellowCard:
        case IncidentType::SecondYellowCard: card = &yellowCards; break;
        case IncidentType::RedCard: card = &redCards; break;
        // There is no card map for this case, so it has to leave before card is dereferenced
        // below.
        case IncidentType::None: return;
    }
    Bump(*card, id);
    Bump(foulsConceded, id);
}

bool TeamEventData::DidPlayerTakePartInMatch(int ind) const {
    auto it = tookPartInMatch.find(ind);
    return it != tookPartInMatch.end() && it->second;
}

// Generates getters that add an unknown player before reading. They are therefore not const, and a
// mere query can create keys; the const getters further down return 0 and add nothing.
#define STATS_ADDING_QUERY(name, counter)      \
    int TeamEventData::name(int player) {      \
        if (!doesIdExist(player)) AddNewPlayer(player); \
        return Value(counter, player);         \
    }
STATS_ADDING_QUERY(GetPassesMade, passesMade)
STATS_ADDING_QUERY(GetPassesFailed, failedPasses)
STATS_ADDING_QUERY(GetPassesRecived, passesRecived)
STATS_ADDING_QUERY(GetCrosses, crosses)
STATS_ADDING_QUERY(GetIntercepts, intercepts)
STATS_ADDING_QUERY(GetAssists, assists)
STATS_ADDING_QUERY(GetShots, shotsOnGoal)
STATS_ADDING_QUERY(GetOwnGoals, ownGoals)
STATS_ADDING_QUERY(GetChallengesWon, challengesWon)
STATS_ADDING_QUERY(GetChallengesLost, challengesLost)
STATS_ADDING_QUERY(GetClearances, clearances)
STATS_ADDING_QUERY(GetSmothers, smothers)
#undef STATS_ADDING_QUERY

float TeamEventData::GetDribbleDistance(int player) {
    if (!doesIdExist(player)) AddNewPlayer(player);
    return distanceDribbled[player];
}

// Sums the two counters per player: 3 tackles made and 2 challenges lost give 5.
int TeamEventData::GetTotalTackles(int player) {
    if (!doesIdExist(player)) AddNewPlayer(player);
    return Value(tacklesMade, player) + Value(challengesLost, player);
}

// An intercepted pass raises failedPasses and not passesMade, so the two add up without overlap:
// 20 made and 4 failed give 24.
int TeamEventData::GetPassesAttempted(int player) { return GetPassesMade(player) + GetPassesFailed(player); }

int TeamEventData::GetShotsOnTarget(int player) const { return Value(shotsOnTarget, player); }
int TeamEventData::GetShotsOffTarget(int player) const { return Value(shotsOffTarget, player); }
int TeamEventData::GetShotsBlocked(int player) const { return Value(shotsBlocked, player); }
int TeamEventData::GetGoalsScored(int player) const { return Value(goalsScored, player); }
int TeamEventData::GetTacklesMade(int player) const { return Value(tacklesMade, player); }
int TeamEventData::GetYellowCards(int player) const { return Value(yellowCards, player); }
int TeamEventData::GetWarnings(int player) const { return Value(warnings, player); }
int TeamEventData::GetRedCards(int player) const { return Value(redCards, player); }
int TeamEventData::GetSprints(int player) const { return Value(sprints, player); }
int TeamEventData::GetGoalsConceded(int player) const { return Value(goalsConceded, player); }
int TeamEventData::GetFoulsConceded(int player) const { return Value(foulsConceded, player); }

// Uses the keys of passesMade as the list of players, which relies on AddNewPlayer() having
// entered them there. An event type without a case ends the sum at once with 0.
int TeamEventData::GetTotalOfType(MatchEventType toGet) const {
    if (!passesMade) return 0;
    int total = 0;
    for (const auto& entry : *passesMade) {
        const int id = entry.first;
        switch (toGet) {
            case MatchEventType::Goal: total += Value(goalsScored, id); break;
            case MatchEventType::Pass: total += Value(passesMade, id); break;
            case MatchEventType::Tackle: total += Value(tacklesMade, id); break;
            case MatchEventType::Shot: total += Value(shotsOnGoal, id); break;
            case MatchEventType::Intercept: total += Value(intercepts, id); break;
            case MatchEventType::Cross: total += Value(crosses, id); break;
            case MatchEventType::Dribble: {
                auto it = distanceDribbled.find(id);
                // Rounded per player before adding, so 2.4 and 2.4 give 2 + 2 = 4, not the 5 that
                // rounding 4.8 would give.
                total += it == distanceDribbled.end() ? 0 : RoundHalfEven(it->second);
                break;
            }
            case MatchEventType::Clearance: total += Value(clearances, id); break;
            case MatchEventType::FailedTackle: total += Value(challengesLost, id); break;
            case MatchEventType::Smother: total += Value(smothers, id); break;
            default: return 0;
        }
    }
    return total;
}

// Gives one record per known line-up number. side is used only to convert that number to a player
// id, so it has to be the side this object counts for.
std::vector<StatsFromMatch> TeamEventData::GetStatsFromMatch(TeamID side) const {
    std::vector<StatsFromMatch> out;
    if (!goalsScored) return out;
    MatchEventManager& manager = MatchEventManager::Instance();
    for (const auto& entry : *goalsScored) {
        const int n = entry.first;
        auto dist = distanceDribbled.find(n);
        out.emplace_back(manager.ConvertLineupToPlayerID(n, side), Value(goalsScored, n), Value(tacklesMade, n),
                         Value(passesMade, n), Value(passesRecived, n), Value(crosses, n), Value(intercepts, n),
                         Value(assists, n), Value(shotsOnGoal, n), Value(ownGoals, n), Value(clearances, n),
                         Value(challengesWon, n), Value(challengesLost, n), Value(smothers, n),
                         Value(failedPasses, n), Value(penaltiesTaken, n), Value(penaltiesFaced, n),
                         Value(redCards, n), Value(yellowCards, n), Value(warnings, n), Value(injuries, n),
                         Value(injured, n), Value(foulsWon, n), Value(foulsConceded, n), Value(sprints, n),
                         Value(dribbleCount, n), dist == distanceDribbled.end() ? 0.0f : dist->second,
                         Value(goalsConceded, n));
    }
    return out;
}

// ---- clocks ----

bool TeamEventData::DoWeCareAboutTime() { return StatsMatch::HasController() && StatsMatch::Match(); }

float TeamEventData::DisplayedMatchTime() {
    // Without a presenter or a match there is no clock to read and a fixed value is returned.
    // AfterDisplayed() does not depend on it, as it leaves earlier on the same test.
    if (!DoWeCareAboutTime()) return 12000.0f;
    return toClockTime(StatsMatch::DisplayedTime(), true);
}

float TeamEventData::toClockTime(float time, bool FTclamp) { return StatsMatch::ClockTime(time, FTclamp); }

// ---- figures of the statistics overview ----

namespace {
// Whether the walk of the pass and tackle figures stops at this event: it
// lies after what the viewer has seen.
bool AfterDisplayed(const MatchEvent& e) {
    if (!TeamEventData::DoWeCareAboutTime()) return false;
    const auto ms = [](float t) { return static_cast<long long>(std::llround(static_cast<double>(t) * 1000.0)); };
    // Both times go through the same clamp and are compared in whole milliseconds, so tiny float
    // differences do not hide an event at the very moment shown: 61.0004 against 61.0 is 61000
    // against 61000, which is not after.
    return ms(TeamEventData::toClockTime(e.eventTime, true)) > ms(TeamEventData::DisplayedMatchTime());
}
}  // namespace

// Slot 0 covers passes and crosses together, slots 1 to 4 long, normal, short and through passes,
// and slot 5 crosses. A long pass raises slot 0's category and total as well as slot 1. Slot 0's
// map is the live passesMade counter itself, so writing to it would change the team's count; the
// other slots own their maps.
std::vector<StatsForMenuDisplay> TeamEventData::GetStatsForPasses(TeamID side) const {
    std::vector<StatsForMenuDisplay> out(6);
    out[0].stats = passesMade;
    // Setting the categories to 0 up front keeps those without a single pass present in the
    // result.
    for (PassType t : {PassType::Long, PassType::Normal, PassType::Short, PassType::Through})
        out[0].statsFilterCategory[t] = 0;
    out[0].statsFilterCategory[std::string("Cross")] = 0;
    // Slot 0 means the type has no slot of its own; such a pass is counted in the overall figure
    // only.
    auto slotOf = [](PassType t) {
        switch (t) {
            case PassType::Long: return 1;
            case PassType::Normal: return 2;
            case PassType::Short: return 3;
            case PassType::Through: return 4;
            default: return 0;
        }
    };
    for (const MatchEventPtr& e : MatchEventManager::Instance().AllEvents()) {
        // Stopping here instead of skipping relies on the event list being in time order.
        if (AfterDisplayed(*e)) break;
        if (e->team != side) continue;
        if (e->eventType == MatchEventType::Pass) {
            const auto& pass = static_cast<const PassEvent&>(*e);
            if (!PassesFilter(pass.playerPassing, side)) continue;
            out[0].statsFilterCategory[pass.passType] += 1;
            out[0].total += 1;
            const int slot = slotOf(pass.passType);
            if (slot > 0) {
                (*out[static_cast<std::size_t>(slot)].stats)[pass.playerPassing] += 1;
                out[static_cast<std::size_t>(slot)].total += 1;
            }
        } else if (e->eventType == MatchEventType::Cross) {
            const auto& cross = static_cast<const CrossEvent&>(*e);
            if (!PassesFilter(cross.playerPassing, side)) continue;
            out[0].statsFilterCategory[std::string("Cross")] += 1;
            out[0].total += 1;
            (*out[5].stats)[cross.playerPassing] += 1;
            out[5].total += 1;
        }
    }
    return out;
}

// Slot 0 holds tackles made, 1 failed tackles, 2 interceptions, 3 warnings and 4 aerial
// challenges. Slots 0, 2 and 3 share the live counter maps, and the walk adds only the totals of 0
// and 2; slots 1 and 4 get both map and total from the walk.
std::vector<StatsForMenuDisplay> TeamEventData::GetStatsForTackles(TeamID side) const {
    std::vector<StatsForMenuDisplay> out(5);
    out[0].stats = tacklesMade;
    out[2].stats = intercepts;
    out[3].stats = warnings;
    for (const MatchEventPtr& e : MatchEventManager::Instance().AllEvents()) {
        if (AfterDisplayed(*e)) break;
        switch (e->eventType) {
            case MatchEventType::Tackle:
                if (e->team == side && PassesFilter(e->playerOnBall, side)) out[0].total += 1;
                break;
            case MatchEventType::FailedTackle: {
                const auto& failed = static_cast<const FailedTackle&>(*e);
                // A failed tackle is recorded under the winner's team, so the side is compared
                // with failedTeam instead of e->team.
                if (failed.failedTeam == side && PassesFilter(failed.playerWhoFailed, failed.failedTeam)) {
                    (*out[1].stats)[failed.playerWhoFailed] += 1;
                    out[1].total += 1;
                }
                break;
            }
            case MatchEventType::Intercept:
                if (e->team == side && PassesFilter(e->playerOnBall, side)) out[2].total += 1;
                break;
            case MatchEventType::AerialChallenge:
                if (e->team == side && PassesFilter(e->playerOnBall, side)) {
                    (*out[4].stats)[e->playerOnBall] += 1;
                    out[4].total += 1;
                }
                break;
            default: break;
        }
    }
    // Warnings are summed from the counter map, since the walk above has no case for them.
    if (warnings)
        for (const auto& entry : *warnings) out[3].total += entry.second;
    return out;
}

// Slot 0 shares the live dribble counter, slot 1 gets its own map of rounded distances. Its total
// adds the rounded values, so it always equals the sum of the rows.
std::vector<StatsForMenuDisplay> TeamEventData::GetStatsForDribbles(TeamID side) const {
    std::vector<StatsForMenuDisplay> out(2);
    out[0].stats = dribbleCount;
    if (dribbleCount)
        for (const auto& entry : *dribbleCount)
            if (PassesFilter(entry.first, side)) out[0].total += entry.second;
    for (const auto& entry : distanceDribbled) {
        if (!PassesFilter(entry.first, side)) continue;
        const int rounded = RoundHalfEven(entry.second);
        (*out[1].stats)[entry.first] = rounded;
        out[1].total += rounded;
    }
    return out;
}

// distanceDribbled serves only as the list of players here; the figures come from distanceMoved,
// and an empty function gives 0 for each. The total is left at 0.
StatsForMenuDisplay TeamEventData::GetStatsForDistance(TeamID side,
                                                       const std::function<float(TeamID, int)>& distanceMoved) const {
    StatsForMenuDisplay out;
    for (const auto& entry : distanceDribbled) {
        if (!PassesFilter(entry.first, side)) continue;
        (*out.stats)[entry.first] = distanceMoved ? RoundHalfEven(distanceMoved(side, entry.first)) : 0;
    }
    return out;
}

// Goals and shots both add to the total. This walk covers the whole event list and does not stop
// at the displayed time, unlike those for passes and tackles.
StatsForMenuDisplay TeamEventData::GetStatsForShots(TeamID side) const {
    StatsForMenuDisplay out;
    out.stats = shotsOnGoal;
    for (const char* key : {"OffTarget", "OnTarget", "Goal", "Blocked"}) out.statsFilterCategory[std::string(key)] = 0;
    for (const MatchEventPtr& e : MatchEventManager::Instance().AllEvents()) {
        if (e->team != side || !PassesFilter(e->playerOnBall, side)) continue;
        if (e->eventType == MatchEventType::Goal) {
            // The scorer's number is an integer key beside the text keys, so a goal by number 9
            // raises both the entry 9 and the entry "Goal".
            out.statsFilterCategory[e->playerOnBall] += 1;
            out.statsFilterCategory[std::string("Goal")] += 1;
            out.total += 1;
        } else if (e->eventType == MatchEventType::Shot) {
            const auto& shot = static_cast<const ShotEvent&>(*e);
            out.statsFilterCategory[std::string(shot.onTarget ? "OnTarget" : shot.shotBlocked ? "Blocked" : "OffTarget")] += 1;
            out.total += 1;
        }
    }
    return out;
}

// The maps are emptied in place, so a StatsForMenuDisplay that shares one sees it empty too.
// Players have to be added again afterwards.
void TeamEventData::ClearLists() {
    TeamPlayers.clear();
    TeamPlayers.shrink_to_fit();
    for (Counter* c : IntCounters())
        if (*c) (*c)->clear();
    distanceDribbled.clear();
    tookPartInMatch.clear();
}

// Clearing comes before the reset so that a map still shared elsewhere is left empty. Afterwards
// the counters are null: Value() and doesIdExist() still answer, but ParseEventData() and the
// setters that write counters must not be called.
void TeamEventData::Cleanup() {
    ClearLists();
    for (Counter* c : IntCounters()) c->reset();
}

}  // namespace stats
