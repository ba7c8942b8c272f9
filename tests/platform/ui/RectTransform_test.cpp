/*
 * Checks how anchors, pivot, offsets and size are solved into rectangles, first on a bare
 * RectLayout and then through a canvas hierarchy. In the hierarchy the tests change properties,
 * call Canvas::UpdateAllLayouts and then read canvasRect, so a rectangle is read after the pass
 * that solves it. Canvas space has its origin at the lower left with y upwards, except for a
 * world-space canvas, whose origin is its own centre here. A CanvasScaler sets how many screen
 * pixels make one canvas unit.
 */
#include "platform/ui/RectTransform.h"

#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiTestScene.h"

using namespace ui;
using ui::test::UiTestScene;

namespace {

// The label goes into each message because a failure is reported at these lines, not at the
// caller's, and several cases share the helper.
void ExpectRect(const Rect& r, Rect want, const char* what) {
    EXPECT_NEAR(r.x, want.x, 1e-3) << what;
    EXPECT_NEAR(r.y, want.y, 1e-3) << what;
    EXPECT_NEAR(r.width, want.width, 1e-3) << what;
    EXPECT_NEAR(r.height, want.height, 1e-3) << what;
}

}  // namespace

TEST(RectLayout, AnchorsPivotsAndOffsets) {
    const Rect parent{10, 20, 200, 100};
    struct Case {
        const char* what;
        RectLayout layout;
        Rect want;
    };
    // Layout fields are anchor min, anchor max, pivot, anchored position and size delta. The size
    // is the anchor span plus the delta, and the pivot sits at the same fraction of the span plus
    // the position. For the stretch with margins, the width is 200 - 20 = 180 and the pivot is at
    // x = 110, so the left edge is 110 - 90 = 20. In the last case the pivot is at 10 + 0.25 * 100
    // + 10 = 45, and the left edge is 45 - 25 = 20.
    const Case cases[] = {
        {"centred point anchors", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}}, {90, 60, 40, 20}},
        {"lower-left pivot moved", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {5, -5}, {40, 20}}, {115, 65, 40, 20}},
        {"upper-right corner, upper-right pivot", {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {30, 10}}, {180, 110, 30, 10}},
        {"full stretch with margins", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}}, {20, 25, 180, 90}},
        {"top strip", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}}, {10, 90, 200, 30}},
        {"left half stretched, offset pivot", {{0, 0}, {0.5f, 1}, {0.25f, 0.5f}, {10, 0}, {0, 0}}, {20, 20, 100, 100}},
    };
    for (const auto& c : cases) ExpectRect(c.layout.Solve(parent), c.want, c.what);

    // Offsets are the corners' distances from their anchors, and setting them back gives the same rectangle.
    RectLayout l{{0, 0}, {1, 1}, {0.3f, 0.7f}, {0, 0}, {0, 0}};
    // The off-centre pivot matters: moving one corner changes both size and anchored position, and
    // the opposite corner must stay put. The result runs from (10 + 5, 20 + 6) to (210 - 7, 120 -
    // 8), which is 188 by 86.
    l.SetOffsetMin({5, 6});
    l.SetOffsetMax({-7, -8});
    ExpectRect(l.Solve(parent), {15, 26, 188, 86}, "offsets");
    EXPECT_NEAR(l.offsetMin().x, 5, 1e-4);
    EXPECT_NEAR(l.offsetMax().y, -8, 1e-4);
    // Axis 0 is the width. The anchors already span 200, so a width of 50 takes a size delta of
    // -150.
    l.SetSizeWithCurrentAnchors(0, 50, parent.size());
    EXPECT_NEAR(l.Solve(parent).width, 50, 1e-4);
}

using CanvasLayout = UiTestScene;

