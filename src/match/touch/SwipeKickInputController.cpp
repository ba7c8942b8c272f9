/*
 * Turns touch and mouse input during an interaction pause into one gesture record and hands it to
 * a callback. Show(true) stores the pause and runs Setup, which fixes the spot, direction and
 * camera path that the later hit tests and orbiting rely on. Unless input is blocked, Update then
 * drives StartShot, WidgetMove and EndShot in that order; they share the line points, the state of
 * the first touch and the cameraDrag flag. EndShot decides what the release meant. Show(false)
 * drops the pause, empties the line and starts a countdown after which Update lets the camera move
 * again.
 */
#include "match/touch/SwipeKickInputController.h"

#include "match/touch/InteractionCameraSeam.h"
#include "match/touch/KickTutorialGate.h"
#include "match/touch/MeshFilter.h"
#include "match/touch/SwipeKickActions.h"
#include "match/touch/SwipeKickAreaController.h"
#include "match/touch/SwipeKickAreaMesh.h"
#include "match/touch/SwipeKickConstants.h"
#include "match/touch/SwipeKickUtil.h"
#include "match/touch/SwipeTappedController.h"
#include "me/flow/cMatch.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cGameutil.h"
#include "me/interaction/InteractionChain.h"
#include "me/interaction/InteractionPause.h"
#include "me/interaction/MatchInput.h"
#include "me/interaction/PauseOverlay.h"
#include "me/pitch/cBall.h"
#include "me/player/cPlayer.h"
#include "me/team/cTeam.h"
#include "platform/Input.h"
#include "platform/Quaternion.h"
#include "platform/Time.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace GVX {

using ME::InteractionPause;
using Stage = KickTutorialGate::eStage;

// Caches filled by Instance(), one set per thread. A handle that tests empty is looked up again by
// object name on the next call.
thread_local Handle<Transform> SwipeKickInputController::_Parent;
thread_local Handle<SwipeKickInputController> SwipeKickInputController::_Instance;
thread_local Handle<Transform> SwipeKickInputController::_PositionHelper;

namespace {

constexpr float kDegToRad = 0.017453292f;
// A release this soon after the touch, this near (metres on the pitch) to
// where the line began, is a tap too.
constexpr float kQuickTapSeconds = 0.5f;
constexpr float kQuickTapDistance = 3.0f;

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// The scene direction of a yaw.
Vector3 yawDirection(float degrees) {
    // Yaw 0 points along +z and yaw 90 along +x, so yawDirection(90) is about {1, 0, 0}.
    // GenerateDribbleArea uses the same convention.
    return {std::sin(degrees * kDegToRad), 0.0f, std::cos(degrees * kDegToRad)};
}

// An object of the loaded scenes by name, inactive ones included.
GameObject* findAny(std::string_view name) {
    // Scans the transforms linearly and takes the first match that is not a template. While the
    // root is absent, each Instance() call repeats this scan.
    for (Transform* t : Object::FindObjectsOfType<Transform>(true))
        if (t->gameObject() && t->gameObject()->name == name && !t->gameObject()->isTemplate()) return t->gameObject();
    return nullptr;
}

// Copies the components as they are. It does not convert scene to pitch coordinates, which is the
// work of SwipeKickUtil::SceneToPitch.
ME::Ref<ME::v3d> asV3d(const Vector3& v) { return ME::makeRef<ME::v3d>(v.x, v.y, v.z); }

}  // namespace

// A null curl is replaced by a fresh vector, so Curl can be dereferenced after construction.
// Dribble is not a parameter: it stays false unless the caller sets it, as EndShot does for a tap
// on the pitch.
SwipeKickInputController::InputCallbackData::InputCallbackData(const Vector3& start, const Vector3& end,
                                                               const Vector3& startHit, const Vector3& hit,
                                                               ME::Ref<ME::v3d> curl, int playerNum, float speed)
    : SwipeStartPos(start),
      SwipeEndPos(end),
      StartHitPoint(startHit),
      HitPoint(hit),
      Curl(curl ? std::move(curl) : ME::makeRef<ME::v3d>()),
      PlayerNum(playerNum),
      Speed(speed) {}

ME::InteractionOverlay::SwipeData SwipeKickInputController::InputCallbackData::ToSwipeData() const {
    ME::InteractionOverlay::SwipeData out;
    out.SwipeStartPos = asV3d(SwipeStartPos);
    out.SwipeEndPos = asV3d(SwipeEndPos);
    out.StartHitPoint = asV3d(StartHitPoint);
    out.HitPoint = asV3d(HitPoint);
    out.Curl = Curl;  // the same vector: the kick scales it in place
    out.PlayerNum = PlayerNum;
    out.Speed = Speed;
    out.Dribble = Dribble;
    return out;
}

