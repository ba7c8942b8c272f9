// The side of the player on the ball picks the team-mate for a lofted long
// ball: the distance and forward gain of the ball, the kicker's place on the
// pitch, the side's attacking and passing styles, the receiver's role and
// space; then, for a candidate that beats the best so far, whether the kick
// can be prepared in time and the receiver is onside when it is struck.
//
// Draws: the offside line's, for each candidate reaching that check (when
// the kicker's offside error is above 0). The kick preparation draws none.
#include "me/team/cTeam.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cGameutil.h"
#include "me/player/cActions.h"
#include "me/player/cPlayer.h"
#include "me/setup/MatchDebugSettings.h"
#include "me/setup/cInstructions.h"
#include "me/setup/cMatchSetup.h"
#include "me/setup/cTactics.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ME {

namespace {

constexpr float kNearGoal = 17.0f;
constexpr float kReceiverLead = 0.7f;
constexpr float kOwnBoxWidth = 19.0f;
constexpr float kOwnBoxDepth = 18.0f;
constexpr float kSpaceCap = 15.0f;
constexpr float kControlStep = 0.0666666f;
constexpr int kStyleShort = 1, kStyleMixed = 2, kStyleDirect = 3;
constexpr int kAttackBothFlanks = 2, kAttackLeftFlank = 3, kAttackRightFlank = 4, kAttackMiddle = 5;

using Roles = MatchdayTacticsData::PlayerRoles;

}  // namespace

