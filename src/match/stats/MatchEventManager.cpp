/*
 * Lists the events of one match, counts them into per-side counters and answers the statistics
 * views from both. A recorded event joins the list at once, and the waiting room too when it
 * should change the figures. EventWaitingRoom or CountReachedEvents later takes it from there to
 * AddEventStats, which feeds the possession thirds and the side's counters. OnMatchStart has to
 * come first in a match, since it makes a fresh manager, resets the trackers and links line-up
 * numbers to player ids.
 */
#include "match/stats/MatchEventManager.h"

#include "match/day/MatchdayContext.h"
#include "match/stats/DribbleMoniter.h"
#include "match/stats/GlobalStats.h"
#include "match/stats/MatchEvents.h"
#include "match/stats/StatsMatch.h"
#include "match/stats/StatsPostMatchDataStore.h"
#include "match/stats/TeamPlayerChangeMoniter.h"
#include "me/flow/cMatch.h"
#include "me/player/cPlayer.h"
#include "me/team/cTeam.h"
#include "platform/Debug.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace stats {

namespace {
// Per thread: each thread presents its own match.
thread_local std::unique_ptr<MatchEventManager> current;
// Kept outside the manager, so the hooks survive when OnMatchStart replaces it or ForceCleanup
// destroys it.
thread_local StatsManagerHooks hooks;

bool IsSide(TeamID team) { return team == TeamID::HOME || team == TeamID::AWAY; }

// Averages third by third with equal weight, however many positions stand behind either side.
MatchEventManager::ThirdArray Mean(const MatchEventManager::ThirdArray& a, const MatchEventManager::ThirdArray& b) {
    return {(a[0] + b[0]) * 0.5f, (a[1] + b[1]) * 0.5f, (a[2] + b[2]) * 0.5f};
}
}  // namespace

// Under the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

MatchEventManager& MatchEventManager::Instance() {
    // A manager made here has not run StartMatch: it listens to no line-up changes and has no
    // line-up links until OnMatchStart.
    if (!current) current = std::make_unique<MatchEventManager>();
    return *current;
}

// Lets a caller ask without creating a manager, which Instance would do.
bool MatchEventManager::HasInstance() { return current != nullptr; }

StatsManagerHooks& MatchEventManager::Hooks() { return hooks; }

void MatchEventManager::OnMatchStart() {
    // The new manager is in place before StartMatch runs, so anything called from there that uses
    // Instance reaches it and not the old one.
    current = std::make_unique<MatchEventManager>();
    current->StartMatch();
}

void MatchEventManager::StartMatch() {
    eventsInMatch.clear();
    // The dribble tracker and the composition monitor belong to one match.
    DribbleMoniter::Reset();
    // Reset comes before the listener is added below, so that this match's registration is made on
    // the monitor in its fresh state.
    TeamPlayerChangeMoniter::Reset();
    if (hooks.onMatchStart) hooks.onMatchStart();
    // The callback holds a raw pointer to this manager, and the same pointer is the key for
    // removing it. It must be removed before the manager goes, as ForceCleanup does.
    TeamPlayerChangeMoniter::Instance().AddTeamChangeListener(
        this, [this](TeamID team, int player) { OnTeamCompositionChange(team, player); });
    homePosThirdData = ThirdData{};
    awayPosThirdData = ThirdData{};
    eventWaitingRoom.clear();
    // Holds bare event addresses, so it is emptied along with the list: a new event could be given
    // the address of a freed one and would then pass for counted.
    counted_.clear();
    GlobalStats::Instance().OnMatchStart();
    // Needs the running match and its players; without a match the maps stay empty.
    RecordLineupHomeLink();
    InitPossessionCacheDictionaries();
    StatsPostMatchDataStore::InitData();
}

// Empties the counters' lists and the event list but keeps the manager, its counter objects and
// its listener.
void MatchEventManager::CleanupAfterManyMatches() {
    if (homeData) homeData->ClearLists();
    if (awayData) awayData->ClearLists();
    eventsInMatch.clear();
    counted_.clear();
    if (hooks.onCleanupAfterManyMatches) hooks.onCleanupAfterManyMatches();
}

