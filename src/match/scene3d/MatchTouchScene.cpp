/*
 * Builds the swipe input's object tree and the countdown's canvas, and turns a scripted target's
 * name into a window pixel. Create hands the parts to one another and keeps handles to those that
 * callers ask for, so the accessors can answer null once the objects are gone. ScriptPoint works
 * from the running input: it picks a point in the scene from the current pause and projects it
 * through the interaction camera. Destruction takes the swipe actions out first, then destroys the
 * two root objects and with them their children.
 */
#include "match/scene3d/MatchTouchScene.h"

#include "match/touch/InputTimerUI.h"
#include "me/flow/cMatch.h"
#include "me/interaction/InteractionChain.h"
#include "me/interaction/InteractionPause.h"
#include "me/setup/cMatchSetup.h"
#include "match/touch/MeshFilter.h"
#include "match/touch/SwipeKickActions.h"
#include "match/touch/SwipeKickAreaController.h"
#include "match/touch/SwipeKickAreaMesh.h"
#include "match/touch/SwipeKickInputController.h"
#include "match/touch/SwipeTappedController.h"
#include "match/touch/SwipeKickUtil.h"
#include "match/touch/InteractionCameraSeam.h"
#include "platform/render/Camera.h"

#include <algorithm>
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// The pivot is the middle, so `position` places the rectangle's centre relative to its anchors,
// and `size` is added to the span between them.
ui::RectTransform* rect(GameObject* o, ui::Vec2 anchorMin, ui::Vec2 anchorMax, ui::Vec2 position, ui::Vec2 size) {
    auto* rt = o->AddComponent<ui::RectTransform>();
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return rt;
}

// A bar that empties toward the middle of the screen from its outer end.
ui::Image* bar(GameObject* parent, const char* name, float x, bool left) {
    GameObject* back = GameObject::Create(std::string(name) + "Back", parent->transform());
    rect(back, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {300, 14});
    back->AddComponent<ui::Image>()->color = {0.05f, 0.07f, 0.12f, 0.7f};
    GameObject* fill = GameObject::Create(name, back->transform());
    // Anchored to all four edges of the back, the fill is 4 units smaller each way: 296 by 10
    // inside 300 by 14, which leaves a rim of 2 units.
    rect(fill, {0, 0}, {1, 1}, {0, 0}, {-4, -4});
    ui::Image* image = fill->AddComponent<ui::Image>();
    image->type = ui::Image::Type::Filled;
    image->fillMethod = ui::Image::FillMethod::Horizontal;
    // `left` names the end the fill is held at, not the side of the screen. The right-hand bar
    // passes true: its left end, next to the seconds, stays put while the outer end draws in.
    image->fillOrigin = left ? ui::Image::kOriginLeftOrBottom : ui::Image::kOriginRightOrTop;
    return image;
}

}  // namespace

