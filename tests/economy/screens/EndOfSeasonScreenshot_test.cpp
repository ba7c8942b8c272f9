// The end of a season as the game's two screens draw it on the menu shell,
// checked as pixels: the overview of a season record, and the one of no
// record (the placeholder season: nothing read that is not there); the
// reward ladder with the club's tier marked, and no tier marked for a club
// value below every threshold.
#include "app/account/CustomerDataController.h"
#include "app/account/GVXMetaData.h"
#include "app/data/StaticData.h"
#include "economy/screens/EndOfSeasonOverviewScreen.h"
#include "economy/screens/EndofSeasonRewardLadderScreen.h"
#include "economy/screens/ShopScreens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/MenuShellScene.h"
#include "support/OverlayPixels.h"

#include <gtest/gtest.h>

using namespace GVX;
using nlohmann::json;
using S = UIConstants::Screen;

namespace {

// A base class so that its constructor can run ahead of the shell scene's: bases are constructed
// in the order the fixture lists them, so the shop screens are registered before the shell exists.
struct Registered {
    Registered() { ShopScreens::Register(); }
};

// A pack with no contents and no picks; both arrays are still present, only empty.
json tier(std::int64_t threshold, const char* name) {
    return {{"ClubValue", threshold}, {"PackName", name}, {"PackContent", json::array()}, {"playerPicks", json::array()}};
}

struct EndOfSeasonScreenshot : Registered, shelltest::MenuShellScene, testsupport::OverlayPixels {
    EndOfSeasonScreenshot() : OverlayPixels("end-of-season", "economy-frames") {
        // The division shown is counted back from the size of this list, so ten default entries
        // are enough and their fields stay unset.
        GVXMetaData::DivisionData.Divisions.resize(10);
        // Deliberately out of order (2000, 100, 500): the rows and the tier index must come from
        // the sorted thresholds, not from the places in this list.
        StaticData::EndOfSeasonPacksMeta =
            json::array({tier(2000, "gvx-eos-pack-gold"), tier(100, "gvx-eos-pack-bronze"), tier(500, "gvx-eos-pack-silver")});
    }
    // These three are static or singleton data that outlive the fixture, so they are emptied here
    // for the next test. The club value is not among them; each test sets its own before showing
    // the ladder.
    ~EndOfSeasonScreenshot() override {
        StaticData::EndOfSeasonPacksMeta.reset();
        GVXMetaData::DivisionData.Divisions.clear();
        CustomerDataController::Instance().seasonEndData.reset();
    }
    static std::string textAt(GameObject* root, const std::string& path) {
        GameObject* go = Find(root, path);
        return go && go->GetComponent<ui::Text>() ? go->GetComponent<ui::Text>()->text : "<none>";
    }
    // Samples a point 4 pixels inside the row's corner, away from its middle, to read the row's
    // own background colour.
    static Color plate(const render::Texture& f, GameObject* row) {
        const ui::Rect r = OnScreen(row);
        return At(f, r.x + r.width - 4, r.y + 4);
    }
    // A plain char pointer, hence the std::string(Stats) at each use: two char pointers cannot be
    // joined with +.
    static constexpr const char* Stats = "SeasonPanel/PlayerStats/";
};

}  // namespace

