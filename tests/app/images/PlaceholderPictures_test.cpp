/*
 * Compares each shipped placeholder picture, pixel by pixel, with the one the generator draws now,
 * so a change to the drawing code fails here until the files are written again.
 */
#include "app/images/BuiltInPictures.h"
#include "app/images/PlaceholderPictures.h"
#include "platform/Resources.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The shipped placeholder files are what the generator draws (make-art-data
// writes them), and load as built-in pictures.
TEST(PlaceholderPictures, ShippedFilesMatchTheGenerator) {
    // The data folder setting is shared by the whole process, so the old one is put back at the
    // end.
    const auto previous = Resources::DataFolder();
    Resources::SetDataFolder(TEST_DATA_DIR);
    for (const std::string& name : PlaceholderPictures::Names()) {
        auto shipped = BuiltInPictures::Load(name);
        ASSERT_TRUE(shipped) << name << ".png is missing: run make-art-data";
        auto made = PlaceholderPictures::Make(name);
        ASSERT_EQ(shipped->texture->width(), made->width()) << name;
        ASSERT_EQ(shipped->texture->height(), made->height()) << name;
        int differ = 0;
        for (int y = 0; y < made->height(); ++y)
            for (int x = 0; x < made->width(); ++x) {
                Color a = shipped->texture->GetPixel(x, y), b = made->GetPixel(x, y);
                // The four channel differences are summed. One 8-bit step is about 0.004, so
                // rounding passes, while three steps (about 0.012) count as a difference.
                differ += std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) + std::fabs(a.a - b.a) > 0.01f;
            }
        EXPECT_EQ(differ, 0) << name;
    }
    EXPECT_FALSE(PlaceholderPictures::Make("other"));
    Resources::SetDataFolder(previous);
}

}  // namespace
