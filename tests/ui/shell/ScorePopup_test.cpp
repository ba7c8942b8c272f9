// The goal-scorer pop-up of a match, reached through the app bus's goal
// event: which club and count it shows for owned and other scorers, its
// blank card, the "error" club of an unknown side, and when it hides (past
// the goal by two seconds of match time, never during a replay; a second
// goal changes nothing).
#include "support/FreshStaticData.h"
#include "support/MenuShellScene.h"

#include "app/events/AppEvents.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"
#include "ui/shell/MatchScoreFacts.h"
#include "ui/club/tactics/TacticsPlayer.h"
#include "ui/shell/PlayerScorePopup.h"
#include "ui/widgets/PlayerCardSmall.h"

#include <gtest/gtest.h>

using namespace GVX;
using ME::TeamID;

namespace {

// The pop-up is fed by hooks instead of a running match. The hooks for goals, last goal time,
// clock and replay read these fields through the fixture's own pointer, so a test changes a field
// and the next call of the hook answers with the new value.
struct ScorePopup : shelltest::MenuShellScene {
    float clock = 10;
    std::optional<float> lastGoal = 10;
    bool replay = false;
    std::map<std::pair<TeamID, int>, int> goals;

    ScorePopup() {
        // Sides other than HOME, BOTH included, answer Coast Rovers here. The "error" club
        // expected for BOTH further down therefore comes from the pop-up's side and not from this
        // hook.
        MatchScoreFacts::TeamOf = [](TeamID t) -> std::optional<MatchScoreFacts::Club> {
            if (t == TeamID::HOME) return MatchScoreFacts::Club{"Harbour Town", 4};
            return MatchScoreFacts::Club{"Coast Rovers", 7};
        };
        // Counts are kept by side and by the number sent with the goal, not by player id. A pair
        // that was not set counts as 0.
        MatchScoreFacts::GoalsOf = [this](TeamID t, std::int32_t n) {
            auto it = goals.find({t, n});
            return it == goals.end() ? 0 : it->second;
        };
        MatchScoreFacts::LastGoalTime = [this] { return lastGoal; };
        MatchScoreFacts::MatchClock = [this] { return clock; };
        MatchScoreFacts::ReplayOrHighlight = [this] { return replay; };
        data.write("Translation_File_en_EN", R"({ "goals-scored-match-text": "goals scored for",
            "gvx-goals-this-match": "{Number} goals this match", "gvx-empty": "Empty" })");
        // Loading comes after the write, because the texts the tests expect ("goals scored for",
        // "goals this match", "Empty") are read from that file.
        Translation::LoadTranslationFromFile();
    }
    ~ScorePopup() override {
        // Several hooks hold a pointer to this fixture, so they must be dropped before it dies; a
        // later call would read a destroyed object.
        MatchScoreFacts::Reset();
        ResetStaticData();
    }
    PlayerData& Footballer(std::int32_t id, std::int32_t rating, bool owned, int goalsScored = 0) {
        PlayerData& p = StaticData::PlayerDataDict[id];
        p.PlayerID = id;
        p.Rating = rating;
        p.Forename = "Alan";
        p.Surname = "Scorer" + std::to_string(id);
        // An owned player also gets a card in the account. Its GoalsScored is the count the pop-up
        // adds this match's goals to.
        if (owned) {
            Player card(p);
            card.GoalsScored = goalsScored;
            CustomerDataController::Instance().CustomerDataHolder->Userdata.GVX_Players[id] = card;
        }
        return p;
    }
    void Goal(std::int32_t id, TeamID team, std::int32_t number) { bus().Emit(PlayerScoredEvent(id, team, number)); }
    // The pointer is not checked, so a test calls this only after it has sent a goal.
    PlayerScorePopup& popup() { return *shell().ScorePopup(); }
    std::string text(const char* path) { return Find(popup().gameObject(), path)->GetComponent<ui::Text>()->text; }
    std::string rating() { return popup().playerCard->rating->text; }
};

}  // namespace

TEST_F(ScorePopup, AnOwnedScorerShowsHisGoalsForTheClubAndTheLineUpRating) {
    Footballer(9, 71, true, 5);
    goals[{TeamID::HOME, 9}] = 2;
    Goal(9, TeamID::HOME, 9);
    ASSERT_NE(shell().ScorePopup(), nullptr);
    EXPECT_TRUE(popup().gameObject()->activeSelf());
    EXPECT_EQ(popup().gameObject()->transform()->parent()->gameObject(), shell().OverlayCanvas.get());
    EXPECT_EQ(text("Nameplate/PlayerName"), "Harbour Town");
    EXPECT_EQ(popup().teamBannerID, 4);
    // The 5 goals stored on the card and the 2 of this match make 7.
    EXPECT_EQ(text("GoalInfo"), "7 goals scored for Harbour Town");
    EXPECT_EQ(rating(), "71") << "the record's rating when the line-up has none";
}

