#pragma once
// The event system: turns raw mouse and touch input into pointer events on
// the UI. Each frame, for each pointer, it finds what lies under it (the hit
// test goes through the canvases from the top, through each canvas's graphics
// from the front, and takes the first raycast target whose rectangle, masks
// and canvas groups let it), and then sends enter and exit as the pointer
// moves over objects, down and up, a click when it is released over what it
// pressed and did not drag, begin drag, drag and end drag once it has moved
// beyond the drag threshold, drop on what lies under the end of a drag, and
// the mouse wheel as scroll. Touches each have their own pointer; with
// multi-touch off only the first touch that went down is followed. The
// current event system is the last one enabled.
#include <functional>
#include <map>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UiInput.h"

namespace ui {

class Graphic;

struct RaycastHit {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
};

class EventSystem : public Component {
public:
    static EventSystem* current();

    // Screen pixels a pointer must move from its press before it drags.
    float pixelDragThreshold = 10.0f;
    bool multiTouchEnabled = true;
    // Where Update takes the frame's input from; without one, Update does
    // nothing and the owner calls Process.
    std::function<UiInputFrame()> inputSource;

    // Processes one frame of input.
    void Process(const UiInputFrame& frame);

    // Everything under a screen point that takes hits, topmost first (the
    // canvases are laid out first).
    static std::vector<RaycastHit> RaycastAll(Vec2 screenPoint);
    // Whether any UI object takes the pointer there (the app skips its own
    // taps on the 3D scene then).
    static bool IsPointerOverUI(Vec2 screenPoint) { return !RaycastAll(screenPoint).empty(); }

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* go);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Pointer {
        PointerEventData data;
        bool down = false;
        std::vector<Handle<GameObject>> hovered;  // objects entered, the hit and its parents
    };

    void ProcessPointer(Pointer& p, const PointerSample& s, const UiInputFrame& frame);
    void UpdateHover(Pointer& p, GameObject* hit);
    void Press(Pointer& p, GameObject* hit);
    void Release(Pointer& p, GameObject* hit);
    void Drag(Pointer& p);

    std::map<int, Pointer> pointers_;
    int primaryTouch_ = -2;  // followed touch when multi-touch is off
    Handle<GameObject> selected_;
};

}  // namespace ui
