#pragma once
// The match scene's touch input at an interaction pause. While a pause of
// the user's side is shown it builds the swipe zone (an annular sector in
// front of the ball spot, wider for a better kicker), reads the touches and
// the mouse every frame and makes each release one of: a tap on a
// team-mate (a pass to him), a tap on the pitch (a dribble there), a swipe
// from the ball spot (a kick along the line, its power from its speed and
// its curl from its bend), or a drag that orbits the interaction camera. A
// finished gesture is one InputCallbackData handed to the end callback,
// which the engine's pause logic sets so that the pause chooses the kick.
//
// The engine's pause logic drives it through its PauseOverlay seam, which
// the controller listens to while it exists: 0.5 s before a pause of the
// user's side the camera is set up, at the pause the input shows, and once
// the pause has its input it hides. Scene objects: "SwipeKick" (the root),
// its child "SwipeKickWidget" (this component; its line renderer is the
// swipe line), the root's child "SwipePosition" (the ball spot) and
// "BallSprite" (the ball). Main thread only.
#include "match/touch/SwipeKickAngles.h"
#include "match/touch/SwipeKickRaycast.h"
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"
#include "me/interaction/InteractionOverlay.h"
#include "platform/Vector3.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Transform.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

class SwipeKickUIController;
class SwipeTappedController;

namespace ME {
class cPlayer;
class InteractionPause;
class PauseOverlay;
}  // namespace ME

namespace render {
class Camera;
}

namespace GVX {

class InteractionCameraSeam;
class SwipeKickAreaController;

class SwipeKickInputController : public Component, public SwipeKickAngles {
public:
    enum class eInputState { Outside = 0, InsideArea = 1, InsideStartPoint = 2 };

    // One finished gesture. Positions are screen pixels (start, end) and
    // scene metres (the hit points).
    struct InputCallbackData {
        Vector3 SwipeStartPos;
        Vector3 SwipeEndPos;
        Vector3 StartHitPoint;
        Vector3 HitPoint;
        ME::Ref<ME::v3d> Curl;
        int PlayerNum = -1;
        float Speed = 0.0f;
        bool Dribble = false;

        InputCallbackData(const Vector3& start, const Vector3& end, const Vector3& startHit, const Vector3& hit,
                          ME::Ref<ME::v3d> curl, int playerNum, float speed);
        // The record as the engine's pause takes it (the same numbers).
        ME::InteractionOverlay::SwipeData ToSwipeData() const;
    };
    using EndCallback = std::function<void(const InputCallbackData& data)>;

    static constexpr float LineUpdateDelay = 0.01f;
    static constexpr float LineWidth = 0.25f;
    static constexpr float LineFadeSeconds = 2.5f;

    // ---- scene references ----
    Handle<GVX::SwipeKickAreaController> SwipeKickAreaController;
    Handle<SwipeKickUIController> swipeKickUIController;  // not called
    Handle<SwipeTappedController> TappedIndicator;
    Handle<GameObject> DribbleArea;
    std::array<Handle<GameObject>, 2> GoalColliders;
    // The pitch marker of a player picked by a tap plays its selection
    // (installed by the pitch markers; none: nothing plays).
    std::function<void(ME::cPlayer& player)> SelectPlayerCircle;

    // The scene's input, found (again, after a new scene) by its objects'
    // names; null when the scene has none.
    static SwipeKickInputController* Instance();
    static Transform* Parent() { return _Parent.get(); }
    static Transform* PositionHelper() { return _PositionHelper.get(); }

    // ---- what the pause logic and the cameras use ----
    ME::InteractionPause* CurrentInteraction() const { return currentInteraction.get(); }
    void SetCurrentInteraction(ME::InteractionPause* pause) { currentInteraction = pause; }
    void SetSwipeKickEndCallback(EndCallback callback) { _SwipeKickEndCallback = std::move(callback); }
    void SetInputBlocked(bool blocked) { _InputBlocked = blocked; }
    bool InputBlocked() const { return _InputBlocked; }
    bool Running() const { return _Running; }
    bool CameraDrag() const { return cameraDrag; }
    float OrbitAngle() const { return _OrbitAngle; }
    Vector3 OribitOffset() const { return _OribitOffset; }
    float LowerOrbitLimit() const { return lowerOrbitLimit; }
    float UpperOrbitLimit() const { return upperOrbitLimit; }

