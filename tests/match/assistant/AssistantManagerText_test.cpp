// The phrase catalogue: what loading puts into the lists, the removal of
// the substitution advice and its undoing by the next load, the release at
// a match's end, the random pick and the placeholder values.
#include "match/assistant/AssistantManagerText.h"

#include "app/core/Translation.h"
#include "platform/Random.h"
#include "me/flow/cSoccerEngine.h"
#include "me/team/cTeam.h"
#include "support/AssistantFixtures.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using T = AssistantManagerText;
using Lines = std::vector<std::string>;

// Builds the expected lines by translating the keys, so the tests check which keys a list holds
// and in what order, not their wording. Repeated keys stay repeated.
Lines texts(std::initializer_list<const char*> keys) {
    Lines out;
    for (const char* key : keys) out.push_back(Translation::GetText(key));
    return out;
}

TEST(AssistantManagerText, LoadingFillsTheListsInKeyOrder) {
    T::InitTranslations();
    // The same key fills both places, so every pick from this list gives the same line.
    EXPECT_EQ(*T::PerformingPoorlyAdvantage, texts({"am-perfpooradv1", "am-perfpooradv1"}));
    EXPECT_EQ(*T::EvenlyMatchedTeams, texts({"am-evenmatch1", "am-evenmatch2", "am-evenmatch3"}));
    // The near-end key fields are declared crosswise; each list takes the
    // keys of its own name.
    EXPECT_EQ(*T::NearEndDrawingText, texts({"am-nearenddraw1", "am-nearenddraw2"}));
    EXPECT_EQ(*T::NearEndWinningText, texts({"am-nearendwin1", "am-nearendwin2"}));
    // The second key comes first in this list, and the comparison depends on order.
    EXPECT_EQ(*T::MidfieldPoorAccuracy, texts({"am-midfieldpooracc2", "am-midfieldpooracc1"}));
    EXPECT_EQ(*T::MidfieldDoingPoorlyLose, texts({"am-midfieldpoorlose1", "am-midifeldpoorlose2"}));
    EXPECT_EQ(*T::DefendersDoingPoorlyLosing, texts({"am-defenderpoorlose1"}));
    EXPECT_EQ(*T::CardWarningText, texts({"am-yellowcard1", "am-yellowcard2"}));
    // Two lists keep their keys, for their builders to translate.
    EXPECT_EQ(*T::Final, (Lines{"am-fixturefinal1"}));
    EXPECT_EQ(*T::AccuracyText, (Lines{"am-lowaccuracy1", "am-lowaccuracy2", "am-lowaccuracy3"}));
    // The list is empty but allocated: a load leaves an object here, and only the release turns it
    // into null.
    EXPECT_TRUE(T::MidfieldDoingPoorlyWin->empty());
    // This list holds the finished sentence itself, not a key.
    EXPECT_EQ(*T::PositionComparison, (Lines{"Here's how our formations match up:"}));
    EXPECT_EQ(T::PoorPerformanceText->size(), 2u);
    EXPECT_EQ(T::FormationComment, "am-formationcomment");
    EXPECT_FALSE(T::HasRemovedReferencesToSubs);
}

TEST(AssistantManagerText, LoadingRenewsAllButFourListObjects) {
    // These copies keep the old lists alive during the reload. A new list can therefore not land
    // at the old address, which makes the pointer comparison for PassText reliable.
    const T::PhraseList possession = T::MidfieldPoorPossession;
    const T::PhraseList accuracy = T::MidfieldPoorAccuracy;
    const T::PhraseList poor = T::PoorPerformanceText;
    const T::PhraseList comparison = T::PositionComparison;
    const T::PhraseList passText = T::PassText;
    T::InitTranslations();
    EXPECT_EQ(T::MidfieldPoorPossession, possession);
    EXPECT_EQ(T::MidfieldPoorAccuracy, accuracy);
    EXPECT_EQ(T::PoorPerformanceText, poor);
    EXPECT_EQ(T::PositionComparison, comparison);
    EXPECT_NE(T::PassText, passText);
    // The lists that keep their object must not grow either: after another load there are still
    // two lines, not four.
    EXPECT_EQ(*T::MidfieldPoorPossession, texts({"am-midfieldpoorpos1", "am-midfieldpoorpos2"}));
    // Copies the lines rather than the pointer, so the next load is compared with the earlier
    // contents.
    const Lines before = *T::HalfTimeLosingText;
    T::InitTranslations();
    EXPECT_EQ(*T::HalfTimeLosingText, before);
}