// The root must be resolved first, because the widget and the position helper are searched among
// its children. Callers also use this for its side effect of filling _Parent and _PositionHelper.
SwipeKickInputController* SwipeKickInputController::Instance() {
    if (!_Parent)
        if (GameObject* root = findAny("SwipeKick")) _Parent = root->transform();
    if (_Parent && !_Instance)
        if (Transform* widget = _Parent->Find("SwipeKickWidget"))
            _Instance = widget->gameObject()->GetComponent<SwipeKickInputController>();
    if (_Parent && !_PositionHelper) _PositionHelper = _Parent->Find("SwipePosition");
    return _Instance.get();
}

render::Camera* SwipeKickInputController::Camera() const { return &InteractionCameraSeam::Current().camera(); }

// The hooks installed here are global and several capture this, so whatever is added must also be
// cleared in OnDestroy, or it would be called on a dead object.
void SwipeKickInputController::Awake() {
    widget_.SetSharedMaterial(std::make_shared<render::Material>("Unlit"));
    ListenTo(ME::PauseOverlay::current());
    // Gives no position until Setup or a hiding Show has set target_. After that it follows the
    // swipe spot during the pause and the ball sprite once the input hides.
    SwipeKickUtil::SwipeTarget = [this]() -> std::optional<Vector3> {
        if (!target_) return std::nullopt;
        return target_->position();
    };
    ME::MatchInput::KickTutorialStages = [] { return KickTutorialGate::Current().StagesComplete(); };
    SwipeKickActions::Install();
}

void SwipeKickInputController::OnDestroy() {
    // listened_ is a raw pointer, so it is followed only when it equals the current overlay. Any
    // other value is dropped without being touched.
    if (listened_ == &ME::PauseOverlay::current()) {
        listened_->onSetupCamera = nullptr;
        listened_->onShowSwipe = nullptr;
    }
    listened_ = nullptr;
    SwipeKickUtil::SwipeTarget = nullptr;
    ME::MatchInput::KickTutorialStages = nullptr;
    SwipeKickActions::Uninstall();
    // Cleared only when the cache points at this object, so destroying an old controller does not
    // forget a newer one.
    if (_Instance.get() == this) _Instance = nullptr;
}

void SwipeKickInputController::ListenTo(ME::PauseOverlay& overlay) {
    listened_ = &overlay;
    // Makes the pause current ahead of Show but leaves _Running alone, so this alone does not let
    // StartShot accept a touch.
    overlay.onSetupCamera = [this](InteractionPause* pause) {
        if (!pause) return;
        currentInteraction = pause;
        SetupCamera(*pause);
    };
    overlay.onShowSwipe = [this, &overlay](bool show, InteractionPause* pause) {
        // The pause's own end callback, as it stands when a gesture ends.
        if (show)
            _SwipeKickEndCallback = [&overlay](const InputCallbackData& data) {
                if (overlay.swipeEndCallback) overlay.swipeEndCallback(data.ToSwipeData());
            };
        Show(show, pause);
    };
}

// ---- pause set-up ----

void SwipeKickInputController::SetupCamera(const InteractionPause& pause) {
    // The half cone of 72.5 degrees matches the 145 degree span Setup gives the camera path. An
    // angle of 30 yields orbit limits of -42.5 and 102.5.
    SetOrbitAngle(GetAngleToPoint(pause), 72.5f);
}

void SwipeKickInputController::SetOrbitAngle(float angle, float coneAngle) {
    _OrbitAngle = angle;
    lowerOrbitLimit = angle - coneAngle;
    upperOrbitLimit = angle + coneAngle;
}

float SwipeKickInputController::GetOrbitProgress() const {
    // Avoids dividing zero by zero when the cone has no width. With a real cone the progress is
    // 0.5 right after SetOrbitAngle and reaches 0 or 1 at the limits.
    if (upperOrbitLimit == lowerOrbitLimit) return 0.0f;
    return clamp01((_OrbitAngle - lowerOrbitLimit) / (upperOrbitLimit - lowerOrbitLimit));
}

// Only the pause changes. IsInputWithinZone keeps aiming along zoneDestination, which Setup took
// earlier, until the next Setup.
void SwipeKickInputController::ChangeInteractionEndPosition(const Vector3& scenePos) {
    if (currentInteraction) currentInteraction->endPosition = SwipeKickUtil::SceneToPitch(scenePos);
}

