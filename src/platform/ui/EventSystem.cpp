/*
 * Turns each frame's pointer samples into calls on the handlers of the objects beneath them.
 * Process keeps one state per pointer id; ProcessPointer raycasts for the front object and picks
 * hover, press, drag or release by comparing the sample with the state left by the previous one.
 * Objects are remembered through handles, because a handler may destroy them between or during
 * frames. The selected object receives the frame's input last, after the pointers have had their
 * chance to change the selection.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/ui/CanvasGraphics.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace ui {
namespace {

std::vector<EventSystem*> g_systems;

float Distance(Vec2 a, Vec2 b) {
    Vec2 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

}  // namespace

// The system enabled last is the current one; when it is disabled, the one enabled before it takes
// over again.
EventSystem* EventSystem::current() { return g_systems.empty() ? nullptr : g_systems.back(); }

void EventSystem::OnEnable() { g_systems.push_back(this); }

void EventSystem::OnDisable() { std::erase(g_systems, this); }

void EventSystem::Update() {
    if (inputSource) Process(inputSource());
}

std::vector<RaycastHit> EventSystem::RaycastAll(Vec2 screenPoint) {
    std::vector<RaycastHit> hits;
    // Rectangles changed since the last pass (by code, a drag) count at once.
    Canvas::UpdateAllLayouts();
    auto canvases = Canvas::SortedCanvases();
    // Both loops run against the drawing order, so the first hit is the one drawn on top, which is
    // what ProcessPointer relies on.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* canvas = *it;
        // Hits on world-space canvases need the camera's ray; the pointer
        // events here serve screen canvases.
        if (canvas->rootCanvas()->renderMode == RenderMode::WorldSpace) continue;
        // Rectangles and clips are in canvas units, so the point is converted with each canvas's
        // own root scale.
        Vec2 p = canvas->ScreenToCanvas(screenPoint);
        auto graphics = CanvasGraphics(*canvas);
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
            Graphic* graphic = *g;
            RectTransform* rt = graphic->rectTransform();
            if (!graphic->raycastTarget || !rt || !rt->canvasRect().Contains(p)) continue;
            Rect clip;
            if (RectMask2D::ClipFor(graphic->gameObject(), clip) && !clip.Contains(p)) continue;
            if (!CanvasGroup::EffectiveBlocksRaycasts(graphic->gameObject())) continue;
            hits.push_back({graphic, canvas});
        }
    }
    return hits;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    if (selected_.get() == go) return;
    GameObject* old = selected_.get();
    // Stored before the hooks run, so a hook that selects the same object again returns at the
    // test above instead of recursing.
    selected_ = go;
    if (old) Execute<ISelectHandler>(old, [](ISelectHandler& h) { h.OnDeselect(); });
    if (go) Execute<ISelectHandler>(go, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Process(const UiInputFrame& frame) {
    std::set<int> seen;
    for (const PointerSample& s : frame.pointers) {
        bool touch = s.id != PointerEventData::kMouseId;
        if (touch && !multiTouchEnabled) {
            // With multi-touch off, one finger is followed at a time, and -2 means there is none.
            // If fingers 0 and 1 come down in that order, 0 is followed and 1 is skipped; once 0
            // lifts, 1 takes over in the next frame if it is still down.
            if (primaryTouch_ == -2 && s.down) primaryTouch_ = s.id;
            if (s.id != primaryTouch_) continue;
        }
        seen.insert(s.id);
        Pointer& p = pointers_[s.id];
        p.data.pointerId = s.id;
        ProcessPointer(p, s, frame);
    }
    // Touches that are gone lifted where they were last seen.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (seen.count(it->first)) { ++it; continue; }
        // A made-up sample with the button up sends the pointer through the normal release, so the
        // pressed object still gets its up and exit calls.
        PointerSample lifted{it->first, it->second.data.position, false};
        ProcessPointer(it->second, lifted, frame);
        if (it->first == primaryTouch_) primaryTouch_ = -2;
        // The mouse keeps its state while it has no sample and goes on hovering where it was; a
        // touch id that returns starts afresh.
        it = it->first == PointerEventData::kMouseId ? std::next(it) : pointers_.erase(it);
    }
    // Waits until after the loop, so that the primary finger's lifting sample still passes the
    // test there and is released.
    for (const PointerSample& s : frame.pointers)
        if (s.id == primaryTouch_ && !s.down) primaryTouch_ = -2;
    if (auto* sel = selected_.get())
        Execute<ITextInputReceiver>(sel, [&](ITextInputReceiver& r) { r.OnTextInput(frame); });
}

void EventSystem::ProcessPointer(Pointer& p, const PointerSample& s, const UiInputFrame& frame) {
    PointerEventData& e = p.data;
    // A pointer without history has no earlier position to measure from: one first seen at (300,
    // 200) gets a delta of zero, not (300, 200).
    bool first = !p.down && !e.pointerEnter && e.position == Vec2{};
    e.delta = first ? Vec2{} : s.position - e.position;
    e.position = s.position;
    auto hits = RaycastAll(s.position);
    GameObject* hit = hits.empty() ? nullptr : hits.front().graphic->gameObject();
    e.pointerCurrentRaycast = hit;
    e.currentCanvas = hits.empty() ? nullptr : hits.front().canvas;
    bool touch = s.id != PointerEventData::kMouseId;

    if (s.down && !p.down) {
        // Hover goes first, so an object is entered before it is pressed, as a touch has no hover
        // before it lands.
        UpdateHover(p, hit);
        Press(p, hit);
    } else if (s.down && p.down) {
        UpdateHover(p, hit);
        Drag(p);
    } else if (!s.down && p.down) {
        Release(p, hit);
        UpdateHover(p, touch ? nullptr : hit);  // a lifted finger leaves what it touched
    } else if (!touch) {
        UpdateHover(p, hit);
    }
    // Changed only after the branches above, which need the previous state to tell a press from a
    // drag.
    p.down = s.down;

    if (!touch && (frame.scrollDelta.x != 0 || frame.scrollDelta.y != 0)) {
        e.scrollDelta = frame.scrollDelta;
        ExecuteHierarchy<IScrollHandler>(hit, [&](IScrollHandler& h) { h.OnScroll(e); });
        // The event data lives on with the pointer, so the scroll amount is cleared to keep it out
        // of later events.
        e.scrollDelta = {};
    }
}

// Compares the chain from the hit object up to its root with the previous chain and calls only the
// objects that differ. Moving from button A to button B in the same panel gives A an exit and B an
// enter, while the panel hears nothing. Exits run from the innermost object outwards, enters from
// the outermost inwards.
void EventSystem::UpdateHover(Pointer& p, GameObject* hit) {
    PointerEventData& e = p.data;
    std::vector<Handle<GameObject>> now;
    for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent()) now.push_back(t->gameObject());
    auto contains = [](const std::vector<Handle<GameObject>>& v, GameObject* go) {
        return std::any_of(v.begin(), v.end(), [go](const Handle<GameObject>& h) { return h.get() == go; });
    };
    for (const auto& h : p.hovered)
        if (GameObject* go = h.get(); go && !contains(now, go))
            Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& x) { x.OnPointerExit(e); });
    for (auto it = now.rbegin(); it != now.rend(); ++it)
        if (GameObject* go = it->get(); go && !contains(p.hovered, go))
            Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler& x) { x.OnPointerEnter(e); });
    p.hovered = std::move(now);
    e.pointerEnter = hit;
}

void EventSystem::Press(Pointer& p, GameObject* hit) {
    PointerEventData& e = p.data;
    // The drag threshold is measured from this point until the release.
    e.pressPosition = e.position;
    e.eligibleForClick = true;
    e.dragging = false;
    e.used = false;
    GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    // Something that only takes clicks still owns the press.
    if (!pressed) pressed = EventHandlerObject<IPointerClickHandler>(hit);
    e.pointerPress = pressed;
    e.rawPointerPress = hit;
    // Chosen once at the press, so the drag stays with this object even when the pointer leaves
    // it.
    e.pointerDrag = EventHandlerObject<IDragHandler>(hit);
    GameObject* selectable = EventHandlerObject<ISelectHandler>(hit);
    // Also runs when nothing under the pointer can be selected, so pressing empty space drops the
    // selection.
    SetSelectedGameObject(selectable);
}

void EventSystem::Drag(Pointer& p) {
    PointerEventData& e = p.data;
    GameObject* dragTarget = e.pointerDrag.get();
    if (!dragTarget) return;
    // The distance is taken from the press, not from the last frame, so slow movement adds up.
    // With a threshold of 10, a press at (100, 100) becomes a drag at (106, 108).
    if (!e.dragging && Distance(e.position, e.pressPosition) >= pixelDragThreshold) {
        Execute<IBeginDragHandler>(dragTarget, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        e.dragging = true;
        // A drag taken by another object than the press (a list under a
        // button) ends the press: no click comes of it.
        if (GameObject* pressed = e.pointerPress.get(); pressed && pressed != dragTarget) {
            Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
            e.eligibleForClick = false;
            e.pointerPress = nullptr;
            e.rawPointerPress = nullptr;
        }
    }
    // Follows the begin call in the same frame, with that frame's delta; a pointer held still
    // sends nothing.
    if (e.dragging && (e.delta.x != 0 || e.delta.y != 0))
        Execute<IDragHandler>(dragTarget, [&](IDragHandler& h) { h.OnDrag(e); });
}

void EventSystem::Release(Pointer& p, GameObject* hit) {
    PointerEventData& e = p.data;
    GameObject* pressed = e.pointerPress.get();
    if (pressed) Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    GameObject* clickTarget = EventHandlerObject<IPointerClickHandler>(hit);
    // A click needs the press and the release to resolve to the same object, so sliding off a
    // button before letting go cancels it. Up comes before the click.
    if (pressed && e.eligibleForClick && clickTarget == pressed)
        Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    if (e.dragging) {
        // The drop target is told before the drag source, while pointerDrag still names what was
        // dragged.
        ExecuteHierarchy<IDropHandler>(hit, [&](IDropHandler& h) { h.OnDrop(e); });
        if (GameObject* d = e.pointerDrag.get()) Execute<IEndDragHandler>(d, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    }
    // Ends the gesture only after the handlers have run, since they read these fields through the
    // event.
    e.eligibleForClick = false;
    e.pointerPress = nullptr;
    e.rawPointerPress = nullptr;
    e.pointerDrag = nullptr;
    e.dragging = false;
}

}  // namespace ui