void MatchEventManager::ForceCleanup() {
    if (current) {
        if (current->homeData) current->homeData->Cleanup();
        if (current->awayData) current->awayData->Cleanup();
        // Removed while the manager still exists, because the listener would otherwise call into a
        // destroyed object.
        TeamPlayerChangeMoniter::Instance().RemoveTeamChangeListener(current.get());
    }
    // Runs even when there is no manager, and before the reset, so a hook that uses the manager
    // still finds it.
    if (hooks.onForceCleanup) hooks.onForceCleanup();
    current.reset();
}

void MatchEventManager::Cleanup() {
    eventsInMatch.clear();
    counted_.clear();
    if (homeData) homeData->Cleanup();
    if (awayData) awayData->Cleanup();
}

// ---- recording ----

void MatchEventManager::AddNewEvent(MatchEventPtr toAdd, bool alterStats) {
    // Listed whether or not it changes the figures; an open dribble, for example, is listed only.
    eventsInMatch.push_back(toAdd);
    // Both sides' counters are made together on the first event, so testing one is enough. Before
    // that, Counters answers null and the forwarders do nothing.
    if (!homeData) {
        homeData = std::make_unique<TeamEventData>(TeamID::HOME);
        awayData = std::make_unique<TeamEventData>(TeamID::AWAY);
    }
    if (alterStats) AddToWaitingRoom(toAdd);
}

void MatchEventManager::AddToWaitingRoom(const MatchEventPtr& event) {
    ME::cMatch* match = StatsMatch::Match();
    // The stamp is the match's time at recording, which need not equal the event's own eventTime;
    // without a match it is 0.
    eventWaitingRoom.emplace_back(event, match ? match->time : 0.0f);
}

void MatchEventManager::EventWaitingRoom(float timeNow, float aheadTime) {
    std::vector<MatchEvent*> due;
    for (const auto& [event, stamp] : eventWaitingRoom) {
        const float dueAt = stamp + aheadTime;
        // The comparison is strict: an event stamped 10 with aheadTime 2 still waits at 12 and is
        // counted at 12.1.
        if (dueAt < timeNow) {
            // Tells AddEventStats that this call comes from the waiting room; with countOnReach
            // set it would otherwise hold the event back again instead of counting it.
            counting_ = true;
            AddEventStats(*event);
            counting_ = false;
            counted_.insert(event.get());
            due.push_back(event.get());
        }
    }
    // Erased after the loop, since erasing inside it would invalidate the iteration. The bare
    // pointers stay valid because the waiting entries still own their events.
    std::erase_if(eventWaitingRoom, [&due](const auto& entry) {
        return std::find(due.begin(), due.end(), entry.first.get()) != due.end();
    });
}

void MatchEventManager::AddEventStats(const MatchEvent& toAdd) {
    // With countOnReach set, a listed event passed in from outside is not counted now but sent to
    // the waiting room, unless it already waits there. An event that is not in the list is counted
    // straight away.
    if (countOnReach && !counting_) {
        auto held = std::find_if(eventsInMatch.begin(), eventsInMatch.end(),
                                 [&toAdd](const MatchEventPtr& e) { return e.get() == &toAdd; });
        if (held != eventsInMatch.end()) {
            const bool waiting = std::any_of(eventWaitingRoom.begin(), eventWaitingRoom.end(),
                                             [&toAdd](const auto& entry) { return entry.first.get() == &toAdd; });
            if (!waiting) AddToWaitingRoom(*held);
            return;
        }
    }
    // An event whose team is neither HOME nor AWAY changes no figures.
    if (toAdd.team == TeamID::AWAY) {
        awayPosThirdData.AddPosition(toAdd.BallPosition());
        if (awayData) awayData->ParseEventData(toAdd);
    } else if (toAdd.team == TeamID::HOME) {
        homePosThirdData.AddPosition(toAdd.BallPosition());
        if (homeData) homeData->ParseEventData(toAdd);
    }
}

void MatchEventManager::InsertEvent(int index, MatchEventPtr toAdd) {
    // An index equal to the list's size is allowed and appends; RemoveEvent refuses it.
    if (index < 0 || index > static_cast<int>(eventsInMatch.size()))
        throw std::out_of_range("MatchEventManager::InsertEvent: index outside the event list");
    // Every event from this index on moves up by one, so an index taken earlier may now name
    // another event.
    eventsInMatch.insert(eventsInMatch.begin() + index, toAdd);
    AddEventStats(*toAdd);
}