bool SwipeKickInputController::IsSwipePassAllowed() const {
    const ME::cMatch* m = SwipeKickUtil::Match();
    // With no match the state is 0, which counts as allowed.
    const int state = m ? m->engineState : 0;
    return state != ME::engineStates::TUTORIAL_PASSSHOOT_PREPARE && state != ME::engineStates::TUTORIAL_FIRST_PASS;
}

// A null pause is ignored for showing and hiding alike, so a hide must also pass its pause to take
// effect.
void SwipeKickInputController::Show(bool show, InteractionPause* pause) {
    if (!pause) return;
    if (show) {
        currentInteraction = pause;
        // The goal mouth the side attacks is open to touches, the other closed.
        ME::cMatch* m = SwipeKickUtil::Match();
        const ME::cTeam* team = m && pause->chain ? m->team(pause->chain->team) : nullptr;
        if (team && team->otherTeam) {
            // The index must be 0 or 1: it addresses a two-entry array and 1 - i selects the other
            // goal. Without a chain or an opposing team both colliders keep their present state.
            const auto i = static_cast<std::size_t>(ME::cGameutil::convertGoalDir(team->otherTeam->goalDirection, 0, 1));
            if (GoalColliders[i]) GoalColliders[i]->SetActive(false);
            if (GoalColliders[1 - i]) GoalColliders[1 - i]->SetActive(true);
        }
        if (Instance(); _Parent) _Parent->gameObject()->SetActive(true);
        _Running = true;
        Setup(*pause);
        return;
    }
    // Moves the target from the fixed swipe spot to the ball, so SwipeTarget follows the ball
    // after the gesture.
    if (GameObject* ball = GameObject::Find("BallSprite")) target_ = ball->transform();
    if (SwipeKickAreaController) SwipeKickAreaController->Reset();
    if (DribbleArea) DribbleArea->SetActive(false);
    InteractionCameraSeam::Current().SetAllowMovement(false);
    // Must be false here, or Update would allow camera movement again on its next run instead of
    // waiting for actionEndTimer: 2 seconds after a shot, 1.5 after anything else.
    actionEnded = false;
    actionEndTimer = pause->afterPauseInteractionType == ME::eInteractionType::Shot ? 2.0f : 1.5f;
    HideTimer = 3.0f;
    previousInteraction = currentInteraction;
    currentInteraction = nullptr;
    KickTutorialGate::Current().Hide();
    _Running = false;
    ResetWidgetFade();
}

