#include "platform/ui/EventSystem.h"

#include <string>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/UiTestScene.h"

using namespace ui;
using ui::test::UiTestScene;

namespace {

// Writes every pointer event it takes into a shared log as "name:event".
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler,
                 public IScrollHandler {
public:
    explicit Recorder(std::vector<std::string>* log) : log_(log) {}
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnBeginDrag(PointerEventData&) override { Add("begindrag"); }
    void OnDrag(PointerEventData&) override { Add("drag"); }
    void OnEndDrag(PointerEventData&) override { Add("enddrag"); }
    void OnDrop(PointerEventData&) override { Add("drop"); }
    void OnScroll(PointerEventData& e) override { Add("scroll" + std::to_string(static_cast<int>(e.scrollDelta.y))); }

private:
    void Add(const std::string& what) { log_->push_back(gameObject()->name + ":" + what); }
    std::vector<std::string>* log_;
};

// Takes clicks only.
class ClickOnly : public Component, public IPointerClickHandler {
public:
    explicit ClickOnly(int* clicks) : clicks_(clicks) {}
    void OnPointerClick(PointerEventData&) override { ++*clicks_; }

private:
    int* clicks_;
};

// Takes drags only, as a scrolling list does.
class DragLog : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    explicit DragLog(std::vector<std::string>* log) : log_(log) {}
    void OnBeginDrag(PointerEventData&) override { log_->push_back("begindrag"); }
    void OnDrag(PointerEventData&) override { log_->push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { log_->push_back("enddrag"); }

private:
    std::vector<std::string>* log_;
};

using Log = std::vector<std::string>;

}  // namespace

class PointerEvents : public UiTestScene {
protected:
    Image* Target(Component* parent, const std::string& name, Rect r) {
        Image* img = MakeImage(parent, name, r);
        img->gameObject()->AddComponent<Recorder>(&log);
        return img;
    }
    GameObject* TopHit(Vec2 p) {
        auto hits = EventSystem::RaycastAll(p);
        return hits.empty() ? nullptr : hits.front().graphic->gameObject();
    }
    Log log;
};

TEST_F(PointerEvents, HitsGoThroughCanvasesInSortingOrder) {
    Canvas* low = MakeCanvas("Low", 5);
    Canvas* high = MakeCanvas("High", 10);
    Image* under = MakeImage(low, "Under", {0, 0, 200, 200});
    Image* over = MakeImage(high, "Over", {100, 100, 200, 200});
    EXPECT_EQ(TopHit({150, 150}), over->gameObject());
    EXPECT_EQ(TopHit({50, 50}), under->gameObject());
    EXPECT_EQ(TopHit({500, 500}), nullptr);
    EXPECT_EQ(EventSystem::RaycastAll({150, 150}).size(), 2u);

    // Raising the lower canvas puts it on top; within a canvas later siblings are in front.
    low->sortingOrder = 20;
    EXPECT_EQ(TopHit({150, 150}), under->gameObject());
    Image* front = MakeImage(low, "Front", {120, 120, 10, 10});
    EXPECT_EQ(TopHit({125, 125}), front->gameObject());

    // A nested canvas that overrides its sorting takes its own place.
    GameObject* nested = GameObject::Create("Nested", high->transform());
    nested->AddComponent<RectTransform>()->Stretch();
    Canvas* nc = nested->AddComponent<Canvas>();
    nc->overrideSorting = true;
    nc->sortingOrder = 30;
    Image* popup = MakeImage(nc, "Popup", {140, 140, 20, 20});
    EXPECT_EQ(TopHit({145, 145}), popup->gameObject());
    nc->overrideSorting = false;  // now part of "High" (order 10), below "Low" (20)
    EXPECT_EQ(TopHit({145, 145}), under->gameObject());

    // Sorting layers outrank orders; overlays outrank camera canvases.
    Canvas::SetSortingLayers({"Default", "Modal"});
    high->sortingLayerName = "Modal";
    EXPECT_EQ(TopHit({180, 180}), over->gameObject());
    EXPECT_EQ(TopHit({145, 145}), popup->gameObject()) << "a nested canvas sorts with its parent";
    high->renderMode = RenderMode::ScreenSpaceCamera;
    EXPECT_EQ(TopHit({180, 180}), under->gameObject());
}