void MatchEventManager::RemoveEvent(int index) {
    if (index < 0 || index >= static_cast<int>(eventsInMatch.size()))
        throw std::out_of_range("MatchEventManager::RemoveEvent: index outside the event list");
    // Takes the event off the list only: figures it has already changed stay, and later events
    // move down by one.
    eventsInMatch.erase(eventsInMatch.begin() + index);
}

void MatchEventManager::CountReachedEvents(float displayTime) {
    std::vector<const MatchEvent*> due;
    counting_ = true;
    for (const auto& [event, stamp] : eventWaitingRoom) {
        // Goes by the event's own time and not by its stamp, and includes the exact moment: an
        // event at 30 is counted once displayTime is 30. A null entry is passed over and stays.
        if (!event || event->eventTime > displayTime) continue;
        AddEventStats(*event);
        counted_.insert(event.get());
        due.push_back(event.get());
    }
    counting_ = false;
    std::erase_if(eventWaitingRoom, [&due](const auto& entry) {
        return std::find(due.begin(), due.end(), entry.first.get()) != due.end();
    });
}

void MatchEventManager::RemoveUncountedEventsFrom(float time) {
    // Events already counted stay, because their figures are in the counters and are not taken
    // back. With time 50, an uncounted event at 50 goes and one at 49.9 stays.
    auto gone = [&](const MatchEventPtr& e) { return e && e->eventTime >= time && !counted_.count(e.get()); };
    // Both containers have to let go of the event; left in the waiting room, it would still be
    // counted later.
    std::erase_if(eventWaitingRoom, [&](const auto& entry) { return gone(entry.first); });
    std::erase_if(eventsInMatch, gone);
}

MatchEventPtr MatchEventManager::GetEvent(int index) const {
    // Null for any index outside the list, including the -1 that the dribble tracker uses for no
    // open dribble.
    if (index < 0 || index >= static_cast<int>(eventsInMatch.size())) return nullptr;
    return eventsInMatch[static_cast<std::size_t>(index)];
}

// Gives -1 for an empty list.
int MatchEventManager::GetLastEventIndex() const { return static_cast<int>(eventsInMatch.size()) - 1; }

MatchEventType MatchEventManager::GetTypeOfLastEvent() const {
    return eventsInMatch.empty() ? MatchEventType::None : eventsInMatch.back()->eventType;
}

void MatchEventManager::AddThirdData(TeamID team, const MatchEvent& toAdd) {
    if (!IsSide(team)) return;
    auto& thirds = team == TeamID::HOME ? homeThirdData : awayThirdData;
    // The side comes from the argument and not from the event, and the first event of a type
    // creates its entry.
    thirds[toAdd.eventType].AddPosition(toAdd.BallPosition());
}

// ---- forwarders ----

TeamEventData* MatchEventManager::Counters(TeamID team) {
    if (team == TeamID::HOME) return homeData.get();
    if (team == TeamID::AWAY) return awayData.get();
    return nullptr;
}

void MatchEventManager::SetGoalConceded(TeamID team) {
    TeamEventData* counters = Counters(team);
    ME::cMatch* match = StatsMatch::Match();
    // The goal is booked on the keeper the side has at this moment, so call it before a later
    // keeper change.
    if (!counters || !match || !match->team(team)) return;
    try {
        counters->SetGoalConceded(match->team(team)->getKeeperNum());
    } catch (const std::logic_error&) {
        // No keeper on the pitch: nobody concedes.
    }
}

void MatchEventManager::SetSprintOccured(TeamID team, int player) {
    if (TeamEventData* c = Counters(team)) c->AddSprint(player);
}
void MatchEventManager::SetPassFailed(TeamID team, int player) {
    if (TeamEventData* c = Counters(team)) c->SetPassFailed(player);
}
void MatchEventManager::SetChallengeLost(TeamID team, int player) {
    if (TeamEventData* c = Counters(team)) c->AddChallengeLost(player);
}
void MatchEventManager::OnTeamCompositionChange(TeamID team, int newPlayer) {
    // Does nothing before the first event has made the counters; AddPlayersNotInDataYet can bring
    // the players in afterwards.
    if (TeamEventData* c = Counters(team)) c->AddNewPlayer(newPlayer);
}