// Order matters: the target is placed first, because the outline, the camera path and the start
// circle are all built around it. currentInteraction must already be set, as Show does, for the
// later zone tests to use this pause's range.
void SwipeKickInputController::Setup(InteractionPause& pause) {
    HideTimer = 0.0f;
    Instance();
    if (_PositionHelper && pause.position) {
        _PositionHelper->SetPosition(SwipeKickUtil::PitchToScene(*pause.position));
        target_ = _PositionHelper.get();
    }
    const float angle = GetAngleToPoint(pause);
    // Both vectors are set even when the pause lacks a position, so the fallback below can
    // dereference zonePosition.
    zonePosition = pause.position ? ME::v3d::clone(pause.position.get()) : ME::makeRef<ME::v3d>();
    zoneDestination = pause.endPosition ? ME::v3d::clone(pause.endPosition.get()) : ME::makeRef<ME::v3d>();
    // Centres the orbit again, discarding any angle left by an earlier drag.
    SetupCamera(pause);
    if (SwipeKickAreaController) {
        SwipeKickAreaController->inputHasPause = [this] { return currentInteraction.get() != nullptr; };
        SwipeKickAreaController->Reset();
    }
    using ME::engineStates;
    const float r = 2.5f;
    // Outer radius of the outline: 50 by default, 25 at a kick-off, 15 at a throw-in.
    // IsInputWithinZone does not read it; that test has an angle and a near limit but no far one.
    float R = 50.0f;
    if (pause.engineState == engineStates::KICK_OFF || pause.engineState == engineStates::KICK_OFF_PREPARE) R = 25.0f;
    if (pause.engineState == engineStates::THROW_IN || pause.engineState == engineStates::THROW_IN_PREPARE) R = 15.0f;
    const float h = GetSwipeAngleRange(&pause) / 2.0f;
    // The origin sits 0.01 above the target. The last camera argument is the way back down, {0,
    // -0.01, 0}, or zero when there is no target.
    const Vector3 O = (target_ ? target_->position() : SwipeKickUtil::PitchToScene(*zonePosition)) + Vector3{0, 0.01f, 0};
    InteractionCameraSeam::Current().SetUpPassCameraPath(pause, {0.0f, angle, 0.0f}, 145.0f, O,
                                                         (target_ ? target_->position() : O) - O);
    zonePoints_.clear();
    auto add = [&](float a, float d) {
        const Vector3 p = O + yawDirection(angle + a) * d;
        zonePoints_.push_back(p);
        if (SwipeKickAreaController) SwipeKickAreaController->AddShapePoint(p);
    };
    // Traces a closed outline of 32 points, where k is also the index in zonePoints_. It runs
    // along the outer arc from the centre to +h, jumps to the inner arc and follows it from +h
    // through 0 to -h, then returns along the outer arc from -h. With h = 30 the outer points lie
    // 3 degrees apart and the inner ones 6. Reordering these loops would make the outline cross
    // itself.
    add(0.0f, R);
    for (int k = 1; k <= 10; ++k) add(h * static_cast<float>(k) * 0.1f, R);
    for (int k = 11; k <= 15; ++k) add(h * static_cast<float>(16 - k) * 0.2f, r);
    add(0.0f, r);
    for (int k = 17; k <= 21; ++k) add(-h * static_cast<float>(k - 16) * 0.2f, r);
    for (int k = 22; k <= 31; ++k) add(-h * static_cast<float>(32 - k) * 0.1f, R);
    GenerateDribbleArea(pause);
    if (SwipeKickAreaController) {
        Transform* areaTransform = SwipeKickAreaController->transform();
        if (areaTransform->childCount() > 1) {
            GameObject* meshObject = areaTransform->GetChild(1)->gameObject();
            meshObject->SetActive(true);
            if (auto* zone = meshObject->GetComponent<SwipeKickAreaMesh>()) zone->GenerateMesh(zonePoints_);
        }
        // The radius of 3 equals the near limit in IsInputWithinZone, so the zone starts where the
        // start circle ends.
        SwipeKickAreaController->SetStartPoint(O, 3.0f);
    }
    if (DribbleArea) {
        // The dribble mesh is built around yaw 0 at its own origin, so the object's position and
        // rotation are what aim it at this pause.
        DribbleArea->transform()->SetPosition({O.x, 0.01f, O.z});
        DribbleArea->transform()->SetRotation(Quaternion::Euler(0.0f, angle, 0.0f));
    }
    SwipeKickUtil::AddPlayerColliders();
    const ME::Ref<ME::v3d> ball = SwipeKickUtil::BallSpotOf(&pause);
    KickTutorialGate::Current().Show(pause, ball ? SwipeKickUtil::PitchToScene(*ball) : O);
    // Comes after the tutorial's Show, so the area ends the set-up hidden.
    if (DribbleArea) DribbleArea->SetActive(false);
}

// Builds a flat sector from two rings of N vertices, the inner ring at 0 to N - 1 and the outer at
// N to 2N - 1. A range of 60 gives N = 30, with yaws rising from -30 in steps of 2 degrees.
void SwipeKickInputController::GenerateDribbleArea(const InteractionPause& pause) {
    const float range = GetSwipeAngleRange(&pause);
    const int N = static_cast<int>(range / 2.0f);
    std::vector<Vector3> verts;
    for (float radius : {2.55f, 50.0f})
        for (int k = 0; k < N; ++k) {
            const float yaw = -range / 2.0f + static_cast<float>(k) * range / static_cast<float>(N);
            verts.push_back(Vector3{std::sin(yaw * kDegToRad), 0.0f, std::cos(yaw * kDegToRad)} * radius +
                            Vector3{0.0f, 0.005f, 0.0f});
        }
    // The N - 1 quads fill six indices each, so the second half of the array stays 0 and forms
    // triangles without area. The max keeps the size from going negative when N is 0.
    std::vector<std::uint32_t> indices(static_cast<std::size_t>(std::max(0, 12 * N - 12)), 0u);
    for (int j = 0; j + 1 < N; ++j) {
        const auto u = [](int v) { return static_cast<std::uint32_t>(v); };
        const std::size_t at = static_cast<std::size_t>(6 * j);
        // Two triangles per quad. With N = 30 and j = 0 they are 30, 1, 0 and 31, 1, 30.
        indices[at] = u(N + j), indices[at + 1] = u(j + 1), indices[at + 2] = u(j);
        indices[at + 3] = u(N + j + 1), indices[at + 4] = u(j + 1), indices[at + 5] = u(N + j);
    }
    auto mesh = std::make_shared<render::Mesh>();
    mesh->name = "DribbleArea";
    mesh->SetVertices(std::move(verts));
    mesh->SetTriangles(std::move(indices));
    mesh->RecalculateNormals();
    if (DribbleArea && DribbleArea->transform()->childCount() > 1)
        if (auto* filter = DribbleArea->transform()->GetChild(1)->gameObject()->GetComponent<MeshFilter>())
            filter->mesh = mesh;
}

