// The post-match screen on the menu shell: the score, names, badges and
// banner, the experience rows, the pack and the season-pass bar drawn in a
// window and checked as pixels, for a home win, an away win, a draw and a
// friendly; the rewards of the post-match controller's match when the
// screen has none of its own; continue, which leaves the cash to the
// backend, and the launch-flow step.
#include "support/ClubScreenScene.h"

#include "app/launch/PostMatchController.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/club/match/PostMatchScreen.h"

using namespace GVX;
using S = UIConstants::Screen;
using clubtest::Hex;
using clubtest::Near;

namespace {

// Fixture for the post-match tests. PostMatchScreen::Rewards is static and outlives a test, so the
// destructor resets it; otherwise the rewards one test sets would still be there for the next.
struct PostMatchScreenshot : clubtest::ClubScreenshot {
    int flowSteps = 0;
    ~PostMatchScreenshot() override { PostMatchScreen::Rewards.reset(); }

    // Builds a whole played match and shows the screen. home and away are the fixture's scores,
    // not the user's and the opponent's, so Open(0, 3, false) is a 3-0 win for the user. The match
    // record has to be in the account before ChangeScreen, because the screen reads it when shown
    // and then clears it.
    void Open(int home, int away, bool userAtHome, GVXConstants::MatchType type = GVXConstants::MatchType::Division,
              int level = 7, int xp = 1000) {
        user["GVX_Club"] = {{"Name", "Harbour Town"}, {"PrimaryColour", "C0392B"}};
        user["GVX_BattlePass"] = {{"Level", level}, {"XP", xp}};
        // The accumulated experience grows by 100 a row: row 7 holds 100 x 7 + 150 = 850 and the
        // last row, 59, holds 6,050. Tests choose level and xp against these figures.
        StaticData::BattlePassData.emplace(60);
        for (int i = 0; i < 60; ++i) {
            (*StaticData::BattlePassData)[i].Level = i;
            (*StaticData::BattlePassData)[i].XPRequired = 300;
            (*StaticData::BattlePassData)[i].XPAccumlated = 100 * i + 150;
        }
        ResultData r;
        r.cashAmount = 750;
        r.matchReward = MatchReward{};
        r.matchReward->packData = BaseTimePack{};
        // The text before the first # is what the pack label is checked against: this ID is
        // expected on screen as "Gold Pack".
        r.matchReward->packData->PackID = "Gold#Match#7";
        r.battlePassData = BattlePassData{};
        // 85 is deliberately not the sum of the detailed parts, 20 + 30 + 0 + 15 = 65, so the
        // Total row cannot pass by adding them up.
        r.battlePassData->BPXPAdded = 85;
        // The last value is the experience for one goal, which the goal row multiplies out as "2 X
        // 15" for two goals.
        r.battlePassData->BPXPDetailed = BPXPDetailed{20, 30, 0, 15};
        PostMatchScreen::Rewards = PostMatchRewardsData{r, std::nullopt};
        Start();
        // The opponent's colour comes from this record, while the user's comes from GVX_Club
        // above. Both are stored without the leading #, and they differ so that a swapped badge
        // shows in the pixels.
        TeamData opp;
        opp.Name = "Riverside Rovers";
        opp.Badge = TeamBadgeData{};
        opp.Badge->PrimaryColour = "2E86C1";
        PostMatchData data;
        // The fixture names follow the ground, not the user: with userAtHome false the opponent
        // takes homeTeamName. The score, names and badges must all agree with this flag.
        data.fixtureInfo = nlohmann::json{{"homeTeamName", userAtHome ? "Harbour Town" : "Riverside Rovers"},
                                          {"awayTeamName", userAtHome ? "Riverside Rovers" : "Harbour Town"}};
        data.homeTeamStats = nlohmann::json{{"score", home}};
        data.awayTeamStats = nlohmann::json{{"score", away}};
        data.oppTeamData = opp;
        data.userAtHome = userAtHome;
        data.matchType = type;
        data.matchEvents = nlohmann::json::array({{{"minute", 12}, {"home", true}, {"kind", "goal"}, {"name", "Player9"}},
                                                  {{"minute", 70}, {"home", false}, {"kind", "yellow"}, {"name", "Opp4"}}});
        account().postMatchData = data;
        bus().AddListener(GVX::EventDelegate<OnCompletedFlowStep>([](const OnCompletedFlowStep&) {}));
        shell().ChangeScreen(S::PostMatch);
        frames(3);
    }
    GameObject* root() { return Screen(S::PostMatch); }
    // The path starts below the screen's root and must lead to an object that carries a ui::Text,
    // since both results are used unchecked.
    std::string text(const std::string& p) { return Find(root(), p)->GetComponent<ui::Text>()->text; }
    // A plain char pointer, so callers wrap it in std::string before appending the rest of a path;
    // two char pointers cannot be added.
    static constexpr const char* O = "ModalContentWhite/Container/OverviewContent/";
};

}  // namespace

