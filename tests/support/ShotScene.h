#pragma once
// A staged pitch for shots and saves: HOME attacks the goal at +52 and has
// the ball; the shooter is HOME's number 9 position, AWAY's keeper guards
// the goal. Everybody else is parked far away. Helpers put the ball and the
// players where a test wants them, strike a shot, and answer the state's
// pause with a user's shot.
#include "support/PitchScene.h"

#include "me/flow/engineStates.h"
#include "me/interaction/InteractionPause.h"
#include "me/interaction/MatchInputShoot.h"
#include "me/interaction/MatchInteractions.h"
#include "me/player/cActions.h"
#include "me/player/cPlayResult.h"

namespace scene {

struct ShotScene {
    explicit ShotScene(int seed = 11) : s(seed) {
        s.m->engineState = engineStates::PLAYER_IN_CONTROL;
        s.m->engineStateInfo = nullptr;
        shooter = s.player(TeamID::HOME, 9);
        keeper = s.player(TeamID::AWAY, 1);
        // Their lines, as a formation would make them.
        shooter->type = formPlayerTypes::forward;
        keeper->type = formPlayerTypes::keeper;
        s.m->teamInPlay = TeamID::HOME;
        s.m->playerOnBall = shooter->playerNum;
        s.m->prevTeamInPlay = TeamID::HOME;
        s.m->prevPlayerOnBall = s.player(TeamID::HOME, 6)->playerNum;
        // Plenty of time on the ball: no haste in the aim.
        s.m->prevStateTime = s.m->time - 3.0f;
        s.m->prevAction = actions::PASS;
    }

    // The ball at (x, y, z) now, at rest on the ground or dropping from
    // that height, and the shooter just behind it, facing the goal.
    void ballAt(float x, float y, float z = 0.0f) {
        if (z > 0.0f) hover(x, y, z);
        else s.stageBall(makeRef<v3d>(x, y, 0.0f));
        s.place(shooter, x - 0.5f, y);
    }
    // The ball held still in the air at (x, y, z) since before the state: a
    // piece with no gravity, so that its height is the same at every time.
    void hover(float x, float y, float z) {
        cMatch::simTime = kStateTime - kLead;
        Ref<p3d> still = makeRef<p3d>(makeRef<v3d>(x, y, z), makeRef<v3d>(), makeRef<v3d>());
        s.m->ball->kick(still, false, false);
        cMatch::simTime = kStateTime;
    }
    // A loose flight through (x, y, z) with velocity (vx, vy, vz), begun a
    // moment before the state's time.
    void passing(float x, float y, float z, float vx, float vy, float vz) {
        cMatch::simTime = kStateTime - kNow;
        s.m->ball->kick(PitchScene::flight(x, y, z, vx, vy, vz), false, false);
        cMatch::simTime = kStateTime;
    }
    static constexpr float kNow = 0.001f;
    void keeperAt(float x, float y) { s.place(keeper, x, y); }

    Ref<cActionShoot> action() const {
        Ref<cActionShoot> a = makeRef<cActionShoot>(nullptr);
        a->foot = cPlayer::Foot::RIGHT;
        return a;
    }
    Ref<cPlayResult> shoot() { return shooter->shoot(action()); }

    // The state's pause answered with a user's shot at target.
    void userShot(float x, float y, float z, float power, float curlX = 0.0f) {
        Ref<InteractionPause> pause = makeRef<InteractionPause>();
        pause->stateTime = s.m->time;
        pause->interacted = true;
        pause->input = makeRef<MatchInputShoot>(s.m->time, makeRef<v3d>(x, y, z), makeRef<v3d>(curlX, 0.0f, 0.0f),
                                                power);
        s.m->interactions->AddPause(pause);
    }

    PitchScene s;
    cPlayer* shooter = nullptr;
    cPlayer* keeper = nullptr;
};

}  // namespace scene