// ---- the zone and the line ----

bool SwipeKickInputController::IsInputWithinZone(const Vector3& D) const {
    if (!zonePosition || !zoneDestination) return false;
    const Vector3 zp = SwipeKickUtil::PitchToScene(*zonePosition);
    const Vector3 zd = SwipeKickUtil::PitchToScene(*zoneDestination);
    const Vector3 from = target_ ? target_->position() : zp;
    return std::fabs(SwipeKickUtil::Angle(zd - zp, D - zp)) < GetSwipeAngleRange(currentInteraction.get()) / 2.0f &&
           Vector3::Distance(D, from) > 3.0f;
}

// AddWidgetPoint grows both lists together, so they must also be emptied together to keep scene
// point i and screen point i paired.
void SwipeKickInputController::ClearLine() {
    widget_.positions.clear();
    swipeScreenPoints.clear();
}

void SwipeKickInputController::ResetWidgetFade() {
    ClearLine();
    fading = false;
    // A fade leaves the material partly transparent. Without this reset the next line would be
    // drawn faint.
    if (render::MaterialPtr material = widget_.sharedMaterial()) material->SetColor("_Color", Color{1, 1, 1, 1});
}

void SwipeKickInputController::BeginWidgetFade(float time) {
    fading = true;
    // Both start equal, so the alpha Update computes from their ratio begins near 1.
    lineFadeOutTime = lineFadeOutRemaining = time;
}

// A refused first point leaves the line empty, and EndShot then treats the release as a tap. Once
// one point is accepted, later ones are not checked against the circle.
void SwipeKickInputController::AddWidgetPoint(const Vector3& p, const Vector3& screenPoint) {
    std::vector<Vector3>& points = widget_.positions;
    if (points.empty()) {
        // A swipe begins on the start circle.
        if (!SwipeKickAreaController) return;
        if (Vector3::Distance(p, SwipeKickAreaController->StartPoint) > SwipeKickAreaController->StartPointRadius) return;
    }
    // The start of the line thins as the line grows, measured before the new point is added. Up to
    // 2.4 metres the factor is 0.8, at 6 it is 0.5, and from 12 it is 0. Before two points exist
    // it is 1.
    float w = 1.0f;
    if (points.size() >= 2) {
        float length = 0.0f;
        for (std::size_t i = 1; i < points.size(); ++i) length += Vector3::Distance(points[i - 1], points[i]);
        w = 1.0f - std::clamp(length / 12.0f, 0.2f, 1.0f);
    }
    points.push_back(p);
    swipeScreenPoints.push_back(screenPoint);
    widget_.startWidth = w * LineWidth;
    widget_.endWidth = LineWidth;
}

// Rejects a line that doubles back: a later segment, seen from above, that turns 170 degrees or
// more from the first one. Testing begins with the segment from p[2] to p[3], so shorter lines
// pass.
bool SwipeKickInputController::IsWidgetValid() const {
    const auto& p = widget_.positions;
    if (p.size() <= 2) return true;
    const Vector3 first = p[1] - p[0];
    for (std::size_t i = 2; i + 1 < p.size(); ++i) {
        const Vector3 seg = p[i + 1] - p[i];
        if (SwipeKickUtil::Angle({first.x, 0, first.z}, {seg.x, 0, seg.z}) >= 170.0f) return false;
    }
    return true;
}

// Measures how far z has fallen from its peak to the last point, as a share of 30 metres. A peak
// of 40 and an end at 25 give 0.5; a line ending at its peak gives 0.
float SwipeKickInputController::GetWidgetDip() const {
    const auto& p = widget_.positions;
    if (p.size() <= 2) return 0.0f;
    const float last = p.back().z;
    float largest = last;
    for (const Vector3& v : p) largest = std::max(largest, v.z);
    if (largest <= last) return 0.0f;
    return std::min((largest - last) / 30.0f, 1.0f);
}

ME::Ref<ME::v3d> SwipeKickInputController::CalcPolyLineCurvature(bool calcY) const {
    return CalcPolyLineCurvature(swipeScreenPoints, calcY);
}