std::unique_ptr<MatchTouchScene> MatchTouchScene::Create(float screenWidth, float screenHeight) {
    // The constructor is private, which rules out std::make_unique here.
    std::unique_ptr<MatchTouchScene> s(new MatchTouchScene());
    // The swipe input and its zone.
    GameObject* root = GameObject::Create("SwipeKick");
    s->root_ = root;
    GameObject* widget = GameObject::Create("SwipeKickWidget", root->transform());
    GameObject::Create("SwipePosition", root->transform());
    GameObject* areaObject = GameObject::Create("SwipeArea", root->transform());
    GVX::SwipeKickAreaController* area = areaObject->AddComponent<GVX::SwipeKickAreaController>();
    GameObject::Create("Outline", areaObject->transform());
    GameObject* zone = GameObject::Create("ZoneMesh", areaObject->transform());
    s->zone_ = zone->AddComponent<MeshFilter>();
    zone->AddComponent<SwipeKickAreaMesh>();
    area->swipeZone = GameObject::Create("StartCircle", root->transform());
    GameObject* dribbleArea = GameObject::Create("DribbleArea", root->transform());
    GameObject::Create("Outline", dribbleArea->transform());
    GameObject::Create("Mesh", dribbleArea->transform())->AddComponent<MeshFilter>();
    GameObject* tapped = GameObject::Create("Tapped", root->transform());
    SwipeTappedController* tappedMarker = tapped->AddComponent<SwipeTappedController>();
    tapped->SetActive(false);
    // A ball sprite already in the scene is used as it is; one made here hangs under the root and
    // goes away with it.
    if (!GameObject::Find("BallSprite")) GameObject::Create("BallSprite", root->transform());
    GVX::SwipeKickInputController* input = widget->AddComponent<GVX::SwipeKickInputController>();
    input->SwipeKickAreaController = area;
    input->TappedIndicator = tappedMarker;
    input->DribbleArea = dribbleArea;
    input->GoalColliders = {GameObject::Create("GoalMouth0", root->transform()),
                            GameObject::Create("GoalMouth1", root->transform())};
    s->input_ = input;
    s->area_ = area;

    // The countdown: a canvas of its own over the top of the screen.
    ui::Canvas::SetScreenSize(ui::Vec2{screenWidth, screenHeight});
    GameObject* timerRoot = GameObject::Create("InputTimerCanvas");
    s->timerRoot_ = timerRoot;
    timerRoot->AddComponent<ui::RectTransform>();
    timerRoot->AddComponent<ui::Canvas>()->sortingOrder = 20;
    GameObject* timer = GameObject::Create("InputTimer", timerRoot->transform());
    // Anchored to the middle of the top edge, with its centre 90 units below it; at 60 high the
    // timer covers 60 to 120 units down.
    rect(timer, {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -90}, {700, 60});
    timer->AddComponent<ui::CanvasGroup>();
    // Each bar is 300 wide and centred 190 from the middle, so it runs from 40 to 340 units out.
    // That clears the middle box, which reaches 32, by 8 units and stays within the timer's half
    // width of 350.
    ui::Image* leftBar = bar(timer, "TimerBarLeft", -190, false);
    ui::Image* rightBar = bar(timer, "TimerBarRight", 190, true);
    GameObject* circle = GameObject::Create("TimerBack", timer->transform());
    rect(circle, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {64, 56});
    circle->AddComponent<ui::Image>()->color = {0.05f, 0.07f, 0.12f, 0.85f};
    GameObject* text = GameObject::Create("TimerText", circle->transform());
    rect(text, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    ui::Text* seconds = text->AddComponent<ui::Text>();
    seconds->fontSize = 34;
    seconds->bold = true;
    seconds->alignment = ui::TextAnchor::MiddleCenter;
    seconds->color = {1, 1, 1, 1};
    ME::InputTimerUI* countdown = timer->AddComponent<ME::InputTimerUI>();
    countdown->timerBarLeft = leftBar;
    countdown->timerBarRight = rightBar;
    countdown->timerText = seconds;
    s->timer_ = countdown;

    // Installed last, when the objects and the references between them are complete.
    GVX::SwipeKickActions::Install();
    return s;
}

GVX::SwipeKickInputController* MatchTouchScene::input() const { return input_.get(); }
GVX::SwipeKickAreaController* MatchTouchScene::area() const { return area_.get(); }
ME::InputTimerUI* MatchTouchScene::countdown() const { return timer_.get(); }

std::shared_ptr<render::Mesh> MatchTouchScene::zoneMesh() const {
    const MeshFilter* zone = zone_.get();
    // A switched-off parent hides the zone as well, hence the check on the whole hierarchy and not
    // just on the zone's own flag.
    if (!zone || !zone->gameObject()->activeInHierarchy()) return nullptr;
    return zone->mesh;
}

MatchTouchScene::~MatchTouchScene() {
    GVX::SwipeKickActions::Uninstall();
    // The handles are empty if the objects have already been destroyed, so this object may outlive
    // them.
    if (GameObject* o = timerRoot_.get()) Object::Destroy(o);
    if (GameObject* o = root_.get()) Object::Destroy(o);
}

// `x` and `y` are written only on success; after false they hold whatever the caller had in them.
bool MatchTouchScene::ScriptPoint(const std::string& name, float height, float& x, float& y) const {
    GVX::SwipeKickInputController* in = input();
    GVX::SwipeKickAreaController* zone = area();
    if (!in || !zone || !in->Running()) return false;
    // "ball" uses this point unchanged; the other two names replace it below.
    Vector3 at = zone->StartPoint;
    if (name == "aim") {
        const ME::InteractionPause* pause = in->CurrentInteraction();
        if (!pause || !pause->endPosition) return false;
        const Vector3 end = GVX::SwipeKickUtil::PitchToScene(*pause->endPosition);
        // The height difference is left out, so the length and the direction are measured along
        // the ground.
        Vector3 toward{end.x - at.x, 0.0f, end.z - at.z};
        const float length = toward.magnitude();
        // Under a millimetre there is no usable direction, and the division by `length` below
        // would blow up.
        if (length < 0.001f) return false;
        // 12 m along the way (the end itself when nearer), or else the
        // nearest distance to 12 m on that line, past the end too, whose
        // point the input takes as inside its zone: the zone leaves out the
        // ground within 3 m of the ball, so the end of a pause that ends
        // closer than that is not.
        const auto along = [&](float reach) {
            return Vector3{at.x + toward.x / length * reach, at.y, at.z + toward.z / length * reach};
        };
        // A pause ending 30 m away is aimed at 12 m along the line, one ending 7 m away at its
        // end. If that 7 m point is outside the zone, the reaches are tried by their distance from
        // 12: 12 itself, then 10, 14, 8 and so on up to 25. When none of them is inside, the first
        // aim stands.
        Vector3 aim = along(std::min(12.0f, length));
        if (!in->IsInputWithinZone(aim))
            for (float reach : {12.0f, 10.0f, 14.0f, 8.0f, 16.0f, 6.0f, 20.0f, 4.0f, 25.0f})
                if (in->IsInputWithinZone(along(reach))) {
                    aim = along(reach);
                    break;
                }
        at = aim;
    } else if (name == "goal") {
        // Inside the far post: on the goal line half a metre in from the
        // post farther across from the ball, where a keeper standing
        // between the ball and the goal's middle leaves the most room.
        const ME::InteractionPause* pause = in->CurrentInteraction();
        const ME::v3d* goal = pause && pause->chain ? GVX::SwipeKickUtil::AttackedGoal(pause->chain->team) : nullptr;
        const ME::cMatch* m = GVX::SwipeKickUtil::Match();
        const ME::Ref<ME::v3d> ball = GVX::SwipeKickUtil::BallSpotOf(pause);
        if (!goal || !ball || !m || !m->matchSetup || !m->matchSetup->dimensions.goal) return false;
        // Half the goal's width less half a metre: a goal 7.32 m wide gives 3.16 m from its
        // middle.
        const float inside = m->matchSetup->dimensions.goal->vy / 2.0f - 0.5f;
        // The sign takes the post on the other side from the ball. With the goal's middle at vy 0
        // and the ball at vy 10, the point is at vy -3.16; a ball exactly level with the middle
        // takes the plus side.
        const ME::v3d post(goal->vx, goal->vy + (ball->vy > goal->vy ? -inside : inside), 0.0f);
        at = GVX::SwipeKickUtil::PitchToScene(post);
        at.y = 0.0f;
    } else if (name != "ball") {
        return false;
    }
    const render::Camera& camera = GVX::InteractionCameraSeam::Current().camera();
    const Vector3 screen = camera.WorldToScreenPoint(at);
    // `z` is the depth in front of the camera. A point behind it still projects to some x and y,
    // so the depth has to be tested before they are used.
    if (screen.z <= 0.0f) return false;
    // The goal is aimed at only where the screen shows it.
    if (name == "goal" && (screen.x < 0.0f || screen.y < 0.0f || screen.x >= static_cast<float>(camera.pixelWidth()) ||
                           screen.y >= static_cast<float>(camera.pixelHeight())))
        return false;
    x = screen.x;
    // Screen points count up from the bottom edge and window pixels down from the top: in a window
    // 720 high, a screen y of 200 becomes 520.
    y = height - screen.y;
    return true;
}
