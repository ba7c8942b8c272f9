#pragma once
// A match for the swipe-kick tests: a set-up engine match (the built-in
// fixture), the players' models as scene objects named as the match scene
// names them and standing where the engine has the players, a camera that
// looks down on the pitch, and pauses of either side made in the match's
// interaction registry. Frames run on the runtime's manual clock.
#include "match/touch/SwipeKickRaycast.h"
#include "match/touch/SwipeKickUtil.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/engineStates.h"
#include "me/interaction/InteractionChain.h"
#include "me/interaction/InteractionOverlay.h"
#include "me/interaction/MatchInteractions.h"
#include "me/pitch/cBall.h"
#include "me/player/cPlayer.h"
#include "me/team/cTeam.h"
#include "platform/Clock.h"
#include "platform/Debug.h"
#include "platform/FrameLoop.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "support/TestEngines.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace touchtest {

using namespace ME;

class SwipeKickScene : public ::testing::Test {
protected:
    std::shared_ptr<::ManualClock> clock = std::make_shared<::ManualClock>();
    std::unique_ptr<cSoccerEngine> engine;
    cMatch* m = nullptr;
    MatchInteractions* in = nullptr;
    render::Camera camera;
    float ballClock_ = 100.0f;

    void SetUp() override {
        Debug::SetSink([](Debug::Level, std::string_view) {});
        FrameLoop::Instance().Reset(clock);
        engine = enginetest::makeServer(7);
        m = engine->match.get();
        in = m->interactions.get();
        m->matchMode = cMatch::Mode::Standalone;
        InteractionOverlay::Clear();
        m->nextTeamInPlay = TeamID::HOME;
        m->teamInPlay = TeamID::HOME;
        for (TeamID side : {TeamID::HOME, TeamID::AWAY}) placeModels(side);
        lookDownAt({0.0f, 0.0f, 0.0f});
    }
    void TearDown() override {
        InteractionOverlay::Clear();
        GVX::SwipeKickUtil::SwipeTarget = nullptr;
        engine.reset();
        cMatch::simTime = 0.0f;
        FrameLoop::Instance().Reset();
        Debug::SetSink({});
    }

    cTeam* team(TeamID side) const { return m->team(side); }
    cPlayer* player(TeamID side, int num) const { return team(side)->playerCache.get(num); }
    // The on-pitch players of the side, in the side's order.
    std::vector<int> onPitch(TeamID side) const { return team(side)->getPlayersOnPitch(nullptr); }

    static std::string modelName(TeamID side, int num) {
        return (side == TeamID::AWAY ? "PlayerModelAway" : "PlayerModelHome") + std::to_string(num - 1);
    }
    GameObject* model(TeamID side, int num) const { return GameObject::Find(modelName(side, num)); }

    // Every player of the side gets a model on the players' layer, placed at
    // the engine's position for him (off the pitch for one not on it).
    void placeModels(TeamID side) {
        for (const auto& [num, p] : team(side)->playerCache) {
            GameObject* go = GameObject::Create(modelName(side, num));
            go->layer = GVX::SwipeKickRaycast::PITCH_PLAYERS_LAYER;
            const bool playing = team(side)->players.contains(num);
            go->transform()->SetPosition(playing ? GVX::SwipeKickUtil::PitchToScene(*p->getPosition(0.0f))
                                                 : Vector3{0.0f, 0.0f, 60.0f + num});
        }
    }
    // The ball lies at pitch (x, y) from now on (a new flight piece just
    // before the query time, which the simulation clock then stays at).
    void ballAt(float x, float y) {
        ballClock_ += 1.0f;
        cMatch::simTime = ballClock_ - 0.01f;
        m->ball->move(makeRef<v3d>(x, y, 0.0f));
        cMatch::simTime = ballClock_;
    }
    // Moves a player's model (and the engine's idea of him stays as it is).
    void putModel(TeamID side, int num, const Vector3& scene) { model(side, num)->transform()->SetPosition(scene); }

    // The camera 30 m above and 20 m behind (pitch -x of) the point, looking at it.
    void lookDownAt(const Vector3& scene) {
        camera.position = scene + Vector3{-20.0f, 30.0f, 0.0f};
        camera.LookAt(scene);
        camera.SetSurfaceSize(1280, 720);
    }
    // The screen point of a scene point, z 0 as a touch has it.
    Vector3 screenOf(const Vector3& scene) const {
        Vector3 s = camera.WorldToScreenPoint(scene);
        s.z = 0.0f;
        return s;
    }

    // A chain of the side that the registry knows.
    InteractionChain* chainOf(TeamID side) {
        auto chain = makeRef<InteractionChain>(in, false);
        chain->team = side;
        in->interactionChains.push_back(chain);
        return chain.get();
    }
    // A pause of the side at the state time, kicking from `from` toward `to` (pitch).
    Ref<InteractionPause> pauseOf(TeamID side, float stateTime, v3d from, v3d to,
                                  eInteractionType type = eInteractionType::Pass,
                                  std::int32_t engineState = engineStates::PLAYER_IN_CONTROL) {
        return in->AddPause(type, chainOf(side), engineState, m->newestTimelineID, stateTime - 0.35f, stateTime, 5.0f,
                            makeRef<v3d>(from.vx, from.vy, from.vz), makeRef<v3d>(to.vx, to.vy, to.vz), nullptr, 2.0f);
    }
};

}  // namespace touchtest