// For each inner point, takes the signed angle between the chord from the first point and the
// latest step, then averages them. An average of 20 degrees already gives full curl. For (0,0),
// (0,10), (10,20), (20,20) the samples are 0 and about 18.4, the average 9.2, and the resulting x
// about -0.46. The last point takes no part in x.
ME::Ref<ME::v3d> SwipeKickInputController::CalcPolyLineCurvature(const std::vector<Vector3>& P, bool calcY) {
    const std::size_t n = P.size();
    float sum = 0.0f;
    int samples = 0;
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const Vector3 u = (P[i] - P[0]).normalized(), v = (P[i] - P[i - 1]).normalized();
        float sample = 0.0f;
        const float lengths = std::sqrt((u.x * u.x + u.y * u.y) * (v.x * v.x + v.y * v.y));
        // Repeated points give a direction without length. Their sample stays 0 but still counts,
        // which pulls the average down.
        if (lengths >= 1e-15f) {
            // Rounding can push the cosine just past 1, where acos would return NaN.
            const float c = std::clamp((u.x * v.x + u.y * v.y) / lengths, -1.0f, 1.0f);
            sample = std::acos(c) * 57.29578f;
        }
        // Together these two steps negate the angle when the cross product is positive: 30 becomes
        // 330, then -30.
        if (u.x * v.y - u.y * v.x > 0.0f) sample = 360.0f - sample;
        if (sample > 180.0f) sample -= 360.0f;
        sum += sample;
        ++samples;
    }
    const float c = samples > 0 ? std::clamp(sum / static_cast<float>(samples) * 0.05f, -1.0f, 1.0f) : 0.0f;
    float y = 0.0f;
    if (calcY && n >= 1) {
        float m = 0.0f;
        for (std::size_t i = 0; i + 1 < n; ++i) m = std::max(m, P[i].y);
        const float last = P[n - 1].y;
        // Applies when the line ends lower on the screen than its highest earlier point. A peak of
        // 400 and an end at 380 give about 0.19; an end at 200 would give 0.575 and is capped at
        // 0.4.
        if (last < m) y = std::min(1.0f - 0.85f * last / m, 0.4f);
    }
    return ME::makeRef<ME::v3d>(-c, y, 0.0f);
}

// ---- the gestures ----

std::optional<RaycastHit> SwipeKickInputController::CastPitch(const Vector3& screenPos) const {
    const render::Ray ray = Camera()->ScreenPointToRay({screenPos.x, screenPos.y, screenPos.z + 1.0f});
    return SwipeKickRaycast::Cast(ray, SwipeKickRaycast::PITCH_MARKINGS);
}

// Classifies where a touch began. It also stores FirstRayHit, which EndShot later reports as the
// start hit point, so a miss clears that too. The circle is tested before the zone.
SwipeKickInputController::eInputState SwipeKickInputController::GetCameraDrag(const Vector3& screenPos) {
    FirstRayHit = CastPitch(screenPos);
    if (!FirstRayHit) return eInputState::Outside;
    if (SwipeKickAreaController &&
        Vector3::Distance(FirstRayHit->point, SwipeKickAreaController->StartPoint) <= SwipeKickAreaController->StartPointRadius)
        return eInputState::InsideStartPoint;
    return IsInputWithinZone(FirstRayHit->point) ? eInputState::InsideArea : eInputState::Outside;
}

void SwipeKickInputController::StartShot(const Vector3& screenPos) {
    if (!_Running) return;
    StartTime = Time::time();
    Touching = true;
    cameraDrag = false;
    startTouchState = GetCameraDrag(screenPos);
    StartTouchPos = screenPos;
    // Cuts short a fade still running from the previous swipe, so the new line starts empty and
    // opaque.
    ResetWidgetFade();
}

void SwipeKickInputController::WidgetMove(const Vector3& screenPos) {
    if (!_Running) return;
    if (!cameraDrag) {
        // A touch that began on the start circle never becomes a drag. Any other one does once it
        // has moved far enough, and stays one until EndShot.
        if (startTouchState != eInputState::InsideStartPoint &&
            Vector3::Distance(screenPos, StartTouchPos) > SwipeKickConstants::SWIPE_AREA_MIN_CAMERA_DELTA) {
            cameraDrag = true;
        } else {
            // Limits points to one per 0.01 seconds. Where swipes are not allowed no point is
            // added, so the line stays empty and the release can only be a tap.
            if (Time::time() - LastPointAddTime < LineUpdateDelay || !IsSwipePassAllowed()) return;
            const std::optional<RaycastHit> hit = CastPitch(screenPos);
            if (hit) {
                LastRayHit = hit;
                AddWidgetPoint(hit->point + Vector3{0.0f, 0.5f, 0.0f}, {screenPos.x, screenPos.y, screenPos.z + 1.0f});
                LastPointAddTime = Time::time();
            }
            return;
        }
    }
    // Turns the orbit 0.2 degrees per pixel, against the finger: 50 pixels to the right lower the
    // angle by 10 degrees. PrevX must still hold the previous position, which is why ReadInput
    // updates it after this call.
    if (PrevX) _OrbitAngle = std::clamp(_OrbitAngle + (*PrevX - screenPos.x) * 0.2f, lowerOrbitLimit, upperOrbitLimit);
}