TEST(AssistantManagerText, RemovingTheSubstitutionAdviceLastsUntilTheNextLoad) {
    T::InitTranslations();
    // The lines are copied because the second removal below empties the list object itself.
    const Lines tired = *T::FitnessWarningText;
    T::RemoveAllReferencesToSubs();
    EXPECT_TRUE(T::HasRemovedReferencesToSubs);
    // Both names now share one list, so a spent player gets the plain tiredness line instead of
    // advice to substitute him.
    EXPECT_EQ(T::FitnessSubWarningText, T::FitnessWarningText);
    EXPECT_EQ(*T::FitnessWarningText, tired);
    // With nothing left to pick here or in the hopeless-loss list, the near-end text falls back to
    // its ordinary winning and losing lines.
    EXPECT_EQ(T::GetRandomStringFromList(T::EasyVictory), "");
    EXPECT_EQ(T::GetRandomStringFromList(T::HopelessLoss), "");
    // Only the line that speaks of a substitution goes; the other stays available for a drawn
    // match.
    EXPECT_EQ(*T::NearEndDrawingText, texts({"am-nearenddraw2"}));
    EXPECT_EQ(*T::AttackersDoingPoorlyDraw, texts({"am-attackerspoordraw1"}));

    // A second removal before the next load empties the shared list.
    T::RemoveAllReferencesToSubs();
    EXPECT_TRUE(T::FitnessWarningText->empty());
    EXPECT_TRUE(T::FitnessSubWarningText->empty());

    T::InitTranslations();
    EXPECT_FALSE(T::HasRemovedReferencesToSubs);
    // The load has to part the two names again, or the substitution advice would stay lost for the
    // following matches.
    EXPECT_NE(T::FitnessSubWarningText, T::FitnessWarningText);
    EXPECT_EQ(*T::FitnessWarningText, tired);
    EXPECT_EQ(*T::FitnessSubWarningText, texts({"am-playervtired1", "am-playervtired2"}));
    EXPECT_EQ(*T::EasyVictory, texts({"am-easywin1", "am-easywin2"}));
    EXPECT_EQ(*T::NearEndDrawingText, texts({"am-nearenddraw1", "am-nearenddraw2"}));
}

TEST(AssistantManagerText, CleanupDropsTheRenewedListsOnly) {
    T::InitTranslations();
    T::Cleanup();
    // Released lists become null rather than empty, so code that dereferences one must wait for
    // the next load. The random pick accepts null and gives an empty text.
    EXPECT_EQ(T::PassText, nullptr);
    EXPECT_EQ(T::EvenlyMatchedTeams, nullptr);
    EXPECT_EQ(T::MidfieldDoingPoorlyWin, nullptr);
    EXPECT_EQ(T::Defensive, nullptr);
    EXPECT_EQ(T::GetRandomStringFromList(T::PassText), "");
    EXPECT_EQ(*T::PositionComparison, (Lines{"Here's how our formations match up:"}));
    EXPECT_EQ(T::PoorPerformanceText->size(), 2u);
    EXPECT_EQ(T::MidfieldPoorPossession->size(), 2u);
    EXPECT_EQ(T::MidfieldPoorAccuracy->size(), 2u);
    // The key strings survive the release, and the load at the end of this test fills the lists
    // from them again.
    EXPECT_EQ(T::lowPassSuccess2, "am-lowpasssuccess2");
    // Not loaded: the removal is refused rather than failing.
    T::RemoveAllReferencesToSubs();
    // The flag stays false, so it reports a removal that took place and not merely a call.
    EXPECT_FALSE(T::HasRemovedReferencesToSubs);
    T::InitTranslations();
    EXPECT_EQ(T::PassText->size(), 3u);
}

