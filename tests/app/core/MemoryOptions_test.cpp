/*
 * Checks that a toggle overrides an option's default in either direction, and that byte counts
 * become short size texts. Toggles belong to no object and outlast a call, so the first test
 * clears them at both ends.
 */
#include "app/core/MemoryOptions.h"
#include "app/core/MemoryValueConversion.h"

#include <gtest/gtest.h>

namespace {

// Each option reads its default until the viewer makes a toggle for it.
TEST(MemoryOptions, DefaultsUntilTheViewerMakesAToggle) {
    MemoryOptions::ClearToggles();
    EXPECT_FALSE(MemoryOptions::GetMemoryOptionEnabled(MemoryOptionType::DISABLE_KIT_TEXT));
    EXPECT_TRUE(MemoryOptions::GetMemoryOptionEnabled(MemoryOptionType::MODULAR_PLAYERS));
    EXPECT_TRUE(MemoryOptions::GetMemoryOptionEnabled(MemoryOptionType::LOWEST_GRAPHICS_QUALITY));
    EXPECT_FALSE(MemoryOptions::GetMemoryOptionEnabled(MemoryOptionType::POST_MATCH_ASSET_CLEANUP));
    // Each toggle is the opposite of its default, so a toggle that was ignored would fail here.
    MemoryOptions::SetToggle(MemoryOptionType::DISABLE_KIT_TEXT, true);
    MemoryOptions::SetToggle(MemoryOptionType::LOWEST_GRAPHICS_QUALITY, false);
    EXPECT_TRUE(MemoryOptions::GetMemoryOptionEnabled(MemoryOptionType::DISABLE_KIT_TEXT));
    EXPECT_FALSE(MemoryOptions::GetMemoryOptionEnabled(MemoryOptionType::LOWEST_GRAPHICS_QUALITY));
    MemoryOptions::ClearToggles();
}

// The largest unit in which the value exceeds 1, rounded, halves to even.
TEST(MemoryValueConversion, PrettySizes) {
    struct Case {
        std::int64_t bytes;
        int places;
        const char* text;
    };
    // 1024 / 1024 is exactly 1, not above it, so it stays in bytes; 1025 gives 1.00098, which
    // prints without trailing zeros. 1.125 is a tie at two places and goes to the even 1.12.
    for (const Case& c : {Case{0, 1, "0B"}, Case{1024, 1, "1024B"}, Case{1025, 2, "1Kb"}, Case{1536, 1, "1.5Kb"},
                          Case{3 * 1048576 + 262144, 2, "3.25Mb"}, Case{1048576 + 131072, 2, "1.12Mb"},
                          Case{(std::int64_t{1} << 40) * 2, 0, "2Tb"}}) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(MemoryValueConversion::ToPrettySize(c.bytes, c.places), c.text);
    }
}

}  // namespace
