// The offside line of the defending side (where it is now, where it will be
// in the side's destination shape, where it started in the state) and the
// offside call on a pass. Lines are asked of the defending side, looked at
// in its own frame (it defends the goal at x = -52) and returned negated,
// in the attackers' frame: attackers beyond the returned value are beyond
// the line.
#include "me/team/cTeam.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cRand.h"
#include "me/pitch/cBall.h"
#include "me/player/cPlayResult.h"
#include "me/player/cPlayer.h"
#include "me/setup/MatchDebugSettings.h"
#include "me/setup/cInstructions.h"
#include "me/setup/cTactics.h"
#include "me/team/SmallSortedFloats.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace ME {

namespace {

// The most benefit of the doubt an attacker can get for a draw of 1; checkOffsideNew scales it by
// its draw.
constexpr float kOffsideMargin = 1.2f;
constexpr float kFoulPosInset = 0.5f;

}  // namespace

// Finds the second-deepest defender, but never a line ahead of the ball or past halfway. Defenders
// at -50, -30 and -20 with the ball at -10 give 30; with the ball at -40 they give 40. Each call
// also overwrites the offsideLine members, so these describe the latest query only.
float cTeam::findOffsideLine(float interval, float error) {
    cMatch* m = match();
    offsideLinetotalPlayers = totalPlayers;
    offsideLineBallPos = v3d::pitchPos(goalDirection, m->ball->getPosition(interval), true);
    offsideLineLine = offsideLineBallPos->vx;
    offsideLineplayer1 = offsideLineplayer2 = nullptr;
    offsideLineP1Line = offsideLineP2Line = 0.0f;
    // Each player's place is read and let go of: the draws of getPosition and
    // of pitchPos's copy, into vectors of this rule's own while the pool is
    // empty.
    thread_local Ref<v3d> ownAt, ownPitch;
    for (const auto& [pos, player] : teamPos) {
        Ref<v3d> at = player->getPositionInto(interval, v3d::cache.GetOwn(ownAt));
        Ref<v3d> p = v3d::cache.GetOwn(ownPitch);
        v3d::copy(at, p);
        v3d::pitchPos(goalDirection, p, false);
        // Only players in their own half count. Both lines start at 0, so with fewer than two such
        // players the halfway line stands in.
        if (!(p->vx < 0.0f)) continue;
        if (!offsideLineplayer2 || p->vx < offsideLineP2Line) {
            // Player 2 is the deepest and player 1 the next. The old deepest moves down a place
            // before being replaced; on the first player both lines are 0 and nothing is moved.
            if (offsideLineP2Line < offsideLineP1Line) {
                offsideLineplayer1 = offsideLineplayer2;
                offsideLineP1Line = offsideLineP2Line;
            }
            offsideLineplayer2 = player;
            offsideLineP2Line = p->vx;
        } else if (!offsideLineplayer1 || p->vx < offsideLineP1Line) {
            offsideLineplayer1 = player;
            offsideLineP1Line = p->vx;
        }
    }
    const float line = std::min(offsideLineLine, std::max(offsideLineP1Line, offsideLineP2Line));
    float result = -line;
    // The error can only push the line further from the attackers: 30 with an error of 2 and a
    // draw of 0.5 becomes 31. With an error of 0 no random number is drawn, so the sequence is
    // left untouched.
    if (error > 0.0f) result += m->soccerEngine->rand->Float() * error;
    return result;
}

// Works on planned places instead of present ones and changes no members. The shape needs an entry
// for each occupied position, otherwise at() throws, and ballPos must be in this side's own frame.
// Places at -48, -35 and -33 with the ball at -20 give 35.
float cTeam::findDestOffsideLine(const std::vector<v2d>& formation, v3d* ballPos) const {
    bool haveSmallest = false;
    bool haveSecond = false;
    float f = 0.0f;
    float g = 0.0f;
    for (const auto& [pos, player] : teamPos) {
        const float h = formation.at(static_cast<std::size_t>(pos - 1)).x;
        if (!haveSmallest || h < f) {
            // The former smallest value becomes the second smallest before it is overwritten.
            if (f < g) {
                g = f;
                haveSecond = true;
            }
            f = h;
            haveSmallest = true;
        } else if (!haveSecond || h < g) {
            g = h;
            haveSecond = true;
        }
    }
    return -std::min(ballPos->vx, std::max(g, f));
}

// Asked of the receiver's side; null means play goes on. Positions are those at time 0, and the
// time argument only stamps the result.
Ref<cPlayResult> cTeam::checkOffsideNew(cPlayer* kicker, int receiverNum, TeamID receiverTeam, float time) {
    cMatch* m = match();
    const MatchDebugSettings& settings = MatchDebugSettings::Instance();
    if (m->tutorialRunning() || settings.debugNoOffsides || settings.debugKnobbleBots) return nullptr;
    if (receiverTeam != homeAway || (kicker && kicker->team == this && kicker->playerNum == receiverNum))
        return nullptr;
    cPlayer* receiver = players.get(receiverNum);
    if (!receiver) throw std::logic_error("cTeam::checkOffsideNew: the receiver is not on the pitch");
    if (!otherTeam) throw std::logic_error("cTeam::checkOffsideNew: the side has no opponents");
    const float line = otherTeam->findOffsideLine(0.0f, 0.0f);
    // Drawn before the position is tested, so each check that gets this far uses one number
    // whatever the outcome. With the line at 30 and a draw of 0.5, the receiver is offside only
    // beyond 30.6.
    const float u = m->soccerEngine->rand->Float();
    Ref<v3d> at = receiver->getPosition(0.0f);
    if (!(at->vx * static_cast<float>(goalDirection) > line + kOffsideMargin * u)) return nullptr;

    Ref<cStateInfo> info = makeRef<cStateInfo>();
    info->set("type", std::string("offside"));
    info->set("t", m->time);
    info->set("foulPos", cMatch::clampToPitch(v3d::clone(at), kFoulPosInset));
    Ref<cPlayResult> r = makeRef<cPlayResult>();
    r->t = time;
    r->engineState = engineStates::PLAYER_IN_CONTROL;
    r->engineStateInfo = info;
    // The result names the offending receiver and his side, not the side that was defending.
    r->teamInPlay = homeAway;
    r->playerOnBall = receiverNum;
    return r;
}

