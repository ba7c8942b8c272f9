#pragma once
// The concrete actions a plan is made of: passes, long balls, balls into
// space, shots, dribbles, first touches, turns, tackles and the keeper's
// catches, punches and deflections, with the defaults every builder relies
// on. The records hold what the executing code needs; their behaviour lives
// with that code. Only the long kicks do something as they begin: the kicker
// lines up on his kicking spot.
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/Ref.h"
#include "me/geometry/meConst.h"
#include "me/geometry/v3d.h"
#include "me/player/DribbleIntent.h"
#include "me/player/InterceptTarget.h"
#include "me/player/cAction.h"
#include "me/player/cFootTurnRes.h"
#include "me/team/cClosestPlayer.h"

#include <cstdint>
#include <vector>

namespace ME {

class cPlayer;

class cActionPass : public cAction {
public:
    cPlayer* receiver = nullptr;  // not owned
    Ref<v3d> passPos;             // the target; none: the receiver's receive point
    cRange passType;              // speeds, m/s
    bool alongGround = false;
    bool backpass = false;
    bool freeKick = false;
    Ref<InterceptTarget> ballTarget;  // a user's pass: where the ball is meant to end up; none otherwise
    bool fullDepth = false;           // the chase of the pass searches every step

    // Only the lowest bit of freeKick_ counts.
    cActionPass(cPlayer* receiver_, v3d* passPos_, cRange passType_, PlayerFoot foot_, bool alongGround_,
                PlayerAnimation animation, bool backpass_, int freeKick_);
};

class cActionLongball : public cAction {
public:
    Ref<v3d> passPos;
    cPlayer* receiver = nullptr;  // not owned
    float errorRadius = 0.0f;
    Ref<v3d> curl = makeRef<v3d>();
    float angle = 0.5235988f;  // launch angle, rad (30 degrees)
    float distLimit = 1000.0f;
    TeamID pruneUp = TeamID::UNDEFINED;
    cRange speedRange{15.0f, 22.0f};
    float crossWeight = 0.0f;
    Ref<v3d> playerKickPos;  // where the kicker stands for the kick; none: where he is
    bool clearance = false;

    cActionLongball(v3d* passPos_, float errorRadius_);
    void startAction(cPlayer* player, float interval) override;
};

class cActionSpaceball : public cAction {
public:
    Ref<v3d> passPos;
    float errorRadius = 0.0f;
    Ref<v3d> curl = makeRef<v3d>();
    float angle = 0.5235988f;
    float distLimit = 1000.0f;
    TeamID pruneUp = TeamID::UNDEFINED;
    cRange speedRange{22.0f, 30.0f};
    bool alongGround = false;
    bool customInput = false;  // the user's own ball into space
    Ref<v3d> playerKickPos;
    cPlayer* receiver = nullptr;  // not owned
    bool forceTurnover = false;

    cActionSpaceball();
    cActionSpaceball(v3d* passPos_, v3d* playerKickPos_, float errorRadius_);
    void startAction(cPlayer* player, float interval) override;

    // ---- balls into space: where a ball along the ground was aimed before
    // its kick error moved passPos; a state simulated again starts from it.
    Ref<v3d> aimedPos;
};

class cActionShoot : public cAction {
public:
    std::int32_t goalDirection = 0;
    bool forceMiss = false;
    cSoccerEngine::specialShotTypes specialType = cSoccerEngine::specialShotTypes::OPEN_PLAY;
    std::vector<std::int32_t> ignorePlayers;  // player numbers
    bool shootout = false;
    Ref<v3d> playerKickPos;

    explicit cActionShoot(v3d* playerKickPos_);
    void startAction(cPlayer* player, float interval) override;
};

class cActionDribble : public cAction {
public:
    Ref<v3d> direction;
    bool standoff = false;
    DribbleIntent intent = DribbleIntent::ADVANCE;
    float distance = 1.0f;  // m

    explicit cActionDribble(v3d* direction_);
};

class cActionControl : public cAction {
public:
    Ref<v3d> velocity;
    Ref<v3d> endPosition;
    Ref<v3d> targetPos;
    cPlayer* targetPlayer = nullptr;  // not owned
    float time = 0.0f;
    Ref<v3d> ballOffset;

    cActionControl() : cAction(Type::CONTROL) {}
};

class cActionPositionBall : public cAction {
public:
    Ref<v3d> velocity;
    Ref<v3d> position;
    Ref<v3d> targetPos;
    cPlayer* targetPlayer = nullptr;  // not owned
    float time = 0.0f;
    Ref<v3d> ballOffset;

    cActionPositionBall() : cAction(Type::POSITION_BALL) {}
};

class cActionTurn : public cAction {
public:
    Ref<cFootTurnRes> turnInfo;

    explicit cActionTurn(cFootTurnRes* turnInfo_) : cAction(Type::TURN), turnInfo(turnInfo_) {}
};

class cActionTackle : public cAction {
public:
    Ref<v3d> velocity;
    float interceptDist = 0.0f;

    explicit cActionTackle(v3d* velocity_) : cAction(Type::TACKLE), velocity(velocity_) {}
};

class cActionPunchBall : public cAction {
public:
    Ref<v3d> velocity;

    explicit cActionPunchBall(v3d* velocity_) : cAction(Type::PUNCH_BALL), velocity(velocity_) {}
};

class cActionDeflection : public cAction {
public:
    Ref<v3d> velocity;

    cActionDeflection() : cAction(Type::DEFLECTION) {}
};

class cActionHoldBall : public cAction {
public:
    Ref<v3d> pos;
    float time = 0.0f;
    cClosestPlayer block;  // the opponent first to the ball, if any

    cActionHoldBall() : cAction(Type::HOLD_BALL) {}
};

class cActionStandoff : public cAction {
public:
    Ref<v3d> pos;
    float time = 0.0f;
    bool standoff = false;
    cPlayer* blocker = nullptr;  // not owned

    cActionStandoff() : cAction(Type::STANDOFF) {}
};

class cActionCatchBall : public cAction {
public:
    cActionCatchBall() : cAction(Type::CATCH_BALL) {}
};

}  // namespace ME
