// The match's period book-keeping and the questions other code asks of it:
// ending periods, the match clock, results and tie rules, free-kick classes,
// replay windows and reading or requesting a side's tactics.
#include "me/flow/cMatch.h"
#include "me/flow/periodVar.h"

#include "me/flow/engineStates.h"
#include "me/player/cPlayer.h"
#include "me/setup/cMatchSetup.h"
#include "me/setup/cMatchStats.h"
#include "me/setup/cSquad.h"
#include "me/setup/cTactics.h"
#include "me/setup/cTimescale.h"
#include "me/team/cTeam.h"
#include "platform/Debug.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace ME {

namespace {

// The highest row index of the period table. The functions below hold currentPeriod or their loop
// index to it before they index periods.
constexpr int kLastPeriod = periodVar::PERIOD_FINISHED;

}  // namespace

// ---- periods ------------------------------------------------------------------------------

void cMatch::markCurrentPeriodAsEnded(float t) {
    // A negative currentPeriod would become a huge index once cast to size_t, so the range is
    // checked before the cast.
    if (currentPeriod < 0 || currentPeriod > kLastPeriod)
        throw std::logic_error("cMatch::markCurrentPeriodAsEnded: no period " + std::to_string(currentPeriod));
    periods[static_cast<std::size_t>(currentPeriod)][periodVar::END_MARK] = t;
}

// The old row's end and the new row's start get the same t, so the two periods join without a gap
// and simTimeToMatchTime can place a time on either side of the change.
void cMatch::endCurrentPeriod(float t, bool shootout) {
    if (currentPeriod < 0 || currentPeriod > kLastPeriod)
        throw std::logic_error("cMatch::endCurrentPeriod: no period " + std::to_string(currentPeriod));
    periods[static_cast<std::size_t>(currentPeriod)][periodVar::SIM_END] = t;
    if (shootout) {
        // A shoot-out jumps straight to the last row from whatever period is running, and the
        // teams do not change ends on this path.
        currentPeriod = kLastPeriod;
    } else if (currentPeriod == kLastPeriod) {
        // The shoot-out row is the last the table holds: a period after it
        // would be read from beyond the table, so the match stays in it.
        Debug::LogError("cMatch::endCurrentPeriod: the last period has ended; no period follows it");
        // Leaving here keeps the row's SIM_START as it was and registers no timing event; SIM_END
        // has already moved to t.
        return;
    } else {
        // The index must move before SIM_START is written below, since that write goes to the row
        // of the period now beginning.
        ++currentPeriod;
        for (TeamID side : {TeamID::HOME, TeamID::AWAY}) team(side)->changeEnds();
    }
    periods[static_cast<std::size_t>(currentPeriod)][periodVar::SIM_START] = t;

    // Zero means there is nothing to report. Entering period 2 leaves it at zero, so no event is
    // registered and matchStats is not needed.
    int type = 0;
    if (currentPeriod == 1) type = cMatchStats::TIMING_SECOND_HALF;
    else if (currentPeriod == 3) type = cMatchStats::TIMING_EXTRA_TIME_SECOND_HALF;
    else if (currentPeriod == 4) type = cMatchStats::TIMING_SHOOTOUT;
    if (type != 0) {
        if (!matchStats) throw std::logic_error("cMatch::endCurrentPeriod: the match has no statistics");
        // The event carries a whole clock value: a clockTime of 2700.8 is registered as 2700.
        matchStats->registerTimingEvent(std::floor(clockTime), type);
    }
}

