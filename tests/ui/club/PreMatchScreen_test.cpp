// The pre-match screen on the menu shell: the user's team drawn at once and
// the opponent box searching, then the named opponent drawn and the match
// scene loaded five seconds later, drawn in a window and checked as pixels;
// the matchmaking status, the failure flag and the average rating.
#include "support/ClubScreenScene.h"

#include "platform/ui/Text.h"
#include "ui/club/match/PreMatchScreen.h"
#include "ui/club/screens/FormationPitch.h"
#include "ui/club/tactics/CardLooks.h"

#include <atomic>

using namespace GVX;
using S = UIConstants::Screen;
using Status = PreMatchScreen::MatchmakingStatus;
using clubtest::Near;

namespace {

// Fixture that stands in for matchmaking: the screen's links read status and failed, and count
// cancels and loads, so a test steers the screen by setting a field and running a frame.
struct PreMatchScreenshot : clubtest::ClubScreenshot {
    std::atomic<int> status{0};
    std::atomic<bool> failed{false};
    int cancels = 0, loads = 0;

    // playedBefore sets the club's wins to 3 or 0, which decides whether cancel is offered at
    // first; division false turns the screen into a friendly.
    void Open(bool playedBefore = true, bool division = true) {
        std::vector<int> lineUp;
        for (int id = 1; id <= 16; ++id) {
            // Sixteen players, of whom the first eleven start. Player 1 is rated 71 and the rest
            // 70, and every fifth has the value that gives a gold card, so 5 and 10 are the gold
            // starters.
            Footballer(id, id == 1 ? 71 : 70, id == 1 ? 1 : 128, id % 5 == 0 ? 4 : 0);
            lineUp.push_back(id);
        }
        user["GVX_Tactics"] = {{"lineUp", lineUp}};
        // The ID counts from zero: 2 is shown as "Division 3".
        user["GVX_Division"] = {{"DivisionID", 2}};
        user["GVX_Club"] = {{"Name", "Harbour Town"}, {"TotalWins", playedBefore ? 3 : 0}};
        user["GVX_LastFixtures"] = {{{"opponentName", "A"}, {"Result", 0}}, {{"opponentName", "B"}, {"Result", 1}}};
        auto& l = PreMatchScreen::links();
        // The links are static, so they are emptied before this test's own are set; the callbacks
        // capture this fixture.
        l = {};
        l.status = [this] { return static_cast<Status>(status.load()); };
        l.failed = [this] { return failed.load(); };
        l.cancelFindingGame = [this] { ++cancels; };
        l.loadMatchScene = [this] { ++loads; };
        Start();
        shell().ChangeScreen(S::PreMatch);
        // Despite the method's name, true keeps the competition elements and false hides them. It
        // acts on the screen's component, so it follows ChangeScreen.
        screen()->ToggleScreenElementsForFriendly(division);
        frames(40);
    }
    // The callbacks hold a pointer to this fixture, so they must be gone before it is.
    ~PreMatchScreenshot() override { PreMatchScreen::links() = {}; }
    PreMatchScreen* screen() { return Screen(S::PreMatch)->GetComponent<PreMatchScreen>(); }
    GameObject* team(const char* which) { return Find(Screen(S::PreMatch), std::string("Container/BGImage/") + which); }
    GameObject* cancel() { return Find(Screen(S::PreMatch), "Container/BGImage/SearchPanel/CancelButton"); }

    // A complete opponent, all rated 80 with gold cards. The same sixteen players go into the
    // line-up and into PlayerData, with IDs from 500 so that none matches the user's 1 to 16.
    TeamData Opponent() {
        TeamData t;
        t.Name = "Riverside Rovers";
        t.Kit = TeamKitData{};
        t.Kit->PrimaryColour = "2E86C1";
        t.Tactics = TeamTacticsData{};
        t.Tactics->FormationID = 1;
        t.Tactics->Lineup.emplace();
        t.PlayerData.emplace();
        for (int i = 0; i < 16; ++i) {
            PlayerData d;
            d.PlayerID = 500 + i;
            d.Rating = 80;
            d.Surname = "Opp" + std::to_string(i);
            Player p(d);
            // The card type is set on the line-up's Player and not on the PlayerData, so the gold
            // markers depend on the line-up.
            p.CardType = CardConstants::PlayerCardType::Gold;
            t.Tactics->Lineup->push_back(p);
            t.PlayerData->push_back(d);
        }
        return t;
    }
};

}  // namespace