TEST_F(ScorePopup, OtherScorersAndUnknownSidesReadAsTheirCasesSay) {
    struct Case {
        std::optional<std::int32_t> recordRating;
        TeamID team;
        int goalsInMatch;
        std::string club, line, rating;
        std::int32_t banner;
    };
    const Case cases[] = {
        {80, TeamID::AWAY, 1, "Coast Rovers", "1 goals this match", "80", 7},
        {std::nullopt, TeamID::AWAY, 3, "Coast Rovers", "3 goals this match", "0", 7},  // no record: a blank card
        {66, TeamID::BOTH, 0, "error", "0 goals this match", "66", 10},
    };
    // Cases run with ids 31, 32 and 33, so no record made for one case can serve another. Id 32
    // gets none, which gives the card named "Empty" with rating 0.
    std::int32_t id = 30;
    for (const Case& c : cases) {
        ++id;
        if (c.recordRating) Footballer(id, *c.recordRating, false);
        // The number is 4 in each case and the side makes the key: the second case overwrites the
        // AWAY count of 1 with 3.
        goals[{c.team, 4}] = c.goalsInMatch;
        Goal(id, c.team, 4);
        EXPECT_EQ(text("Nameplate/PlayerName"), c.club);
        EXPECT_EQ(text("GoalInfo"), c.line);
        EXPECT_EQ(rating(), c.rating);
        EXPECT_EQ(popup().playerCard->playerName->text == "Empty", !c.recordRating);
        EXPECT_EQ(popup().teamBannerID, c.banner);
        // 100 is far past the limit of 10 + 2, so one frame hides the pop-up. It must be hidden
        // before the next case, because a goal sent while it shows changes nothing. The clock then
        // returns to 10, or the next goal would already be out of time.
        clock = 100;
        frame();
        EXPECT_FALSE(popup().gameObject()->activeSelf());
        clock = 10;
    }
}

TEST_F(ScorePopup, ItHidesTwoSecondsPastTheGoalOutsideReplaysAndASecondGoalChangesNothing) {
    Footballer(9, 71, true);
    Footballer(11, 60, false);
    Goal(9, TeamID::HOME, 9);
    struct Step {
        float clock;
        bool replay;
        bool shown;
    };
    bool secondGoalDone = false;
    // The limit is 10 + 2 = 12. At exactly 12 the pop-up still shows; 12.5 and 13 are past it but
    // inside a replay; 12.1 outside a replay hides it, although the clock has gone back from 13.
    for (const Step s : {Step{11, false, true}, Step{12, false, true}, Step{12.5f, true, true}, Step{13, true, true},
                         Step{12.1f, false, false}}) {
        clock = s.clock;
        replay = s.replay;
        // This runs once, at the step with clock 12, and moves the last goal to 12. A wait that
        // followed the new goal would end at 14, and the final step at 12.1 would still find the
        // pop-up showing.
        if (!secondGoalDone && s.clock >= 12) {
            // A second goal while it shows: its scorer and club stay; the wait still ends at the first goal + 2.
            lastGoal = s.clock;
            Goal(11, TeamID::AWAY, 3);
            EXPECT_EQ(text("Nameplate/PlayerName"), "Harbour Town");
            EXPECT_EQ(popup().playerCard->playerName->text.find("Scorer11"), std::string::npos);
            secondGoalDone = true;
        }
        frame();
        EXPECT_EQ(popup().gameObject()->activeSelf(), s.shown) << s.clock << (s.replay ? " replay" : "");
    }
    // The routine's handle is empty once the pop-up has hidden, so the goal below starts from the
    // idle state.
    EXPECT_FALSE(popup().playerScoredRoutine);
    // The next goal shows it again, for the new scorer.
    lastGoal = 20;
    clock = 20;
    Goal(11, TeamID::AWAY, 3);
    EXPECT_TRUE(popup().gameObject()->activeSelf());
    EXPECT_EQ(text("Nameplate/PlayerName"), "Coast Rovers");
}

TEST_F(ScorePopup, WithoutAMatchThePopupKnowsNoClubAndHidesAtOnce) {
    // This drops the hooks the constructor set, so the pop-up meets the unset state: a default
    // club name and no wait.
    MatchScoreFacts::Reset();
    Goal(5, TeamID::HOME, 1);
    EXPECT_EQ(text("Nameplate/PlayerName"), "DEFAULT TEAM");
    frame();
    EXPECT_FALSE(popup().gameObject()->activeSelf());
}

// The player the user controls in the match: one tactics card on the
// overlay canvas, set up again only for another player, hidden for player 0.
TEST_F(ScorePopup, ThePlayerInControlShowsHisTacticsCardAndHidesForNobody) {
    Footballer(9, 71, true);
    Footballer(10, 64, true);
    bus().Emit(PlayerPossessionEvent(9));
    GameObject* container = shell().PlayerInControlContainer();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->transform()->parent()->gameObject(), shell().OverlayCanvas.get());
    EXPECT_TRUE(container->activeSelf());
    TacticsPlayer* card = shell().PlayerInControlCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->state.PlayerID, 9);
    EXPECT_EQ(card->state.TacticsArea, TacticsConstants::TacticsUsage::SQUAD);
    // The name is looked up again at each call, so the same helper reads the card before and after
    // the change of player.
    auto name = [&] { return Find(card->gameObject(), "PlayerInfo/PlayerName")->GetComponent<ui::Text>()->text; };
    EXPECT_EQ(name(), "Scorer9");
    bus().Emit(PlayerPossessionEvent(0));
    EXPECT_FALSE(container->activeSelf());
    bus().Emit(PlayerPossessionEvent(10));
    EXPECT_TRUE(container->activeSelf());
    // The card pointer taken for player 9 is read again below for player 10, which works because
    // container and card are kept while hidden and not built anew.
    EXPECT_EQ(shell().PlayerInControlContainer(), container) << "made once";
    EXPECT_EQ(card->state.PlayerID, 10);
    EXPECT_EQ(name(), "Scorer10");
}
