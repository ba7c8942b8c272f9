/*
 * Runs the match tutorial: it waits for a match, resets it, builds the list of steps and then
 * shows the step that applies in each frame. StartTutorialSetup starts the wait, and Update does
 * nothing until CheckToInit has set init. Every working frame first hides the finger, the zone
 * marker and the demonstration line, so a step has to ask for its guides again each time. The
 * engine's state number drives the rest: the reset transition, the sparks and the end screen.
 */
#include "match/tutorial/MatchTutorialController.h"

#include "app/core/Translation.h"
#include "match/camera/MatchCamera2.h"
#include "match/touch/FingerImpactUI.h"
#include "match/touch/SwipeKickInputController.h"
#include "match/tutorial/MatchPropSpawner.h"
#include "match/tutorial/MatchTutorialUI.h"
#include "match/tutorial/PropState.h"
#include "match/tutorial/SwipeToPassTutorialState.h"
#include "match/tutorial/TutorialStates.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/interaction/InteractionPause.h"
#include "me/team/cTeam.h"
#include "platform/Debug.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <cmath>

namespace {

thread_local Handle<MatchTutorialController> instance;

// A step's one-page message from its translation keys.
TutorialStateMessage message(const char* titleKey, const char* textKey) {
    return {Translation::GetText(titleKey), {Translation::GetText(textKey)}};
}

// A copy of the resource under the parent; none (logged) when it cannot be had.
GameObject* instantiateUnder(const char* resource, Transform* parent) {
    GameObject* original = Resources::Load(resource);
    if (!original) {
        Debug::LogError(std::string("MatchTutorialController: the resource \"") + resource + "\" could not be loaded");
        return nullptr;
    }
    GameObject* made = Object::Instantiate(original);
    if (made) made->transform()->SetParent(parent);
    return made;
}

}  // namespace

MatchTutorialController* MatchTutorialController::Instance() {
    // A controller already in the scene, even on an inactive object, is taken before a new one is
    // made, so there are not two.
    if (!instance) instance = Object::FindObjectOfType<MatchTutorialController>(true);
    if (!instance) instance = GameObject::Create()->AddComponent<MatchTutorialController>();
    return instance.get();
}

void MatchTutorialController::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void MatchTutorialController::StartTutorialSetup() { StartCoroutine(CheckToInit()); }

Routine MatchTutorialController::CheckToInit() {
    co_await WaitForSeconds{0.1f};
    ME::cSoccerEngine* engine = ME::cSoccerEngine::instance;
    ME::cMatch* match = engine ? engine->match.get() : nullptr;
    if (!match) {
        // With no match yet, a fresh run of this routine is started and this one ends. The wait at
        // the top then spaces the tries 0.1 seconds apart, without a limit on their number.
        StartCoroutine(CheckToInit());
        co_return;
    }
    match->TutResetSetup(match->teams.at(ME::TeamID::HOME).get());
    GenerateTutorialStates();
    // The guides are made only when absent, so a second setup reuses them while the steps and
    // props are built anew.
    if (!Finger) Finger = instantiateUnder(FINGER_RESOURCE, transform());
    if (!ZoneMarker) ZoneMarker = instantiateUnder(ZONE_MARKER_RESOURCE, transform());
    if (!FakeInputLineObject) {
        FakeInputLineObject = GameObject::Create("FakeInputLine", transform());
        if (GVX::SwipeKickInputController* input = GVX::SwipeKickInputController::Instance())
        {
            // The demonstration line copies the look of the swipe input's own line once, when it
            // is made; later changes to that line do not carry over. Without an input controller
            // it keeps its defaults.
            const render::LineRenderer& widget = *input->GetWidget();
            FakeInputLine.useWorldSpace = widget.useWorldSpace;
            FakeInputLine.startWidth = widget.startWidth;
            FakeInputLine.endWidth = widget.endWidth;
            FakeInputLine.startColor = widget.startColor;
            FakeInputLine.endColor = widget.endColor;
            FakeInputLine.SetSharedMaterial(widget.sharedMaterial());
        }
        FakeInputLinePositions = {Vector3{52.0f, 0.1f, 0.0f}, Vector3{-52.0f, 0.1f, 0.0f}};
        FakeInputLine.positions = FakeInputLinePositions;
        FakeInputLine.loop = true;
        FakeInputLineObject->SetActive(false);
    }
    // Set last, so Update cannot run with the steps or guides half made.
    init = true;
}

