/*
 * Builds the plan actions and lets the long ball, space ball and shot line their kicker up as they
 * begin. Those three share lineUp, which hands the kicking spot and the interval to the player;
 * the pass and the dribble keep the base's empty startAction.
 */
#include "me/player/cActions.h"

#include "me/player/cPlayer.h"

#include <stdexcept>

namespace ME {

namespace {

// A long kick lines the kicker up on its spot; without one he stays put.
void lineUp(cPlayer* player, v3d* kickPos, float interval) {
    // The spot is tested before the player, so a null kicker is accepted when there is no spot and
    // throws only when there is one.
    if (!kickPos) return;
    if (!player) throw std::invalid_argument("cAction::startAction: a kick with a kicking spot needs its kicker");
    player->lineUpForKick(kickPos, interval);
}

}  // namespace

cActionPass::cActionPass(cPlayer* receiver_, v3d* passPos_, cRange passType_, PlayerFoot foot_, bool alongGround_,
                         PlayerAnimation animation, bool backpass_, int freeKick_)
    : cAction(Type::PASS),
      receiver(receiver_),
      passPos(passPos_),
      passType(passType_),
      alongGround(alongGround_),
      backpass(backpass_),
      freeKick((freeKick_ & 1) != 0) {
    // These two belong to cAction, whose constructor takes only the type, so they are assigned
    // over its defaults here.
    foot = foot_;
    animID = animation;
}

// Leaves playerKickPos empty, so startAction does nothing until a builder sets a spot.
cActionLongball::cActionLongball(v3d* passPos_, float errorRadius_)
    : cAction(Type::LONG_BALL), passPos(passPos_), errorRadius(errorRadius_) {}

void cActionLongball::startAction(cPlayer* player, float interval) { lineUp(player, playerKickPos, interval); }

cActionSpaceball::cActionSpaceball() : cAction(Type::SPACE_BALL) {}

cActionSpaceball::cActionSpaceball(v3d* passPos_, v3d* playerKickPos_, float errorRadius_)
    : cAction(Type::SPACE_BALL), passPos(passPos_), errorRadius(errorRadius_), playerKickPos(playerKickPos_) {}

void cActionSpaceball::startAction(cPlayer* player, float interval) { lineUp(player, playerKickPos, interval); }

cActionShoot::cActionShoot(v3d* playerKickPos_) : cAction(Type::SHOOT), playerKickPos(playerKickPos_) {}

void cActionShoot::startAction(cPlayer* player, float interval) { lineUp(player, playerKickPos, interval); }

cActionDribble::cActionDribble(v3d* direction_) : cAction(Type::DRIBBLE), direction(direction_) {}

}  // namespace ME
