/*
 * Moves a linesman in steps that queue one another: an update brings his runs up to the present,
 * picks a destination from a view of the match, extends his absolute run towards it and queues the
 * next update. A flagged offside comes first, then a throw-in on his stretch of line, then the
 * breaks in play; otherwise he keeps level with the defence. His patrol area and the side he
 * follows are derived again from home's goal direction at each step, and his line's y follows from
 * the area. initState queues the first update, and a kick-off alert restarts the chain.
 */
#include "me/pitch/cLinesman.h"

#include "me/flow/cEvent.h"
#include "me/flow/cMatch.h"
#include "me/flow/cStateInfo.h"
#include "me/flow/cUpdater.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cDebugMatch.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cRunSection.h"
#include "me/pitch/cOfficialsView.h"
#include "me/pitch/cPlaces.h"
#include "me/team/cTeam.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace ME {

namespace {

using es = engineStates;

bool between(int s, int lo, int hi) { return s >= lo && s <= hi; }

cUpdater& updaterOf(cMatch* match, const char* who) {
    if (!match || !match->updater) throw std::logic_error(std::string(who) + ": the linesman belongs to no match");
    return *match->updater;
}

cTeam* teamOf(cMatch* match, TeamID id, const char* who) {
    if (!match) throw std::logic_error(std::string(who) + ": the linesman belongs to no match");
    auto it = match->teams.find(id);
    if (it == match->teams.end() || !it->second)
        throw std::logic_error(std::string(who) + ": the match has no " + (id == TeamID::HOME ? "HOME" : "AWAY") +
                               " team");
    return it->second.get();
}

// An offside position in the information, when it says "offside".
Ref<v3d> offsidePos(const cStateInfo* info) {
    if (!info) return nullptr;
    const InfoValue* type = info->find("type");
    const std::string* text = type ? std::get_if<std::string>(type) : nullptr;
    if (!text || *text != "offside") return nullptr;
    Ref<v3d> p = info->tryV3d("foulPos");
    // A clone, because linesmanRunState overwrites its y and the state's information must keep the
    // real spot.
    return p ? v3d::clone(p) : nullptr;
}

}  // namespace

cLinesman::cLinesman(cSoccerEngine* /*soccerEngine*/) { currentPitchPos = v3d::cache.Get(); }

void cLinesman::initState() {
    personType = personTypes::LINESMAN;
    lineState = linesmanStates::NONE;
    // Must precede the run: this also sets currentPatrol, from which getKickoffPosition takes its
    // y.
    patrolTeam = GetTeamToFollow();
    newRun = makeRef<cNewRun>(getKickoffPosition(), 0.0f);
    updaterOf(match, "cLinesman::initState").add(0.1f, cEvent::PERSON, this, eventStates::NONE);
}

// With home direction 1, the left linesman gets home and BOTTOM_LEFT, so y = 40.5. Once the sides
// change ends he gets away and TOP_LEFT, so y = -40.5: he keeps his half but changes touchline.
// Any direction other than 1 counts as the second case.
cTeam* cLinesman::teamToFollow(int homeGoalDirection, bool onLeft, cTeam* home, cTeam* away, PatrolArea& patrol) {
    // The side defending the goal of the linesman's half.
    if (homeGoalDirection == 1) {
        patrol = onLeft ? PatrolArea::BOTTOM_LEFT : PatrolArea::TOP_RIGHT;
        return onLeft ? home : away;
    }
    patrol = onLeft ? PatrolArea::TOP_LEFT : PatrolArea::BOTTOM_RIGHT;
    return onLeft ? away : home;
}

cTeam* cLinesman::GetTeamToFollow() { return followFromMatch(); }

cTeam* cLinesman::followFromMatch() {
    cTeam* home = teamOf(match, TeamID::HOME, "cLinesman::GetTeamToFollow");
    cTeam* away = teamOf(match, TeamID::AWAY, "cLinesman::GetTeamToFollow");
    return teamToFollow(home->goalDirection, isOnLeftOfPitch, home, away, currentPatrol);
}

Ref<v3d> cLinesman::getKickoffPosition() const { return v3d::cache.Get(0.0f, GetLinesmanYPosition(), 0.0f); }

