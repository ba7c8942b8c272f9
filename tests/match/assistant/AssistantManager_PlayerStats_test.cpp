// The pass-success check: it warns about the line with the weakest passing
// when that line passes badly and often enough to judge.
#include "match/assistant/AssistantManager_PlayerStats.h"

#include "match/assistant/AssistantManager.h"
#include "match/assistant/AssistantManagerAction_Warning.h"
#include "match/assistant/AssistantManagerText.h"
#include "support/AssistantFixtures.h"

#include <gtest/gtest.h>

namespace {

using Pos = AssManTeam::TacticalPos;

struct PassSuccessCheck : ::testing::Test {
    PassSuccessCheck() {
        AssistantManagerText::PassText =
            std::make_shared<std::vector<std::string>>(std::vector<std::string>{"{Area Name} misplace passes"});
        AssistantManager::Instance().actionsFromCheck->clear();
    }
    // Success rates and pass counts of a back, a midfielder and a forward.
    void Measure(float back, float mid, float forward, float passes) {
        success.AddPlayer(102, 2, "Back", Pos::DC, back);
        success.AddPlayer(106, 6, "Mid", Pos::MC, mid);
        success.AddPlayer(109, 9, "Fwd", Pos::FC, forward);
        for (int id : {102, 106, 109}) count.AddPlayer(id, 0, "", Pos::UNKNOWN, passes);
    }
    const std::vector<AssistantManagerActionPtr>& Queue() { return *AssistantManager::Instance().actionsFromCheck; }

    assistanttest::RunningMatch running;
    AssistantManager_PlayerStats check;
    AssManTeam success, count;
};

TEST_F(PassSuccessCheck, WarnsAboutTheWeakestLine) {
    running.match().time = 42.0f;
    Measure(70.0f, 40.0f, 55.0f, 5.0f);
    check.PerformPassSuccessCheck(success, count);
    ASSERT_EQ(Queue().size(), 1u);
    const auto* warning = dynamic_cast<const AssistantManagerAction_Warning*>(Queue()[0].get());
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->Message, "Our Midfielders misplace passes");
    EXPECT_EQ(warning->ActionWeight, 5);
    EXPECT_EQ(warning->TimeSuggested, 42.0f);
    EXPECT_EQ(warning->warningContent, ShoutContent::PassAccuracy);
    EXPECT_EQ(warning->ShoutMood, Mood::Neutral);
}

TEST_F(PassSuccessCheck, NoWarningForGoodPassingOrTooFewPasses) {
    Measure(70.0f, 60.0f, 65.0f, 9.0f);  // the weakest reaches the warning point
    check.PerformPassSuccessCheck(success, count);
    EXPECT_TRUE(Queue().empty());
    AssManTeam fewSuccess, fewCount;
    success = fewSuccess;
    count = fewCount;
    Measure(20.0f, 60.0f, 65.0f, 4.4f);  // rounds to 4 passes
    check.PerformPassSuccessCheck(success, count);
    EXPECT_TRUE(Queue().empty());
}

}  // namespace
