#pragma once
// The guided tutorial match's controller, a scene singleton. Once the
// engine's match exists it builds the tutorial's steps; then every frame it
// picks the step to show (the last one in the list whose test holds),
// blocks touch input while the welcome is shown, draws the guides the step
// asks for (a bouncing finger, a zone marker, an animated swipe line along
// a curve), plays the reset transition when the engine restarts the drill
// and shows the end screen when the drill is over. The engine itself plays
// the drill; this only reads it.
#include "app/util/BezierCurve.h"
#include "match/tutorial/TutorialState.h"
#include "platform/Routine.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <memory>
#include <optional>
#include <vector>

class GameObject;

class MatchTutorialController : public Component {
public:
    // The drill's engine states.
    static constexpr int TUTORIAL_PASSSHOOT_PREPARE = 700;
    static constexpr int TUTORIAL_FIRST_PASS = 701;
    static constexpr int TUTORIAL_SECOND_PASS = 702;
    static constexpr int TUTORIAL_SHOOT = 703;
    static constexpr int TUTORIAL_PAUSE = 704;
    static constexpr int TUTORIAL_END = 799;
    static constexpr const char* FINGER_RESOURCE = "FingerTutorialUI";
    static constexpr const char* ZONE_MARKER_RESOURCE = "ZoneMarkerUI";

    std::vector<std::shared_ptr<TutorialState>> statesForTutorial;
    // The prop set every step shows.
    std::shared_ptr<PropState> props;
    bool init = false;
    Handle<GameObject> Finger;
    Handle<GameObject> ZoneMarker;
    // The animated swipe line, a copy of the swipe input's line, on an object of its own.
    render::LineRenderer FakeInputLine;
    Handle<GameObject> FakeInputLineObject;
    std::vector<Vector3> FakeInputLinePositions;
    float fakeInputLerp = 0.0f;
    std::optional<BezierCurve> curve;
    Handle<GameObject> curveStart, curveEnd;
    float bounceLerpVal = 0.0f;
    float bounceMod = 1.0f;
    float bounceSpeed = 2.0f;
    bool shownIntro = false;
    bool HasClosedGoalState = false;
    bool CanCheckForEnd = false;
    bool CalledLeaveTutorial = false;
    bool reachedEndState = false;
    bool resetCalled = false;
    bool scored = false;

    // The scene's controller; a new unnamed object with one when there is none.
    static MatchTutorialController* Instance();

    void StartTutorialSetup();
    // Waits 0.1 s; with the match there, builds the steps and the guides,
    // otherwise tries again.
    Routine CheckToInit();
    void GenerateTutorialStates();
    // Input may be used unless the step is the list's last one (the welcome).
    bool CanInteract(int index) const { return index + 1 != static_cast<int>(statesForTutorial.size()); }

    // ---- guides ----
    void SetZoneMarker(const Vector3& position, const Vector3& scale);
    void UpdateFingerBounceLerp(const Vector3& position, float minY, float maxY, int finger);
    void RenderCurveTest(const Vector3& start, const Vector3& end);
    Vector3 SampleCurve(float t) const;
    void UpdateFakeInputLerp(int finger);
    void ClearFakeInputLerpValues() { FakeInputLine.positions.clear(); }

    // ---- per-frame checks ----
    void EndTutorialCheck();
    void ResetCheck();

    // The step chosen in the last frame that chose one; -1 before.
    int chosenIndex() const { return chosenIndex_; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void showFingerPose(int finger);
    int chosenIndex_ = -1;
};