// Walks the rows from the first period to the current one and converts t with the first row that
// contains it. A row's end is exclusive: with row 0 ending and row 1 starting at 100, a t of 100
// belongs to row 1.
float cMatch::simTimeToMatchTime(float t) const {
    for (int p = 0; p <= currentPeriod && p <= kLastPeriod; ++p) {
        const std::array<float, 5>& row = periods[static_cast<std::size_t>(p)];
        // A time that falls before a period's start is pulled up to it, so the clock never reads
        // less than the row's CLOCK_START for that period.
        if (t < row[periodVar::SIM_START]) t = row[periodVar::SIM_START];
        // The current period is taken as open-ended, because its SIM_END need not have been
        // written yet.
        if (p == currentPeriod || t < row[periodVar::SIM_END]) {
            // CLOCK_START is in simulation seconds too. With CLOCK_START 270, SIM_START 300 and t
            // 330 this gives 300; if the base duration were ten times MATCH_DURATION, the clock
            // would then read 3000 before speedUpFactor.
            const float periodClock = row[periodVar::CLOCK_START] + (t - row[periodVar::SIM_START]);
            // The period table counts simulation seconds; the clock shows
            // match seconds of a 90-minute match whatever its real length.
            // Worked in double so that whole clock seconds stay whole.
            const double clock = static_cast<double>(periodClock) *
                                 static_cast<double>(cTimescale::MATCH_BASE_DURATION) /
                                 static_cast<double>(cTimescale::MATCH_DURATION);
            return static_cast<float>(clock) * speedUpFactor;
        }
    }
    // Reached when no row took the time, for instance when currentPeriod is negative and the loop
    // never runs.
    return 0.0f;
}

// ---- results ------------------------------------------------------------------------------

Ref<cStateInfo> cMatch::scoresTied(int home, int away, bool isLeg2, int leg1Home, int leg1Away) {
    // The first-leg scores are named after that leg's venue, so today's home side was the away
    // side then and adds leg1Away. After a 2-1 first leg, a 1-0 second leg gives 1+1 against 0+2,
    // level at 2.
    const int homeAggregate = home + (isLeg2 ? leg1Away : 0);
    const int awayAggregate = away + (isLeg2 ? leg1Home : 0);
    Ref<cStateInfo> result = makeRef<cStateInfo>();
    if (homeAggregate != awayAggregate) {
        result->set("tied", false);
        result->setTeam("winner", homeAggregate > awayAggregate ? TeamID::HOME : TeamID::AWAY);
        result->set("extra", std::string());
    } else if (isLeg2 && away != leg1Away) {
        // Level on aggregate: the side with more goals away from home goes through.
        result->set("tied", false);
        result->set("extra", std::string("awayGoals"));
        // In that example today's away side scored 0 away goals and today's home side scored 1 in
        // the first leg, so HOME goes through.
        result->setTeam("winner", away > leg1Away ? TeamID::AWAY : TeamID::HOME);
    } else {
        // Here a single match is level, or two legs are level on both aggregate and away goals, as
        // with 1-0 followed by 1-0. The winner is UNDEFINED.
        result->set("tied", true);
        result->setTeam("winner", TeamID::UNDEFINED);
        result->set("extra", std::string());
    }
    return result;
}

// Answers whether play stops for good when the current half is over, using scoresTied on the
// present score. "ends" says so, "reason" names what follows instead, and "tiedResult" carries the
// full tie answer.
Ref<cStateInfo> cMatch::gameEndsInThisHalf() const {
    Ref<cStateInfo> result = makeRef<cStateInfo>();
    // Periods other than 1 and 3 never decide the match here. The tiedResult is then an empty
    // record, so a reader should check "reason" before asking it for "tied" or "winner".
    if (currentPeriod != 1 && currentPeriod != 3) {
        result->set("ends", false);
        result->set("reason", std::string("notEndHalf"));
        result->set("tiedResult", makeRef<cStateInfo>());
        return result;
    }
    if (!matchStats) throw std::logic_error("cMatch::gameEndsInThisHalf: the match has no statistics");
    if (!fixtureInfo) throw std::logic_error("cMatch::gameEndsInThisHalf: the match has no fixture");
    Ref<cStateInfo> tied = scoresTied(matchStats->team(TeamID::HOME).score, matchStats->team(TeamID::AWAY).score,
                                      fixtureInfo->isLeg2, fixtureInfo->leg1HomeScore, fixtureInfo->leg1AwayScore);
    // The match ends unless a tie has something left to settle it. A tie after normal time with
    // neither extra time nor penalties in the fixture keeps true and an empty reason, so the draw
    // stands.
    bool ends = true;
    std::string reason;
    if (tied->getBool("tied")) {
        const bool afterNormalTime = currentPeriod == 1;
        if (fixtureInfo->extraTime) {
            if (afterNormalTime) {
                ends = false;
                reason = "et";
            } else if (fixtureInfo->penalties) {
                ends = false;
                reason = "pens";
            }
        } else if (afterNormalTime) {
            if (fixtureInfo->penalties) {
                ends = false;
                reason = "pens";
            }
        } else {
            ends = false;
        }
    }
    result->set("ends", ends);
    result->set("reason", reason);
    result->set("tiedResult", tied);
    return result;
}

