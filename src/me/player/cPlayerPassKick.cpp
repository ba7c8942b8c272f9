// The kick of a scored pass, shared by the forward and the back-pass
// scorers: how the passer gets the ball away (a touch or a turn first),
// where the pass is aimed and whether the receiver alone reaches it first.
// Each keeps the order of the calls, and so of the draws and pooled objects,
// that the scorers made when they held the steps themselves.
#include "me/player/cPlayer.h"

#include "me/flow/cMatch.h"
#include "me/pitch/cBall.h"
#include "me/player/cActions.h"
#include "me/player/cFootTurnRes.h"
#include "me/team/cTeam.h"

#include <algorithm>
#include <stdexcept>

namespace ME {

namespace {

constexpr float kShortPassDistance = 15.0f;  // m from the ball below which the pass is a short one
constexpr float kPassFriction = 0.32f;
constexpr float kPassAirFriction = 0.2f;

}  // namespace

std::optional<cPlayer::PassKickStart> cPlayer::preparePassKick(v3d* controlTarget, v3d* ballPos, v3d* turnTarget,
                                                               const std::array<float, 2>& arc,
                                                               cControlInfo* controlInfo, float kickControl,
                                                               float interceptTime, bool allowTurn,
                                                               PlayerAnimation anim, float interval) {
    if (!match) throw std::logic_error("cPlayer::preparePassKick: the player is in no match");
    PassKickStart k;
    if (kickControl > 0.0f) {
        k.control = handleKickControl(cAction::Type::PASS, controlTarget, controlInfo, kickControl, interval,
                                      PlayerAnimation::PASS_LONG, Foot::BOTH, nullptr);
        const float tc = getControlInterceptTime(k.control, meConst::gTimeStep, interval);
        if (tc < 0.0f) return std::nullopt;
        k.delay = tc;
        k.kickStart = match->ball->getPosition(std::max(0.5f * tc, tc - 0.1f));
        return k;
    }
    k.turn = chooseFootAndTurnPass(static_cast<int>(cAction::Type::PASS), ballPos, turnTarget, arc, interval, anim);
    const cFootTurnRes& t = *k.turn;
    if (!(t.turn.time < interceptTime && t.turn.success && (t.turn.time == 0.0f || allowTurn))) return std::nullopt;
    k.delay = t.turn.time;
    k.kickStart = k.delay < 0.01f ? match->ball->getPosition(interval)
                                  : v3d::add(k.turn->playerPos, k.turn->offsetFromBall, true);
    return k;
}

Ref<v3d> cPlayer::passReceivePoint(cPlayer* receiver, v3d* passerK, v3d* receiverK, v3d* ballK, cRange& range,
                                   const cRange& shortPass, float kickTime) {
    Ref<v3d> target = receiver->receiveBallPos(ballK, range.min, range.max, kickTime);
    if (v3d::dist(target, ballK) < kShortPassDistance) {
        range = shortPass;
        Ref<v3d> shortPoint = receiver->receiveBallPos(ballK, range.min, range.max, kickTime);
        target = v3d::Lerp(receiverK, shortPoint, std::clamp(v3d::dist(passerK, receiverK) / 25.0f, 0.3f, 0.8f));
    }
    return target;
}

cPlayer::PassArrival cPlayer::passArrival(cPlayer* receiver, v3d* target, const cRange& range, v3d* kickStart,
                                          float kickTime) {
    if (!team || !team->OtherTeam()) throw std::logic_error("cPlayer::passArrival: the passer's side has no opponents");
    PassArrival a;
    a.flight = calcKick(target, range, 0.0f, nullptr, kPassFriction, kPassAirFriction, true, kickTime, kickStart);
    std::vector<cPlayer*> searched{receiver};
    for (const auto& [num, opp] : team->OtherTeam()->players) searched.push_back(opp);
    a.config.emplace(a.flight, std::move(searched), meConst::gTimeStep, 0.0f, std::array<bool, 2>{true, true},
                     TeamID::UNDEFINED, false, kickTime, 0.0f);
    a.found = interceptPointGen(*a.config);
    a.clean = a.found && a.found->player0 == receiver && !a.found->player1;
    return a;
}

}  // namespace ME
