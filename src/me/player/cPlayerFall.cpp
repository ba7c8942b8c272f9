// A player who goes down after a challenge or a foul: he stops and lies for
// the length of a fall animation, his turn slows to a stop and holds, and
// the animation is placed on his timeline where it meets nothing queued.
#include "me/player/cPlayer.h"

#include "me/flow/SeController.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cRand.h"
#include "me/geometry/cRot.h"

#include <stdexcept>

namespace ME {

namespace {

constexpr float kTurnStop = 30.0f;

}  // namespace

PlayerAnimation cPlayer::GetAfterFoulAnim() {
    if (!match || !match->soccerEngine) throw std::logic_error("cPlayer::GetAfterFoulAnim: the player belongs to no engine");
    const float u = match->soccerEngine->rand->Float();
    if (u < 0.25f) return PlayerAnimation::FOUL_FALL_ROLL;
    if (u < 0.5f) return PlayerAnimation::FOUL_FALL_KNEES;
    if (u < 0.75f) return PlayerAnimation::FOUL_FALL_KNEES_PROTEST;
    return PlayerAnimation::FOUL_FALL_ROLL;
}

void cPlayer::fallOver() {
    const PlayerAnimation fall = GetAfterFoulAnim();
    const float length = SeController::GetAnimationLength(fall);
    pause(length, indyTypes::FALLING);
    rot = cRot::slowToStop(rot->angle(0.0f), rot->angvel(0.0f), kTurnStop);
    rot->stop += length;
    HandleFoulAnim(this, fall);
}

bool cPlayer::HandleFoulAnim(cPlayer* tackled, PlayerAnimation anim) {
    if (!tackled || !match) throw std::invalid_argument("cPlayer::HandleFoulAnim: no player");
    float start = match->time;
    tackled->GetOverlappingPlayerAnimationTime(anim, start, start);
    tackled->AddPlayerAnimation(anim, start);
    return true;
}

}  // namespace ME
