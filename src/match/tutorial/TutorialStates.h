#pragma once
// The kinds of tutorial step: the welcome, tap to pass, dribble and shoot
// steps that the tutorial match shows, and the scored and end steps (built
// by nothing in the tutorial's own list, so never shown). Each kind has its
// own test of the drill's situation and its own guide on the pitch.
#include "match/tutorial/TutorialState.h"

// The welcome: shown until the controller's shownIntro, which it sets once
// it has been shown for 2 s or when it is closed.
class IntroTutorialState : public TutorialState {
public:
    using TutorialState::TutorialState;
    float timer = 0.0f;  // seconds shown

    bool ShouldDisplayState() override;
    void DisplayMessage() override;
    void OnClose() override;
};

// Tap a team-mate to pass to his feet: the finger bounces over the target.
class TapToPassTutorialState : public TutorialState {
public:
    TapToPassTutorialState(int playerToTarget, ME::TeamID teamOfPlayer, int engineState, TutorialStateMessage message,
                           int playerOnBall);
    int PlayerToTarget = 0;  // tutorial-player index of the pass target
    ME::TeamID TeamOfPlayer = ME::TeamID::HOME;

    bool ShouldDisplayState() override;
    std::vector<Vector3> GetPositionsForFakeInput() override;
    void DisplayMessage() override { TutorialState::DisplayMessage(); }
    void DrawWorldUI() override;
    std::vector<Vector3> GetPositionsOfKeyObjectsInWorld() override { return GetPositionsForFakeInput(); }
};

// Tap in the white zone to dribble: the zone marker and the finger at the target.
class DribbleTutorialState : public TutorialState {
public:
    DribbleTutorialState(Vector3 target, int engineState, TutorialStateMessage message);
    Vector3 DribbleTarget;

    bool ShouldDisplayState() override;
    std::vector<Vector3> GetPositionsForFakeInput() override { return {DribbleTarget}; }
    void DisplayMessage() override { TutorialState::DisplayMessage(); }
    void DrawWorldUI() override;
    std::vector<Vector3> GetPositionsOfKeyObjectsInWorld() override { return GetPositionsForFakeInput(); }
};

// Swipe into the goal: an animated swipe along a curve from the ball to the target.
class ShootTutorialState : public TutorialState {
public:
    ShootTutorialState(Vector3 target, int engineState, TutorialStateMessage message, int playerOnBall);
    Vector3 ShootTarget;

    // Holds in the second pass's state (702) once the forward is next on
    // the ball, so the guide is up as his pause begins.
    bool ShouldDisplayState() override;
    std::vector<Vector3> GetPositionsForFakeInput() override;
    void DisplayMessage() override { TutorialState::DisplayMessage(); }
    void DrawWorldUI() override;
    std::vector<Vector3> GetPositionsOfKeyObjectsInWorld() override { return GetPositionsForFakeInput(); }
};

// A goal was scored; closing it tells the controller.
class ScoredTutorialState : public TutorialState {
public:
    using TutorialState::TutorialState;
    void OnClose() override;
};

// The end, once a scored step has closed.
class EndTutorialState : public TutorialState {
public:
    using TutorialState::TutorialState;
    bool ShouldDisplayState() override;
};
