/*
 * Turns a finished swipe gesture into a shot, pass or dribble input and hands it to the match.
 * PerformAction picks the builder for the action; the pass builders differ in target and receiver
 * number and share GetPassSettings. Builders that find what they need end in SendInputEvent, which
 * chooses between the event bus and the match's own interactions. Gesture hit points are in scene
 * axes and are turned into pitch axes before they enter an input. Install connects the engine's
 * overlay hooks to this code, and Uninstall clears them.
 */
#include "match/touch/SwipeKickActions.h"

#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayEvents.h"
#include "match/touch/KickTutorialGate.h"
#include "match/touch/SwipeKickUtil.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cRand.h"
#include "me/interaction/InteractionChain.h"
#include "me/interaction/InteractionPause.h"
#include "me/interaction/MatchInputDribble.h"
#include "me/interaction/MatchInputPass.h"
#include "me/interaction/MatchInputShoot.h"
#include "me/interaction/MatchInteractions.h"
#include "me/pitch/cBall.h"
#include "me/player/cPlayer.h"
#include "me/setup/cMatchSetup.h"
#include "me/team/cTeam.h"
#include "platform/Debug.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace GVX {

using ME::cMatch;
using ME::makeRef;
using ME::Ref;
using ME::v3d;

namespace {

cMatch* engineMatch() { return SwipeKickUtil::Match(); }

// The side that owns the pause, taken from its chain; a pause without a chain has none, and
// callers then work with UNDEFINED.
ME::TeamID sideOf(const ME::InteractionPause& pause) {
    return pause.chain ? pause.chain->team : ME::TeamID::UNDEFINED;
}


Ref<v3d> copyOr(const Ref<v3d>& v) { return v ? makeRef<v3d>(v->vx, v->vy, v->vz) : makeRef<v3d>(); }

void deliverPass(ME::InteractionPause& pause, const SwipeKickActions::Record& record, const v3d& target,
                 int playerNum) {
    // An empty result ends the pass here without an input.
    const std::optional<SwipeKickActions::PassSettings> pass = SwipeKickActions::GetPassSettings(record, target, &pause);
    if (!pass) return;
    auto input = makeRef<ME::MatchInputPass>(pause.stateTime, pass->target.get(), pass->curl.get(), pass->power,
                                             pass->alongGround, pass->forceTurnover);
    // AutoPass and Pass give -1, as they name no receiver; PassPlayer gives the number from the
    // gesture.
    input->playerNum = playerNum;
    SwipeKickActions::SendInputEvent(input, pause.pauseID);
}

}  // namespace

Ref<v3d> SwipeKickActions::PitchOf(const v3d* scene) {
    if (!scene) return makeRef<v3d>();
    // Scene height is y while pitch height is z, and the across axis changes sign: scene (10, 0,
    // -4) becomes pitch (10, 4, 0).
    return makeRef<v3d>(scene->vx, -scene->vz, scene->vy);
}

void SwipeKickActions::PerformAction(ME::InteractionPause& pause, eAction action, const Record& record) {
    // Tested before the tutorial is told, so a second gesture on an answered pause neither
    // completes a stage nor makes another input.
    if (pause.interacted) return;
    KickTutorialGate::Current().StageCompleted();
    switch (action) {
        case eAction::AutoShoot: AutoShoot(pause, record); break;
        case eAction::Shoot: Shoot(pause, record); break;
        case eAction::AutoPass: AutoPass(pause, record); break;
        case eAction::Pass: Pass(pause, record); break;
        case eAction::PassPlayer: PassPlayer(pause, record); break;
        case eAction::Dribble: Dribble(pause, record); break;
    }
}

void SwipeKickActions::AutoShoot(ME::InteractionPause& pause, const Record&) {
    cMatch* m = engineMatch();
    ME::cSoccerEngine* engine = ME::cSoccerEngine::instance;
    v3d* goal = SwipeKickUtil::AttackedGoal(sideOf(pause));
    // Each pointer used below is checked here, so a missing match, random source or goal size ends
    // in an error line and no input.
    if (!m || !engine || !engine->rand || !goal || !m->matchSetup || !m->matchSetup->dimensions.goal) {
        Debug::LogError("SwipeKickActions.AutoShoot(): no match or goal to shoot at; no input is made");
        return;
    }
    const v3d& dims = *m->matchSetup->dimensions.goal;
    // The toss supplies the sign that picks the left or right half of the goal. The aim lies 0.2
    // inside the post and 0.2 under the bar: for a goal 7.32 wide and 2.44 high and a toss of 1,
    // that is 3.46 across and 2.24 up.
    const float side = static_cast<float>(engine->rand->Toss(0.5f));
    auto target = makeRef<v3d>(goal->vx, side * (dims.vy / 2.0f - 0.2f), dims.vz - 0.2f);
    auto curl = makeRef<v3d>();
    // The gesture plays no part in this shot: it goes at full power with no curl of its own.
    SendInputEvent(makeRef<ME::MatchInputShoot>(pause.stateTime, target.get(), curl.get(), 1.0f), pause.pauseID);
}

