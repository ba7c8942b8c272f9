/*
 * Builds draw data from small scenes and checks what comes out: the order of the canvases and the
 * rectangle, colour, texture, uv and clip of their quads. Each test lays out its objects with the
 * scene's helpers and builds once for the plain case. The first test then changes the same objects
 * step by step, so its later numbers rest on the earlier ones, and it builds again before it reads
 * quads.
 */
#include "platform/ui/UiDrawBuilder.h"

#include <algorithm>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestScene.h"

using namespace ui;
using ui::test::UiTestScene;

using UiDraw = UiTestScene;

TEST_F(UiDraw, CanvasesInSortingOrderWithQuadsInScreenPixels) {
    // Top is made first but has the higher order, so the order expected below cannot come from the
    // order of creation.
    Canvas* top = MakeCanvas("Top", 3);
    Canvas* bottom = MakeCanvas("Bottom", 1);
    bottom->SetScaleFactor(2);
    Image* a = MakeImage(bottom, "A", {10, 20, 30, 40});
    a->sprite = "ui/panel";
    a->color = {1, 0, 0, 1};
    MakeImage(bottom, "B", {0, 0, 5, 5});
    MakeImage(top, "C", {0, 0, 1, 1});

    UiDrawBuilder builder;
    UiDrawData data = builder.Build();
    ASSERT_EQ(data.canvases.size(), 2u);
    EXPECT_EQ(data.canvases[0].canvas, bottom);
    EXPECT_EQ(data.canvases[1].canvas, top);
    EXPECT_EQ(data.canvases[1].sortingOrder, 3);
    // This refers into `data` and must not be used once `data` takes a new build; the later checks
    // go through `data.canvases` again.
    const auto& quads = data.canvases[0].quads;
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].rect, (Rect{20, 40, 60, 80})) << "canvas units times the scale";
    EXPECT_EQ(quads[0].texture, "ui/panel");
    EXPECT_EQ(quads[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(data.screenSize, (Vec2{800, 600}));

    // Fades multiply down the tree; a filled image shows its share; hidden objects draw nothing.
    auto* group = a->gameObject()->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    a->type = Image::Type::Filled;
    a->SetFillAmount(0.25f);
    a->fillOrigin = Image::kOriginRightOrTop;
    GameObject* b = GameObject::Find("Bottom/B");
    b->SetActive(false);
    data = builder.Build();
    ASSERT_EQ(data.canvases[0].quads.size(), 1u);
    // At scale 2 the whole image spans x 20 ... 80. A quarter of its 60 pixels is 15, held at the
    // right edge, so x is 80 - 15 = 65, and the uv keeps the same last quarter.
    const UiQuad& filled = data.canvases[0].quads[0];
    EXPECT_FLOAT_EQ(filled.color.a, 0.5f);
    EXPECT_EQ(filled.rect, (Rect{65, 40, 15, 80})) << "the right quarter";
    EXPECT_EQ(filled.uv, (Rect{0.75f, 0, 0.25f, 1}));
    a->SetFillAmount(7);
    EXPECT_EQ(a->fillAmount(), 1);

    // A button's target shows its state's tint.
    auto* button = a->gameObject()->AddComponent<Button>();
    button->SetInteractable(false);
    data = builder.Build();
    // The group's fade and the button's tint multiply: the image's own alpha is 1, so 0.5 times
    // the disabled alpha is left.
    EXPECT_FLOAT_EQ(data.canvases[0].quads[0].color.a, 0.5f * button->colors.disabledColor.a);
}

TEST_F(UiDraw, TextBecomesGlyphQuadsInsideItsRectangleAndClipped) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* viewport = MakeRect(canvas, "Viewport", {100, 100, 300, 100});
    viewport->gameObject()->AddComponent<RectMask2D>();
    RectTransform* rt = MakeRect(viewport, "Label", {0, 0, 300, 100});
    Text* text = rt->gameObject()->AddComponent<Text>();
    text->text = "<color=#FF0000>Score</color> 2:1";
    text->fontSize = 30;
    text->alignment = TextAnchor::MiddleCenter;

    UiDrawBuilder builder;
    UiDrawData data = builder.Build();
    ASSERT_EQ(data.canvases.size(), 1u);
    const auto& quads = data.canvases[0].quads;
    // Five letters of "Score" and three characters of "2:1" make eight; the colour tags are read
    // as markup and give no quads.
    ASSERT_EQ(quads.size(), 8u);  // the space draws nothing
    // The box grows to hold every glyph, which gives the extent of the ink for the centring
    // checks.
    Rect box = quads[0].rect;
    for (const UiQuad& q : quads) {
        EXPECT_EQ(q.kind, UiQuad::Kind::Glyph);
        EXPECT_TRUE(q.clipped);
        EXPECT_EQ(q.clip, (Rect{100, 100, 300, 100}));
        float lx = std::min(box.xMin(), q.rect.xMin()), ly = std::min(box.yMin(), q.rect.yMin());
        box = Rect::MinMax({lx, ly}, {std::max(box.xMax(), q.rect.xMax()), std::max(box.yMax(), q.rect.yMax())});
        // The quad's pixels are the glyph's in the atlas.
        EXPECT_GT(q.uv.width, 0);
        // A glyph's uv counts atlas pixels, hence the bound by the atlas width; the filled image's
        // uv ran from 0 to 1.
        EXPECT_LE(q.uv.x + q.uv.width, data.atlas->width());
    }
    EXPECT_EQ(quads[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(quads[7].color, (Color{1, 1, 1, 1}));
    // Centred: the ink sits inside the rectangle, about as far from either side.
    EXPECT_GT(box.xMin(), 100);
    EXPECT_LT(box.xMax(), 400);
    EXPECT_NEAR(box.xMin() - 100, 400 - box.xMax(), 4);
    EXPECT_NEAR(box.center().y, 150, 6);
    EXPECT_NEAR(box.width, text->preferredWidth(), 6);

    // Drawing it again adds no glyphs to the atlas.
    size_t glyphs = builder.atlas().glyphCount();
    uint64_t version = builder.atlas().version();
    builder.Build();
    EXPECT_EQ(builder.atlas().glyphCount(), glyphs);
    EXPECT_EQ(builder.atlas().version(), version);
}
