// The end of a season drawn for real: the overview of a season record, and
// the one of no record (dashes, nothing read that is not there); the reward
// ladder with the club's tier marked, and no tier marked for a club value
// below every threshold; checked as pixels.
#include "ui/widgets/WidgetScene.h"

#include "economy/screens/EndOfSeasonViews.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/OverlayPixels.h"
#include "ui/widgets/WidgetBuilder.h"

#include <cmath>

using namespace GVX;
using nlohmann::json;

namespace {

constexpr int W = 640, H = 400;
constexpr Color Background{0.05f, 0.05f, 0.07f, 1};

const std::vector<json> kTiers = {{{"ClubValue", 2000}, {"PackName", "gvx-eos-tier-gold"}},
                                  {{"ClubValue", 100}, {"PackName", "gvx-eos-tier-bronze"}},
                                  {{"ClubValue", 500}, {"PackName", "gvx-eos-tier-silver"}}};

}  // namespace

struct EndOfSeasonScreenshot : widgettest::WidgetScene, testsupport::OverlayPixels {
    EndOfSeasonScreenshot() : OverlayPixels("end-of-season", "economy-frames", W, H, Background) {}
    using OverlayPixels::Near;
    static bool Near(const Color& a, const Color& b) { return OverlayPixels::Near(a, b, 0.07f); }
    EndOfSeasonOverview* overview = nullptr;
    EndOfSeasonLadder* ladder = nullptr;

    void SetUp() override {
        WidgetScene::SetUp();
        ui::Canvas::SetScreenSize({W, H});
        widgets::MakeImage(canvas->transform(), "Backdrop", widgets::Place::Fill(), Background)->raycastTarget = false;
        overview = EndOfSeasonOverview::Build(canvas->transform(), 20, 40, 280, 320);
        ladder = EndOfSeasonLadder::Build(canvas->transform(), 330, 40, 290, 320, 4);
    }
    static ui::Rect RectOf(const Component* c) { return c->gameObject()->GetComponent<ui::RectTransform>()->canvasRect(); }
    static Color Left(const render::Texture& f, const ui::Rect& r) {
        return f.GetPixel(static_cast<int>(r.x + 3), static_cast<int>(r.y + r.height / 2));
    }
    template <class Test>
    static int Count(const render::Texture& f, const ui::Rect& r, Test test) {
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
                if (test(f.GetPixel(x, y))) ++n;
        return n;
    }
};

TEST_F(EndOfSeasonScreenshot, TheOverviewAndTheClubsTierOnTheLadder) {
    SeasonEndData record;
    record.SeasonalEndData = EndSeasondata{};
    record.SeasonalEndData->EndSeasonStats->Wins = 7;
    record.SeasonalEndData->EndSeasonStats->Draws = 2;
    record.SeasonalEndData->EndSeasonStats->Losses = 1;
    record.SeasonalEndData->EndSeasonDivisionData->HighestDivision = 8;
    record.SeasonalEndData->BattlePassLevel = 12;
    overview->Draw(record, 650);
    EXPECT_EQ(overview->wins->text, "Wins: 7");
    EXPECT_EQ(overview->passLevel->text, "Season pass level: 12");
    const auto tier = ladder->Draw(kTiers, 650);
    ASSERT_EQ(tier, std::optional<std::size_t>(1)); // bronze 100, silver 500, gold 2000: silver
    const render::Texture& frame = Draw("end-of-season");
    EXPECT_TRUE(Near(Left(frame, RectOf(ladder->rows[1])), EndOfSeasonLadder::CurrentTier));
    EXPECT_TRUE(Near(Left(frame, RectOf(ladder->rows[0])), EndOfSeasonLadder::OtherTier));
    EXPECT_TRUE(Near(Left(frame, RectOf(ladder->rows[2])), EndOfSeasonLadder::OtherTier));
    EXPECT_FALSE(ladder->rows[3]->gameObject()->activeInHierarchy());
    const auto light = [](const Color& c) { return c.r > 0.7f && c.g > 0.7f && c.b > 0.7f; };
    EXPECT_GT(Count(frame, RectOf(overview->wins), light), 40);
    EXPECT_GT(Count(frame, RectOf(ladder->thresholds[2]), light), 40);
}

TEST_F(EndOfSeasonScreenshot, NoRecordShowsDashesAndAValueBelowEveryThresholdMarksNoTier) {
    overview->Draw(std::nullopt, 40);
    EXPECT_EQ(overview->wins->text, "Wins: -");
    EXPECT_EQ(overview->division->text, "Highest division: -");
    EXPECT_EQ(overview->clubValue->text, "Club value: 40");
    EXPECT_FALSE(ladder->Draw(kTiers, 40));
    const render::Texture& frame = Draw("end-of-season-none");
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(Near(Left(frame, RectOf(ladder->rows[i])), EndOfSeasonLadder::OtherTier)) << i;
}