// "Top" is the negative y side: index 1 of LINE_Y holds -40.5.
float cLinesman::GetLinesmanYPosition() const { return LINE_Y[isTopPatrol() ? 1 : 0]; }

bool cLinesman::isTopPatrol() const {
    return currentPatrol == PatrolArea::TOP_LEFT || currentPatrol == PatrolArea::TOP_RIGHT;
}

bool cLinesman::isLeftPatrol() const {
    return currentPatrol == PatrolArea::TOP_LEFT || currentPatrol == PatrolArea::BOTTOM_LEFT;
}

Ref<cLinesmanState> cLinesman::saveState(cLinesmanState* oldState) {
    Ref<cLinesmanState> state = oldState ? Ref<cLinesmanState>(oldState) : makeRef<cLinesmanState>();
    state->linesmanState = lineState;
    return state;
}

// A record restores the flag state alone and leaves run and patrol as they are; null starts him
// afresh, first event included.
void cLinesman::loadState(cLinesmanState* state) {
    if (!state) {
        initState();
        return;
    }
    lineState = state->linesmanState;
}

void cLinesman::update(float liveTime, cPersonEvent* /*ev*/) {
    syncToLiveTime(liveTime);
    playerMoved(false, false);
    // The floor keeps the next step later than this one; a zero wait would queue him again at the
    // same instant.
    const float t = std::max(0.1f, linesmanRunState());
    updaterOf(match, "cLinesman::update").add(liveTime + t, cEvent::PERSON, this, eventStates::NONE);
}

void cLinesman::alert(alerts type, float liveTime) {
    // A kicked ball does not make the linesmen re-plan.
    if (type != alerts::KICK_OFF) return;
    syncToLiveTime(liveTime - 0.01f);
    newRun->teleport(getKickoffPosition(), nullptr, 0.1f);
    cUpdater& updater = updaterOf(match, "cLinesman::alert");
    // His waiting step goes before the new one is queued. Each update queues its successor, so a
    // leftover one would keep a second chain running beside this one.
    updater.removeType(cEvent::PERSON, this);
    updater.add(liveTime, cEvent::PERSON, this, eventStates::NONE);
}

float cLinesman::linesmanRunState() { return linesmanRunState(cOfficialsView::of(match)); }

// Plans one step and returns the seconds until the next. The order of the tests is their priority.
// The branches for breaks in play return without touching lineState, so a raised flag stays as it
// was until play is followed again.
float cLinesman::linesmanRunState(const cOfficialsView& view) {
    patrolTeam = teamToFollow(view.homeGoalDirection(), isOnLeftOfPitch, view.home, view.away, currentPatrol);
    const int s = view.actingState();
    const cStateInfo* info = view.actingInfo();

    // The flag stays up in the state after the offside.
    Ref<v3d> p = offsidePos(info);
    if (Ref<v3d> prev = offsidePos(view.prevEngineStateInfo)) p = prev;
    // The offside side: the half opposite the one the linesman patrols.
    if (p && (isOnLeftOfPitch ? p->vx > 0.0f : p->vx < 0.0f)) {
        p->vy = GetLinesmanYPosition();
        lineState = linesmanStates::OFFSIDE;
        // Runs at up to 9 and arrives at a standstill (end speed 0).
        return newRun->moveToX(p, 0.0f, 9.0f, 9.0f);
    }

    if (s == es::THROW_IN || s == es::THROW_IN_PREPARE ||
        (s == es::OUT_OF_PLAY && view.nextEngineState == es::THROW_IN_PREPARE)) {
        // When the throw-in is not his, control drops past the whole chain to followPlay at the
        // bottom, which also lowers the flag.
        if (CheckIfNeededForThrow(view)) {
            lineState = linesmanStates::THROW_IN;
            return MoveToThrowInLocation(view);
        }
    } else if (s == es::OUT_OF_PLAY) {
        // Nothing plans his run until the restart, and his run is carried on
        // as it ends: following play he arrives on the move, so he would go on
        // along the line for the whole wait, past the goal line and out of
        // the ground. He slows to a stop where he is instead.
        Ref<v3d> v = newRun->endVelocity();
        if (v->vx != 0.0f || v->vy != 0.0f) newRun->slowToStop(acceleration, 0.1f);
        return 0.1f;
    } else if (between(s, es::MATCH_END_DEPART, es::PENALTIES_DEPART)) {
        const cPlaces& places = view.requirePlaces();
        Ref<v3d> here = newRun->position(0.0f);
        // Leaving takes two legs: first to the tunnel's end, then, once he is in this box before
        // it, into the tunnel. At (3, -37) he heads in; at (5, -37) he still makes for tunnelEnd.
        const bool atTunnel = here->vy < -36.0f && std::fabs(here->vx) < 4.0f;
        const float t = runToPos(atTunnel ? places.tunnel() : v3d::clone(places.tunnelEnd), 0.0f, 0.0f);
        // He stands where he arrives. He plans again only then, and the state's
        // message carries his run as it stands, which its reader carries on as it
        // ends until the next state's sections: ending in the braking, he would
        // brake past rest and race back round the end of the tunnel.
        newRun->standStill(0.1f);
        return t;
    } else if (s == es::MATCH_FIRST_STATE || s == es::KICKOFF_LINEUP_SHAKE) {
        return runToPos(getKickoffPosition(), 0.0f, 0.0f);
    } else if (between(s, es::SUB_START, es::SWAP_END)) {
        return headFor(v3d::cache.Get(10.0f, GetLinesmanYPosition(), 0.0f), 0.1f, 4.0f);
    } else if (between(s, es::TUTORIAL_PASSSHOOT_PREPARE, es::TUTORIAL_CELEBRATE) || s == es::TUTORIAL_END) {
        newRun->teleport(v3d::cache.Get(52.0f, 0.0f, 0.0f), nullptr, 0.1f);
        return 0.1f;
    }
    lineState = linesmanStates::NONE;
    return followPlay(view);
}

