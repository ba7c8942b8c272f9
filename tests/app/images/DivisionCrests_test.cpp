/*
 * Compares the shipped division crest pictures with what the generator draws, then checks that the
 * shipped catalogue delivers them and the assets needed at launch. The first test works on pixels
 * alone, using small helpers for colour distance and a sample point on the shield. The others
 * point Resources at the shipped data folder through a fixture and run frames until the loads have
 * ended. The folder, catalogue and sprite textures are shared state, so the fixture puts them back
 * afterwards.
 */
#include "app/images/DivisionCrests.h"

#include "app/assets/AddressablesController.h"
#include "app/assets/SpriteTextures.h"
#include "platform/AssetCatalogue.h"
#include "platform/Resources.h"
#include "platform/RuntimeFixture.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <span>

namespace {

using GVX::AddressableDataLoader;
using GVX::AddressablesController;

// Adds up the differences of the four channels. With channels from 0 to 1 the result runs from 0
// for equal colours to 4.
float distance(const Color& a, const Color& b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) + std::fabs(a.a - b.a);
}
// A point of the body, left of the number, from the top left.
Color bodyPoint(const render::Texture& t) {
    // GetPixel counts rows from the bottom, so the row is turned round: at a height of 64, row 32
    // from the top is row 64 - 1 - 32 = 31.
    return t.GetPixel(t.width() / 4, t.height() - 1 - t.height() / 2);
}

// The shipped crests are what the generator draws (make-art-data writes
// them): a shield on a clear ground, each crest in a colour of its own, with
// its division's number written on it.
TEST(DivisionCrests, ShippedFilesMatchTheGeneratorAndEachCrestIsItsOwn) {
    for (int crest = 1; crest <= DivisionCrests::Count; ++crest) {
        SCOPED_TRACE(crest);
        const auto made = DivisionCrests::Make(crest);
        ASSERT_TRUE(made);
        // Opened in binary mode, since a conversion of line ends would damage the PNG bytes.
        std::ifstream in(std::filesystem::path(TEST_DATA_DIR) / "addressables" / DivisionCrests::File(crest),
                         std::ios::binary);
        ASSERT_TRUE(in) << DivisionCrests::File(crest) << " is missing: run make-art-data";
        std::stringstream bytes;
        bytes << in.rdbuf();
        const std::string png = bytes.str();
        EXPECT_LT(png.size(), 4096u) << "a small file";
        // The starting size does not matter, because LoadImage replaces it with the size of the
        // picture.
        render::Texture shipped(1, 1);
        // The span only refers to the memory of png, which must stay unchanged during the call.
        ASSERT_TRUE(shipped.LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size())));
        ASSERT_EQ(shipped.width(), made->width());
        ASSERT_EQ(shipped.height(), made->height());
        // Counts the pixels that differ by more than 0.01. Rounding to 8 bits shifts a channel by
        // at most 1/510, about 0.008 over all four, so it would not count as a difference.
        int differ = 0;
        for (int y = 0; y < made->height(); ++y)
            for (int x = 0; x < made->width(); ++x) differ += distance(shipped.GetPixel(x, y), made->GetPixel(x, y)) > 0.01f;
        EXPECT_EQ(differ, 0) << "run make-art-data again";

        // The corners are clear, the body is the crest's colour, and the
        // number's strokes stand out from it.
        EXPECT_EQ(made->GetPixel(0, 0).a, 0.0f);
        EXPECT_EQ(made->GetPixel(made->width() - 1, made->height() - 1).a, 0.0f);
        EXPECT_LT(distance(bodyPoint(*made), DivisionCrests::Body(crest)), 0.01f);
        int strokes = 0;
        for (int y = 0; y < made->height(); ++y)
            for (int x = 0; x < made->width(); ++x) {
                const Color c = made->GetPixel(x, y);
                // Counts a pixel as part of the number if it is fully opaque and far from the body
                // colour. The opacity test keeps the clear ground out of the count.
                strokes += c.a == 1.0f && distance(c, DivisionCrests::Body(crest)) > 0.8f;
            }
        EXPECT_GT(strokes, 5 * 5 * 5) << "the number " << DivisionCrests::DivisionNumber(crest);
        // Compares only with lower crests, so each pair is checked once.
        for (int other = 1; other < crest; ++other)
            EXPECT_GT(distance(DivisionCrests::Body(crest), DivisionCrests::Body(other)), 0.3f) << "against " << other;
    }
    // Crests count upwards from the bottom division while division numbers count down, so crest 1
    // carries the number 10 and the last crest carries 1.
    EXPECT_EQ(DivisionCrests::DivisionNumber(1), 10) << "the bottom division's";
    EXPECT_EQ(DivisionCrests::DivisionNumber(DivisionCrests::Count), 1) << "the top division's";
    // Numbers just outside the range, on either side, give no texture.
    EXPECT_FALSE(DivisionCrests::Make(0));
    EXPECT_FALSE(DivisionCrests::Make(DivisionCrests::Count + 1));
}

