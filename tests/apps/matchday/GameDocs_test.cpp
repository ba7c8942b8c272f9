// The game's own pages as a new player meets them: the README's first
// section tells how to start and play the game, and docs/game.md shows the
// splash, the club creation, the landing screen and the post-match screen
// as pictures of the game's 1280 x 720 window that are really there.
#include "support/FileText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// The width and height a PNG's header gives; 0 x 0 when it is no PNG.
std::pair<std::uint32_t, std::uint32_t> pngSize(const std::string& bytes) {
    static const std::string signature = "\x89PNG\r\n\x1a\n";
    if (bytes.size() < 24 || bytes.compare(0, signature.size(), signature) != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return {0, 0};
    auto word = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    return {word(16), word(20)};
}

TEST(GameDocs, TheReadmesFirstSectionTellsHowToPlay) {
    const std::string readme = FileText("README.md");
    const std::size_t first = readme.find("\n## ");
    ASSERT_NE(first, std::string::npos) << "the README has no sections";
    const std::size_t next = readme.find("\n## ", first + 1);
    const std::string section = readme.substr(first, next == std::string::npos ? std::string::npos : next - first);
    EXPECT_EQ(section.rfind("\n## Playing the game", 0), 0u) << section;
    for (const char* says : {"./dev play", "captain", "tutorial match", "swipe", "docs/game.md"})
        EXPECT_NE(section.find(says), std::string::npos) << "the first section does not say " << says;
}

TEST(GameDocs, TheGamesPageShowsItsFourScreensAsPicturesOfTheWindow) {
    const std::string page = FileText("docs/game.md");
    for (const char* picture : {"game-splash.png", "game-club-creation.png", "game-landing.png", "game-post-match.png"}) {
        SCOPED_TRACE(picture);
        EXPECT_NE(page.find(std::string("](") + picture + ")"), std::string::npos) << "docs/game.md does not show it";
        const fs::path file = fs::path("docs") / picture;
        ASSERT_TRUE(fs::exists(file));
        const auto [width, height] = pngSize(FileText(file));
        EXPECT_EQ(width, 1280u);
        EXPECT_EQ(height, 720u);
    }
}

}  // namespace
