// The shape both sides hold after a corner or a free kick while the ball
// stays near the goal and nobody holds it: outfield players stay about where
// they stood when the state began (a step towards the goal mouth after a
// direct free kick), with a little jitter; the defending keeper keeps to his
// goal line, the attacking keeper to the edge of his area. The scramble that
// follows the kick stays compact instead of the sides running into their
// open-play shape.
#include "me/team/cTeam.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cRand.h"
#include "me/geometry/cRun.h"
#include "me/pitch/cBall.h"
#include "me/player/cPlayer.h"
#include "me/setup/MatchdayTacticsData.h"

#include <algorithm>
#include <cmath>

namespace ME {

namespace {

constexpr float kDeepInHalf = -15.0f;
constexpr float kAreaDepth = 16.5f;
constexpr float kPitchLength = 104.0f;
// Equals 55 degrees. After the 0.85 factor, the ball must be more than about 64.7 degrees off the
// axis.
constexpr float kArcLimit = 0.9599311f;  // rad, with the 0.85 factor: the ball well off the goal's axis
constexpr float kPostY = 3.66f;
constexpr float kAreaHalfWidth = 20.15f;
constexpr float kSpot = 11.0f;
constexpr float kSpotPlus = 16.0f;
constexpr float kGoalWidth = 7.32f;
constexpr float kDirectStep = 6.0f;
// Squared metres: within 7 m of the goal's centre.
constexpr float kNearGoal2 = 49.0f;

bool holds(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }

// 3 m/s up to 15 m, rising evenly to 8 m/s at 65 m; 40 m gives 5.5.
float distanceSpeed(float d) { return std::max(3.0f, std::min(8.0f, 3.0f + 5.0f * (d - 15.0f) / 50.0f)); }

}  // namespace

// Gives each free player of this side a run to his place and returns the longest run time, at
// least 0.1. Places are worked out in the side's own frame, with its goal at x -52, and turned
// back to pitch coordinates before the run is made.
float cTeam::formationToCornerBallPos(v3d* ballPos, TeamID teamInPlay, cFormationOptions* options) {
    cMatch* m = match();
    cFormationOptions fresh;
    const cFormationOptions& opts = options ? *options : fresh;
    cRand& rand = *soccerEngine->rand;
    const float dir = static_cast<float>(goalDirection);

    // A flat copy, since its x may be replaced below without touching the caller's vector.
    Ref<v3d> B = makeRef<v3d>(ballPos->vx, ballPos->vy, 0.0f);
    if (teamInPlay == homeAway && m->nextTeamInPlay == homeAway && m->prevBallPos) {
        const float p = m->prevBallPos->vx;
        // While the side keeps the ball deep in its half, a ball played further back does not pull
        // the reference back: with goalDirection 1, from -20 to -30 it stays at -20, but from -10
        // to -30 it becomes -30.
        if (p * dir < kDeepInHalf && B->vx * dir < p * dir) B->vx = p;
    }
    Ref<v3d> V = v3d::pitchPos(goalDirection, B, true);
    if (m->teamInPlay == TeamID::HOME || m->teamInPlay == TeamID::AWAY) {
        if (cPlayer* onBall = m->team(m->teamInPlay)->players.get(m->playerOnBall)) {
            Ref<v3d> vel = v3d::pitchPos(goalDirection, onBall->getVelocity(0.0f), true);
            // Looks one second ahead by adding the velocity of the player on the ball.
            V = makeRef<v3d>(V->vx + vel->vx, V->vy + vel->vy, 0.0f);
        }
    }
    const float X = V->vx + 52.0f;
    // Grows with the ball's distance from the own goal line: 0 on it, 8.25 at halfway, 16.5 at the
    // far end.
    const float a = kAreaDepth * X / kPitchLength;
    const bool defendsMouth = goalDirection == -m->afterGoalmouthDeadball;
    Ref<v3d> mouth = makeRef<v3d>(static_cast<float>(m->afterGoalmouthDeadball) * 52.0f, 0.0f, 0.0f);

    float r = 0.1f;
    for (const auto& [position, player] : teamPos) {
        if (!player) continue;
        if (holds(opts.playersToIgnore, position)) continue;
        // Players already moved in this state or occupied keep what they are doing.
        if (player->moved || player->getIndyType(0.0f) == indyTypes::OCCUPIED) continue;
        if (position < 1 || position > 11) continue;

        float px = 0.0f, py = 0.0f;
        bool byDistance = opts.speed != 0.0f;
        if (position == 1) {
            const float Y = std::fabs(V->vy);
            if ((X < 25.0f && Y < 20.0f) || defendsMouth) {
                // A ball 3 m out and 10 m wide gives 62 degrees and sends him to the near post; 10
                // m out and 10 m wide gives 38 and the arc below.
                if (0.85f * std::atan2(Y, X) > kArcLimit && Y > kPostY && Y < kAreaHalfWidth) {
                    px = -52.5f;
                    py = V->vy >= 0.0f ? kPostY : -kPostY;
                } else {
                    const float ux = X + 4.0f, uy = V->vy;
                    const float len = std::sqrt(ux * ux + uy * uy);
                    // A 1.5 m arc around a point 2 m behind the goal line. Its x never exceeds
                    // -52.5, so the clamp below puts him on the line and only y varies: for a ball
                    // 10 m out and 10 m wide, about 0.87.
                    px = -54.0f + (len > 0.0f ? 1.5f * ux / len : 0.0f);
                    py = len > 0.0f ? 1.5f * uy / len : 0.0f;
                }
                Ref<v3d> ownGoal = makeRef<v3d>(-52.0f * dir, 0.0f, 0.0f);
                if (v3d::distSquared(player->getPosition(0.0f), ownGoal) < kNearGoal2) byDistance = true;
            } else {
                const bool modern =
                    player->currentTacticalRole == MatchdayTacticsData::PlayerRoles::MODERN_KEEPER;
                // With the ball 80 m out, a is 12.7: the first kind stands at -41, the other at
                // about -38.7.
                px = (modern ? std::min(a, kSpot) : std::min(1.05f * a, kSpotPlus)) - 52.0f;
                py = V->vy / 78.0f * kGoalWidth;
            }
        } else {
            Ref<v3d> P = v3d::pitchPos(goalDirection, player->startPosition, true);
            px = P->vx;
            py = P->vy;
            if (m->afterDirectFreekick) {
                Ref<v3d> M = v3d::pitchPos(goalDirection, mouth, true);
                const float dx = M->vx - px, dy = M->vy - py;
                const float len = std::sqrt(dx * dx + dy * dy);
                // A player exactly at the goal mouth has no direction to step in; the test avoids
                // dividing by zero.
                if (len > 0.0f) {
                    px += kDirectStep * dx / len;
                    py += kDirectStep * dy / len;
                }
            }
            // Two draws for each outfield player and none for the keeper, so skipping a player
            // shifts the random numbers of those after him.
            px += rand.minMax(-3.0f, 3.0f);
            py += rand.minMax(-2.0f, 2.0f);
        }
        px = std::clamp(px, -52.0f, 52.0f);
        py = std::clamp(py, -37.0f, 37.0f);
        Ref<v3d> T = v3d::pitchPos(goalDirection, makeRef<v3d>(px, py, 0.0f), true);
        float s;
        if (byDistance) {
            s = distanceSpeed(v3d::dist(player->getPosition(0.0f), T));
        } else {
            s = player->maxSpeed(true);
            const float gx = (B->vx - T->vx) * 0.5f, gy = B->vy - T->vy;
            const float gap = std::sqrt(gx * gx + gy * gy);
            // Far from the ball, with distance along the pitch counted half, players slow down: a
            // top speed of 8 becomes 5.6 at a gap of 31 and 2 from 40 on.
            if (gap > 25.0f) s = std::max(2.0f, s - (s - 2.0f) * (gap - 25.0f) / 15.0f);
        }
        float e = player->appendRun(T, 1, s, 0.0f, 0.0f, 1.0f);
        // A run that would end early is stretched to last maxTime; the test on stop guards the
        // division.
        if (opts.maxTime > 0.0f && e > 0.0f && e < opts.maxTime && player->run->stop > 0.0001f)
            cRun::scale(player->run, opts.maxTime / player->run->stop);
        // The appended run has no length, so the player is released and given a fresh move
        // instead, whose time replaces the first.
        if (player->run->stop == 0.0f) {
            player->playerMoved(false, false);
            e = player->move(T, 1, s, 0.0f, 0.0f, 1.0f);
        }
        player->runFromFormation = true;
        r = std::max(r, e);
    }
    offsideTrapLine = -52.0f;
    return r;
}

}  // namespace ME
