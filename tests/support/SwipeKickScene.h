#pragma once
// A match for the swipe-kick tests: a set-up engine match (the built-in
// fixture), the players' models as scene objects named as the match scene
// names them and standing where the engine has the players, a camera that
// looks down on the pitch, and pauses of either side made in the match's
// interaction registry. Frames run on the runtime's manual clock.
#include "match/touch/CapsuleCollider.h"
#include "match/touch/InteractionCameraSeam.h"
#include "match/touch/KickTutorialGate.h"
#include "match/touch/MeshFilter.h"
#include "match/touch/SwipeKickAreaController.h"
#include "match/touch/SwipeKickAreaMesh.h"
#include "match/touch/SwipeKickInputController.h"
#include "match/touch/SwipeKickRaycast.h"
#include "match/touch/SwipeTappedController.h"
#include "match/touch/SwipeKickUtil.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/engineStates.h"
#include "me/interaction/InteractionChain.h"
#include "me/interaction/InteractionOverlay.h"
#include "me/interaction/MatchInteractions.h"
#include "me/interaction/PauseOverlay.h"
#include "me/pitch/cBall.h"
#include "me/player/cPlayer.h"
#include "me/team/cTeam.h"
#include "platform/Clock.h"
#include "platform/Debug.h"
#include "platform/FrameLoop.h"
#include "platform/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "support/TestEngines.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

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

// The same match with the swipe input's scene: the "SwipeKick" root with
// its "SwipeKickWidget" (the controller) and "SwipePosition", the zone's
// area controller with its start circle and mesh child, the dribble area,
// the tapped marker, the two goal colliders and "BallSprite"; the
// interaction camera looks down on the pitch. Gestures go through the
// runtime's touch input, one frame per step.
class SwipeInputScene : public SwipeKickScene {
protected:
    GVX::SwipeKickInputController* input = nullptr;
    GVX::SwipeKickAreaController* area = nullptr;
    SwipeTappedController* tapped = nullptr;
    GameObject* root = nullptr;
    GameObject* dribbleArea = nullptr;
    std::vector<GVX::SwipeKickInputController::InputCallbackData> records;
    float frameStep = 1.0f / 60.0f;

    void SetUp() override {
        SwipeKickScene::SetUp();
        GVX::InteractionCameraSeam::Install(std::make_shared<GVX::InteractionCameraSeam>());
        root = GameObject::Create("SwipeKick");
        GameObject* widget = GameObject::Create("SwipeKickWidget", root->transform());
        GameObject::Create("SwipePosition", root->transform());
        GameObject* areaObject = GameObject::Create("SwipeArea", root->transform());
        area = areaObject->AddComponent<GVX::SwipeKickAreaController>();
        GameObject::Create("Outline", areaObject->transform());
        GameObject* zone = GameObject::Create("ZoneMesh", areaObject->transform());
        zone->AddComponent<MeshFilter>();
        zone->AddComponent<SwipeKickAreaMesh>();
        area->swipeZone = GameObject::Create("StartCircle", root->transform());
        dribbleArea = GameObject::Create("DribbleArea", root->transform());
        GameObject::Create("Outline", dribbleArea->transform());
        GameObject::Create("Mesh", dribbleArea->transform())->AddComponent<MeshFilter>();
        tapped = GameObject::Create("Tapped")->AddComponent<SwipeTappedController>();
        tapped->gameObject()->SetActive(false);
        GameObject::Create("BallSprite");
        input = widget->AddComponent<GVX::SwipeKickInputController>();
        input->SwipeKickAreaController = area;
        input->TappedIndicator = tapped;
        input->DribbleArea = dribbleArea;
        input->GoalColliders = {GameObject::Create("GoalMouth0"), GameObject::Create("GoalMouth1")};
        ASSERT_EQ(GVX::SwipeKickInputController::Instance(), input);
        frame();
    }
    void TearDown() override {
        GVX::InteractionCameraSeam::Install(nullptr);
        GVX::KickTutorialGate::Install(nullptr);
        ME::PauseOverlay::current().Clear();
        SwipeKickScene::TearDown();
    }

    render::Camera& interactionCamera() { return GVX::InteractionCameraSeam::Current().camera(); }
    void frame(float dt = -1.0f) {
        clock->Advance(dt < 0.0f ? frameStep : dt);
        FrameLoop::Instance().RunFrame();
    }
    // The interaction camera over the point, as lookDownAt places the test camera.
    void aimCamera(const Vector3& scene) {
        lookDownAt(scene);
        interactionCamera() = camera;
    }
    // The side's kicker for the next kick, rated so.
    void nextKicker(TeamID side, int rating) {
        m->nextTeamInPlay = side;
        m->teamInPlay = side;
        m->nextPlayerOnBall = onPitch(side).front();
        m->playerOnBall = m->nextPlayerOnBall;
        player(side, m->nextPlayerOnBall)->attributes->rating = rating;
    }
    // Shows the input for the pause, with an end callback that keeps the records.
    void showFor(InteractionPause* pause) {
        input->Show(true, pause);
        input->SetSwipeKickEndCallback([this](const auto& data) { records.push_back(data); });
    }
    // A touch along the scene points: down at the first, one move per
    // further point, up at the last, `seconds` from the frame it began
    // to the frame it ended.
    void gesture(const std::vector<Vector3>& points, float seconds) {
        const auto screen = [&](const Vector3& p) {
            const Vector3 s = interactionCamera().WorldToScreenPoint(p);
            return Vector2{s.x, s.y};
        };
        Input::ReportTouchDown(0, screen(points.front()));
        frame();
        const int moves = static_cast<int>(points.size()) - 1;
        const float step = seconds / static_cast<float>(moves + 1);
        for (int i = 1; i <= moves; ++i) {
            Input::ReportTouchMove(0, screen(points[static_cast<std::size_t>(i)]));
            frame(step);
        }
        Input::ReportTouchUp(0, screen(points.back()));
        frame(step);
        frame();
    }
    void tap(const Vector3& point) { gesture({point}, 0.1f); }
};

}  // namespace touchtest