// ---- line-up maps ----

void MatchEventManager::RecordLineupHomeLink() {
    lineupToIDHome.clear();
    lineupToIDAway.clear();
    idToLineupHome.clear();
    idToLineupAway.clear();
    ME::cMatch* match = StatsMatch::Match();
    if (!match) return;
    auto link = [](ME::cTeam* team, std::map<int, int>& toID, std::map<int, int>& toLineup) {
        if (!team) return;
        for (const auto& [number, player] : team->players) {
            if (!player || !player->attributes) continue;
            const int id = player->attributes->id;
            // The first number met for an id keeps it, so the two maps stay exact opposites. If
            // numbers 3 and 14 both carried id 500 and 3 came first, 14 would get no entry.
            if (toLineup.count(id)) continue;
            toID[number] = id;
            toLineup[id] = number;
        }
    };
    link(match->team(TeamID::HOME), lineupToIDHome, idToLineupHome);
    link(match->team(TeamID::AWAY), lineupToIDAway, idToLineupAway);
}

int MatchEventManager::ConvertLineupToPlayerID(int playerNum, TeamID team) {
    // Any team other than HOME is looked up as AWAY, here and in the match below.
    auto& map = team == TeamID::HOME ? lineupToIDHome : lineupToIDAway;
    auto it = map.find(playerNum);
    if (it != map.end()) return it->second;
    ME::cMatch* match = StatsMatch::Match();
    ME::cTeam* side = match ? match->team(team == TeamID::HOME ? TeamID::HOME : TeamID::AWAY) : nullptr;
    // The squad cache also finds players who were not on the pitch when the links were recorded.
    ME::cPlayer* player = side ? side->playerCache.get(playerNum) : nullptr;
    if (!player || !player->attributes)
        throw std::out_of_range("MatchEventManager::ConvertLineupToPlayerID: line-up number " +
                                std::to_string(playerNum) + " is not in the squad");
    // Remembered for the next call in this direction only; the id to line-up map is not extended.
    map[playerNum] = player->attributes->id;
    return player->attributes->id;
}

int MatchEventManager::IDToLineup(TeamID team, int id) const {
    const auto& map = team == TeamID::HOME ? idToLineupHome : idToLineupAway;
    auto it = map.find(id);
    // -1 stands for an id that was not linked when the line-ups were recorded.
    return it == map.end() ? -1 : it->second;
}

void MatchEventManager::AddPlayersNotInDataYet() {
    ME::cMatch* match = StatsMatch::Match();
    if (match) {
        for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
            TeamEventData* counters = Counters(side);
            ME::cTeam* team = match->team(side);
            // A side without counters is skipped, so this has an effect only once an event has
            // been added.
            if (!counters || !team) continue;
            // Every player in the side's on-pitch map is on the pitch.
            for (const auto& entry : team->players) {
                counters->AddNewPlayer(entry.first);
                counters->SetTookPartInMatch(entry.first);
            }
        }
    }
    // Runs even without a match, so the buttons are refreshed on every call.
    if (hooks.refreshPlayerFilterButtons) hooks.refreshPlayerFilterButtons();
}

// ---- names ----

namespace {
ME::cPlayer* FindIn(const ME::cTeam::PlayerMap& map, int number) { return map.get(number); }
}  // namespace

