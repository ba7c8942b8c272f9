// The season pass's ladder drawn for real from the game's level table:
// reached levels in full with their ticks, levels ahead at half opacity,
// padlocks on the premium side of a pass that is not premium, and the
// progress bar of the level, full at the top level; checked as pixels. The
// rows the tutorial frames span the levels ahead.
#include "ui/widgets/WidgetScene.h"

#include "app/json/JsonFields.h"
#include "economy/screens/SeasonPassStrip.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/OverlayPixels.h"
#include "ui/widgets/WidgetBuilder.h"

#include <cmath>
#include <fstream>
#include <tuple>

using namespace GVX;

namespace {

constexpr int W = 640, H = 400;
constexpr Color Background{0.05f, 0.05f, 0.07f, 1};

// The game's level table, as the start-up reads it.
std::vector<BattlePassLevel> gameTable() {
    std::ifstream in(std::string(TEST_DATA_DIR) + "/addressables/BattlePassJson.json");
    return Json::ReadList<BattlePassLevel>(nlohmann::json::parse(in), false);
}

struct SeasonPassStripScreenshot : widgettest::WidgetScene, testsupport::OverlayPixels {
    SeasonPassStripScreenshot() : OverlayPixels("season-pass", "economy-frames", W, H, Background) {}
    using OverlayPixels::Near;
    static bool Near(const Color& a, const Color& b) { return OverlayPixels::Near(a, b, 0.07f); }
    std::vector<BattlePassLevel> table = gameTable();
    SeasonPassStrip* strip = nullptr;

    void SetUp() override {
        WidgetScene::SetUp();
        ui::Canvas::SetScreenSize({W, H});
        widgets::MakeImage(canvas->transform(), "Backdrop", widgets::Place::Fill(), Background)->raycastTarget = false;
        strip = SeasonPassStrip::Build(canvas->transform(), 20, 80, 600, 260, 6);
    }
    static ui::Rect RectOf(const Component* c) { return c->gameObject()->GetComponent<ui::RectTransform>()->canvasRect(); }
    static Color Centre(const render::Texture& f, const ui::Rect& r) {
        return f.GetPixel(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 2));
    }
    static Color Pixel(const render::Texture& f, float x, float y) { return f.GetPixel(static_cast<int>(x), static_cast<int>(y)); }
};

Color Blend(Color c, Color under, float alpha) {
    return {c.r * alpha + under.r * (1 - alpha), c.g * alpha + under.g * (1 - alpha), c.b * alpha + under.b * (1 - alpha), 1};
}

}  // namespace