void SwipeKickActions::Shoot(ME::InteractionPause& pause, const Record& record) {
    ME::cPlayer* kicker = SwipeKickUtil::KickerOf(&pause);
    const float finishing = kicker && kicker->attributes ? kicker->attributes->finishing.value : 0.0f;
    Ref<v3d> curl = record.Curl ? record.Curl : makeRef<v3d>();
    // The curl factor runs from 3 at finishing 0 to 5 at finishing 1, so 0.5 gives 4. A kicker
    // without attributes, or no kicker, counts as 0. The record's own vector is changed, so a
    // record must not be sent through here twice.
    v3d::scale(curl.get(), 3.0f + (5.0f - 3.0f) * finishing, false);
    Ref<v3d> target = PitchOf(record.HitPoint.get());
    SendInputEvent(makeRef<ME::MatchInputShoot>(pause.stateTime, target.get(), curl.get(), record.Speed),
                   pause.pauseID);
}

// Aims at the opponent nearest to the ball and ignores the gesture's hit point; only the curl of
// the record still counts.
void SwipeKickActions::AutoPass(ME::InteractionPause& pause, const Record& record) {
    cMatch* m = engineMatch();
    Ref<v3d> ball = SwipeKickUtil::BallSpotOf(&pause);
    // Any side but HOME gets HOME as its opponents, UNDEFINED included.
    const ME::TeamID other = sideOf(pause) == ME::TeamID::HOME ? ME::TeamID::AWAY : ME::TeamID::HOME;
    ME::cTeam* opponents = m ? m->team(other) : nullptr;
    if (!opponents || !ball) return;
    ME::cPlayer* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const auto& [number, player] : opponents->playerCache) {
        if (!player || !player->currentPitchPos) continue;
        const float d = v3d::dist(player->currentPitchPos.get(), ball.get());
        // A player within 0.5 of the ball is passed over, since a pass to him would have almost no
        // length or direction.
        if (d <= 0.5f) continue;
        // Strictly less, so of two players equally far away the one met first is kept.
        if (d < best) {
            best = d;
            nearest = player;
        }
    }
    if (!nearest) {
        Debug::LogError("SwipeKickActions.AutoPass(): no opponent stands clear of the ball; no input is made");
        return;
    }
    deliverPass(pause, record, *copyOr(nearest->currentPitchPos), -1);
}

void SwipeKickActions::Pass(ME::InteractionPause& pause, const Record& record) {
    deliverPass(pause, record, *PitchOf(record.HitPoint.get()), -1);
}

void SwipeKickActions::PassPlayer(ME::InteractionPause& pause, const Record& record) {
    deliverPass(pause, record, *PitchOf(record.HitPoint.get()), record.PlayerNum);
}

void SwipeKickActions::Dribble(ME::InteractionPause& pause, const Record& record) {
    Ref<v3d> ball = SwipeKickUtil::BallSpotOf(&pause);
    if (!ball) return;
    const v3d* h = record.HitPoint.get();
    // A gesture without a hit point aims at the scene origin.
    const float hx = h ? h->vx : 0.0f, hy = h ? h->vy : 0.0f, hz = h ? h->vz : 0.0f;
    // Direction from ball to hit point on the pitch, kept flat so that height adds nothing to it.
    // With the ball at (10, 5) and a scene hit at (13, 0, -9), the pitch hit is (13, 9), the
    // difference (3, 4) and the unit direction (0.6, 0.8).
    auto direction = makeRef<v3d>(hx - ball->vx, -hz - ball->vy, 0.0f);
    v3d::normalize(direction.get(), false);
    // The same axis change as PitchOf, written out because the three floats are already at hand.
    auto target = makeRef<v3d>(hx, -hz, hy);
    if (ME::cPlayer* kicker = SwipeKickUtil::KickerOf(&pause)) kicker->StopCurrentAnimation();
    SendInputEvent(makeRef<ME::MatchInputDribble>(pause.stateTime, direction.get(), target.get(), record.Speed),
                   pause.pauseID);
}