std::string cMatch::getFreeKickType(v3d* pos, cPlayer* player, int direction) {
    if (!pos) throw std::invalid_argument("cMatch::getFreeKickType: no position");
    if (!player || !player->attributes) throw std::invalid_argument("cMatch::getFreeKickType: no kicker");
    // Seen from the kicking side.
    const float x = direction > 0 ? pos->vx : -pos->vx;
    // The absolute value makes both flanks count alike, so only the distance from the middle of
    // the pitch matters.
    const float y = std::fabs(direction > 0 ? pos->vy : -pos->vy);
    if (x > 60.0f) return "long";
    if (x < 44.0f && y < 25.0f) {
        const float skill = (player->attributes->longshots.value + player->attributes->freekicks.value) / 2.0f;
        // The limit works out as 27 - 5 * skill, so a better kicker may shoot from further out.
        // Longshots and freekicks both at 1 give a limit of 22: a kick at x 23 is "direct", one at
        // x 20 "indirect".
        return x > 52.0f - (skill * 5.0f + 25.0f) ? "direct" : "indirect";
    }
    // Covers kicks out on the flank and those close to the goal line. At x 46 and y 10 the kick is
    // "wide" although it is central, because x is not below 44.
    return x > 32.0f ? "wide" : "indirect";
}

// ---- replay window ------------------------------------------------------------------------

float cMatch::getReplayStartTime() const {
    if (stateHistory.empty()) return time;
    // Stays at the oldest entry if no state in the history starts exactly at the present time.
    std::size_t i = 0;
    for (std::size_t k = 0; k < stateHistory.size(); ++k)
        if (stateHistory[k]->time == time) {
            i = k;
            break;
        }
    bool goalPassed = false;
    float goalStart = time;
    for (;;) {
        const cState& entry = *stateHistory[i];
        if (entry.engineState == engineStates::GOAL) {
            goalPassed = true;
            // The walk goes backwards, so a later assignment holds an earlier state: the value
            // left at the end is the start of the first goal state in the stretch.
            goalStart = entry.time;
        }
        // The stretch breaks where one state's nextStateTime is not exactly the start of the one
        // after it. The float comparison has no tolerance, so even a tiny difference cuts the
        // replay there.
        if (i == 0 || stateHistory[i - 1]->nextStateTime != entry.time) break;
        --i;
    }
    const float stretchStart = stateHistory[i]->time;
    const float goal = goalPassed ? goalStart : time;
    const float maxReplay = matchSetup ? matchSetup->timings.replayMaxTime : 6.0f;
    // With a goal at 112 and a limit of 6 the replay starts at 106, or at 108 if the unbroken
    // stretch only began then.
    return std::max(stretchStart, goal - maxReplay);
}

// Searches from the newest entry back, so the latest goal in the history counts. A result of -1
// means the history holds no goal.
float cMatch::getReplayEndTime() const {
    for (auto it = stateHistory.rbegin(); it != stateHistory.rend(); ++it)
        if ((*it)->engineState == engineStates::GOAL) return (*it)->nextStateTime;
    return -1.0f;
}

// ---- tactics access -----------------------------------------------------------------------