Ref<LongBallEvaluation> cTeam::longBallScore(cPlayer* kicker, cSoccerEngine::specialShotTypes kickType,
                                             cControlInfo* controlInfo, float /*interceptTime*/, float interval) {
    if (!kicker) throw std::invalid_argument("cTeam::longBallScore: no kicker");
    if (!otherTeam) throw std::logic_error("cTeam::longBallScore: the side has no opponents");
    const cInstructions* in = currentStateTactics ? currentStateTactics->inst.get() : nullptr;
    if (!in) in = inst;
    if (!in) throw std::logic_error("cTeam::longBallScore: the side has no tactics in force");
    const int dir = goalDirection;
    const float fdir = static_cast<float>(dir);
    const bool freeKick = kickType == cSoccerEngine::specialShotTypes::FREE_KICK;

    Ref<v3d> kickerPos = kicker->getPosition(interval);
    Ref<v3d> kickerPitch = v3d::pitchPos(dir, kickerPos, true);
    // Too near the goal he attacks for a long ball.
    const float gx = 52.0f - kickerPitch->vx;
    const float gy = 0.66f * kickerPitch->vy;
    if (std::sqrt(gx * gx + gy * gy) < kNearGoal) return nullptr;

    const float absTerm = 30.0f * cGameutil::scoreFromArray(kickerPitch->vx, longBallAbsPos);
    const float kc = kicker->getKickControlTotal(controlInfo, interval);
    const int attackingStyle = static_cast<int>(in->attackingstyle.value);
    const int passingStyle = static_cast<int>(in->passingstyleid.value);
    float best = -100000.0f;
    float errFactor = 1.0f;

    Ref<LongBallEvaluation> chosen;
    float chosenDist = 0.0f;
    for (const auto& [position, cand] : teamPos) {
        if (!cand || cand == kicker) continue;
        const Roles role = cand->GetPlayerRole(false);
        Ref<v3d> p = cand->getPosition(interval + kReceiverLead);
        Ref<v3d> pp = v3d::pitchPos(dir, p, true);
        // Not to somebody standing in front of his own goal.
        if (std::fabs(pp->vy) < kOwnBoxWidth && pp->vx + 52.0f < kOwnBoxDepth) continue;
        Ref<v3d> rel = v3d::sub(pp, kickerPitch, true);
        const float d = v3d::length(rel);
        if (freeKick && rel->vx < 0.0f) continue;

        const float dScore = cGameutil::scoreFromArray(d, longBallDist);
        float S = absTerm + 10.0f * dScore + 30.0f * cGameutil::scoreFromArray(rel->vx, longBallForward);
        if (dScore < 0.0f) continue;
        if (kickerPitch->vx > -37.0f && kickerPitch->vx < 32.0f) {
            float side = 0.0f;
            switch (attackingStyle) {
                case kAttackBothFlanks: side = cGameutil::scoreFromArray(pp->vy, longBallSideBothFlanks); break;
                case kAttackLeftFlank: side = cGameutil::scoreFromArray(pp->vy, longBallSideLeftFlank); break;
                case kAttackRightFlank: side = cGameutil::scoreFromArray(pp->vy, longBallSideRightFlank); break;
                case kAttackMiddle: side = cGameutil::scoreFromArray(pp->vy, longBallSideMiddle); break;
                default: break;
            }
            S += 70.0f * side;
        }
        switch (passingStyle) {
            case kStyleShort: S *= 7.0f; break;
            case kStyleMixed: S *= 10.0f; break;
            case kStyleDirect: S *= 11.0f; break;
            default:
                S *= 18.0f;
                errFactor = 1.5f;
                break;
        }
        if (role == Roles::BALL_PLAYING_DEF || role == Roles::DEEP_LYING_PLAYMAKER || role == Roles::PLAYMAKER ||
            role == Roles::ADV_PLAYMAKER || role == Roles::TARGET_MAN)
            S += 20.0f;
        // Space: an opponent on the very spot does not hold the running minimum at 0.
        Ref<v3d> candStart = cand->stateStartPosition();
        float nearest = 0.0f;
        for (const auto& [pos, opp] : otherTeam->teamPos) {
            Ref<v3d> oppStart = opp->stateStartPosition();
            const float dx = oppStart->vx - candStart->vx;
            const float dy = oppStart->vy - candStart->vy;
            const float g = std::sqrt(dx * dx + dy * dy);
            if (nearest == 0.0f || g < nearest) nearest = g;
        }
        S += 3.0f * std::min(nearest, kSpaceCap);
        if (!(S > best)) continue;

        // Can the kick be prepared before an opponent is at the ball?
        const PlayerFoot foot = kicker->longBallChooseFoot(kickerPos, p, interval);
        Ref<v3d> candNow = cand->getPosition(interval);
        Ref<cActionControl> control;
        Ref<cActionPositionBall> positioning;
        float delay = 0.0f;
        if (!freeKick) {
            if (kc > 0.0f) {
                control = kicker->handleKickControl(cAction::Type::LONG_BALL, candNow, controlInfo, kc, interval,
                                                    PlayerAnimation::PASS_LONG, PlayerFoot::BOTH, nullptr);
                const float tc = kicker->getControlInterceptTime(control, kControlStep, interval);
                if (tc < 0.0f) continue;
                delay = tc;
            } else {
                positioning = kicker->getLongKickOffsetInfo(foot, candNow, interval, PlayerAnimation::PASS_LONG, cand);
                const float tc = kicker->checkPositionBallIntercept(positioning, kControlStep, interval);
                if (tc < 0.0f) continue;
                delay = tc;
            }
        }
        const float Y = interval + delay;
        const float candX = cand->getPosition(Y)->vx * fdir;
        if (candX > otherTeam->findOffsideLine(Y, kicker->getOffsideError())) continue;

        best = S;
        chosen = makeRef<LongBallEvaluation>();
        chosen->player = cand;
        chosen->foot = foot;
        chosen->actionControl = control;
        chosen->actionPositionBall = positioning;
        chosenDist = d;
    }
    if (!chosen) return nullptr;

    const SeFixtureInfo::SePlayerInfo& skills = *kicker->attributes;
    float errorRadius = freeKick ? 0.1f * chosenDist * (3.3f - 1.4f * skills.freekicks.value)
                                 : errFactor * 0.1f * chosenDist * (5.5f - 4.5f * skills.longPassing.value);
    if (MatchDebugSettings::Instance().debugNoLongballError) errorRadius = 0.0f;

    float score = best;
    Ref<v3d> attackedGoal = makeRef<v3d>(52.0f * fdir, 0.0f, 0.0f);
    if (v3d::dist(kickerPos, attackedGoal) < 25.0f) score *= 0.5f;
    if (kicker->GetPlayerRole(false) == Roles::STOPPER) score -= 10.0f;
    score *= cMatchSetup::MODDED_LONGBALL_WEIGHT->value;
    chosen->score = score;
    chosen->errorRadius = errorRadius;
    return chosen;
}

}  // namespace ME