TEST_F(PointerEvents, NonTargetsGroupsAndMasksLetHitsThrough) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* back = MakeImage(canvas, "Back", {0, 0, 400, 400});
    Image* deco = MakeImage(canvas, "Deco", {0, 0, 100, 100});
    deco->raycastTarget = false;
    EXPECT_EQ(TopHit({50, 50}), back->gameObject());

    // A group that does not block raycasts lets everything below it through, nested too.
    RectTransform* panel = MakeRect(canvas, "Panel", {0, 0, 300, 300});
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    Image* button = MakeImage(panel, "Button", {10, 10, 50, 50});
    EXPECT_EQ(TopHit({20, 20}), button->gameObject());
    group->blocksRaycasts = false;
    EXPECT_EQ(TopHit({20, 20}), back->gameObject());
    // A group that ignores its parents decides for itself.
    auto* inner = button->gameObject()->AddComponent<CanvasGroup>();
    inner->ignoreParentGroups = true;
    EXPECT_EQ(TopHit({20, 20}), button->gameObject());
    inner->ignoreParentGroups = false;
    group->blocksRaycasts = true;
    // Faded out but still blocking: hits stop at it (as the overlay's groups rely on).
    group->alpha = 0;
    EXPECT_EQ(TopHit({20, 20}), button->gameObject());

    // Inactive and disabled graphics are not hit.
    button->SetEnabled(false);
    EXPECT_EQ(TopHit({20, 20}), back->gameObject());
    button->SetEnabled(true);
    panel->gameObject()->SetActive(false);
    EXPECT_EQ(TopHit({20, 20}), back->gameObject());
    panel->gameObject()->SetActive(true);

    // A mask clips its children's hits to its rectangle.
    RectTransform* viewport = MakeRect(canvas, "Viewport", {200, 200, 100, 100});
    viewport->gameObject()->AddComponent<RectMask2D>();
    Image* row = MakeImage(viewport, "Row", {0, -50, 100, 200});
    EXPECT_EQ(TopHit({250, 250}), row->gameObject());
    EXPECT_EQ(TopHit({250, 170}), back->gameObject()) << "outside the viewport";
}

TEST_F(PointerEvents, AClickIsAPressAndReleaseOverTheSameObject) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* a = Target(canvas, "A", {0, 0, 100, 100});
    Target(canvas, "B", {200, 0, 100, 100});
    Mouse({50, 50}, false);
    Click({50, 50});
    EXPECT_EQ(log, (Log{"A:enter", "A:down", "A:up", "A:click"}));

    // Pressed on A, released on B: A gets its up, nobody the click.
    log.clear();
    Mouse({50, 50}, true);
    Mouse({250, 50}, true);
    Mouse({250, 50}, false);
    EXPECT_EQ(log, (Log{"A:down", "A:exit", "B:enter", "A:begindrag", "A:drag", "A:up", "B:drop", "A:enddrag"}));

    // A small wobble under the drag threshold is still a click, with no drag.
    log.clear();
    Mouse({50, 50}, false);
    Mouse({50, 50}, true);
    Mouse({55, 53}, true);
    Mouse({55, 53}, false);
    EXPECT_EQ(log, (Log{"B:exit", "A:enter", "A:down", "A:up", "A:click"}));

    // A press that lands on a child goes to the first parent that takes it.
    log.clear();
    Image* child = MakeImage(a, "Child", {10, 10, 10, 10});
    Click({15, 15});
    EXPECT_EQ(log, (Log{"A:down", "A:up", "A:click"}));
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    (void)child;

    // The wheel scrolls what is under the mouse.
    log.clear();
    Mouse({15, 15}, false, {0, 3});
    EXPECT_EQ(log, (Log{"A:scroll3"}));
}

TEST_F(PointerEvents, DragsGoToTheDragTargetAndCancelAnotherObjectsClick) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* list = MakeImage(canvas, "List", {0, 0, 400, 400});
    list->gameObject()->AddComponent<DragLog>(&log);
    int clicks = 0;
    Image* item = MakeImage(list, "Item", {0, 0, 400, 50});
    item->gameObject()->AddComponent<ClickOnly>(&clicks);

    // A press on the item that moves beyond the threshold drags the list: the item's click is gone.
    MouseDrag({100, 25}, {100, 125});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(log, (Log{"begindrag", "drag", "drag", "drag", "drag", "enddrag"}));
    // Without moving it is a click on the item.
    Click({100, 25});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEvents, TouchesArePointersOfTheirOwn) {
    Canvas* canvas = MakeCanvas("Canvas");
    Target(canvas, "Left", {0, 0, 100, 100});
    Target(canvas, "Right", {200, 0, 100, 100});
    // Two fingers down together and lifted one by one.
    Touches({{0, {50, 50}, true}, {1, {250, 50}, true}});
    Touches({{1, {250, 50}, true}});
    Touches({});
    EXPECT_EQ(log, (Log{"Left:enter", "Left:down", "Right:enter", "Right:down", "Left:up", "Left:click",
                        "Left:exit", "Right:up", "Right:click", "Right:exit"}));

    // With multi-touch off only the first finger counts.
    log.clear();
    events->multiTouchEnabled = false;
    Touches({{4, {50, 50}, true}});
    Touches({{4, {50, 50}, true}, {5, {250, 50}, true}});
    Touches({{5, {250, 50}, true}});
    Touches({});
    EXPECT_EQ(log, (Log{"Left:enter", "Left:down", "Left:up", "Left:click", "Left:exit"}));
    // Once it has lifted, the next finger is followed.
    log.clear();
    Touches({{6, {250, 50}, true}});
    Touches({});
    EXPECT_EQ(log, (Log{"Right:enter", "Right:down", "Right:up", "Right:click", "Right:exit"}));
}