void MatchTutorialController::GenerateTutorialStates() {
    using ME::TeamID;
    statesForTutorial.clear();
    // The set shown so far goes with its objects; the new one shows with the next message.
    if (props) {
        MatchPropSpawner* spawner = MatchPropSpawner::Instance();
        // The spawner holds a raw pointer to the set, so it has to let go before the assignment
        // below can free it.
        if (spawner->currentlyRendered == props.get()) spawner->RenderPropState(nullptr);
        if (props->parent) Object::Destroy(props->parent.get());
    }
    props = std::make_shared<PropState>(PropState::TutorialProps());
    // The order of this list is a ranking: Update searches from the back, so a later entry wins
    // over an earlier one. The intro and a tap-to-pass step share TUTORIAL_PASSSHOOT_PREPARE, and
    // the intro, added last, is asked first.
    statesForTutorial.push_back(std::make_shared<ShootTutorialState>(
        Vector3{-52.0f, 2.5f, -3.0f}, TUTORIAL_SHOOT, message("gvx-tutmatch-shoot-title", "gvx-tutmatch-shoot"), 2));
    statesForTutorial.push_back(std::make_shared<DribbleTutorialState>(
        Vector3{-20.0f, 0.0f, -19.0f}, TUTORIAL_FIRST_PASS,
        message("gvx-tutmatch-dribble-title", "gvx-tutmatch-dribble")));
    for (int state : {TUTORIAL_FIRST_PASS, TUTORIAL_PASSSHOOT_PREPARE})
        statesForTutorial.push_back(std::make_shared<TapToPassTutorialState>(
            1, TeamID::HOME, state, message("gvx-tutmatch-tappass-title", "gvx-tutmatch-tappass"), 0));
    statesForTutorial.push_back(std::make_shared<SwipeToPassTutorialState>(
        2, TeamID::HOME, TUTORIAL_SECOND_PASS, message("gvx-tutmatch-swipepass-title", "gvx-tutmatch-swipepass"), 1,
        Vector3{-35.0f, 0.0f, 3.0f}));
    statesForTutorial.push_back(std::make_shared<IntroTutorialState>(
        TUTORIAL_PASSSHOOT_PREPARE, message("gvx-tutmatch-welcome-title", "gvx-tutmatch-welcome")));
    for (const std::shared_ptr<TutorialState>& step : statesForTutorial) step->myProps = props;
}

void MatchTutorialController::Update() {
    if (statesForTutorial.empty() || !init) return;
    // Runs before the test of reachedEndState below, so the steps stop in the very frame the end
    // state appears.
    EndTutorialCheck();
    ResetCheck();
    if (FakeInputLineObject) FakeInputLineObject->SetActive(false);
    if (Finger) Finger->SetActive(false);
    if (ZoneMarker) ZoneMarker->SetActive(false);
    // Only an effect that exists needs hiding (none is made to be hidden).
    if (FingerImpactUI* impact = Object::FindObjectOfType<FingerImpactUI>(true)) impact->Hide();
    const int state = TutorialState::EngineState();
    // Relies on the numeric order of the states: any number above TUTORIAL_PAUSE counts as scored.
    // The flag lets the sparks start once and not in every later frame.
    if (!scored && state > TUTORIAL_PAUSE) {
        MatchPropSpawner::Instance()->TriggerParticleEffects();
        scored = true;
    }
    MatchTutorialUI* ui = MatchTutorialUI::Instance();
    if (reachedEndState) {
        if (ui) {
            ui->HideDisplay();
            ui->ClearLastDisplayedState();
        }
        // The guides were hidden above and no step runs after this, so none stays on screen at the
        // end.
        return;
    }
    for (int i = static_cast<int>(statesForTutorial.size()) - 1; i >= 0; --i) {
        TutorialState& step = *statesForTutorial[static_cast<std::size_t>(i)];
        if (!step.ShouldDisplayState()) continue;
        chosenIndex_ = i;
        // The block is renewed only when a step is shown. In a frame where no step applies, the
        // input keeps its last setting.
        if (GVX::SwipeKickInputController* input = GVX::SwipeKickInputController::Instance())
            input->SetInputBlocked(!CanInteract(i));
        step.DisplayMessage();
        step.DrawWorldUI();
        return;
    }
}

void MatchTutorialController::EndTutorialCheck() {
    if (TutorialState::EngineState() != TUTORIAL_END) return;
    // The end state lasts for many frames, but the end screen is requested only in the first.
    if (!CalledLeaveTutorial) {
        CalledLeaveTutorial = true;
        if (MatchTutorialUI* ui = MatchTutorialUI::Instance()) ui->ShowEndScreen();
    }
    reachedEndState = true;
}

void MatchTutorialController::ResetCheck() {
    // Acts on the change of state, not on the state: over the frames pause, pause, other it plays
    // the transition, does nothing, then snaps the camera. resetCalled carries that memory between
    // frames.
    if (TutorialState::EngineState() == TUTORIAL_PAUSE) {
        if (!resetCalled) {
            if (MatchTutorialUI* ui = MatchTutorialUI::Instance()) ui->PlayResetTransition();
            resetCalled = true;
        }
    } else if (resetCalled) {
        if (MatchCamera2* camera = MatchCamera2::Instance()) camera->SnapCameraToLookTarget();
        resetCalled = false;
    }
}