std::string MatchEventManager::IndexToPlayerName(TeamID team, int playerIndex) const {
    // While a controller runs a match, names come from its players. Otherwise the line-up maps
    // recorded at the start lead to an id, and the match-day data gives the name.
    ME::cMatch* match = StatsMatch::HasController() ? StatsMatch::Match() : nullptr;
    if (match) {
        ME::cTeam* side = IsSide(team) ? match->team(team) : nullptr;
        if (!side) return "NOT FOUND";
        // Looks in the squad cache first and then in the on-pitch map; GetSurname searches in the
        // opposite order.
        ME::cPlayer* player = FindIn(side->playerCache, playerIndex);
        if (!player) player = FindIn(side->players, playerIndex);
        if (!player || !player->attributes) return "NOT FOUND";
        return player->attributes->foreName + " " + player->attributes->surName;
    }
    const std::map<int, int>* map = team == TeamID::HOME ? &lineupToIDHome : team == TeamID::AWAY ? &lineupToIDAway
                                                                                                  : nullptr;
    if (!map) return "NOT FOUND";
    auto it = map->find(playerIndex);
    if (it == map->end()) return "NOT FOUND";
    const ME::MatchdayPlayer* player = GetMatchdayPlayer(it->second);
    return player ? player->Fullname() : "NOT FOUND";
}

std::string MatchEventManager::GetSurname(TeamID team, int playerIndex) const {
    ME::cMatch* match = StatsMatch::HasController() ? StatsMatch::Match() : nullptr;
    if (match) {
        ME::cTeam* side = IsSide(team) ? match->team(team) : nullptr;
        if (!side) return "NO NAME";
        const ME::cTeam::PlayerMap* searched = nullptr;
        // The map that holds the player is also the one searched for namesakes, so a player on the
        // pitch is compared only with others on the pitch.
        if (side->players.get(playerIndex)) searched = &side->players;
        else if (side->playerCache.get(playerIndex)) searched = &side->playerCache;
        else return "NO NAME";
        ME::cPlayer* player = searched->get(playerIndex);
        // The player is not null here, because the lookups above chose a map that holds him.
        // Number 7 without a surname is answered as "aaa7".
        if (!player->attributes || player->attributes->surName.empty()) return "aaa" + std::to_string(playerIndex);
        const std::string& surname = player->attributes->surName;
        for (const auto& [number, other] : *searched) {
            if (number == playerIndex || !other || !other->attributes) continue;
            // When another player in the same map shares the surname, the short name is given so
            // that the two can be told apart.
            if (other->attributes->surName == surname) return player->attributes->shortName();
        }
        return surname;
    }
    const std::map<int, int>* map = team == TeamID::HOME ? &lineupToIDHome : team == TeamID::AWAY ? &lineupToIDAway
                                                                                                  : nullptr;
    if (!map) return "NO NAME";
    auto it = map->find(playerIndex);
    if (it == map->end()) return "NO NAME";
    const ME::MatchdayPlayer* player = GetMatchdayPlayer(it->second);
    // The maps are enough to reach this point without a live match, but an id the match-day data
    // lacks still gives the fallback text.
    return player ? player->Surname : "NO NAME";
}

const ME::MatchdayPlayer* MatchEventManager::GetMatchdayPlayer(int playerID) const {
    return ME::MatchdayContext::instance().GetPlayerByID(playerID);
}

// ---- counters ----

TeamEventData* MatchEventManager::GetEventData(TeamID team) {
    // Unlike Counters, this answers the away counters for every value other than HOME. It is null
    // until the first event has been added.
    return team == TeamID::HOME ? homeData.get() : awayData.get();
}

bool MatchEventManager::DidPlayerTakePartInMatch(TeamID team, int ind) const {
    // Before the counters exist everyone counts as having taken part, so a caller that filters on
    // this drops nobody.
    if (!homeData || !awayData) return true;
    return (team == TeamID::HOME ? homeData : awayData)->DidPlayerTakePartInMatch(ind);
}

int MatchEventManager::GetOwnGoalData(TeamID team, int player) {
    TeamEventData* c = Counters(team);
    return c ? c->GetOwnGoals(player) : 0;
}
int MatchEventManager::GetChallengesWonData(TeamID team, int player) {
    TeamEventData* c = Counters(team);
    return c ? c->GetChallengesWon(player) : 0;
}
int MatchEventManager::GetChallengesLostData(TeamID team, int player) {
    TeamEventData* c = Counters(team);
    return c ? c->GetChallengesLost(player) : 0;
}
int MatchEventManager::GetAssistsData(TeamID team, int id) {
    TeamEventData* c = GetEventData(team);
    return c ? c->GetAssists(id) : 0;
}