TEST_F(PostMatchScreenshot, AHomeWinShowsTheScoreTheBannerTheRewardsAndTheLevelBar) {
    Open(2, 1, true);
    const render::Texture& f = Draw("postmatch");
    // The name plates carry the first three letters in capitals, the overview below the whole name
    // in capitals.
    EXPECT_EQ(text("ModalContentWhite/ScoreBoard/HomeNamePlate/PlayerName"), "HAR");
    EXPECT_EQ(text("ModalContentWhite/ScoreBoard/AwayNamePlate/PlayerName"), "RIV");
    EXPECT_EQ(text("ModalContentWhite/ScoreBoard/ScoreandTime/RewardsContainer/HomeScore"), "2");
    EXPECT_EQ(text(std::string(O) + "ScoresAndBadges/UserName"), "HARBOUR TOWN");
    EXPECT_TRUE(Find(root(), "ModalContentWhite/Win")->activeSelf());
    EXPECT_FALSE(Find(root(), "ModalContentWhite/Lose")->activeSelf());
    const ui::Rect win = OnScreen(Find(root(), "ModalContentWhite/Win/WinContent"));
    // Sampled 5 units in from the corner, away from whatever the banner draws at its middle.
    EXPECT_TRUE(Near(At(f, win.x + 5, win.y + 5), Hex("#2FB45A")));
    EXPECT_TRUE(Near(Centre(f, Find(root(), "ModalContentWhite/ScoreBoard/HomeBadge")), Hex("#C0392B")));
    EXPECT_TRUE(Near(Centre(f, Find(root(), "ModalContentWhite/ScoreBoard/AwayBadge")), Hex("#2E86C1")));
    // Experience rows, the goal row with the user's two goals.
    EXPECT_EQ(text(std::string(O) + "BottomPanel/Rewards/Rewards/Goals/Amount"), "2 X 15");
    EXPECT_EQ(text(std::string(O) + "BottomPanel/Rewards/Rewards/Total/Amount"), "85");
    EXPECT_EQ(text(std::string(O) + "BottomPanel/Rewards/Rewards/CleanSheet/ContentHeader/Text"), "CLEAN SHEETS");
    EXPECT_EQ(text(std::string(O) + "BottomPanel/Rewards/RewardsContainer/CurrentLevel"), "Gold Pack");
    // Level 7 with 1,000 experience, 850 reached at level 7, 300 to the next: 150/300, half full.
    GameObject* bar = Find(root(), std::string(O) + "BottomPanel/Rewards/SeasonPass/x_LevelProg");
    EXPECT_EQ(Find(bar, "XPAmount")->GetComponent<ui::Text>()->text, "150/300");
    EXPECT_EQ(Find(bar, "CurrentLevel")->GetComponent<ui::Text>()->text, "Level 7");
    // At 150/300 the fill ends halfway, so the point at a quarter must have the fill colour and
    // the one at three quarters the empty bar's. Together they catch a bar that is empty, full or
    // the wrong colour.
    const ui::Rect fill = OnScreen(Find(bar, "ProgBar"));
    EXPECT_TRUE(Near(At(f, fill.x + fill.width * 0.25f, fill.y + fill.height / 2), Hex("#95FF79")));
    EXPECT_TRUE(Near(At(f, fill.x + fill.width * 0.75f, fill.y + fill.height / 2), Hex("#2C3E50")));
    EXPECT_FALSE(account().postMatchData.has_value()) << "the stored record is cleared";
    // Two events listed.
    EXPECT_EQ(Find(root(), std::string(O) + "MatchEvents/Stats/Panel/MatchEvents")->transform()->childCount(), 2);
    // Read just before the tap, so the comparison covers continue alone. The result carries a
    // cashAmount of 750, and adding it here would pay the match twice.
    const std::int64_t cash = account().GVXCash();
    Tap(Find(root(), "TopPanel/Continue"));
    EXPECT_EQ(account().GVXCash(), cash) << "the backend paid the match's cash with its result";
    EXPECT_FALSE(root()->activeSelf());
}

TEST_F(PostMatchScreenshot, AnAwayWinKeepsNamesAndBadgesTogether) {
    // The user's score is the second number here, so a screen that took the home score as his
    // would show a defeat.
    Open(0, 3, false);
    const render::Texture& f = Draw("postmatch-away");
    EXPECT_TRUE(Find(root(), "ModalContentWhite/Win")->activeSelf()) << "the away score is the user's";
    // The fixture's home side, the opponent, stands on the home places with his own badge.
    EXPECT_EQ(text(std::string(O) + "ScoresAndBadges/UserName"), "RIVERSIDE ROVERS");
    // UserName and OppName are the home and away places whatever their names say: with the user
    // away, his club stands under OppName and his badge under OppBadge.
    EXPECT_EQ(text(std::string(O) + "ScoresAndBadges/OppName"), "HARBOUR TOWN");
    EXPECT_TRUE(Near(Centre(f, Find(root(), "ModalContentWhite/ScoreBoard/HomeBadge")), Hex("#2E86C1")));
    EXPECT_TRUE(Near(Centre(f, Find(root(), std::string(O) + "ScoresAndBadges/UserBadge")), Hex("#2E86C1")));
    EXPECT_TRUE(Near(Centre(f, Find(root(), "ModalContentWhite/ScoreBoard/AwayBadge")), Hex("#C0392B")));
    EXPECT_TRUE(Near(Centre(f, Find(root(), std::string(O) + "ScoresAndBadges/OppBadge")), Hex("#C0392B")));
    // The goal row counts the user's goals, here the away score of 3, at 15 each.
    EXPECT_EQ(text(std::string(O) + "BottomPanel/Rewards/Rewards/Goals/Amount"), "3 X 15");
}

