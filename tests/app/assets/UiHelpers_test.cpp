/*
 * Checks two UI helpers on small object trees built by hand: the colouring of a rating badge and
 * the hit test of a pointer against a scaled rectangle.
 */
#include "app/core/Helpers.h"
#include "app/util/RectUtil.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Compares with a tolerance because the channels are floats; alpha counts too, so a colour that
// differs only in opacity is not the same.
bool same(const Color& a, const Color& b) {
    return std::fabs(a.r - b.r) < 1e-6f && std::fabs(a.g - b.g) < 1e-6f && std::fabs(a.b - b.b) < 1e-6f &&
           std::fabs(a.a - b.a) < 1e-6f;
}

TEST(RatingBadge, FieldTextAndRimColoured) {
    GameObject* badge = GameObject::Create("Badge");
    auto* rim = badge->AddComponent<ui::Image>();
    // The helper is handed the badge alone and has to reach the field and the text through this
    // nesting.
    GameObject* inner = GameObject::Create("InnerContainer", badge->transform());
    auto* field = inner->AddComponent<ui::Image>();
    GameObject* label = GameObject::Create("Rating", inner->transform());
    auto* text = label->AddComponent<ui::Text>();

    Helpers::SetPlayerRatingColoursGVX(*badge, 91);
    EXPECT_EQ(text->text, "91");
    // The expected text and rim colours come from the helpers' own lookups, so this proves that
    // each colour lands on the right part, not which shade it is.
    EXPECT_TRUE(same(text->color, Helpers::GetColourForTextPlayerRating(91)));
    EXPECT_TRUE(same(field->color, Color{1, 1, 1, 1}));
    EXPECT_TRUE(same(rim->color, Helpers::GetColourForOutterPlayerRating(91)));

    Helpers::SetPlayerRatingColoursGVX(*badge, 87.5f);
    EXPECT_EQ(text->text, "87.5");
    // 87.1f is really about 87.0999985, so printing it with more digits than a float holds would
    // show that instead.
    Helpers::SetPlayerRatingColoursGVX(*badge, 87.1f);
    EXPECT_EQ(text->text, "87.1") << "the shortest form of the value";

    // A badge without its inner parts gets its rim and nothing else.
    GameObject* bare = GameObject::Create("Bare");
    auto* bareRim = bare->AddComponent<ui::Image>();
    Helpers::SetPlayerRatingColoursGVX(*bare, 50);
    EXPECT_TRUE(same(bareRim->color, Color{0, 0, 0, 1}));
}

TEST(RectUtilTest, PointerInsideTheWorldRectangle) {
    GameObject* root = GameObject::Create("Root");
    root->transform()->SetLocalScale({2, 2, 1});
    GameObject* element = GameObject::Create("Element", root->transform());
    auto* rect = element->AddComponent<ui::RectTransform>();
    rect->SolveAsRoot(ui::Rect(0, 0, 40, 20));
    element->transform()->SetLocalPosition({50, 50, 0});
    // Centred on (100, 100) with its size doubled by the root: 80 x 40.
    const ui::Rect world = RectUtil::WorldRect(*rect);
    EXPECT_FLOAT_EQ(world.width, 80);
    EXPECT_FLOAT_EQ(world.height, 40);
    EXPECT_FLOAT_EQ(world.center().x, 100);
    EXPECT_FLOAT_EQ(world.center().y, 100);
    // The pointer is scaled by the root's scale too.
    EXPECT_TRUE(RectUtil::MouseClickHit(*rect, {50, 50}));
    // Scaled by 2, the pointer (30, 40) becomes (60, 80), exactly the lower corner of a rectangle
    // spanning 60 to 140 by 80 to 120. Below, 29 becomes 58 and 61 becomes 122, both just outside.
    EXPECT_TRUE(RectUtil::MouseClickHit(*rect, {30, 40})) << "the corner counts";
    EXPECT_FALSE(RectUtil::MouseClickHit(*rect, {29, 50}));
    EXPECT_FALSE(RectUtil::MouseClickHit(*rect, {50, 61}));

    const ui::Rect corners = RectUtil::GetScreenCoordinatesOfCorners(*rect);
    EXPECT_FLOAT_EQ(corners.width, 80);
    EXPECT_FLOAT_EQ(corners.height, 40);
    // The local left edge is doubled by the root's scale and moved to the centre: 100 + (-20 * 2)
    // = 60.
    EXPECT_FLOAT_EQ(corners.xMin(), 100 + rect->rect().xMin() * 2);
}

}  // namespace