std::optional<SwipeKickActions::PassSettings> SwipeKickActions::GetPassSettings(const Record& record,
                                                                               const v3d& target,
                                                                               const ME::InteractionPause* pause) {
    cMatch* m = engineMatch();
    const ME::cPlayer* kicker = SwipeKickUtil::KickerOf(pause);
    // The kicker's own team comes first. The team in play is only a fallback, and without a kicker
    // it serves just to list its players in the error below.
    ME::cTeam* team = m ? m->team(kicker && kicker->team ? kicker->team->homeAway : m->teamInPlay) : nullptr;
    // The kicker must be held under his number in the team's players; a pointer to him alone is
    // not enough.
    if (!m || !team || !kicker || !team->players.get(kicker->playerNum)) {
        const std::string state = m ? ME::engineStates::GetConstantName(m->engineState) : "";
        const std::string shown =
            m && m->currentState ? ME::engineStates::GetConstantName(m->currentState->engineState) : "";
        Debug::LogError("MATCH TEAM DOESNT CONTAIN " + std::to_string(kicker ? kicker->playerNum : (m ? m->playerOnBall : -1)) + "|" + state + "|" +
                        shown);
        std::string held = "PLAYER IN MATCH PLAYERS ";
        if (team)
            for (const auto& [number, player] : team->players) held += std::to_string(number) + " ";
        Debug::LogError(held);
        return std::nullopt;
    }
    Ref<v3d> ball = SwipeKickUtil::BallSpotOf(pause);
    if (!ball) return std::nullopt;
    auto aim = makeRef<v3d>(target.vx, target.vy, target.vz);
    // From here on d is the distance to the clamped aim, not to the original target: an aim 60
    // away gives d = 50 and a pass target 47 from the ball.
    Ref<v3d> c = v3d::clampedPoint(ball.get(), aim.get(), 50.0f);
    const float d = v3d::dist(ball.get(), c.get());
    PassSettings out;
    // Three short of the aim, so that the ball arrives in front of the
    // receiver; an aim nearer than that is kept (never behind the ball).
    out.target = d > 3.0f ? v3d::clampedPoint(ball.get(), c.get(), d - 3.0f) : v3d::clone(c.get());
    out.target->vz = 0.11f;
    out.alongGround = true;
    // Power uses d before the three are taken off: d = 22.5 gives (22.5 - 5) / 35 = 0.5, although
    // the pass target is only 19.5 away.
    out.power = std::clamp((d - 5.0f) / 35.0f, 0.0f, 1.0f);
    out.curl = record.Curl ? record.Curl : makeRef<v3d>();
    // This is the record's own vector when it has one, so asking twice with the same record would
    // scale its curl by 225 instead of 15.
    v3d::scale(out.curl.get(), 15.0f, false);
    return out;
}

void SwipeKickActions::SendInputEvent(const Ref<ME::MatchInput>& input, std::int32_t pauseID) {
    cMatch* m = engineMatch();
    if (!input) return;
    // The client role is settled first because it needs no interactions object; the pause ID
    // travels in the event beside the input.
    if (m && m->matchMode == cMatch::Mode::Client) {
        ME::MatchdayContext::instance().events.Emit(ME::MatchdayEvent::MatchInputEvent(input, pauseID));
        return;
    }
    if (!m || !m->interactions) {
        Debug::LogError("SwipeKickActions.SendInputEvent(): no match to take the input; it is dropped");
        return;
    }
    // Set before AddInput, so the interactions receive an input that already names its pause.
    input->pauseID = pauseID;
    ME::InteractionPause* pause = m->interactions->GetPauseWithID(pauseID);
    // The team comes from the chain of the pause found by ID; if the pause is not found or has no
    // chain, the input goes in as UNDEFINED.
    m->interactions->AddInput(input.get(), pause && pause->chain ? pause->chain->team : ME::TeamID::UNDEFINED);
}

void SwipeKickActions::Install() {
    // The hook receives a pointer but PerformAction takes a reference, so a null pause is dropped
    // here.
    ME::InteractionOverlay::PerformAction = [](ME::InteractionPause* pause, eAction action, const Record& record) {
        if (pause) PerformAction(*pause, action, record);
    };
    ME::InteractionOverlay::IsShotAtGoal = [](ME::TeamID side, v3d* point) {
        // The floats are passed on as they are, without PitchOf's axis change; a null point counts
        // as no shot.
        return point && SwipeKickUtil::IsShotAtGoal(side, {point->vx, point->vy, point->vz});
    };
    ME::InteractionOverlay::IsShotAtGoalAndPlayerInBox = [](ME::InteractionPause* pause, v3d* start, v3d* end) {
        return pause && start && end &&
               SwipeKickUtil::IsShotAtGoalAndPlayerInBox(*pause, {start->vx, start->vy, start->vz},
                                                         {end->vx, end->vy, end->vz});
    };
}

void SwipeKickActions::Uninstall() {
    // With the hooks empty, the overlay no longer leads here until Install runs again.
    ME::InteractionOverlay::PerformAction = nullptr;
    ME::InteractionOverlay::IsShotAtGoal = nullptr;
    ME::InteractionOverlay::IsShotAtGoalAndPlayerInBox = nullptr;
}

}  // namespace GVX