TEST_F(PostMatchScreenshot, ADrawAndAFriendly) {
    // Open still supplies the pack and the experience, so the hidden BottomPanel below follows
    // from the match type and not from missing rewards.
    Open(1, 1, true, GVXConstants::MatchType::Friendly);
    Draw("postmatch-friendly");
    EXPECT_TRUE(Find(root(), "ModalContentWhite/Draw")->activeSelf());
    EXPECT_FALSE(Find(root(), "ModalContentWhite/Win")->activeSelf());
    EXPECT_FALSE(Find(root(), std::string(O) + "BottomPanel")->activeSelf());
    EXPECT_FALSE(Find(root(), std::string(O) + "DevCrest")->activeSelf());
    const std::int64_t cash = account().GVXCash();
    Tap(Find(root(), "TopPanel/Continue"));
    EXPECT_EQ(account().GVXCash(), cash) << "a friendly's wager is the backend's too";
}

// The game sets no rewards of the screen's own: the screen draws those of
// the match the post-match controller holds.
TEST_F(PostMatchScreenshot, WithoutRewardsOfItsOwnTheScreenDrawsThePostMatchControllers) {
    // This first showing uses the screen's own rewards, with a total of 85 and 15 a goal. The
    // figures set below all differ, so rows left over from it would fail the checks.
    Open(3, 0, true);
    // The screen's own rewards come before the controller's, so they must be gone for the
    // controller to be asked.
    PostMatchScreen::Rewards.reset();
    ResultData r;
    r.battlePassData = BattlePassData{115, 0, BPXPDetailed{50, 50, 20, 10}};
    auto played = std::make_shared<PostMatchController>();
    played->SetResultData(r);
    PostMatchController::Current = played;
    // The first showing cleared the stored record, so a new one is needed. It holds just the
    // scores and the side, with no fixture names, opponent or events, and the screen must cope
    // with that.
    account().postMatchData = PostMatchData{};
    account().postMatchData->homeTeamStats = nlohmann::json{{"score", 3}};
    account().postMatchData->awayTeamStats = nlohmann::json{{"score", 0}};
    account().postMatchData->userAtHome = true;
    // The screen is already open, so it is switched off and on to make it read the record and the
    // rewards again.
    root()->SetActive(false);
    root()->SetActive(true);
    EXPECT_EQ(text(std::string(O) + "BottomPanel/Rewards/Rewards/Total/Amount"), "115");
    EXPECT_EQ(text(std::string(O) + "BottomPanel/Rewards/Rewards/Goals/Amount"), "3 X 10");
    EXPECT_EQ(text(std::string(O) + "BottomPanel/Rewards/Rewards/Result/Amount"), "50");
    EXPECT_EQ(text("ModalContentWhite/ScoreBoard/ScoreandTime/RewardsContainer/HomeScore"), "3");
    EXPECT_TRUE(Find(root(), "ModalContentWhite/Win")->activeSelf());
    // Current is static as well, and the fixture's destructor does not reset it. The checks above
    // are EXPECTs, which do not end the test, so this line is reached even when one fails.
    PostMatchController::Current.reset();
}

TEST_F(PostMatchScreenshot, PastTheTopLevelTheBarIsFullAndGrey) {
    // 20,000 experience lies far beyond the last row's 6,050, so there is no next level to measure
    // progress against.
    Open(0, 2, true, GVXConstants::MatchType::Division, 50, 20000);
    const render::Texture& f = Draw("postmatch-top-level");
    EXPECT_TRUE(Find(root(), "ModalContentWhite/Lose")->activeSelf());
    GameObject* bar = Find(root(), std::string(O) + "BottomPanel/Rewards/SeasonPass/x_LevelProg");
    // With no next level there is no "x/y" to show, so the amount is hidden rather than left with
    // an old value.
    EXPECT_FALSE(Find(bar, "XPAmount")->activeSelf());
    const ui::Rect fill = OnScreen(Find(bar, "ProgBar"));
    // Sampled at nine tenths of the width, which a partly filled bar would leave in the empty
    // colour; one point thus proves both the full bar and the grey.
    EXPECT_TRUE(Near(At(f, fill.x + fill.width * 0.9f, fill.y + fill.height / 2), Color{0.5f, 0.5f, 0.5f, 1}));
}
