#include "me/interaction/InteractionConstants.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using namespace ME;
using C = InteractionConstants::Conclusion;

TEST(InteractionConstantsTest, ConclusionsWithoutTextAreEmpty) {
    for (C c : {C::None, C::EndOfHalf, C::Dribble, static_cast<C>(42), static_cast<C>(-1)})
        EXPECT_EQ(InteractionConstants::GetConclusionText(c), "");
    for (int i = 0; i < 20; ++i) EXPECT_EQ(InteractionConstants::GetConclusionText(C::Offside), "Offside!");
}

TEST(InteractionConstantsTest, PicksEveryTextOfTheTableUniformly) {
    QuietLog quiet;  // no text resources in the test run
    InteractionConstants::rng().seed(7);
    const auto& table = InteractionConstants::RESULT_TEXT_SUCCESSFUL_LONG_BALL();
    ASSERT_EQ(table.size(), 4u);
    std::map<std::string, int> seen;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) ++seen[InteractionConstants::GetConclusionText(C::LongBall)];
    // The table repeats no key, so four distinct texts, each about a quarter.
    ASSERT_EQ(seen.size(), 4u);
    for (const std::string& text : table) {
        EXPECT_GT(seen[text], draws / 4 - 200) << text;
        EXPECT_LT(seen[text], draws / 4 + 200) << text;
    }
    // Tables are built once and hand out the same texts.
    EXPECT_EQ(&table, &InteractionConstants::RESULT_TEXT_SUCCESSFUL_LONG_BALL());
    EXPECT_EQ(InteractionConstants::GetConclusionText(C::Tackled), InteractionConstants::RESULT_TEXT_TACKLED()[0]);
    EXPECT_EQ(InteractionConstants::GetRandomString({}), "");
}