TEST(AssistantManagerText, APickIsAUniformLineOfTheList) {
    EXPECT_EQ(T::GetRandomStringFromList(nullptr), "");
    EXPECT_EQ(T::GetRandomStringFromList(std::make_shared<Lines>()), "");
    EXPECT_EQ(T::GetRandomStringFromList(std::make_shared<Lines>(Lines{"only"})), "only");
    // The fixed seed makes the run repeatable. Sixty picks from three lines would miss one of them
    // with a chance of about 1 in 10 billion; the check shows that every line can come up, not
    // that they come equally often.
    Random::InitState(7);
    const auto list = std::make_shared<Lines>(Lines{"a", "b", "c"});
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) seen.insert(T::GetRandomStringFromList(list));
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
    // The engine's seeded generator takes no part.
    assistanttest::RunningMatch running;
    // The seed is compared across a load and eleven picks. Drawing advice from the engine's
    // generator would let the assistant influence the course of the match.
    const int engineSeed = running.engine->rand->seed;
    T::InitTranslations();
    const std::string key = T::GetRandomStringFromList(T::AccuracyText);
    for (int i = 0; i < 10; ++i) T::GetRandomStringFromList(list);
    EXPECT_EQ(running.engine->rand->seed, engineSeed);
    // The accuracy list holds keys, so the pick is a key, and any of the three passes this prefix
    // test.
    EXPECT_EQ(key.rfind("am-lowaccuracy", 0), 0u) << key;
}

TEST(AssistantManagerText, ThePlaceholderValuesNameTheOpponentAndTheUsersPlayer) {
    assistanttest::RunningMatch running;
    ME::cMatch& match = running.match();
    match.team(ME::TeamID::HOME)->teamInfo->name = "United";
    match.team(ME::TeamID::AWAY)->teamInfo->name = "Rovers";
    // The user now manages the away side, so the opponent is the home side, United.
    match.managedTeam = ME::TeamID::AWAY;

    const T::Replacements named = T::GetReplacements("Ann Smith", "Cup", "Our Forwards", "4-4-2");
    // The order of the pairs is part of the result: the checks below read the opponent at index 0
    // and the player at index 1.
    EXPECT_EQ(named, (T::Replacements{{"Opponent Club Name", "United"},
                                      {"Player Name", "Ann Smith"},
                                      {"Cup Name", "Cup"},
                                      {"Area Name", "Our Forwards"},
                                      {"Formation", "4-4-2"}}));

    // Given a number instead of a name, the player is looked up in the side the user manages. A
    // number nobody wears, such as 99, gives "NOT FOUND" rather than an error.
    const T::Replacements numbered = T::GetReplacements(3, "", "", "");
    ASSERT_EQ(numbered.size(), 5u);
    EXPECT_EQ(numbered[1].first, "Player Name");
    EXPECT_EQ(numbered[1].second, stats::MatchEventManager::Instance().IndexToPlayerName(ME::TeamID::AWAY, 3));
    EXPECT_EQ(T::GetReplacements(99, "", "", "")[1].second, "NOT FOUND");

    match.managedTeam = ME::TeamID::HOME;
    // The opponent is worked out at each call, so changing the managed side shows at once.
    EXPECT_EQ(T::GetReplacements("", "", "", "")[0].second, "Rovers");
    const std::string line = "{area name} lose the ball to {Opponent Club Name}";
    EXPECT_EQ(Translation::TemplateReplace(line, T::GetReplacements("", "", "Our Midfielders", "")),
              "Our Midfielders lose the ball to Rovers");
}

}  // namespace