Ref<cTactics> cMatch::getTeamTacticsAtTime(TeamID id, float t) {
    // The line-up comes from the timeline entry for t, while the instructions are the squad's
    // current ones. Pending changes then replace either part they name.
    cSquad* sq = squad(id);
    const cTactics* entry = sq->getPrevTimelineEntry(t);
    if (!entry || !entry->lineUp)
        throw std::invalid_argument("cMatch::getTeamTacticsAtTime: no tactics were in force at time " +
                                    std::to_string(t));
    const int total = team(id)->totalPlayers;
    Ref<cTactics::LineUp> lineUp = makeRef<cTactics::LineUp>();
    // A negative total is raised to 0 before the cast, and the smaller of the two counts keeps the
    // copy within the line-up.
    const std::size_t n = std::min(static_cast<std::size_t>(std::max(total, 0)), entry->lineUp->size());
    lineUp->assign(entry->lineUp->begin(), entry->lineUp->begin() + static_cast<std::ptrdiff_t>(n));
    Ref<cInstructions> inst = sq->getCurrentInstStringKeys();
    bool pending = false;
    if (sq->pendingChanges) {
        if (sq->pendingChanges->inst) inst = sq->pendingChanges->inst;
        if (sq->pendingChanges->lineUp) lineUp = sq->pendingChanges->lineUp;
        pending = true;
    }
    return makeRef<cTactics>(0.0f, inst.get(), lineUp.get(), pending);
}

namespace {

// The request as the squad takes it: instructions that name a captain go in
// their string-key form. The caller's record is left as it was.
Ref<cTactics> prepareRequest(cTactics* tactics) {
    Ref<cTactics> request = makeRef<cTactics>();
    request->time = tactics->time;
    request->pending = tactics->pending;
    request->ready = tactics->ready;
    request->lineUp = tactics->lineUp;
    request->inst = tactics->inst;
    // A captain value of 0 means that no captain is named, and the instructions then pass through
    // unconverted.
    if (tactics->inst && tactics->inst->captain.value != 0)
        request->inst = cSquad::instructionDataToStringKeys(tactics->inst.get());
    return request;
}

}  // namespace

// UNDEFINED stands for the managed team. The request is stamped with liveMatchTime, and the
// squad's answer goes back to the caller.
cSquad::cChanges cMatch::setTeamTactics(cTactics* tactics, TeamID id) {
    if (!tactics) throw std::invalid_argument("cMatch::setTeamTactics: no tactics");
    const TeamID side = id == TeamID::UNDEFINED ? managedTeam : id;
    Ref<cTactics> request = prepareRequest(tactics);
    return squad(side)->requestChanges(request.get(), liveMatchTime, false);
}

// Prepares the record just as setTeamTactics does, so the squad tests the same form of request
// that it would be asked to apply.
cSquad::cChanges cMatch::testTeamTactics(cTactics* tactics, TeamID id) {
    if (!tactics) throw std::invalid_argument("cMatch::testTeamTactics: no tactics");
    const TeamID side = id == TeamID::UNDEFINED ? managedTeam : id;
    Ref<cTactics> request = prepareRequest(tactics);
    return squad(side)->_testChangesInternal(request.get());
}

void cMatch::clearPendingTactics(TeamID id) { squad(id)->clearPendingChanges(); }

void cMatch::ResetModdedPlayerAttributes() {
    for (TeamID side : {TeamID::HOME, TeamID::AWAY})
        for (const auto& [num, player] : team(side)->players)
            if (player && player->attributes) player->attributes->RevertAttributeMods();
}

void cMatch::ResetModdedTacticOptions() {
    for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
        // Pending changes are ignored, so the mods are reverted on the instructions in force. The
        // result goes back to the squad as an ordinary request through setTeamTactics.
        Ref<cTactics> tactics = getTeamTactics(side, true);
        if (tactics->inst) tactics->inst->RevertTacticsMods();
        setTeamTactics(tactics.get(), side);
    }
}

// Returns null both for an empty list and for a number that is not in it, but logs an error for
// the first alone. The pointer is borrowed from the list's Ref, so it must not outlive that entry.
cPlayerState* cMatch::GetPlayerFromStateByIndex(const std::vector<Ref<cPlayerState>>* list, int playerNum) {
    if (!list || list->empty()) {
        Debug::LogError("Tried to get playerState from null list");
        return nullptr;
    }
    for (const Ref<cPlayerState>& ps : *list)
        if (ps && ps->playerNum == playerNum) return ps.get();
    return nullptr;
}

}  // namespace ME