void SwipeKickInputController::Hand(const InputCallbackData& data) {
    if (_SwipeKickEndCallback) _SwipeKickEndCallback(data);
}

void SwipeKickInputController::ShowTappedIndicator(const Vector3& point) {
    if (!TappedIndicator) return;
    TappedIndicator->gameObject()->SetActive(true);
    TappedIndicator->transform()->SetPosition({point.x, 0.015f, point.z});
    TappedIndicator->Show();
}

void SwipeKickInputController::EndShot(const Vector3& screenPos) {
    if (!_Running) return;
    EndTime = Time::time();
    Touching = false;
    // Zero lets the next touch add its first point without waiting out the delay.
    LastPointAddTime = 0.0f;
    PrevX.reset();
    PrevY.reset();
    const float t = EndTime - StartTime;
    const std::vector<Vector3>& line = widget_.positions;
    // A copy, because line refers to the live points and ClearLine empties them.
    const Vector3 start = line.empty() ? Vector3{} : line.front();
    if (cameraDrag) {
        cameraDrag = false;
        return;
    }
    bool tap = line.empty();
    if (!tap && t < kQuickTapSeconds) {
        // A quick touch that hardly left where its line began.
        if (const std::optional<RaycastHit> release = CastPitch(screenPos))
            tap = Vector3::Distance({release->point.x, 0, release->point.z}, {start.x, 0, start.z}) < kQuickTapDistance;
    }
    KickTutorialGate& tutorial = KickTutorialGate::Current();
    if (tap && currentInteraction) {
        // The player colliders are on only for this pick and off again before either branch can
        // return.
        SwipeKickUtil::EnablePlayerColliders();
        const auto touched = SwipeKickUtil::GetPlayerTouched(*currentInteraction, screenPos, *Camera());
        SwipeKickUtil::DisablePlayerColliders();
        // A touched player rules out the dribble branch, even when the tutorial stage or the zone
        // then refuses the pass. Such a tap falls through to the swipe code below.
        if (touched) {
            const Stage stage = tutorial.CurrentStage();
            const bool passStage = stage == Stage::None || stage == Stage::PassTap || stage == Stage::PassDragOnto ||
                                   stage == Stage::PassDragNear || stage == Stage::AdjustCamera;
            if (IsInputWithinZone(touched->hit.point) && passStage && _SwipeKickEndCallback) {
                // A tapped pass has a fixed speed of 0.5, no curl, and the player's hit point as
                // both start and end.
                Hand(InputCallbackData(start, screenPos, touched->hit.point, touched->hit.point, ME::makeRef<ME::v3d>(),
                                       touched->player->playerNum, 0.5f));
                ClearLine();
                if (SelectPlayerCircle) SelectPlayerCircle(*touched->player);
                return;
            }
        } else if (tutorial.IsDribbleAllowed(*currentInteraction)) {
            const std::optional<RaycastHit> floor = SwipeKickUtil::GetFloorHit(screenPos, *Camera());
            const ME::Ref<ME::v3d> ball = SwipeKickUtil::BallSpotOf(currentInteraction.get());
            if (floor && ball && Vector3::Distance(floor->point, SwipeKickUtil::PitchToScene(*ball)) < 50.0f &&
                IsInputWithinZone(floor->point)) {
                // Player number -1 means no player was picked; the Dribble flag tells this record
                // apart from a swipe, which also carries -1.
                InputCallbackData data(start, screenPos, floor->point, floor->point, ME::makeRef<ME::v3d>(), -1, 1.0f);
                data.Dribble = true;
                Hand(data);
                ClearLine();
                ShowTappedIndicator(floor->point);
                return;
            }
        }
    }
    // A swipe.
    if (line.empty()) return;
    // Faster swipes are stronger: 0.25 seconds or less gives 1, 0.675 gives 0.5, and 1.1 or more
    // gives 0.
    const float power = clamp01((t - 1.1f) / -0.85f);
    if (LastRayHit && IsInputWithinZone(LastRayHit->point) && _SwipeKickEndCallback) {
        Hand(InputCallbackData(start, screenPos, FirstRayHit ? FirstRayHit->point : Vector3{}, LastRayHit->point,
                               CalcPolyLineCurvature(false), -1, power));
        BeginWidgetFade(LineFadeSeconds);
    }
    // StartShot cleared the flag, so it is set only if this swipe was handed over. A rejected line
    // vanishes at once instead of fading.
    if (!fading) ClearLine();
}

