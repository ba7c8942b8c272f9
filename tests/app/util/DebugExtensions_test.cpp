/*
 * Exercises two debugging helpers that leave their results in state shared across calls. Error
 * lines pass through a sink set on Debug, which gathers them for comparison, while drawn lines
 * collect in a list that is read back by index. Both tests finish by emptying what they touched.
 */
#include "app/util/DebugExtensions.h"
#include "platform/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(DebugExtensionsTest, ErrorLinesNameTheirObject) {
    std::vector<std::string> lines;
    Debug::SetSink([&](Debug::Level level, std::string_view line) {
        if (level == Debug::Level::Error) lines.emplace_back(line);
    });
    GameObject* card = GameObject::Create("PlayerCard");
    DebugExtensions::LogError("no sprite", card);
    DebugExtensions::LogError("no sprite", card->transform());
    // The cast gives the null a pointer type. With no object to name, the line comes out without
    // the context suffix.
    DebugExtensions::LogError("plain", static_cast<const GameObject*>(nullptr));
    // The sink writes into the local vector by reference, so it must be taken down before that
    // vector goes out of scope.
    Debug::SetSink({});
    EXPECT_EQ(lines, (std::vector<std::string>{"no sprite (context: PlayerCard)", "no sprite (context: PlayerCard)",
                                               "plain"}));
}

TEST(DebugExtensionsTest, LinesAreKeptForTheDeveloperViews) {
    DebugExtensions::ClearDrawnLines();
    DebugExtensions::DrawLine({0, 0, 0}, {1, 2, 3}, Color{1, 0, 0, 1}, 2.5f);
    DebugExtensions::DrawLine({1, 1, 1}, {2, 2, 2}, Color{0, 1, 0, 1});
    ASSERT_EQ(DebugExtensions::DrawnLines().size(), 2u);
    EXPECT_FLOAT_EQ(DebugExtensions::DrawnLines()[0].end.z, 3);
    EXPECT_FLOAT_EQ(DebugExtensions::DrawnLines()[0].duration, 2.5f);
    // The second call gave no duration, which counts as 0.
    EXPECT_FLOAT_EQ(DebugExtensions::DrawnLines()[1].duration, 0.0f);
    DebugExtensions::ClearDrawnLines();
    EXPECT_TRUE(DebugExtensions::DrawnLines().empty());
}

}  // namespace
