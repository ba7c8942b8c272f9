/*
 * Drives the match cameras one frame at a time against doubles set by hand. The fixture installs a
 * scene and a swipe input, gives the scene a ball and builds the rig; a test then edits the
 * doubles' fields and calls frame(). The frame loop and the installed doubles are reached through
 * static calls, so the destructor resets them.
 */
#pragma once
// The match cameras on the runtime's frame loop without a match scene: the
// built camera rig, a scene as the cameras read it whose frame, flags, ball
// and interaction side a test sets by hand, and a swipe input whose pause,
// drag and orbit it sets. Frames of the runtime's manual clock.
#include "match/camera/MatchCamera.h"
#include "match/camera/MatchCamera2.h"
#include "match/camera/MatchCameraController.h"
#include "match/camera/MatchCameraRigBuilder.h"
#include "match/camera/MatchCameraScene.h"
#include "match/camera/MatchCameraSettingTree.h"
#include "match/camera/SwipeCameraInput.h"
#include "platform/Clock.h"
#include "platform/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace testsupport {

struct HandCameraScene : MatchCameraScene {
    ME::PresentationFrame frame;
    bool tacticsOpen = false, started = true, outro = false, cutScene = false;
    int cutScenesStopped = 0;
    // The fixture points both ball pointers at one transform, so moving ballObject moves both; a
    // test that needs them apart sets one itself.
    Transform* ball = nullptr;
    Transform* ballVisual = nullptr;
    ME::TeamID user = ME::TeamID::HOME;
    std::optional<ME::TeamID> interactionSide;
    std::map<ME::TeamID, std::vector<PlayerOnDisplay>> players;
    Transform* ballAhead = nullptr;
    Transform* lookTarget = nullptr;
    bool priorityTarget = false;

    ME::PresentationFrame Frame() const override { return frame; }
    bool TacticsOpen() const override { return tacticsOpen; }
    bool Started() const override { return started; }
    bool MatchOutroStarted() const override { return outro; }
    Transform* Ball() const override { return ball; }
    Transform* BallVisual() const override { return ballVisual; }
    ME::TeamID UserTeam() const override { return user; }
    bool CutScenePlaying() const override { return cutScene; }
    void StopCutScene() override {
        // Counts each call, even with no cut scene playing: two calls in a row leave a count of 2
        // and the flag false.
        ++cutScenesStopped;
        cutScene = false;
    }
    std::optional<ME::TeamID> ActiveInteractionSide() const override { return interactionSide; }
    std::vector<PlayerOnDisplay> Players(ME::TeamID side) const override {
        // A side with no entry yields an empty list; operator[] would insert one and cannot be
        // used in a const method.
        auto it = players.find(side);
        return it == players.end() ? std::vector<PlayerOnDisplay>{} : it->second;
    }
    Transform* BallAhead() const override { return ballAhead; }
    Transform* LookTarget() const override { return lookTarget; }
    bool PriorityTarget() const override { return priorityTarget; }
};

struct HandSwipeInput : SwipeCameraInput {
    // Not owned: the pause must stay alive for as long as this points at it.
    const ME::InteractionPause* pause = nullptr;
    bool drag = false;
    float orbit = 0.0f, orbitProgress = 0.0f;
    const ME::InteractionPause* currentInteraction() const override { return pause; }
    bool cameraDrag() const override { return drag; }
    float OrbitAngle() const override { return orbit; }
    float GetOrbitProgress() const override { return orbitProgress; }
};

struct CameraRigScene : ::testing::Test {
    QuietLog quiet;
    std::shared_ptr<HandCameraScene> scene = std::make_shared<HandCameraScene>();
    std::shared_ptr<HandSwipeInput> swipe = std::make_shared<HandSwipeInput>();
    MatchCameraController* controller = nullptr;
    GameObject* ballObject = nullptr;

    CameraRigScene() {
        FrameLoop::Instance().Reset(std::make_shared<::ManualClock>());
        // Scene, input and ball are in place before Build, so the rig can already read them while
        // it is being built.
        MatchCameraScene::Install(scene);
        SwipeCameraInput::Install(swipe);
        ballObject = GameObject::Create("BallVisual");
        scene->ball = scene->ballVisual = ballObject->transform();
        controller = MatchCameraRigBuilder::Build();
    }
    ~CameraRigScene() override {
        // Members are destroyed after this body, so scene and swipe still exist while the loop is
        // reset.
        FrameLoop::Instance().Reset();
        MatchCameraScene::Install(nullptr);
        SwipeCameraInput::Install(nullptr);
    }
    MatchCamera* camera(CameraTypes t) const { return controller->GetCameraFromType(t); }
    // One frame of `seconds` on the runtime's manual clock.
    void frame(double seconds = 1.0 / 30.0) {
        // The clock moves first, so the frame runs at the new time; 30 calls with the default step
        // make about one second. This relies on the manual clock that the constructor gave the
        // loop.
        FrameLoop::Instance().manualClock()->Advance(seconds);
        FrameLoop::Instance().RunFrame();
    }
};

}  // namespace testsupport