// ---- the frame ----

void SwipeKickInputController::ReadInput() {
    if (Input::touchCount() > 0) {
        const Touch touch = Input::GetTouch(0);
        // Filled before the handlers run, so a first movement has a difference of 0, and
        // overwritten only after them.
        if (!PrevX) PrevX = touch.position.x;
        if (!PrevY) PrevY = touch.position.y;
        const Vector3 at{touch.position.x, touch.position.y, 0.0f};
        switch (touch.phase) {
            case TouchPhase::Began: StartShot(at); break;
            case TouchPhase::Moved: WidgetMove(at); break;
            case TouchPhase::Ended:
                // Touching is set by StartShot only while running, so a release whose press was
                // ignored is dropped.
                if (Touching) EndShot(at);
                break;
            default: break;
        }
        PrevX = touch.position.x;
        PrevY = touch.position.y;
    } else if (Input::mousePresent()) {
        const Vector3 mouse = Input::mousePosition();
        const auto fillPrev = [&] {
            if (!PrevX) PrevX = mouse.x;
            if (!PrevY) PrevY = mouse.y;
        };
        const bool down = Input::GetMouseButtonDown(0), up = Input::GetMouseButtonUp(0);
        // A quick click can go down and up within one frame; both halves
        // count, in the order they came: with the button still held the
        // release came first (ending the press before it), else the press.
        if (down && up && Input::GetMouseButton(0)) {
            if (Touching) {
                fillPrev();
                EndShot(mouse);
            }
            fillPrev();
            StartShot(mouse);
        } else {
            if (down) {
                fillPrev();
                StartShot(mouse);
            }
            if (up && Touching) {
                fillPrev();
                EndShot(mouse);
            }
        }
    }
    // Runs after the press handling, so a button pressed this frame can already add its first line
    // point.
    if (Input::mousePresent() && Input::GetMouseButton(0)) {
        const Vector3 mouse = Input::mousePosition();
        if (!PrevX) PrevX = mouse.x;
        if (!PrevY) PrevY = mouse.y;
        // With whole-pixel positions this is false while the mouse rests, so WidgetMove is not
        // called then.
        if (*PrevX != std::trunc(mouse.x) || *PrevY != std::trunc(mouse.y)) {
            WidgetMove(mouse);
            PrevX = mouse.x;
            PrevY = mouse.y;
        }
    }
}

void SwipeKickInputController::Update() {
    // Blocking stops only the input; the fade and the camera countdown below carry on.
    if (!_InputBlocked) ReadInput();
    // The lower bound keeps both timers moving even when the frame reports no elapsed time.
    const float dt = std::max(Time::deltaTime(), 0.0001f);
    if (fading) {
        lineFadeOutRemaining -= dt;
        if (lineFadeOutRemaining < 0.0f) {
            ClearLine();
            fading = false;
        } else if (render::MaterialPtr material = widget_.sharedMaterial()) {
            // Alpha falls in a straight line: 1 second into a 2.5 second fade it is 0.6. A fade
            // time of zero gives 0 instead of a division by zero.
            material->SetColor("_Color", Color{1, 1, 1, lineFadeOutTime > 0.0f ? lineFadeOutRemaining / lineFadeOutTime : 0.0f});
        }
    }
    InteractionCameraSeam& camera = InteractionCameraSeam::Current();
    if (!camera.allowMovement()) {
        // Once the action has ended, movement switched off elsewhere is allowed again on the next
        // Update. Only a hiding Show starts a new wait.
        if (actionEnded) {
            camera.SetAllowMovement(true);
        } else if (actionEndTimer <= 0.0f) {
            actionEnded = true;
            camera.SetAllowMovement(true);
        } else {
            ME::cMatch* m = SwipeKickUtil::Match();
            // The countdown stands still while the match reports that a tutorial is launching, so
            // the camera stays held for that long.
            if (!(m && m->hooks().LaunchingTutorial())) actionEndTimer -= dt;
        }
    }
}

}  // namespace GVX