int MatchEventManager::GetCombinedTotalForEvent(MatchEventType typeToGet, TeamID team) {
    // -1 marks a request that names no single side, while 0 means a valid side with nothing
    // counted yet.
    if (!IsSide(team)) return -1;
    TeamEventData* c = Counters(team);
    return c ? c->GetTotalOfType(typeToGet) : 0;
}

int MatchEventManager::GetPlayerData(MatchEventType typeToGet, TeamID team, int player) {
    if (!IsSide(team)) return -1;
    TeamEventData* c = Counters(team);
    if (!c) return 0;
    switch (typeToGet) {
        case MatchEventType::Goal: return c->GetGoalsScored(player);
        case MatchEventType::Pass: return c->GetPassesMade(player);
        case MatchEventType::Tackle: return c->GetTacklesMade(player);
        case MatchEventType::Shot: return c->GetShots(player);
        case MatchEventType::Intercept: return c->GetIntercepts(player);
        case MatchEventType::Cross: return c->GetCrosses(player);
        case MatchEventType::Dribble: {
            const float d = c->GetDribbleDistance(player);
            // Only a positive distance is rounded: 12.5 gives 12 and 13.5 gives 14.
            return d > 0.0f ? RoundHalfEven(d) : 0;
        }
        // A type without a per-player figure here answers -1, which keeps it apart from a real 0.
        default: return -1;
    }
}

std::string MatchEventManager::GetStatsDataForButton(MatchEventType typeToGet, TeamID team, int player) {
    TeamEventData* c = Counters(team);
    if (!c) return "";
    // The right-hand figure depends on the type. Goals, shots and crosses set the player against
    // his side, so 1 of the side's 3 goals reads "1/3". Passes and tackles set his successes
    // against his own attempts, so 20 of 25 passes reads "20/25".
    auto join = [](int left, int right) { return std::to_string(left) + "/" + std::to_string(right); };
    switch (typeToGet) {
        case MatchEventType::Goal:
            return join(c->GetGoalsScored(player), GetCombinedTotalForEvent(MatchEventType::Goal, team));
        case MatchEventType::Pass: return join(c->GetPassesMade(player), c->GetPassesAttempted(player));
        case MatchEventType::Tackle: return join(c->GetTacklesMade(player), c->GetTotalTackles(player));
        case MatchEventType::Shot:
            return join(c->GetShots(player), GetCombinedTotalForEvent(MatchEventType::Shot, team));
        case MatchEventType::Intercept:
            return join(c->GetIntercepts(player), GetCombinedTotalForEvent(MatchEventType::Intercept, team));
        case MatchEventType::Cross:
            return join(c->GetCrosses(player), GetCombinedTotalForEvent(MatchEventType::Cross, team));
        case MatchEventType::Dribble:
            // The distance is rounded to a whole number before joining, as in GetPlayerData.
            return join(RoundHalfEven(c->GetDribbleDistance(player)),
                        GetCombinedTotalForEvent(MatchEventType::Dribble, team));
        case MatchEventType::Clearance:
            return join(c->GetClearances(player), GetCombinedTotalForEvent(MatchEventType::Clearance, team));
        case MatchEventType::FailedTackle:
            if (team != TeamID::AWAY) return "";
            return join(c->GetChallengesLost(player), GetCombinedTotalForEvent(MatchEventType::FailedTackle, team));
        default: return "";
    }
}

std::vector<MatchEventPtr> MatchEventManager::GetAllEventsOfType(MatchEventType toGet) const {
    std::vector<MatchEventPtr> out;
    // The events come out in list order and are shared with the list, not copied.
    for (const MatchEventPtr& e : eventsInMatch)
        if (e->eventType == toGet) out.push_back(e);
    return out;
}

std::vector<MatchEventPtr> MatchEventManager::GetEventsOfTypeInRange(MatchEventType typeToGet, float startTime,
                                                                     float endTime, TeamID team) const {
    std::vector<MatchEventPtr> out;
    // UNDEFINED and BOTH both switch the side filter off. Start and end times are inclusive, so a
    // range from 10 to 20 includes events at exactly 10 and 20.
    const bool both = team == TeamID::UNDEFINED || team == TeamID::BOTH;
    for (const MatchEventPtr& e : eventsInMatch)
        if (e->eventType == typeToGet && e->eventTime >= startTime && e->eventTime <= endTime &&
            (both || e->team == team))
            out.push_back(e);
    return out;
}

