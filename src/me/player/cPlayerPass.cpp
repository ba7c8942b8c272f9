// The pass action: the target is fixed and given the kicker's error, the
// ball is struck along the ground, the kicker turns after it, the loose
// flight is searched for who gets the ball, form and confidence record the
// outcome, and a pass to a team-mate is checked for offside.
//
// Draws, in order: the error factor and its direction (when an error
// applies), then those of the free-ball search and of the offside check.
#include "me/player/cPlayer.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cRand.h"
#include "me/geometry/cRot.h"
#include "me/pitch/cBall.h"
#include "me/player/cActions.h"
#include "me/player/cPlayResult.h"
#include "me/setup/MatchDebugSettings.h"
#include "me/setup/cConfidenceConstants.h"
#include "me/setup/cFormConstants.h"
#include "me/setup/cInstructions.h"
#include "me/setup/cTactics.h"
#include "me/team/cTeam.h"

#include <algorithm>
#include <stdexcept>

namespace ME {

namespace {

// Metres; decides only the pass type noted in the result, not how the ball is struck.
constexpr float kShortPass = 10.0f;
constexpr float kPitchMargin = 0.1f;
constexpr float kPassFriction = 0.32f;
constexpr float kPassAirFriction = 0.2f;
constexpr int kLongBallStyle = 4;
// A mask of two player types joined by OR, handed to the form record with the pass's outcome.
constexpr std::int32_t kMidfieldAndForward =
    static_cast<std::int32_t>(formPlayerTypes::midfield) | static_cast<std::int32_t>(formPlayerTypes::forward);

}  // namespace

Ref<cPlayResult> cPlayer::pass(cActionPass* action) {
    if (!action) throw std::invalid_argument("cPlayer::pass: no pass action");
    if (!match || !match->ball || !match->soccerEngine) throw std::logic_error("cPlayer::pass: no initialised match");
    cMatch& m = *match;
    cRand& rand = *m.soccerEngine->rand;

    if (action->backpass) team->playedSafeCount += 1.0f;
    const PlayerAnimation anim = action->animID == PlayerAnimation::NONE ? PlayerAnimation::PASS_SHORT : action->animID;
    Ref<v3d> ballPos = m.ball->getPosition(0.0f);
    // A negative minimum speed is raised to zero; the maximum is taken as given.
    const cRange range(std::max(action->passType.min, 0.0f), action->passType.max);
    // The action keeps its own point: a state simulated again plays it again unchanged.
    Ref<v3d> target;
    if (action->passPos) {
        target = v3d::clone(action->passPos);
    } else {
        if (!action->receiver) throw std::invalid_argument("cPlayer::pass: a pass with neither target nor receiver");
        target = action->receiver->receiveBallPos(ballPos, range.min, range.max, 0.0f);
    }
    // Measured before the clamp and the error, so it tells the length that was meant. A pass aimed
    // 9.5 m away still counts as short if the error carries it to 10.3 m.
    const bool shortPass = v3d::dist(target, ballPos) < kShortPass;
    // The clamp comes before the error, so the aim lies inside the pitch but a misplaced pass can
    // still go out.
    cMatch::clampToPitch(target, kPitchMargin);
    const float a = v3d::dist(ballPos, target);
    // A free kick goes exactly to its target unless it is also a back pass. When the error is
    // skipped, neither of its draws is made, so the later random numbers shift.
    if (!MatchDebugSettings::Instance().debugNoPassError && !(action->freeKick && !action->backpass)) {
        const float passing = attributes->passing.value;
        const float r = rand.Float();
        float radius = 0.0f;
        if (action->backpass) {
            // A back pass depends on length and passing skill alone. Over 20 m with passing 0.8
            // the limit is 20 * 0.76 * 0.05 = 0.76 m, scaled by r.
            radius = a * (1.8f - 1.3f * passing) * 0.05f * r;
        } else {
            const float conf = confidence ? confidence->get(0.0f) : cConfidenceConstants::baseLevel;
            // Low confidence widens the error by up to a fifth: full confidence gives a factor of
            // 1, none gives 1.2. The 20 m pass above with confidence 0.5 has a limit of 0.76 * 1.1
            // = 0.836 m.
            float e = a * (1.8f - 1.3f * passing) * 0.05f * (1.0f + 0.2f * (1.0f - conf));
            // The instructions of the current state's tactics come first, then the team's own;
            // with neither, the style factor is left out.
            const cInstructions* inst = team->currentStateTactics ? team->currentStateTactics->inst.get() : nullptr;
            if (!inst) inst = team->inst;
            if (inst && static_cast<int>(inst->passingstyleid.value) == kLongBallStyle) e *= 1.2f;
            // Tiredness adds up to 15 percent: freshness 1 gives a factor of 1, freshness 0 gives
            // 1.15.
            radius = e * r * (2.0f - (0.85f + 0.15f * freshness));
        }
        v3d::add(target, rand.randXY(radius));
    }
    // From here on target includes the error, so the flight, the kicker's turn, the search and
    // "PassEnd" all use the point really aimed at.
    Ref<p3d> flight = calcKick(target, range, 0.0f, nullptr, kPassFriction, kPassAirFriction, true, 0.0f, nullptr);
    m.ball->kick(flight, true, true);
    Ref<v3d> here = getPosition(0.0f);
    const float facing = cRot::vectorToAngle(here, target);
    rot = cRot::moveTo(rot->angle(0.0f), facing, rot->angvel(0.0f), 0.0f, 0, 3.0f, 30.0f);
    rot->addSection(cRot::clamp(facing), 0.0f, 0.0f, 2.0f);
    rot->flag = 1;
    InterceptFreeBallConfig config(flight);
    config.timeStep = meConst::gTimeStep;
    config.backPass = action->backpass;
    // The receiver may be null here, since a pass with a point of its own is accepted without one.
    config.ballTarget = makeRef<InterceptTarget>(target, action->receiver);
    config.fullDepth = true;
    Ref<cPlayResult> result = interceptFreeBallNew(config);
    // The short-pass animation is requested only for a ball more than half a metre below the
    // player's height: at 1.8 m, below 1.3 m.
    if (ballPos->vz < bodyHeight() - 0.5f) {
        Ref<cPlayerAnimation> request =
            makeRef<cPlayerAnimation>(anim, m.time, action->foot == Foot::LEFT, v3d::clone(target), 0.0f);
        request->SetContactPoint(ballPos);
        TryAddPlayerAnimationBlended(request, false);
    }
    // The ball must reach the kicker's own side and the search must call it a pass. Form is
    // recorded before the offside check, so a completed pass that is then given offside still
    // counts as a success.
    const bool succeeded = result->action == actions::PASS && result->teamInPlay == team->homeAway;
    if (form) form->AddWinOrLoss(kMidfieldAndForward, succeeded, &cConfidenceConstants::pass, cFormConstants::pass);
    if (succeeded) {
        // An offside replaces the whole result, so the back-pass mark and the pass details below
        // are not added to it.
        if (Ref<cPlayResult> offside = team->checkOffsideNew(this, result->playerOnBall, result->teamInPlay, result->t))
            return offside;
    }
    if (action->backpass) result->backpass = true;
    if (!result->engineStateInfo) result->engineStateInfo = makeRef<cStateInfo>();
    cStateInfo& info = *result->engineStateInfo;
    // Values the search has already stored are kept; only missing ones are filled in.
    if (!info.has("PassStart")) info.set("PassStart", ballPos);
    if (!info.has("PassEnd")) info.set("PassEnd", target);
    if (!info.has("PassTypeVal")) info.set("PassTypeVal", static_cast<std::int32_t>(shortPass ? 1 : 0));
    return result;
}

}  // namespace ME
