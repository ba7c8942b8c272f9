// The engine's hooks without an installed service: placeholders are still
// filled, as the app's translation service fills them.
#include "me/setup/EngineHooks.h"

#include <gtest/gtest.h>

TEST(EngineHooks, HeadlessTemplatesAreFilledWithoutRegardToCaseInOrder) {
    const ME::EngineHooks& hooks = ME::EngineHooks::headless();
    EXPECT_EQ(
        hooks.FillTemplate("{Player1} to {player1}, {PLAYER NAME 2}!", {{"Player1", "Ali"}, {"Player Name 2", "Bo"}}),
        "Ali to Ali, Bo!");
    // Each entry fills the text the ones before left; names not given stay.
    EXPECT_EQ(hooks.FillTemplate("{a} {c}", {{"a", "{b}{a}"}, {"b", "x"}}), "x{a} {c}");
    EXPECT_EQ(hooks.FillTemplate("", {{"a", "b"}}), "");
}
