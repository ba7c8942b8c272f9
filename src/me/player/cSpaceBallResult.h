#pragma once
// An evaluated landing point of a ball into space: its score and target, the
// kick's error, the turn and first touch that prepare it, the speeds and the
// player it is aimed at; and the run-offset record that pairs such a result
// with a candidate's run.
#include "me/geometry/Ref.h"
#include "me/geometry/meConst.h"
#include "me/geometry/v3d.h"
#include "me/player/cActions.h"
#include "me/player/cFootTurnRes.h"

#include <string>

namespace ME {

class cPlayer;

class cSpaceBallResult : public RefCounted {
public:
    float score = 0.0f;
    Ref<v3d> target;
    float error = 0.0f;
    bool alongGround = false;
    Ref<cFootTurnRes> footTurn;
    Ref<cActionControl> actionControl;
    Ref<cActionPositionBall> actionPositionBall;
    std::string debugSelectedAction;
    cRange speedRange;
    cPlayer* targetPlayer = nullptr;  // not owned

    cSpaceBallResult(float score_, v3d* target_, float error_, bool alongGround_, cFootTurnRes* footTurn_,
                     cActionControl* actionControl_, cActionPositionBall* actionPositionBall_, cRange speedRange_,
                     cPlayer* targetPlayer_)
        : score(score_), target(target_), error(error_), alongGround(alongGround_), footTurn(footTurn_),
          actionControl(actionControl_), actionPositionBall(actionPositionBall_), speedRange(speedRange_),
          targetPlayer(targetPlayer_) {}
};

class cSpaceBallRunOffsetData : public RefCounted {
public:
    Ref<v3d> runOffset;
    Ref<v3d> startPos;
    Ref<v3d> preKickPos;
    Ref<v3d> endPos;
    bool valid = false;
    float score = 0.0f;
    Ref<cSpaceBallResult> spaceBallResult;

    explicit cSpaceBallRunOffsetData(v3d* runOffset_) : runOffset(runOffset_) {}
};

}  // namespace ME
