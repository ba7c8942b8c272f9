// The first steps of a corner, a free kick or a penalty: the dead ball is
// brought to its spot for the taker. A team-mate on the ball passes it to
// him; the taker on the ball dribbles it there and places it; otherwise a
// player fetches it. Each call does one of these and says how long it takes.
#include "me/team/cTeam.h"

#include "me/flow/cMatch.h"
#include "me/geometry/cRot.h"
#include "me/pitch/cBall.h"
#include "me/player/PlayerAnimation.h"
#include "me/player/cPlayer.h"

#include <stdexcept>

namespace ME {

namespace {

constexpr float kOnBallReach2 = 1.0f;  // m^2: a holder this close (horizontally) has the ball
constexpr float kAtSpot2 = 0.5f;       // m^2: the ball this close to the spot is there
constexpr float kPlacing = 0.5f;       // s the placing of the ball lasts

}  // namespace

cDeadballPlayerNum cTeam::bringBallToSpot(cPlayer* taker, v3d* spot, float dribbleSpeed, float placingStand) {
    cMatch* m = match();
    cBall& ball = *m->ball;
    if (!taker || !spot) throw std::invalid_argument("cTeam::bringBallToSpot: no taker or no spot");
    Ref<v3d> ballPos = ball.getPosition(0.0f);
    cPlayer* holder = m->teamInPlay == homeAway ? players.get(m->playerOnBall) : nullptr;
    if (holder && v3d::distSquaredXY(holder->getPosition(0.0f), ballPos) <= kOnBallReach2) {
        if (holder != taker) {
            const float t = giveBallToPlayer(holder, taker, spot, 0.0f);
            return cDeadballPlayerNum(taker->playerNum, t, 0);
        }
        taker->syncToState();
        if (v3d::distSquaredXY(ballPos, spot) > kAtSpot2) {
            // He runs the ball onto the spot at his feet.
            const float t = taker->moveToX(spot, 0.0f, dribbleSpeed);
            if (taker->rot) taker->rot = cRot::rotFromRun(taker, taker->rot->angle(0.0f), 5.0f);
            ball.setPlayer(taker);
            ball.kickP3d(ballPos, ball.getVelocity(0.0f), false, false);
            return cDeadballPlayerNum(taker->playerNum, t, 0);
        }
        if (cPlayer* carrier = ball.getPlayer(0.0f)) carrier->AddPlayerAnimation(PlayerAnimation::PLACE_BALL, m->time);
        taker->standStill(placingStand);
        ball.setPlayer(nullptr);
        ball.move(spot);
        return cDeadballPlayerNum(taker->playerNum, kPlacing, 0);
    }
    return retrieveDeadball(taker, spot);
}

}  // namespace ME