// ---- guides ----

void MatchTutorialController::SetZoneMarker(const Vector3& position, const Vector3& scale) {
    if (!ZoneMarker) return;
    if (!ZoneMarker->activeInHierarchy()) ZoneMarker->SetActive(true);
    ZoneMarker->transform()->SetPosition(position);
    ZoneMarker->transform()->SetLocalScale(scale);
}

void MatchTutorialController::showFingerPose(int finger) {
    if (!Finger) return;
    Finger->SetActive(true);
    Transform* t = Finger->transform();
    // The children are alternative poses and finger is the index of the one shown; an index
    // outside the range hides them all.
    for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject()->SetActive(i == finger);
}

void MatchTutorialController::UpdateFingerBounceLerp(const Vector3& position, float minY, float maxY, int finger) {
    showFingerPose(finger);
    bounceLerpVal += Time::deltaTime() * bounceSpeed * bounceMod;
    // The value runs from 0 to 1 and back. A step from 0.98 to 1.03 is cut to 1 and the sign of
    // bounceMod flips, so the next call moves down.
    if (bounceMod > 0.0f && bounceLerpVal > 1.0f) {
        bounceLerpVal = 1.0f;
        bounceMod = -bounceMod;
    } else if (bounceMod < 0.0f && bounceLerpVal < 0.0f) {
        // The lower turning point is the tap, so the impact effect appears here, once per bounce.
        bounceLerpVal = 0.0f;
        bounceMod = -bounceMod;
        if (FingerImpactUI* impact = FingerImpactUI::Instance())
            impact->ShowImpactEffect(position + Vector3{0.0f, 0.1f, 0.0f});
    }
    // Blends the height alone: from 1 to 3 with a value of 0.5 the finger is at 2.
    if (Finger)
        Finger->transform()->SetPosition(Vector3{position.x, minY + (maxY - minY) * bounceLerpVal, position.z});
}

void MatchTutorialController::RenderCurveTest(const Vector3& start, const Vector3& end) {
    // The curve and its two end objects are made once; later calls only move them.
    if (!curve) {
        curve.emplace();
        curveStart = GameObject::Create("CurveStart");
        curveEnd = GameObject::Create("CurveEnd");
    }
    curveStart->transform()->SetPosition(start);
    curveEnd->transform()->SetPosition(end);
    curve->startTransform.position = start;
    curve->endTransform.position = end;
    const Vector3 along = end - start;
    // A level unit vector at right angles to the path. From the origin to (10, 0, 0) it is (0, 0,
    // 1), so the inner control points are (2, 0, 7) and (8, 0, 7) and the curve bows to one side.
    const Vector3 side = Vector3::Cross(along, Vector3{0.0f, 1.0f, 0.0f}).normalized();
    curve->points = {start, start + side * 7.0f + along * 0.2f, start + side * 7.0f + along * 0.8f, end};
}

Vector3 MatchTutorialController::SampleCurve(float t) const {
    if (!curve) return Vector3{0.0f, 0.0f, 0.0f};
    // The small lift keeps the drawn line off the pitch surface.
    return curve->GetPoint(t, false) + Vector3{0.0f, 0.1f, 0.0f};
}

void MatchTutorialController::UpdateFakeInputLerp(int finger) {
    // Adds a slot for this call's point, which the end of the method overwrites. The line
    // therefore grows by one point per call, behind the finger.
    FakeInputLine.positions.push_back(FakeInputLine.positions.empty() ? Vector3{} : FakeInputLine.positions.back());
    if (FakeInputLineObject) FakeInputLineObject->SetActive(true);
    showFingerPose(finger);
    // A fixed step per call, not per second: a full run takes about 60 calls whatever the frame
    // rate.
    fakeInputLerp += 1.0f / 60.0f;
    if (fakeInputLerp > 1.0f) {
        fakeInputLerp = 0.0f;
        // A new run starts by cutting the trail to two points. The first is set to the curve's
        // start here and the second below, from the lerp value just put back to 0.
        FakeInputLine.positions.resize(2);
        FakeInputLine.positions[0] = SampleCurve(0.0f);
    }
    const Vector3 p = SampleCurve(fakeInputLerp);
    if (Finger) Finger->transform()->SetPosition(p + Vector3{0.0f, 0.2f, 0.0f});
    FakeInputLine.positions.back() = p;
    // The line was created as a loop; left so, its newest point would be joined back to the start.
    FakeInputLine.loop = false;
}