bool cLinesman::CheckIfNeededForThrow() { return CheckIfNeededForThrow(cOfficialsView::of(match)); }

// For TOP_LEFT a throw at (-20, -34) is his, and one at (20, -34) is not. The tests are strict, so
// a position with x or y exactly 0 belongs to neither linesman. No position means not needed.
bool cLinesman::CheckIfNeededForThrow(const cOfficialsView& view) {
    Ref<v3d> pos = view.engineStateInfo ? view.engineStateInfo->tryV3d("pPos") : nullptr;
    if (!pos) return false;
    const bool onMyLine = isTopPatrol() ? pos->vy < 0.0f : pos->vy > 0.0f;
    const bool inMyHalf = isLeftPatrol() ? pos->vx < 0.0f : pos->vx > 0.0f;
    return onMyLine && inMyHalf;
}

float cLinesman::MoveToThrowInLocation() { return MoveToThrowInLocation(cOfficialsView::of(match)); }

// Needs "pPos" in the current state's information. linesmanRunState comes here only after
// CheckIfNeededForThrow has found it; other callers must make sure of it themselves.
float cLinesman::MoveToThrowInLocation(const cOfficialsView& view) {
    Ref<v3d> pos = view.engineStateInfo ? view.engineStateInfo->tryV3d("pPos") : nullptr;
    if (!pos) throw std::logic_error("cLinesman::MoveToThrowInLocation: the state has no throw-in position (\"pPos\")");
    return runToLinePos(pos, 0.0f);
}

float cLinesman::runToLinePos(v3d* foulPos, float dist) {
    Ref<v3d> target = v3d::cache.Get(foulPos->vx, GetLinesmanYPosition(), 0.0f);
    if (dist > 0.0f) target = v3d::distanceFrom(target, dist, newRun->position(0.0f));
    return newRun->moveToX(target, 0.0f, 9.0f, 9.0f);
}

float cLinesman::followPlay() { return followPlay(cOfficialsView::of(match)); }

