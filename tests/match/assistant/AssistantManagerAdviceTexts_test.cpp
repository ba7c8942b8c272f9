// The advice texts: which phrase list each builder draws from for a match
// situation, how it fills the placeholders and how it joins its sentences.
// The lists are given one marked line each, so a result names its list.
#include "match/assistant/AssistantManager.h"
#include "match/assistant/AssistantManagerText.h"

#include "app/core/Translation.h"
#include "me/team/cTeam.h"
#include "support/AssistantFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using T = AssistantManagerText;
using ME::TeamID;

// Swaps in a new one-line list instead of editing the old one. The random pick can then give only
// this line, and whoever still holds the old list sees it unchanged.
void mark(T::PhraseList& list, const std::string& line) {
    list = std::make_shared<std::vector<std::string>>(std::vector<std::string>{line});
}

// Every test starts from freshly loaded phrases and a goalless match in which the user's side is
// United, so a filled opponent placeholder reads "Rovers". A test marks just the lists it expects
// to be drawn from.
class AdviceTexts : public ::testing::Test {
protected:
    AdviceTexts() {
        T::InitTranslations();
        ME::cMatch& m = running.match();
        m.team(TeamID::HOME)->teamInfo->name = "United";
        m.team(TeamID::AWAY)->teamInfo->name = "Rovers";
        running.Score(TeamID::HOME, 0, 0);
    }
    // Loading leaves four lists as they are; they are put back for the
    // tests that follow in this process.
    ~AdviceTexts() override {
        // Putting the pointers back is enough, because mark() replaces a list and leaves the saved
        // one's contents alone.
        T::PoorPerformanceText = poor;
        T::PositionComparison = comparison;
        T::MidfieldPoorPossession = possession;
        T::MidfieldPoorAccuracy = accuracy;
    }
    // These initializers run before the constructor body, so they hold the lists as they were
    // before the load and before any mark().
    T::PhraseList poor = T::PoorPerformanceText, comparison = T::PositionComparison,
                  possession = T::MidfieldPoorPossession, accuracy = T::MidfieldPoorAccuracy;
    assistanttest::RunningMatch running;
};

