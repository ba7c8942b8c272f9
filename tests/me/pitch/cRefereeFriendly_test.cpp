// The straight-red judgement reads the competition of the match day's fixture:
// an offline friendly shows a yellow where any other match shows a red.
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cRand.h"
#include "me/pitch/cReferee.h"
#include "me/player/cPlayer.h"
#include "me/setup/MatchdayData.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/team/cTeam.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace ME;

namespace {

// The seed whose next draw is raw (the generator's step inverted).
int seedBefore(long long raw) { return static_cast<int>(raw % 2147483647 * 1407677000LL % 2147483647); }

class FriendlyJudgement : public ::testing::Test {
protected:
    void SetUp() override {
        SeFixtureInfo fixture;
        fixture.fixtureInfo->seed = 11;
        engine = std::make_unique<cSoccerEngine>(11, fixture, nullptr);
        m = engine->match.get();
    }
    void TearDown() override {
        MatchdayData::matchFixture = nullptr;
    }

    QuietLog quiet;  // first, so that it outlives the engine
    std::unique_ptr<cSoccerEngine> engine;
    cMatch* m = nullptr;
};

TEST_F(FriendlyJudgement, OnlyAnOfflineFriendlyTurnsTheRedIntoAYellow) {
    cPlayer* tackled = m->teams.at(TeamID::HOME)->teamPos.get(9);
    cPlayer* tackler = m->teams.at(TeamID::AWAY)->teamPos.get(4);
    ASSERT_TRUE(tackled && tackler);
    ASSERT_EQ(m->matchMode, cMatch::Mode::Server);  // not a multiplayer client

    struct Case {
        const char* name;
        std::optional<CompetitionType> competition;  // none: no match-day fixture
        int level;
        int cardState;
    };
    const Case cases[] = {
        {"no fixture", std::nullopt, 3, engineStates::RED_CARD},
        {"league", CompetitionType::League, 3, engineStates::RED_CARD},
        {"cup", CompetitionType::Cup, 3, engineStates::RED_CARD},
        {"friendly", CompetitionType::Friendly, 2, engineStates::YELLOW_CARD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MatchdayData::matchFixture = nullptr;
        if (c.competition) {
            MatchdayData::matchFixture = makeRef<MatchdayFixture>();
            MatchdayData::matchFixture->competitionType = *c.competition;
        }
        // The highest draw there is: a straight red unless something softens it.
        engine->rand->setSeed(seedBefore(999998));
        const int before = engine->rand->getSeed();
        const cFoulResult r =
            cReferee::checkForFoul(engine.get(), tackleTypes::FIFTY_FIFTY, tackled, tackler, 0.0f, {});
        EXPECT_EQ(r.isFoul, c.level);
        EXPECT_EQ(r.cardState, c.cardState);
        // One draw for the judgement and one in the tackler's form update.
        cRand twice(before);
        twice.Next();
        twice.Next();
        EXPECT_EQ(engine->rand->getSeed(), twice.getSeed());
    }
}

TEST(MatchdayFixture, ANewFixtureBelongsToNoCompetition) {
    EXPECT_EQ(static_cast<int>(MatchdayFixture().competitionType), -1);
    EXPECT_EQ(static_cast<int>(CompetitionType::Friendly), 5);
}

}  // namespace