TEST_F(SeasonPassStripScreenshot, ReachedLevelsAreFullAndTickedAndLevelsAheadFaded) {
    ASSERT_EQ(table.size(), 51u);
    UsersBattlePass pass;
    pass.Level = 3;
    pass.XP = table[3].XPAccumlated + table[4].XPRequired / 2;
    pass.IsPremium = false;
    strip->Draw(table, pass, 1);
    const render::Texture& frame = Draw("season-pass");
    const Color panel{0.10f, 0.12f, 0.18f, 1};
    for (const auto& column : strip->columns) {
        const auto& entry = table[static_cast<std::size_t>(column.level)];
        const ui::Rect premium = RectOf(column.premiumCell);
        // The premium cell's colour, left of its centre (the marks sit in its corners).
        const Color colour = SeasonPassStrip::RewardColour(entry.PremiumReward.get());
        const Color seen = Pixel(frame, premium.x + premium.width * 0.5f, premium.y + premium.height * 0.5f);
        if (column.reached) EXPECT_TRUE(Near(seen, colour)) << column.level;
        else EXPECT_TRUE(Near(seen, Blend(colour, panel, 0.5f))) << column.level;
        // Not premium: a padlock, never a premium tick.
        EXPECT_TRUE(Near(Centre(frame, RectOf(column.padlock)), {0.45f, 0.10f, 0.12f, 1})) << column.level;
        EXPECT_FALSE(column.premiumTick->gameObject()->activeInHierarchy()) << column.level;
        EXPECT_EQ(column.freeTick->gameObject()->activeInHierarchy(), column.reached && entry.FreeReward != nullptr)
            << column.level;
    }
    // The rows the tutorial frames span the levels ahead, 4 to 6, and no reached one.
    const auto row = [this](const char* name) {
        return RectOf(strip->lockedRows->transform()->Find(name)->gameObject()->GetComponent<ui::RectTransform>());
    };
    for (const auto& [name, first, last] :
         {std::tuple{"RewardRowFree", RectOf(strip->columns[3].freeCell), RectOf(strip->columns[5].freeCell)},
          std::tuple{"RewardLevelRow", RectOf(strip->columns[3].number), RectOf(strip->columns[5].number)},
          std::tuple{"RewardRowPaid", RectOf(strip->columns[3].premiumCell), RectOf(strip->columns[5].premiumCell)}}) {
        SCOPED_TRACE(name);
        const ui::Rect r = row(name);
        EXPECT_LE(r.xMin(), first.xMin());
        EXPECT_GE(r.xMin(), RectOf(strip->columns[2].freeCell).xMax());
        EXPECT_GE(r.xMax(), last.xMax());
        EXPECT_NEAR(r.yMin(), first.yMin(), 0.5f);
        EXPECT_NEAR(r.yMax(), first.yMax(), 0.5f);
    }
    // Level 1 pays a free reward: its tick is drawn.
    EXPECT_TRUE(Near(Centre(frame, RectOf(strip->columns[0].freeTick)), {0.15f, 0.85f, 0.30f, 1}));
    // Half of level 4's XP: the bar's fill ends near its middle.
    const ui::Rect bar = RectOf(strip->progressFill);
    EXPECT_TRUE(Near(Pixel(frame, bar.x + bar.width * 0.45f, bar.y + bar.height / 2), {0.58f, 1.00f, 0.47f, 1}));
    EXPECT_FALSE(Near(Pixel(frame, bar.x + bar.width * 0.55f, bar.y + bar.height / 2), {0.58f, 1.00f, 0.47f, 1}));
}

TEST_F(SeasonPassStripScreenshot, AtTheTopLevelTheBarIsFullAndNothingLiesBeyond) {
    UsersBattlePass pass;
    pass.Level = 50;
    pass.XP = table[50].XPAccumlated;
    pass.IsPremium = true;
    strip->Draw(table, pass, 47);
    const render::Texture& frame = Draw("season-pass-top");
    const ui::Rect bar = RectOf(strip->progressFill);
    EXPECT_TRUE(Near(Pixel(frame, bar.x + bar.width * 0.98f, bar.y + bar.height / 2), {0.58f, 1.00f, 0.47f, 1}));
    EXPECT_EQ(strip->progressText->text, "");
    // Levels 47 to 50 drawn, premium ticked; the columns past 50 stay empty.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(strip->columns[i].reached);
        EXPECT_TRUE(strip->columns[i].premiumTick->gameObject()->activeInHierarchy());
        EXPECT_FALSE(strip->columns[i].padlock->gameObject()->activeInHierarchy());
    }
    for (std::size_t i = 4; i < 6; ++i) EXPECT_FALSE(strip->columns[i].premiumCell->gameObject()->activeInHierarchy());
    EXPECT_TRUE(Near(Centre(frame, RectOf(strip->columns[5].premiumCell)), {0.10f, 0.12f, 0.18f, 1}));
    // No level lies ahead: the rows of the levels ahead have no width.
    for (const char* name : {"RewardRowFree", "RewardRowPaid"})
        EXPECT_EQ(RectOf(strip->lockedRows->transform()->Find(name)->gameObject()->GetComponent<ui::RectTransform>()).width, 0)
            << name;
}