// The ratings gap picks the column: advantage from 5.0 up, disadvantage from -5.0 down, even
// strictly between. The goals pick the row: leading is well, level is similar, trailing is poorly.
// So a gap of -4.99 at 0:1 reads "poor-even", while -5.0 at the same score reads "poor-dis".
TEST_F(AdviceTexts, ThePerformanceReviewCrossesTheRatingsGapWithTheScore) {
    mark(T::PerformingWellAdvantage, "well-adv");
    mark(T::PerformingSimilarAdvantage, "similar-adv");
    mark(T::PerformingPoorlyAdvantage, "poor-adv");
    mark(T::PerformingWellEven, "well-even");
    mark(T::PerformingSimilarEven, "similar-even");
    mark(T::PerformingPoorlyEven, "poor-even {Opponent Club Name}");
    mark(T::PerformingWellDisadvantage, "well-dis");
    mark(T::PerformingSimilarDisadvantage, "similar-dis");
    mark(T::PerformingPoorlyDisadvantage, "poor-dis");
    struct Case {
        float gap;
        int own, other;
        std::string text;
    } cases[] = {
        {5.0f, 2, 1, "well-adv"},      {4.99f, 1, 1, "similar-even"}, {-5.0f, 0, 1, "poor-dis"},
        {-4.99f, 0, 1, "poor-even Rovers"}, {30.0f, 0, 0, "similar-adv"}, {-5.01f, 3, 0, "well-dis"},
        {0.0f, 4, 2, "well-even"},     {6.0f, 0, 2, "poor-adv"},      {-9.0f, 1, 1, "similar-dis"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(T::GetPerformanceReviewString(c.gap, c.own, c.other), c.text) << c.gap << " " << c.own;
    // Gaps of 12 lie far beyond the review's bound of 5, yet this builder gives an empty text in
    // both directions.
    EXPECT_EQ(T::GetStringForRatingsComparison(12), "");
    EXPECT_EQ(T::GetStringForRatingsComparison(-12), "");
}

TEST_F(AdviceTexts, FixtureTexts) {
    mark(T::Freindly, "friendly {Cup Name}");
    mark(T::Final, "{Cup Name} final");
    // With both flags set the friendly line wins over the final, and its placeholder is left as it
    // stands.
    EXPECT_EQ(T::GetFixtureText(true, true, "Cup"), "friendly {Cup Name}");
    EXPECT_EQ(T::GetFixtureText(false, false, "Cup"), "");
    // The final's line is a key: translated, then filled.
    const std::string final = T::GetFixtureText(false, true, "Big Cup");
    // The expected text goes through the same translation and filling, so the check holds whatever
    // the table returns for this made-up key.
    EXPECT_EQ(final, Translation::TemplateReplace(Translation::GetText("{Cup Name} final"),
                                                  {{"Cup Name", "Big Cup"}}));
    // Reloading replaces the marked line with the real key, so the next check covers the phrase
    // used in play.
    T::InitTranslations();
    EXPECT_EQ(T::GetFixtureText(false, true, "Cup"),
              Translation::TemplateReplace(Translation::GetText("am-fixturefinal1"), {{"Cup Name", "Cup"}}));
}

TEST_F(AdviceTexts, AreaAndPlayerPlaceholdersAreFilled) {
    // The lower-case "{area name}" is filled from the value called "Area Name": placeholder names
    // match regardless of case. The injury line below relies on the same rule.
    mark(T::PassText, "{area name} keep losing it to {Opponent Club Name}");
    EXPECT_EQ(T::GetLowPassSuccessText("Our Defenders"), "Our Defenders keep losing it to Rovers");
    mark(T::PossessionStrings, "{Area Name}: no ball");
    EXPECT_EQ(T::GetStringForPossession("Our Midfielders"), "Our Midfielders: no ball");
    mark(T::CardWarningText, "{Player Name} is on a yellow");
    mark(T::RatingsText, "{Player Name} rates low");
    mark(T::InjuryWarningText, "{player name} is hurt");
    mark(T::FitnessWarningText, "{Player Name} tires");
    mark(T::FitnessSubWarningText, "{Player Name} is spent");
    EXPECT_EQ(T::GetCardWarningText("Ann"), "Ann is on a yellow");
    EXPECT_EQ(T::GetRatingsText("Ann"), "Ann rates low");
    EXPECT_EQ(T::GetInjuryWarningText("Ann"), "Ann is hurt");
    EXPECT_EQ(T::GetFitnessWarningText("Ann"), "Ann tires");
    EXPECT_EQ(T::GetFitnessSubWarningText("Ann"), "Ann is spent");
    // The area is put in front of the phrase and nothing is filled. The phrase must therefore
    // bring its own leading blank, and a placeholder in it would reach the user as written.
    mark(T::PoorPerformanceText, " play badly {Player Name}");
    EXPECT_EQ(T::GetPoorPerformanceText("Our Forwards"), "Our Forwards play badly {Player Name}");
    mark(T::TeamPossessionStrings, "{Area Name} unfilled");
    EXPECT_EQ(T::GetTeamPossessionString(), "{Area Name} unfilled");
    // This list holds keys, so its builder translates the picked line before filling it. The
    // expected value repeats those two steps in that order.
    mark(T::AccuracyText, "{Area Name} miss");
    EXPECT_EQ(T::GetLowAccuracyText("Our Forwards"),
              Translation::TemplateReplace(Translation::GetText("{Area Name} miss"), {{"Area Name", "Our Forwards"}}));
}

TEST_F(AdviceTexts, FlanksAndUnitAdvantages) {
    mark(T::LeftFlankAdvantage, "L+");
    mark(T::LeftFlankDisadvantage, "L-");
    mark(T::CenterAdvantage, "C+");
    mark(T::CenterDisadvantage, "C-");
    mark(T::RightFlankAdvantage, "R+");
    mark(T::RightFlankDisadvantage, "R-");
    EXPECT_EQ(T::GetFlankComparisonText(1, true), "L+");
    EXPECT_EQ(T::GetFlankComparisonText(2, false), "C-");
    EXPECT_EQ(T::GetFlankComparisonText(3, true), "R+");
    // Flank 1 is the left and 2 the centre; 0 lands on the right just as 3 does.
    EXPECT_EQ(T::GetFlankComparisonText(0, false), "R-");
    mark(T::DefendersAdvantage, "D+ {Opponent Club Name}");
    mark(T::DefendersDisadvantage, "D-");
    mark(T::AttackerAdvantage, "A+ {Opponent Club Name}");
    mark(T::AttackerDisadvantage, "A-");
    // The defence builder fills in the opponent's name, while the attack builder below returns its
    // line with the placeholder intact.
    EXPECT_EQ(T::GetDefenceText(true), "D+ Rovers");
    EXPECT_EQ(T::GetDefenceText(false), "D-");
    EXPECT_EQ(T::GetAttackAdvantageDisadvantageText(true), "A+ {Opponent Club Name}");
    EXPECT_EQ(T::GetAttackAdvantageDisadvantageText(false), "A-");
}

// The lowest value decides, and its index names the subject: 0 possession, 1 shots, 2
// interceptions or moving the ball. In {-1, -3, -3} the tie goes to the earlier index, so the
// shots sentence is chosen. All zeros, an empty vector or a low value at index 3 give no sentence.
TEST_F(AdviceTexts, TheWeakestAreaScoreChoosesTheAreaSentence) {
    // Defenders and attackers draw their possession sentence from this same list; midfielders have
    // one of their own.
    mark(T::AttackerPoorPossession, "poss");
    mark(T::DefendersLettingShotsIn, "d-shots");
    mark(T::DefendersNotIntercepting, "d-intercept");
    mark(T::AttackerPoorAccuracy, "a-shots");
    mark(T::AttackersIntercepted, "a-intercepted");
    mark(T::MidfieldPoorPossession, "m-poss");
    mark(T::MidfieldPoorAccuracy, "m-shots");
    mark(T::MidfieldersNotMovingBall, "m-ball");
    struct Case {
        std::vector<int> values;
        std::string defenders, attackers, midfielders;
    } cases[] = {
        {{0, 0, 0}, "", "", ""},
        {{}, "", "", ""},
        {{-1, -3, -3}, "d-shots", "a-shots", "m-shots"},
        {{2, 5, -1}, "d-intercept", "a-intercepted", "m-ball"},
        {{-2, 0, -1}, "poss", "poss", "m-poss"},
        {{4, 4, 4, -6}, "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(T::GetTextForAreaDefendersDoingPoorly(c.values), c.defenders);
        EXPECT_EQ(T::GetTextForAreaAttackersDoingPoorly(c.values), c.attackers);
        EXPECT_EQ(T::GetTextForAreaMidfieldersDoingPoorly(c.values), c.midfielders);
    }
}

// The arguments are the area scores, the user's goals, the other side's goals and the unit's
// balance. A balance of 1 or more reads as doing well, 0 or less as doing poorly, and only a poor
// unit gets the area sentence added. The blanks are uneven: the defenders' "dww" and "dwd" end
// without one, while "dwl " keeps it.
TEST_F(AdviceTexts, UnitAnalysesJoinTheirSentencesWithBlanks) {
    mark(T::DefendersDoingWellWinning, "dww");
    mark(T::DefendersDoingWellDrawing, "dwd");
    mark(T::DefendersDoingWellLosing, "dwl");
    mark(T::DefendersDoingPoorlyDrawing, "dpd");
    mark(T::DefendersLettingShotsIn, "d-shots");
    mark(T::AttackersDoingWellWinning, "aww");
    mark(T::AttackersDoingPoorlyLosing, "apl");
    mark(T::AttackerPoorAccuracy, "a-shots");
    mark(T::MidfieldDoingWellDraw, "mwd {Opponent Club Name}");
    mark(T::MidfieldDoingPoorlyLose, "mpl");
    mark(T::MidfieldPoorAccuracy, "m-shots");
    EXPECT_EQ(T::GetDefenderText({0, 0, 0}, 1, 0, 1), "dww");
    EXPECT_EQ(T::GetDefenderText({0, 0, 0}, 1, 1, 1), "dwd");
    EXPECT_EQ(T::GetDefenderText({0, 0, 0}, 0, 1, 1), "dwl ");
    EXPECT_EQ(T::GetDefenderText({0, 0, 0}, 1, 1, 0), "dpd ");
    // A missing list yields an empty sentence but the joining blank stays, hence the leading blank
    // in " d-shots".
    T::DefendersDoingPoorlyDrawing = nullptr;
    EXPECT_EQ(T::GetDefenderText({0, -1, 0}, 1, 1, -3), " d-shots");
    EXPECT_EQ(T::GetAttackText({0, 0, 0}, 2, 0, 1), "aww ");
    EXPECT_EQ(T::GetAttackText({0, -1, 0}, 0, 2, 0), "apl a-shots ");
    // The midfield text is not filled either, so the opponent placeholder comes through unchanged.
    EXPECT_EQ(T::GetMidfielderAnalysisText({0, 0, 0}, 1, 1, 2), "mwd {Opponent Club Name} ");
    EXPECT_EQ(T::GetMidfielderAnalysisText({0, -1, 0}, 0, 1, 0), "mpl m-shots ");
}

TEST_F(AdviceTexts, APoorMidfieldWhileWinningHasNoSentenceOfItsOwnAfterLoading) {
    mark(T::MidfieldPoorAccuracy, "m-shots");
    // The list for a poor midfield in a won match is loaded empty and deliberately not marked
    // here. Only its joining blank remains in front of the area sentence, which the -2 at index 1
    // selects.
    EXPECT_EQ(T::GetMidfielderAnalysisText({0, -2, 0}, 2, 1, 0), " m-shots ");
}

TEST_F(AdviceTexts, ScoresAtHalfTimeAndNearTheEnd) {
    mark(T::HalfTimeWinningText, "ht-win");
    mark(T::HalfTimeDrawingText, "ht-draw");
    mark(T::HalfTimeLosingText, "ht-lose");
    EXPECT_EQ(T::GetHalfTimeScoreText(1, 0), "ht-win");
    EXPECT_EQ(T::GetHalfTimeScoreText(2, 2), "ht-draw");
    EXPECT_EQ(T::GetHalfTimeScoreText(0, 2), "ht-lose");

    mark(T::NearEndDrawingText, "ne-draw");
    mark(T::NearEndWinningText, "ne-win");
    mark(T::NearEndLosingText, "ne-lose");
    mark(T::EasyVictory, "easy");
    mark(T::HopelessLoss, "hopeless");
    EXPECT_EQ(T::GetNearEndScoreText(1, 1), "ne-draw");
    running.Score(TeamID::HOME, 3, 0);
    // A lead of three in the running match brings the easy-victory line; the lead of two further
    // down does not.
    EXPECT_EQ(T::GetNearEndScoreText(3, 0), "easy");
    // An emptied list must fall back to the ordinary winning line, because removing the
    // substitution advice leaves this list with nothing to pick.
    T::EasyVictory->clear();
    EXPECT_EQ(T::GetNearEndScoreText(3, 0), "ne-win");
    mark(T::EasyVictory, "easy");
    running.Score(TeamID::HOME, 2, 0);
    EXPECT_EQ(T::GetNearEndScoreText(2, 0), "ne-win");
    // The large-margin tests read the running match, not the arguments.
    running.Score(TeamID::AWAY, 2, 0);
    // The arguments say one goal behind but the running match says two, and two is enough for the
    // hopeless line. With a deficit of one the last check gets the ordinary losing line.
    EXPECT_EQ(T::GetNearEndScoreText(0, 1), "hopeless");
    // A null list falls back in the same way as an empty one.
    T::HopelessLoss = nullptr;
    EXPECT_EQ(T::GetNearEndScoreText(0, 2), "ne-lose");
    running.Score(TeamID::AWAY, 1, 0);
    mark(T::HopelessLoss, "hopeless");
    EXPECT_EQ(T::GetNearEndScoreText(0, 1), "ne-lose");
}

// The sentences come in the order midfield, attack, defence, each followed by a blank. Midfield
// speaks only from a difference of 2 either way. Attack always speaks: favourably from -1 up,
// unfavourably from -2 down. Defence is favourable from 2, silent at 1 and unfavourable from 0
// down. So {-1, -2, 2} gives "mid- atk+ def+ ".
TEST_F(AdviceTexts, TheFormationWarningSpeaksOfEachUnit) {
    mark(T::PlayerMidfieldOutnumberOppMidfield, "mid+");
    mark(T::PlayerMidfieldOutnumberedByOppMidfield, "mid-");
    mark(T::PlayerAttackersOutnumberDefence, "atk+");
    mark(T::PlayerAttackersOutnumberdDefence, "atk-");
    mark(T::PlayerDefenceOutnumberAttackers, "def+");
    mark(T::PlayerDefenceOutnumberdAttackers, "def-");
    struct Case {
        int attack, midfield, defence;
        std::string text;
    } cases[] = {
        {0, 0, 1, "atk+ "},
        {-2, 2, 0, "mid+ atk- def- "},
        {-1, -2, 2, "mid- atk+ def+ "},
        {5, 1, -3, "atk+ def- "},
        {-3, -1, 1, "atk- "},
    };
    for (const Case& c : cases) EXPECT_EQ(T::GetFormationWarningString(c.attack, c.midfield, c.defence), c.text);
}

TEST_F(AdviceTexts, ThePositionComparisonListsTheUnits) {
    // The numbers are taken in pairs, the user's count before the opponent's. The heading is the
    // loaded line, since this test leaves its list unmarked.
    EXPECT_EQ(T::GetPositionComparisonString(3, 2, 4, 5, 3, 3),
              "Here's how our formations match up:\nAttackers: 3:2\nMidfielders: 4:5\nDefenders: 3:3");
    mark(T::OnLowShots, "shoot more");
    EXPECT_EQ(T::GetLowShotsText(), "shoot more");
}

TEST_F(AdviceTexts, ThePreMatchCommentAddsTheOpponentsStyle) {
    const std::string comment = Translation::TemplateReplace(Translation::GetText("am-formationcomment"),
                                                             {{"Formation", "4-4-2"}});
    mark(T::Defensive, "they sit back in {formation}");
    mark(T::Aggressive, "they attack");
    // The style sentence is appended with no blank between, and its lower-case placeholder is
    // filled too. The counts 2 and 4 read as defensive, 4 and 2 as aggressive, and 3 and 4 add
    // nothing.
    EXPECT_EQ(T::GetPreMatchFormationComment("4-4-2", 2, 4), comment + "they sit back in 4-4-2");
    EXPECT_EQ(T::GetPreMatchFormationComment("4-4-2", 3, 4), comment);
    EXPECT_EQ(T::GetPreMatchFormationComment("4-4-2", 4, 2), comment + "they attack");
}

TEST_F(AdviceTexts, EmptyOrReleasedListsGiveTheEmptyText) {
    T::Cleanup();
    EXPECT_EQ(T::GetLowShotsText(), "");
    EXPECT_EQ(T::GetHalfTimeScoreText(1, 0), "");
    EXPECT_EQ(T::GetAttackText({}, 1, 0, 1), " ");
    // At 0, 0, 0 attack and defence still speak and midfield stays silent, so two missing
    // sentences leave two blanks.
    EXPECT_EQ(T::GetFormationWarningString(0, 0, 0), "  ");
}

}  // namespace