TEST_F(CanvasLayout, NestedRectanglesAreSolvedTopDownInCanvasSpace) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* panel = MakeRect(canvas, "Panel", {100, 100, 400, 200});
    GameObject* inner = GameObject::Create("Inner", panel->transform());
    auto* innerRt = inner->AddComponent<RectTransform>();
    innerRt->Stretch();
    innerRt->SetOffsetMin({10, 10});
    innerRt->SetOffsetMax({-10, -10});
    // An object without a rectangle passes its parent's on.
    GameObject* plain = GameObject::Create("Plain", inner->transform());
    GameObject* leaf = GameObject::Create("Leaf", plain->transform());
    auto* leafRt = leaf->AddComponent<RectTransform>();
    // Anchor and pivot both at the lower-right corner pin the leaf to that corner of Inner, (490,
    // 110), so its left edge is 490 - 50 = 440.
    leafRt->SetAnchors({1, 0}, {1, 0});
    leafRt->SetPivot({1, 0});
    leafRt->SetSizeDelta({50, 20});

    Canvas::UpdateAllLayouts();
    ExpectRect(canvas->GetComponent<RectTransform>()->canvasRect(), {0, 0, 800, 600}, "canvas");
    ExpectRect(panel->canvasRect(), {100, 100, 400, 200}, "panel");
    ExpectRect(innerRt->canvasRect(), {110, 110, 380, 180}, "inner");
    ExpectRect(leafRt->canvasRect(), {440, 110, 50, 20}, "leaf");
    // The local rectangle is measured from the pivot: a centred pivot in 380 by 180 puts the
    // lower-left corner at (-190, -90).
    ExpectRect(innerRt->rect(), {-190, -90, 380, 180}, "inner local");
    // The transform follows: the pivot's place relative to the parent's pivot.
    EXPECT_NEAR(innerRt->transform()->localPosition().x, 200, 1e-3);
    // Panel's pivot is at its left edge, x = 100, and the canvas's pivot is at its centre, x =
    // 400. For Inner above, the pivots are at 300 and 100, which gives 200.
    EXPECT_NEAR(panel->transform()->localPosition().x, 100 - 400, 1e-3);

    // A parent scaled by half shrinks its subtree about its pivot.
    panel->SetPivot({0.5f, 0.5f});
    // With the pivot now in the middle, this puts it at (300, 200), so the unscaled rectangle is
    // the same as before and the scale below is the only change.
    panel->SetAnchoredPosition({300, 200});
    panel->transform()->SetLocalScale({0.5f, 0.5f, 1});
    Canvas::UpdateAllLayouts();
    ExpectRect(panel->canvasRect(), {200, 150, 200, 100}, "scaled panel");
    // The margins shrink with the parent: 10 units become 5, so the left edge is 200 + 5.
    ExpectRect(innerRt->canvasRect(), {205, 155, 190, 90}, "scaled inner");
    EXPECT_NEAR(innerRt->canvasScale().x, 0.5f, 1e-6);
    Vec2 local = innerRt->CanvasToLocal({300, 200});
    EXPECT_NEAR(local.x, 0, 1e-3);
    // Local units pass through the inherited scale: 300 + 190 * 0.5 = 395.
    EXPECT_NEAR(innerRt->LocalToCanvas({190, 0}).x, 395, 1e-3);
}

TEST_F(CanvasLayout, CanvasScaleFromTheScaler) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = 2;
    RectTransform* full = MakeRect(canvas, "Full", {0, 0, 0, 0});
    full->Stretch();
    Canvas::UpdateAllLayouts();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
    // 800 by 600 pixels at two pixels per unit leave 400 by 300 units.
    ExpectRect(full->canvasRect(), {0, 0, 400, 300}, "half the screen in units");
    EXPECT_EQ(canvas->ScreenToCanvas({200, 100}), (Vec2{100, 50}));

    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1600, 1200};
    struct Case {
        Vec2 screen;
        float match, want;
    };
    // The candidates are screen / reference per axis, and match blends from width (0) to height
    // (1). At 1600 by 600 they are 1 and 0.5; halfway on a log scale is 2 to the power of -0.5,
    // about 0.707, where a plain average would give 0.75.
    const Case cases[] = {
        {{800, 600}, 0, 0.5f},
        {{800, 600}, 1, 0.5f},
        {{1600, 600}, 0, 1.0f},   // fits the width
        {{1600, 600}, 1, 0.5f},   // fits the height
        {{1600, 600}, 0.5f, 0.70710678f},  // between them on a log scale
    };
    for (const auto& c : cases) {
        Canvas::SetScreenSize(c.screen);
        scaler->matchWidthOrHeight = c.match;
        // The factor is read without a layout pass, so it must follow the screen size and the
        // scaler's settings at once.
        EXPECT_NEAR(canvas->scaleFactor(), c.want, 1e-5) << c.screen.x << " " << c.match;
    }
    // Set again so that the check below does not depend on which case came last. Matching the
    // height gives 600 / 1200 = 0.5, and 1600 / 0.5 = 3200 units of width.
    Canvas::SetScreenSize({1600, 600});
    scaler->matchWidthOrHeight = 1;
    Canvas::UpdateAllLayouts();
    ExpectRect(full->canvasRect(), {0, 0, 3200, 1200}, "reference height kept");
}

TEST_F(CanvasLayout, AWorldSpaceCanvasHasItsOwnSize) {
    Canvas* canvas = MakeCanvas("World");
    canvas->renderMode = RenderMode::WorldSpace;
    auto* rt = canvas->GetComponent<RectTransform>();
    // In world space the canvas takes its size from its own rectangle and not from the screen, and
    // the scale factor stays 1.
    rt->SetSizeDelta({10, 4});
    RectTransform* child = MakeRect(canvas, "Child", {0, 0, 0, 0});
    child->Stretch();
    Canvas::UpdateAllLayouts();
    ExpectRect(child->canvasRect(), {-5, -2, 10, 4}, "centred on the canvas object");
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1);
}