    void Show(bool show, ME::InteractionPause* pause);
    void SetupCamera(const ME::InteractionPause& pause);
    void SetOrbitAngle(float angle, float coneAngle);
    float GetOrbitProgress() const;
    // Moves the current pause's end position to the scene point (the kick tutorial).
    void ChangeInteractionEndPosition(const Vector3& scenePos);
    // False in the tutorial match's opening states (700, 701): taps only.
    bool IsSwipePassAllowed() const;
    bool IsInputWithinZone(const Vector3& scenePoint) const;
    void ResetWidgetFade();
    void BeginWidgetFade(float time);
    bool IsPassCross() const { return true; }
    bool IsWidgetValid() const;
    float GetWidgetDip() const;
    // The curl of the swipe line's screen points: (-c, y part, 0).
    ME::Ref<ME::v3d> CalcPolyLineCurvature(bool calcY) const;
    static ME::Ref<ME::v3d> CalcPolyLineCurvature(const std::vector<Vector3>& screenPoints, bool calcY);

    // ---- the gesture steps (the frame's input calls them) ----
    void StartShot(const Vector3& screenPos);
    void WidgetMove(const Vector3& screenPos);
    void EndShot(const Vector3& screenPos);

    // ---- state, for the cameras, the tutorials and the tests ----
    render::LineRenderer* GetWidget() { return &widget_; }
    const std::vector<Vector3>& SwipeScreenPoints() const { return swipeScreenPoints; }
    Transform* Target() const { return target_.get(); }
    eInputState StartTouchState() const { return startTouchState; }
    bool Fading() const { return fading; }
    float LineFadeOutRemaining() const { return lineFadeOutRemaining; }
    bool ActionEnded() const { return actionEnded; }
    // The zone's outline of the last set-up, and the dribble area's mesh.
    const std::vector<Vector3>& ZonePoints() const { return zonePoints_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Setup(ME::InteractionPause& pause);
    void GenerateDribbleArea(const ME::InteractionPause& pause);
    eInputState GetCameraDrag(const Vector3& screenPos);
    void AddWidgetPoint(const Vector3& p, const Vector3& screenPoint);
    void ShowTappedIndicator(const Vector3& point);
    void ClearLine();
    void Hand(const InputCallbackData& data);
    void ReadInput();
    std::optional<RaycastHit> CastPitch(const Vector3& screenPos) const;
    void ListenTo(ME::PauseOverlay& overlay);
    render::Camera* Camera() const;

    static thread_local Handle<Transform> _Parent;
    static thread_local Handle<SwipeKickInputController> _Instance;
    static thread_local Handle<Transform> _PositionHelper;

    Handle<Transform> target_;
    Vector3 _OribitOffset{0.0f, 6.16f, 11.24f};
    float lowerOrbitLimit = -72.5f, upperOrbitLimit = 72.5f;
    float _OrbitAngle = 0.0f;
    EndCallback _SwipeKickEndCallback;
    bool _InputBlocked = false;
    bool _Running = false;
    std::optional<RaycastHit> FirstRayHit;
    std::optional<RaycastHit> LastRayHit;
    float StartTime = 0.0f;
    float EndTime = 0.0f;
    float HideTimer = 0.0f;
    bool fading = false;
    bool actionEnded = true;
    float actionEndTimer = 0.0f;
    float lineFadeOutTime = 0.0f, lineFadeOutRemaining = 0.0f;
    eInputState startTouchState = eInputState::Outside;
    Vector3 StartTouchPos;
    bool Touching = false;
    bool cameraDrag = false;
    std::optional<float> PrevX, PrevY;
    render::LineRenderer widget_;
    float LastPointAddTime = 0.0f;
    std::vector<Vector3> swipeScreenPoints;
    ME::Ref<ME::v3d> zoneDestination, zonePosition;
    ME::Ref<ME::InteractionPause> currentInteraction;
    ME::Ref<ME::InteractionPause> previousInteraction;
    std::vector<Vector3> zonePoints_;
    ME::PauseOverlay* listened_ = nullptr;
};

}  // namespace GVX
