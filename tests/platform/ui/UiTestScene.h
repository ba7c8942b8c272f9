#pragma once
// A small UI scene for the toolkit's tests: a fresh world with a screen of
// 800 x 600, an event system, helpers that make canvases and rectangles, and
// input frames for the mouse and touches.
#include <gtest/gtest.h>

#include <string>

#include "platform/FrameLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace ui::test {

class UiTestScene : public ::testing::Test {
protected:
    void SetUp() override {
        FrameLoop::Instance().Reset(std::make_shared<ManualClock>());
        Canvas::SetScreenSize({800, 600});
        Canvas::SetSortingLayers({"Default"});
        events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }
    void TearDown() override { FrameLoop::Instance().Reset(); }

    static Canvas* MakeCanvas(const std::string& name, int order = 0) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<RectTransform>();
        Canvas* c = go->AddComponent<Canvas>();
        c->sortingOrder = order;
        return c;
    }

    // A rectangle with point anchors at the parent's lower-left corner: the
    // given rect is its place in the parent's space.
    static RectTransform* MakeRect(Component* parent, const std::string& name, Rect r) {
        GameObject* go = GameObject::Create(name, parent->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition({r.x, r.y});
        rt->SetSizeDelta({r.width, r.height});
        return rt;
    }

    static Image* MakeImage(Component* parent, const std::string& name, Rect r) {
        return MakeRect(parent, name, r)->gameObject()->AddComponent<Image>();
    }

    // One frame of the mouse at a screen point.
    void Mouse(Vec2 at, bool down, Vec2 scroll = {}) {
        UiInputFrame f;
        f.pointers.push_back({PointerEventData::kMouseId, at, down});
        f.scrollDelta = scroll;
        events->Process(f);
    }
    void Click(Vec2 at) {
        Mouse(at, true);
        Mouse(at, false);
    }
    // A press at `from`, moves in `steps` frames to `to`, release there.
    void MouseDrag(Vec2 from, Vec2 to, int steps = 4) {
        Mouse(from, true);
        for (int i = 1; i <= steps; ++i) Mouse(from + (to - from) * (static_cast<float>(i) / steps), true);
        Mouse(to, false);
    }
    void Touches(std::initializer_list<PointerSample> touches) {
        UiInputFrame f;
        f.pointers.assign(touches.begin(), touches.end());
        events->Process(f);
    }
    void Type(const std::string& text, int backspaces = 0, bool submit = false) {
        UiInputFrame f;
        f.typedText = text;
        f.backspaces = backspaces;
        f.submit = submit;
        events->Process(f);
    }

    EventSystem* events = nullptr;
};

}  // namespace ui::test
