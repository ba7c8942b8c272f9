/*
 * Checks that children are removed from a parent starting at a given index, and that a component
 * is created once and found again afterwards. Destruction is deferred, so the tests run a frame on
 * the shared FrameLoop before counting what is left.
 */
#include "app/util/TransformExtensions.h"
#include "platform/FrameLoop.h"

#include <gtest/gtest.h>

namespace {

struct Marker : Component {};
struct Other : Component {};

class TransformExtensionsTest : public ::testing::Test {
protected:
    // The frame loop is one instance for the whole process, so it is reset on both sides of a test
    // to keep objects and pending work from reaching the next one.
    void SetUp() override { FrameLoop::Instance().Reset(); }
    void TearDown() override { FrameLoop::Instance().Reset(); }
};

TEST_F(TransformExtensionsTest, ChildrenFromAPositionOnAreDestroyed) {
    GameObject* list = GameObject::Create("List");
    for (const char* name : {"Header", "Row1", "Row2", "Row3"}) GameObject::Create(name, list->transform());
    TransformExtensions::DeleteChildGameObjects(*list->transform(), 1);
    EXPECT_EQ(list->transform()->childCount(), 4) << "destroyed at the end of the frame";
    FrameLoop::Instance().RunFrame();
    ASSERT_EQ(list->transform()->childCount(), 1);
    EXPECT_EQ(list->transform()->GetChild(0)->gameObject()->name, "Header");
    // A start index beyond the last child is accepted and removes nothing.
    TransformExtensions::DeleteChildGameObjects(*list->transform(), 5);
    FrameLoop::Instance().RunFrame();
    EXPECT_EQ(list->transform()->childCount(), 1);
}

TEST_F(TransformExtensionsTest, AComponentIsAddedOnlyWhenMissing) {
    GameObject* card = GameObject::Create("Card");
    auto* marker = card->AddComponent<Marker>();
    Other* first = GetOrAddComponent<Other>(*marker);
    ASSERT_NE(first, nullptr);
    // The second request must return the same pointer, not add a twin. The lookup starts from a
    // component and searches the object it sits on, which is why the marker can also find itself.
    EXPECT_EQ(GetOrAddComponent<Other>(*marker), first);
    EXPECT_EQ(GetOrAddComponent<Marker>(*marker), marker);
    EXPECT_EQ(card->GetComponents<Other>().size(), 1u);
}

}  // namespace