// The shipped catalogue holds the crests under the keys the screens ask
// for, and the launch's labels find every asset they name.
class ShippedCatalogue : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // The folder must be remembered before it is changed, as TearDown restores it from here.
        previous = Resources::DataFolder();
        Resources::SetDataFolder(TEST_DATA_DIR);
        // Clears what was read from the former folder, so that the catalogue and textures come
        // from the shipped data.
        AssetCatalogue::Reset();
        SpriteTextures::Clear();
    }
    void TearDown() override {
        AssetCatalogue::Reset();
        SpriteTextures::Clear();
        // Restored after the catalogue and textures are cleared, so nothing from the shipped
        // folder is kept under the old one.
        Resources::SetDataFolder(previous);
        RuntimeTest::TearDown();
    }
    std::filesystem::path previous;
};

TEST_F(ShippedCatalogue, TheAssetServiceShowsEachDivisionsCrest) {
    auto* controller = GameObject::Create("Addressables")->AddComponent<AddressablesController>();
    std::vector<ui::Image*> images;
    for (int crest = 1; crest <= DivisionCrests::Count; ++crest) {
        images.push_back(GameObject::Create("Crest")->AddComponent<ui::Image>());
        // Starts the loads for all crests before a frame runs, so they are pending side by side
        // and each must still reach its own image.
        controller->LoadAddressableByType(AddressableDataLoader::AddressableSpriteType::DivisionPatterns, crest,
                                          images.back());
    }
    for (int i = 0; i < 3; ++i) Frame();
    for (int crest = 1; crest <= DivisionCrests::Count; ++crest) {
        SCOPED_TRACE(crest);
        const std::string key = DivisionCrests::Key(crest);
        EXPECT_EQ(key, "DivisionSpriteSheet[div" + std::to_string(crest) + "]");
        // Crests are numbered from 1 and the list from 0, hence the minus one.
        EXPECT_EQ(images[static_cast<std::size_t>(crest - 1)]->sprite, key);
        const render::TexturePtr shown = SpriteTextures::FindTexture(key);
        ASSERT_TRUE(shown);
        EXPECT_LT(distance(bodyPoint(*shown), DivisionCrests::Body(crest)), 0.01f);
    }
    // Turns each error the fixture captured into a test failure of its own, with its text.
    for (const auto& e : errors) ADD_FAILURE() << e;
}

TEST_F(ShippedCatalogue, TheLaunchsLabelsDownloadEveryAssetTheyName) {
    EXPECT_GT(AssetCatalogue::GetDownloadSize(AddressableDataLoader::AddressbaleLabelKeys), 0);
    AsyncOperation labels = AssetCatalogue::DownloadDependenciesAsync(AddressableDataLoader::AddressbaleLabelKeys);
    // Waits for at most two frames, so a download that does not end fails the ASSERT below and
    // does not hang the test.
    for (int i = 0; i < 2 && !labels.isDone(); ++i) Frame();
    ASSERT_TRUE(labels.isDone());
    EXPECT_TRUE(labels.succeeded()) << labels.error();
    // The size is what is still to be fetched: above 0 before the download and 0 once everything
    // under the labels is there.
    EXPECT_EQ(AssetCatalogue::GetDownloadSize(AddressableDataLoader::AddressbaleLabelKeys), 0);
    // These are assets the static data load reads, so they must be available once the labels are
    // downloaded.
    for (const char* key : {"BattlePassJson", "KitClash", "ProfanitiesJSON", "TrainingDrillsJSON"})
        EXPECT_TRUE(AssetCatalogue::LoadTextAsset(key)) << key;
    for (const auto& e : errors) ADD_FAILURE() << e;
}

}  // namespace