TEST_F(PreMatchScreenshot, TheUsersTeamStandsAndTheOpponentBoxSearches) {
    Open();
    const render::Texture& f = Draw("prematch-searching");
    GameObject* user = team("UserTeam");
    EXPECT_EQ(Find(user, "Team/teamname")->GetComponent<ui::Text>()->text, "Harbour Town");
    EXPECT_EQ(Find(Screen(S::PreMatch), "Container/BGImage/SearchPanel/CompCrest/Text")->GetComponent<ui::Text>()->text,
              "Division 3");
    // 71 + 10 x 70 = 771, shown as 70.
    EXPECT_EQ(Find(user, "PlayerInfo/Panel/AvgTeamRating/AvgTeamRatingContainer/InnerContainer/AvgTeamRatingText")
                  ->GetComponent<ui::Text>()->text,
              "70");
    auto* pitch = Find(user, "Formation/Tactics/TacticPitch")->GetComponent<FormationPitch>();
    // Slots count from 0 and player IDs from 1, in line-up order, so slot 4 holds player 5 and
    // slot 9 player 10, the two gold cards.
    for (int slot = 0; slot < 11; ++slot) {
        GameObject* marker = pitch->MarkerAt(slot);
        // An ASSERT, since Centre below needs a marker to measure; going on without one would
        // crash instead of failing.
        ASSERT_TRUE(marker && marker->activeSelf());
        const Color expected = CardLooks::FrameOf(slot + 1 == 5 || slot + 1 == 10 ? CardConstants::PlayerCardType::Gold
                                                                                  : CardConstants::PlayerCardType::Silver);
        EXPECT_TRUE(Near(Centre(f, marker), expected)) << slot;
    }
    // The pixels are checked as well as the flags, because an active object may still draw
    // nothing.
    EXPECT_GT(Brightest(f, Find(team("OppTeam"), "Searching")), 0.8f);
    EXPECT_FALSE(Find(team("OppTeam"), "Team")->activeSelf());
    EXPECT_TRUE(screen()->looking);
    EXPECT_TRUE(cancel()->activeSelf()) << "a club that has played may cancel";
    EXPECT_TRUE(Near(At(f, OnScreen(cancel()).x + 5, OnScreen(cancel()).y + 5), clubtest::Hex("#C0392B")));
}

TEST_F(PreMatchScreenshot, TheNamedOpponentIsDrawnAndTheMatchLoadsFiveSecondsLater) {
    Open();
    TeamData opponent = Opponent();
    // A static call, as matchmaking would make it; the open screen has to pick the opponent up by
    // itself.
    PreMatchScreen::OpponentFound(opponent);
    frames(40);
    const render::Texture& f = Draw("prematch-opponent");
    GameObject* opp = team("OppTeam");
    EXPECT_EQ(Find(opp, "Team/teamname")->GetComponent<ui::Text>()->text, "Riverside Rovers");
    EXPECT_EQ(Find(opp, "PlayerInfo/Panel/AvgTeamRating/AvgTeamRatingContainer/InnerContainer/AvgTeamRatingText")
                  ->GetComponent<ui::Text>()->text,
              "80");
    auto* pitch = Find(opp, "Formation/Tactics/TacticPitch")->GetComponent<FormationPitch>();
    EXPECT_TRUE(Near(Centre(f, pitch->MarkerAt(4)), CardLooks::FrameOf(CardConstants::PlayerCardType::Gold)));
    EXPECT_TRUE(Near(Centre(f, Find(opp, "Team/Kit")), clubtest::Hex("#2E86C1")));
    // The opponent's form boxes show no result of the user's.
    auto* first = Find(opp, "PlayerInfo/Panel/Form/MatchPanel/Match0/Text");
    // A box that does not exist counts as empty. The user's own fixtures are filled in by Open, so
    // a result here would be his, drawn on the wrong side.
    EXPECT_EQ(first ? first->GetComponent<ui::Text>()->text : "", "");
    EXPECT_FALSE(screen()->looking);
    EXPECT_EQ(loads, 0);
    // With the 40 frames above this makes 280 since the opponent was named, about 4.7 seconds at
    // sixty frames a second; the 70 below bring it to 350, about 5.8. The five-second mark falls
    // between the two checks.
    for (int i = 0; i < 4 * 60; ++i) frame();
    EXPECT_EQ(loads, 0) << "not before five seconds";
    for (int i = 0; i < 70; ++i) frame();
    // Exactly one load: frames after the mark must not start the scene again.
    EXPECT_EQ(loads, 1);
}

