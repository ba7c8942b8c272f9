// The guided tutorial's kicks. Its scripted players do not decide: the
// tutorial's states hand the player on the ball a ready-made plan, a pass to
// a named team-mate, a shot, or a dribble at goal, and the normal
// orchestration plays it, so the kicks travel, animate and can be replaced by
// the user's swipe exactly like match kicks.
#include "me/player/cPlayer.h"

#include "me/flow/cMatch.h"
#include "me/player/cActions.h"
#include "me/player/cFootTurnRes.h"
#include "me/player/cPlan.h"
#include "me/setup/cMatchSetup.h"
#include "me/team/cTeam.h"

#include <array>
#include <stdexcept>
#include <string>

namespace ME {

namespace {

// The turn before a pass may leave the ball up to 60 degrees to either side.
constexpr std::array<float, 2> kTutorialKickArc{1.0471976f, 1.0471976f};
// A shorter turn is not worth an action of its own.
constexpr float kMinTurnTime = 0.01f;

// What every tutorial kick works out first.
struct TutorialKickPrep {
    Ref<v3d> ballPos;      // the kicker's position at the time: the ball is at his feet
    Ref<v3d> destination;  // where the receiver meets a pass from there
    PlayerAnimation kickAnim = PlayerAnimation::NONE;
    Ref<cActionControl> control;  // the touch that tames an arriving ball; none when none is needed
};

TutorialKickPrep prepareTutorialKick(cPlayer& kicker, cControlInfo* controlInfo, cPlayer* receiver, float interval,
                                     const char* who) {
    if (!kicker.match || !kicker.match->matchSetup)
        throw std::logic_error(std::string(who) + ": the player belongs to no match");
    if (!receiver) throw std::invalid_argument(std::string(who) + ": no receiver");
    const cRange& pass = kicker.match->matchSetup->kick.pass;
    TutorialKickPrep prep;
    prep.ballPos = kicker.getPosition(interval);
    prep.destination = receiver->receiveBallPos(prep.ballPos, pass.min, pass.max, interval);
    const float controlTotal = controlInfo ? kicker.getKickControlTotal(controlInfo, interval) : -1.0f;
    Ref<v3d> receiverNow = receiver->getPosition(interval);
    prep.kickAnim = kicker.PassDistanceToAnimation(receiverNow, interval);
    if (controlTotal > 0.0f)
        prep.control = kicker.handleKickControl(cAction::Type::PASS, receiverNow, controlInfo, controlTotal, interval,
                                                PlayerAnimation::PASS_LONG, PlayerFoot::BOTH, nullptr);
    return prep;
}

}  // namespace

Ref<cPlan> cPlayer::TutPass(cControlInfo* controlInfo, cPlayer* receiver, float interval) {
    TutorialKickPrep prep = prepareTutorialKick(*this, controlInfo, receiver, interval, "cPlayer::TutPass");
    Ref<cFootTurnRes> turn;
    if (!prep.control)
        turn = chooseFootAndTurnPass(static_cast<int>(cAction::Type::PASS), prep.ballPos, prep.destination,
                                     kTutorialKickArc, interval, prep.kickAnim);
    Ref<cPlan> plan = makeRef<cPlan>(subPlan::PASS);
    if (prep.control) plan->actions.push_back(prep.control);
    if (turn && turn->turn.time >= kMinTurnTime) plan->actions.push_back(makeRef<cActionTurn>(turn));
    const PlayerFoot foot = turn ? turn->foot : PlayerFoot::RIGHT;
    plan->actions.push_back(makeRef<cActionPass>(receiver, prep.destination, match->matchSetup->kick.pass, foot, true,
                                                 prep.kickAnim, false, 0));
    return plan;
}

Ref<cPlan> cPlayer::TutShoot(cControlInfo* controlInfo, cPlayer* receiver, float interval) {
    TutorialKickPrep prep = prepareTutorialKick(*this, controlInfo, receiver, interval, "cPlayer::TutShoot");
    Ref<cPlan> plan = makeRef<cPlan>(subPlan::SHOOT);
    if (prep.control) plan->actions.push_back(prep.control);
    // Aim, power and kind of shot are chosen when the action runs.
    plan->actions.push_back(makeRef<cActionShoot>(nullptr));
    return plan;
}

Ref<cPlan> cPlayer::TutDribble(cControlInfo* controlInfo, cPlayer* receiver, float interval) {
    TutorialKickPrep prep = prepareTutorialKick(*this, controlInfo, receiver, interval, "cPlayer::TutDribble");
    if (!team) throw std::logic_error("cPlayer::TutDribble: the player has no side");
    Ref<cPlan> plan = makeRef<cPlan>(subPlan::DRIBBLE);
    if (prep.control) plan->actions.push_back(prep.control);
    Ref<v3d> direction = makeRef<v3d>(static_cast<float>(team->goalDirection), 0.0f, 0.0f);
    plan->actions.push_back(makeRef<cActionDribble>(direction));
    return plan;
}

}  // namespace ME