TEST_F(EndOfSeasonScreenshot, TheOverviewAndTheClubsTierOnTheLadder) {
    SeasonEndData record;
    // Each nested part is given a value before the fields inside it are reached through ->.
    record.SeasonalEndData = EndSeasondata{};
    record.SeasonalEndData->EndSeasonStats = EndOfSeasonStats{};
    record.SeasonalEndData->EndSeasonStats->Wins = 7;
    record.SeasonalEndData->EndSeasonStats->Draws = 2;
    record.SeasonalEndData->EndSeasonStats->Losses = 1;
    record.SeasonalEndData->EndSeasonDivisionData = EndOfSeasonDivision{};
    record.SeasonalEndData->EndSeasonDivisionData->HighestDivision = 8;
    record.SeasonalEndData->BattlePassLevel = 12;
    // Stored before the screen is shown, because its texts are checked straight afterwards with no
    // redraw in between.
    CustomerDataController::Instance().seasonEndData = record;
    auto* overview = ShowScreen<EndOfSeasonOverviewScreen>(S::EndOfSeasonOverview);
    ASSERT_TRUE(overview);
    GameObject* root = overview->gameObject();
    EXPECT_EQ(textAt(root, std::string(Stats) + "Wins/WinsContainer/Text"), "7");
    EXPECT_EQ(textAt(root, std::string(Stats) + "Draws/DrawsContainer/Text"), "2");
    EXPECT_EQ(textAt(root, std::string(Stats) + "Loss/LossContainer/Text"), "1");
    // Ten divisions less the highest division, 8, gives 2.
    EXPECT_EQ(textAt(root, "SeasonPanel/EndofSeasonCriteria/DivisionInfo/DivisionPlacement"), "Division 2");
    const render::Texture& summary = Draw("end-of-season-overview");
    // The text checks above only read the component; this one proves that light strokes reached
    // the picture.
    EXPECT_GT(Brightest(summary, Find(root, std::string(Stats) + "Wins/WinsContainer/Text")), 0.7f);

    // A club value of 650: the silver pack's (500), gold (2000) above it first.
    GVXController::GVXaccount.UpdateClubValue(650);
    auto* ladder = ShowScreen<EndofSeasonRewardLadderScreen>(S::EndofSeasonRewardLadder);
    ASSERT_TRUE(ladder);
    ASSERT_EQ(ladder->rewardObjectsList.size(), 3u);
    // Sorted thresholds are 100, 500, 2000, so 500 has index 1; in the list as given it would be
    // 2.
    EXPECT_EQ(ladder->currentTierIndex, 1);
    const render::Texture& f = Draw("end-of-season-ladder");
    EXPECT_TRUE(Near(plate(f, ladder->rewardObjectsList[0].get()), EndofSeasonRewardLadderScreen::NextTier, 0.06f));
    EXPECT_TRUE(Near(plate(f, ladder->rewardObjectsList[1].get()), EndofSeasonRewardLadderScreen::CurrentTier, 0.06f));
    // The last row is the 100 pack, already passed. The tolerance is wider than in the matches
    // above because this check is negated: the colour has to be clearly different, not just
    // slightly off.
    EXPECT_FALSE(Near(plate(f, ladder->rewardObjectsList[2].get()), EndofSeasonRewardLadderScreen::CurrentTier, 0.2f));
    EXPECT_GT(Brightest(f, Find(ladder->rewardObjectsList[1].get(), "PackImage/ClubValueAmount")), 0.7f);
}

TEST_F(EndOfSeasonScreenshot, NoRecordShowsThePlaceholderSeasonAndAValueBelowEveryThresholdMarksNoTier) {
    // Cleared explicitly so the test does not depend on what ran before it.
    CustomerDataController::Instance().seasonEndData.reset();
    auto* overview = ShowScreen<EndOfSeasonOverviewScreen>(S::EndOfSeasonOverview);
    ASSERT_TRUE(overview);
    GameObject* root = overview->gameObject();
    // The placeholder season: nothing won, drawn or lost, the first division's
    // record (the highest division 1 of ten: "Division 9").
    EXPECT_EQ(textAt(root, std::string(Stats) + "Wins/WinsContainer/Text"), "0");
    EXPECT_EQ(textAt(root, std::string(Stats) + "Loss/LossContainer/Text"), "0");
    EXPECT_EQ(textAt(root, "SeasonPanel/EndofSeasonCriteria/DivisionInfo/DivisionPlacement"), "Division 9");
    const render::Texture& summary = Draw("end-of-season-overview-none");
    EXPECT_GT(Brightest(summary, Find(root, std::string(Stats) + "Wins/WinsContainer/Text")), 0.7f);

    // 40 is below every threshold: no tier is the club's, none marked.
    GVXController::GVXaccount.UpdateClubValue(40);
    auto* ladder = ShowScreen<EndofSeasonRewardLadderScreen>(S::EndofSeasonRewardLadder);
    ASSERT_TRUE(ladder);
    // The lowest threshold is 100, so no pack is at or below 40 and the index is -1 rather than 0.
    EXPECT_EQ(ladder->currentTierIndex, -1);
    // All three rows are still built without a current tier; the assertion also guards the
    // indexing below.
    ASSERT_EQ(ladder->rewardObjectsList.size(), 3u);
    const render::Texture& f = Draw("end-of-season-ladder-none");
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(Near(plate(f, ladder->rewardObjectsList[i].get()), EndofSeasonRewardLadderScreen::CurrentTier, 0.2f)) << i;
        // Every row carries the marker image and it is merely inactive, so Find is expected to
        // return it here.
        EXPECT_FALSE(Find(ladder->rewardObjectsList[i].get(), "CurrentRewardImage")->activeInHierarchy()) << i;
    }
}
