// The assistant's sentences in the project's English data: every phrase
// list loads real sentences (no key shows as itself), with no placeholder
// beyond those the assistant fills.
#include "app/core/Translation.h"
#include "match/assistant/AssistantManagerText.h"
#include "platform/Resources.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

namespace {

using T = AssistantManagerText;

// The second argument only names the source of the text in a failure message. It is needed because
// one test runs this over all the lists.
void ExpectSentence(const std::string& text, const std::string& where) {
    SCOPED_TRACE(where + ": \"" + text + "\"");
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text.find("###"), std::string::npos);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. A sentence with these characters further in still passes.
    EXPECT_EQ(text.rfind("am-", 0), std::string::npos);
    // Names are listed in lower case because each placeholder is lowered before the lookup. A new
    // placeholder in the data needs an entry here, along with code that fills it.
    static const std::set<std::string> filled{"opponent club name", "player name", "cup name", "area name", "formation"};
    // The group captures what stands between the braces and stops at the first closing one, so two
    // placeholders in one sentence are found separately.
    static const std::regex brace(R"(\{([^}]*)\})");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), brace); it != std::sregex_iterator(); ++it) {
        std::string name = (*it)[1];
        // The cast to unsigned char is required, as tolower is undefined for negative values,
        // which non-ASCII bytes can have as plain char. "{Player Name}" thus becomes "player name"
        // and is accepted.
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_TRUE(filled.count(name)) << name;
    }
}

TEST(AssistantTexts, EveryPhraseListHoldsTheProjectsSentences) {
    // These three steps depend on each other: the folder tells the loader where to read, and the
    // phrase lists are filled from the loaded translation.
    Resources::SetDataFolder(TEST_DATA_DIR);
    Translation::LoadTranslationFromFile();
    T::InitTranslations();
    // The vector copies the lists as they are now, so it must be built after InitTranslations;
    // built earlier, it would hold them unfilled. A list added to the assistant is checked only if
    // it is added here too.
    const std::vector<T::PhraseList> lists{T::EvenlyMatchedTeams, T::SlightPlayerAdvantage, T::SlightOpponentAdvantage, T::LargePlayerAdvantage, T::LargeOpponentAdvantage, T::PerformingWellAdvantage, T::PerformingSimilarAdvantage, T::PerformingPoorlyAdvantage, T::PerformingWellEven, T::PerformingSimilarEven, T::PerformingPoorlyEven, T::PerformingWellDisadvantage, T::PerformingSimilarDisadvantage, T::PerformingPoorlyDisadvantage, T::Freindly, T::PossessionStrings, T::TeamPossessionStrings, T::PassText, T::LeftFlankAdvantage, T::LeftFlankDisadvantage, T::RightFlankAdvantage, T::RightFlankDisadvantage, T::CenterAdvantage, T::CenterDisadvantage, T::DefendersDisadvantage, T::DefendersAdvantage, T::DefendersDoingWellWinning, T::DefendersDoingWellDrawing, T::DefendersDoingWellLosing, T::DefendersDoingPoorlyWinning, T::DefendersDoingPoorlyDrawing, T::DefendersDoingPoorlyLosing, T::DefendersLettingShotsIn, T::DefendersNotIntercepting, T::AttackerAdvantage, T::AttackerDisadvantage, T::AttackersDoingWellWinning, T::AttackersDoingWellDraw, T::AttackersDoingWellLosing, T::AttackersDoingPoorlyLosing, T::AttackersDoingPoorlyDraw, T::AttackersDoingPoorlyWinning, T::AttackerPoorPossession, T::AttackerPoorAccuracy, T::AttackersIntercepted, T::HalfTimeDrawingText, T::HalfTimeWinningText, T::HalfTimeLosingText, T::NearEndDrawingText, T::NearEndWinningText, T::NearEndLosingText, T::HopelessLoss, T::EasyVictory, T::PoorPerformanceText, T::RatingsText, T::CardWarningText, T::InjuryWarningText, T::FitnessWarningText, T::FitnessSubWarningText, T::PositionComparison, T::PlayerAttackersOutnumberDefence, T::PlayerAttackersOutnumberdDefence, T::PlayerDefenceOutnumberAttackers, T::PlayerDefenceOutnumberdAttackers, T::PlayerMidfieldOutnumberOppMidfield, T::PlayerMidfieldOutnumberedByOppMidfield, T::MidfieldDoingWellWin, T::MidfieldDoingWellDraw, T::MidfieldDoingWellLose, T::MidfieldDoingPoorlyWin, T::MidfieldDoingPoorlyDraw, T::MidfieldDoingPoorlyLose, T::MidfieldersNotMovingBall, T::MidfieldPoorPossession, T::MidfieldPoorAccuracy, T::OnLowShots, T::Aggressive, T::Defensive};
    int index = 0;
    for (const T::PhraseList& list : lists) {
        // The index, counted from 0 in the order above, is the only clue to which list failed. A
        // null list ends the test here, because the next line dereferences it.
        ASSERT_TRUE(list) << "list " << index;
        for (const std::string& line : *list) ExpectSentence(line, "list " + std::to_string(index));
        ++index;
    }
    // These two hold their keys, which their builders translate.
    for (const T::PhraseList& keys : {T::Final, T::AccuracyText})
        for (const std::string& key : *keys) ExpectSentence(Translation::GetText(key), key);
    // An exact text, so the test also fails if data in another language is loaded.
    EXPECT_EQ(Translation::GetText("menu-assistantManager"), "Assistant Manager");
}

}  // namespace