// Asked of the attacking side, unlike findOffsideLine, so the opponents' values are already in its
// frame and need no negation.
void cTeam::CalculateStartingOffsideLine() {
    cMatch* m = match();
    if (!otherTeam) throw std::logic_error("cTeam::CalculateStartingOffsideLine: the side has no opponents");
    SmallSortedFloats<> xs;
    for (const auto& [pos, player] : otherTeam->teamPos) {
        v3d* start = player->startPosition ? player->startPosition.get() : nullptr;
        Ref<v3d> p = start ? Ref<v3d>(start) : player->getPosition(0.0f);
        xs.push(p->vx * static_cast<float>(goalDirection));
    }
    if (xs.size() < 2)
        throw std::logic_error("cTeam::CalculateStartingOffsideLine: needs at least two opponents on the pitch");
    // The largest values are the deepest opponents, so index 1 is the second-deepest. Opponents at
    // 50, 34 and 28 with the ball at 10 give 34; with the ball at 40 they give 40.
    xs.sort(std::greater<float>());
    oppStartingOffsideLine = std::max(m->ball->getPosition(0.0f)->vx * static_cast<float>(goalDirection), xs[1]);
}

void cTeam::offsideTrap() {
    cMatch* m = match();
    Ref<cTactics> inPlayTactics = m->team(m->teamInPlay == TeamID::AWAY ? TeamID::AWAY : TeamID::HOME)->currentStateTactics;
    if (!inPlayTactics || !inPlayTactics->inst || !inPlayTactics->inst->playoffside) return;
    if (m->nextTeamInPlay == homeAway) return;
    Ref<v3d> ballOwn = v3d::pitchPos(goalDirection, m->ball->getPosition(0.0f), true);
    if (!(ballOwn->vx < 0.0f)) return;
    // The line is negated back into this side's frame and moved 1.5 m upfield. A returned 30 gives
    // x = -28.5, and the ball must then be beyond -25.5.
    const float x = -findOffsideLine(0.0f, 0.0f) + 1.5f;
    if (!(ballOwn->vx > x + 3.0f)) return;
    for (const auto& [pos, player] : teamPos) {
        Ref<v3d> p = v3d::pitchPos(goalDirection, player->getPosition(0.0f), true);
        if (p->vx < x && v3d::dist(p, ballOwn) < 30.0f) {
            // One player behind x and within 30 m of the ball is enough, and the stored line is
            // only ever moved forward here.
            if (x > offsideTrapLine) offsideTrapLine = x;
            return;
        }
    }
}

// Adjusts the planned formation rather than the players: targets behind the held line are brought
// up to it, those ahead are left alone.
void cTeam::KeepOffsideLine() {
    cMatch* m = match();
    // The line the side holds: its second-deepest player at the state's end
    // (the keeper being the deepest), never beyond the ball.
    SmallSortedFloats<> xs;
    for (const auto& [pos, player] : teamPos) {
        Ref<v3d> end = player->stateEndPosition ? player->stateEndPosition : player->getPosition(0.0f);
        xs.push(end->vx * static_cast<float>(goalDirection));
    }
    Ref<v3d> ballEnd = m->ball->stateEndPosition ? m->ball->stateEndPosition : m->ball->getPosition(0.0f);
    const float ballX = ballEnd->vx * static_cast<float>(goalDirection);
    xs.sort(std::less<float>());
    float line = xs.size() >= 2 ? xs[1] : (xs.size() == 0 ? ballX : xs[0]);
    line = std::min(line, ballX);
    // The backline is compared as a distance from the own goal line, and -35.5 lies 16.5 m from
    // it. With the line at -40, a backline of 14 exceeds 12, so a ball at -20 sets the line to
    // -35.5.
    if (ballX + 52.0f > 16.5f && formationReport.formationEdges.backline > line + 52.0f) line = -35.5f;

    cRand& rand = *m->soccerEngine->rand;
    for (const auto& [pos, player] : teamPos) {
        // Drawn before position 1 is skipped, so the numbers used equal the players on the pitch.
        const float u = rand.Float();
        if (pos == 1) continue;
        // Draws below 0.8 leave a player short of the line, more so with poor concentration: 0.2
        // at concentration 0.5 puts him 1.35 m behind. Full concentration holds the line exactly.
        const float c = line + (u - 0.8f) * 1.5f * 3.0f * (1.0f - player->attributes->concentration.value);
        const formationActions action = player->currentFormationData.formationAction;
        // A reference into the report, so raising x changes the plan itself. Players pressing the
        // ball keep their targets.
        v2d& target = formationReport.formationPositions.at(static_cast<std::size_t>(pos - 1));
        if (target.x < c && action != formationActions::PRESSURE_POB && action != formationActions::PRESS_BALL)
            target.x = c;
    }
}

}  // namespace ME
