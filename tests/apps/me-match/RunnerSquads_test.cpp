// The runner's squads: skills that fit each squad member's place, so the
// computer-managed sides pick an outfield specialist for their corners, free
// kicks and penalties instead of the first in team order, the keeper.
#include "RunnerSquads.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/v3d.h"
#include "me/player/cPlayer.h"
#include "me/team/cTeam.h"
#include "platform/Debug.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

using namespace ME;

namespace {

struct Takers {
    int corner = 0, freeKick = 0, penalty = 0, keeper = 0;
};

// Who each side would send to its set pieces in the attacked half.
std::vector<Takers> takersOf(const SeFixtureInfo& fixture) {
    Debug::SetSink([](Debug::Level, std::string_view) {});
    cSoccerEngine engine(5, fixture, nullptr);
    std::vector<Takers> out;
    for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
        cTeam* team = engine.match->team(side);
        team->setGoalDirection(1);
        Takers t;
        Ref<v3d> corner = makeRef<v3d>(51.57f, 38.12f, 0.0f);
        t.corner = team->getCornerTaker(corner);
        Ref<v3d> kick = makeRef<v3d>(24.0f, 5.0f, 0.0f);
        cTeam::freeKickTypes type{};
        t.freeKick = team->getKickTaker(kick, type);
        t.penalty = team->getBestPenaltyTaker(0);
        t.keeper = team->getKeeperNum();
        out.push_back(t);
    }
    Debug::SetSink({});
    return out;
}

}  // namespace

TEST(RunnerSquads, OutfieldSpecialistsTakeTheSetPieces) {
    // The home side picks its takers by skill (the away side is the one the
    // match counts as managed and takes its instructions' takers, number 8).
    const Takers plain = takersOf(SeFixtureInfo()).at(0);
    EXPECT_EQ(plain.keeper, 1);
    // Equal default records: the first outfield player in team order.
    EXPECT_EQ(plain.corner, 2);
    EXPECT_EQ(plain.freeKick, 2);
    EXPECT_EQ(plain.penalty, 2);
    const std::vector<Takers> squads = takersOf(matchrun::runnerFixture());
    const Takers& home = squads.at(0);
    EXPECT_EQ(home.keeper, 1);
    EXPECT_EQ(matchrun::squadRole(home.corner), matchrun::SquadRole::Midfielder);
    EXPECT_EQ(matchrun::squadRole(home.freeKick), matchrun::SquadRole::Midfielder);
    EXPECT_EQ(matchrun::squadRole(home.penalty), matchrun::SquadRole::Forward);
    for (const Takers& t : squads) {
        EXPECT_NE(t.corner, t.keeper);
        EXPECT_NE(t.freeKick, t.keeper);
        EXPECT_NE(t.penalty, t.keeper);
    }
}

TEST(RunnerSquads, SkillsFitThePlaceAndTheFixtureKeepsItsTexts) {
    const SeFixtureInfo builtIn;
    const SeFixtureInfo squads = matchrun::runnerFixture();
    for (auto side : {&SeFixtureInfo::SeFixtureInfoData::home, &SeFixtureInfo::SeFixtureInfoData::away}) {
        const auto& team = *(squads.fixtureInfo.get()->*side);
        const auto& plain = *(builtIn.fixtureInfo.get()->*side);
        ASSERT_EQ(team.players.size(), plain.players.size());
        EXPECT_EQ(team.name, plain.name);
        for (std::size_t n = 1; n < team.players.size(); ++n) {
            SCOPED_TRACE(n);
            const auto& p = *team.players[n];
            EXPECT_EQ(p.surName, plain.players[n]->surName);
            const bool keeper = matchrun::squadRole(static_cast<int>(n)) == matchrun::SquadRole::Keeper;
            EXPECT_EQ(p.pos, keeper ? 1 : plain.players[n]->pos);
            switch (matchrun::squadRole(static_cast<int>(n))) {
                case matchrun::SquadRole::Keeper:
                    EXPECT_GT(p.shotStopping.value, p.tackling.value);
                    EXPECT_LT(cPlayer::skewAttribute(p.corners.value, 1.3f), 0.1f);
                    break;
                case matchrun::SquadRole::Defender:
                    EXPECT_GT(p.tackling.value, p.finishing.value);
                    break;
                case matchrun::SquadRole::Midfielder:
                    EXPECT_GT(p.passing.value, p.shotStopping.value);
                    break;
                case matchrun::SquadRole::Forward:
                    EXPECT_GT(p.finishing.value, p.tackling.value);
                    break;
            }
        }
    }
    // The engine's own default records are untouched.
    EXPECT_FLOAT_EQ(builtIn.fixtureInfo->home->players[1]->corners.value, 0.0f);
}

// A fixture keeps skills on a scale of 0 to 20 and the engine's players
// read them skewed to 0 to 1: the squads' players play with the skills the
// squads mean, not with a twentieth of them.
TEST(RunnerSquads, TheEnginesPlayersHaveTheSkillsOfTheirPlaces) {
    Debug::SetSink([](Debug::Level, std::string_view) {});
    {
        cSoccerEngine engine(5, matchrun::runnerFixture(), nullptr);
        for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
            cTeam* team = engine.match->team(side);
            const auto& keeper = *team->playerCache.get(1)->attributes;
            EXPECT_NEAR(keeper.shotStopping.value, 0.78f, 0.05f);
            EXPECT_LT(keeper.tackling.value, 0.25f);
            const auto& midfielder = *team->playerCache.get(7)->attributes;
            EXPECT_NEAR(midfielder.passing.value, 0.76f, 0.05f);
            EXPECT_NEAR(midfielder.dribbling.value, 0.66f, 0.05f);
            const auto& forward = *team->playerCache.get(10)->attributes;
            EXPECT_NEAR(forward.finishing.value, 0.76f, 0.05f);
        }
    }
    Debug::SetSink({});
}