TEST_F(PreMatchScreenshot, TheMatchmakingStatusDecidesTheCancelButton) {
    Open(false);
    EXPECT_FALSE(cancel()->activeSelf()) << "a club without a played match";
    struct Case {
        Status status;
        bool cancelShown;
        int cancels;
    } cases[] = {
        {Status::PLACING, false, 0}, {Status::SEARCHING, true, 0}, {Status::REQUIRES_ACCEPTANCE, false, 0},
        {Status::QUEUED, true, 0},   {Status::TIMED_OUT, true, 1},
    };
    // The rows share one screen and cancels adds up over them, so their order matters. TIMED_OUT
    // stands last because it cancels the search and leaves for Landing.
    for (const Case& c : cases) {
        status = static_cast<int>(c.status);
        // The screen asks for the status during a frame, so the new value has no effect until one
        // has run.
        frame();
        EXPECT_EQ(cancel()->activeSelf(), c.cancelShown) << static_cast<int>(c.status);
        EXPECT_EQ(cancels, c.cancels) << static_cast<int>(c.status);
    }
    EXPECT_EQ(UIController::CurrentScreen, S::Landing) << "an error status returns to the club";
}

TEST_F(PreMatchScreenshot, AFriendlyHidesTheCompetitionAndAFailureGoesHome) {
    Open(true, false);
    EXPECT_FALSE(Find(Screen(S::PreMatch), "Container/BGImage/SearchPanel/CompCrest")->activeSelf());
    // This club has played, so it is the friendly that takes the cancel button away.
    EXPECT_FALSE(cancel()->activeSelf());
    failed = true;
    frame();
    EXPECT_EQ(UIController::CurrentScreen, S::Landing);
}

// Needs no screen, as CalculateTeamOverall is static. The second row gives 776 / 11 = 70.5, shown
// as 71. In the third, two substitutes rated 1 would pull the average down to about 84 if they
// counted, so 99 proves that the first eleven alone do.
TEST(PreMatchAverage, RoundsTheStartersAverage) {
    ResetStaticData();
    TeamData t;
    t.Tactics = TeamTacticsData{};
    t.PlayerData.emplace();
    struct Case {
        std::vector<int> ratings;
        float shown;
    } cases[] = {
        {{71, 70, 70, 70, 70, 70, 70, 70, 70, 70, 70}, 70},
        {{76, 70, 70, 70, 70, 70, 70, 70, 70, 70, 70}, 71},
        {{99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 1, 1}, 99},
    };
    for (const Case& c : cases) {
        // The team is reused for all rows, so the players of the row before must go; their IDs
        // start at 1 again and would match twice.
        t.PlayerData->clear();
        std::vector<std::int32_t> ids;
        for (std::size_t i = 0; i < c.ratings.size(); ++i) {
            PlayerData d;
            d.PlayerID = static_cast<int>(i) + 1;
            d.Rating = c.ratings[i];
            t.PlayerData->push_back(d);
            ids.push_back(d.PlayerID);
        }
        // Exact comparison of floats works here because the result is already rounded to a whole
        // number.
        EXPECT_EQ(PreMatchScreen::CalculateTeamOverall(ids, &t), c.shown);
    }
}