// Aims to be level with the last defender when the current state ends, at a speed that fits the
// time: 12 m in 2 s asks for 6.
float cLinesman::followPlay(const cOfficialsView& view) {
    const float interval = view.nextStateTime - view.time;
    Ref<v3d> p = getLastManPos(view, patrolTeam, interval);
    // getLastManPos gives a distance from the halfway line without a sign; the left half is
    // negative x.
    if (isLeftPatrol()) p->vx = -p->vx;
    Ref<v3d> here = getPosition(0.0f);
    // A zero interval asks for the top speed (the ratio is not a number or infinite).
    const float wanted = v3d::dist(p, here) / interval;
    // The argument order matters: std::min returns its first argument when the second is not a
    // number, so 0 / 0 gives maxiSpeed. Swapped, the not-a-number would pass on and std::max would
    // turn it into 2.
    const float speed = std::max(2.0f, std::min(maxiSpeed, wanted));
    p->vx = std::clamp(p->vx, -52.0f, 52.0f);
    // Capped at one second, so that he follows a moving defence even through a long state.
    return std::min(1.0f, headFor(p, interval, speed));
}

Ref<v3d> cLinesman::getLastManPos(cTeam* followingTeam, float interval) {
    return getLastManPos(cOfficialsView::of(match), followingTeam, interval);
}

// Looks at where the players will be after interval and keeps the two largest distances from the
// halfway line in one pass. Distances 50, 20 and 30 leave largest 50 and second 30, so the result
// is 30. With no team, or fewer than two players in their own half, the result is 0, the halfway
// line.
Ref<v3d> cLinesman::getLastManPos(const cOfficialsView& view, cTeam* followingTeam, float interval) {
    float largest = 0.0f;
    float second = 0.0f;
    int count = 0;
    if (followingTeam) {
        const bool attacksPlusX = followingTeam->goalDirection == 1;
        for (cPerson* player : view.playersOf(followingTeam)) {
            Ref<v3d> pos = player->getPosition(interval);
            const bool ownHalf = attacksPlusX ? pos->vx < 0.0f : pos->vx > 0.0f;
            if (!ownHalf) continue;
            const float ax = std::fabs(pos->vx);
            if (count == 0 || ax > largest) {
                // The former deepest becomes the second before it is overwritten.
                second = largest;
                largest = ax;
            } else if (count == 1 || ax > second) {
                second = ax;
            }
            ++count;
        }
    }
    // The deepest is normally the goalkeeper: stand level with the last defender.
    return v3d::cache.Get(count >= 2 ? second : 0.0f, GetLinesmanYPosition(), 0.0f);
}

// The step is 2 m however near the player is, so one standing 1 m away is passed by 1 m.
Ref<v3d> cLinesman::getPlayerApproachPos(v3d* vPlayerPos) {
    Ref<v3d> here = getPosition(0.0f);
    Ref<v3d> dir = v3d::sub(vPlayerPos, here, true);
    v3d::normalize(dir, false);
    v3d::scale(dir, 2.0f, false);
    v3d::add(here, dir);
    v3d::cache.Add(dir);
    return here;
}

float cLinesman::testMovex() {
    if (!newRun) throw std::logic_error("cLinesman::testMovex: the linesman has no absolute run");
    Ref<v3d> target = v3d::clone(cDebugMatch::refTarget);
    const float t = newRun->moveToX(target, static_cast<float>(endSpeed), 9.0f, 9.0f);
    // Alternately to a standstill and at speed.
    endSpeed = endSpeed == 0 ? 10 : 0;
    return std::max(t, 0.01f);
}

void cLinesman::debugDumpStats(const std::string& idx) {
    // idx names the file: plain characters only, so it cannot lead elsewhere.
    const bool plain = !idx.empty() && std::all_of(idx.begin(), idx.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
    if (!plain)
        throw std::invalid_argument(
            "cLinesman::debugDumpStats: the dump name may hold only letters, digits, '_' and '-'");
    const std::filesystem::path file = std::filesystem::temp_directory_path() / ("linesman_runs_" + idx + ".txt");
    std::ofstream out(file, std::ios::app);
    if (!out) throw std::runtime_error("cLinesman::debugDumpStats: cannot open " + file.string());
    const int n = newRun->sectionsCount();
    // Starts at the first section not yet written: with 3 written and 5 now there, it writes
    // indices 3 and 4.
    for (int i = std::max(0, statsCount); i < n; ++i)
        out << newRun->sections[static_cast<std::size_t>(i)]->toString() << "\n\n";
    if (!out) throw std::runtime_error("cLinesman::debugDumpStats: writing " + file.string() + " failed");
    // Moved on only after the stream has been checked, so a failed dump is tried again from the
    // same section.
    statsCount = n;
}

}  // namespace ME