MatchEventPtr MatchEventManager::GetClosestEventToTime(MatchEventType type, float eventTime,
                                                       TeamID selectedTeam) const {
    // Takes the first match in list order at or after the given time, never an earlier event: with
    // events listed at 10 and 20, a request for 12 gives the one at 20. Only BOTH switches the
    // side filter off here.
    for (const MatchEventPtr& e : eventsInMatch)
        if (e->eventType == type && e->eventTime >= eventTime &&
            (selectedTeam == TeamID::BOTH || e->team == selectedTeam))
            return e;
    return nullptr;
}

// ---- thirds and possession ----

const ThirdData* MatchEventManager::PossessionThirds(TeamID team) const {
    if (team == TeamID::HOME) return &homePosThirdData;
    if (team == TeamID::AWAY) return &awayPosThirdData;
    return nullptr;
}

bool MatchEventManager::IsManaged(TeamID team) const {
    ME::cMatch* match = StatsMatch::Match();
    // False without a match, so the possession caches then use opponentPos.
    return match && team == match->managedTeam;
}

MatchEventManager::ThirdArray MatchEventManager::GetPossessionData(TeamID team) const {
    // The two sides' percentages are averaged, not their positions pooled: thirds of 20 and 40
    // give 30 even if one side has far more positions.
    if (team == TeamID::BOTH)
        return Mean(homePosThirdData.GetThirdPercentages(), awayPosThirdData.GetThirdPercentages());
    const ThirdData* thirds = PossessionThirds(team);
    return thirds ? thirds->GetThirdPercentages() : ThirdArray{};
}

MatchEventManager::ThirdArray MatchEventManager::GetPossessionTime(TeamID team, int timeForCache) {
    // BOTH returns before the cache is touched, so only a single side's counts are ever stored.
    if (team == TeamID::BOTH) return Mean(homePosThirdData.GetThirdData(), awayPosThirdData.GetThirdData());
    const ThirdData* thirds = PossessionThirds(team);
    if (!thirds) return {};
    const ThirdArray counts = thirds->GetThirdData();
    // A timeForCache of -1 means read only. try_emplace keeps the first counts stored for a time,
    // so asking again for the same time does not overwrite that snapshot.
    if (timeForCache != -1) (IsManaged(team) ? playerPos : opponentPos).try_emplace(timeForCache, counts);
    return counts;
}

// Calls the getter for its caching effect and drops the results. Each side goes to the managed or
// the opponent cache, according to the match's managed team.
void MatchEventManager::CachePossessionAtPoint(int time) {
    GetPossessionTime(TeamID::HOME, time);
    GetPossessionTime(TeamID::AWAY, time);
}

std::optional<MatchEventManager::ThirdArray> MatchEventManager::GetCachedPossessionTime(TeamID team, int time) const {
    const auto& map = IsManaged(team) ? playerPos : opponentPos;
    auto it = map.find(time);
    // No value means that nothing was cached for exactly this time, which differs from a cached
    // set of zeros.
    if (it == map.end()) return std::nullopt;
    return it->second;
}

MatchEventManager::ThirdArray MatchEventManager::GetThirdData(TeamID team, MatchEventType type) const {
    auto of = [type](const std::map<MatchEventType, ThirdData>& map) {
        auto it = map.find(type);
        // A type with no recorded position gives three zeros, so in the mean for BOTH it halves
        // the other side's percentages: 60 and 0 give 30.
        return it == map.end() ? ThirdArray{} : it->second.GetThirdPercentages();
    };
    if (team == TeamID::HOME) return of(homeThirdData);
    if (team == TeamID::AWAY) return of(awayThirdData);
    if (team == TeamID::BOTH) return Mean(of(homeThirdData), of(awayThirdData));
    return {};
}

void MatchEventManager::InitPossessionCacheDictionaries() {
    // The caches are keyed by time alone, so a snapshot kept from an earlier match would block
    // this match's own at the same time.
    playerPos.clear();
    opponentPos.clear();
}

}  // namespace stats
