#include "me/flow/cPersonEvent.h"
#include "me/player/cPlayer.h"

#include "me/flow/cEvent.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cUpdater.h"
#include "me/geometry/cDebugMatch.h"
#include "me/geometry/cGameutil.h"
#include "me/geometry/cRand.h"
#include "me/setup/MatchDebugSettings.h"
#include "me/setup/MatchdayData.h"
#include "me/setup/cInstructions.h"
#include "me/setup/cMatchSetup.h"
#include "me/setup/cMatchStats.h"
#include "me/setup/cTactics.h"
#include "me/team/cTeam.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace ME;

namespace {

// Each call makes a new vector, so a test can edit one in place without touching another that was
// built from the same numbers.
Ref<v3d> V(float x, float y, float z = 0.0f) { return makeRef<v3d>(x, y, z); }

using Info = SeFixtureInfo::SePlayerInfo;
using Attr = SeFixtureInfo::PlayerAttribute;

// The 32 skills that are skewed, in copy order.
const std::vector<Attr Info::*> kSkills = {
    &Info::aerialAbility, &Info::pace,        &Info::strength,     &Info::aggression,    &Info::composure,
    &Info::concentration, &Info::creativity,  &Info::leadership,   &Info::movement,      &Info::positioning,
    &Info::workRate,      &Info::commandOfArea, &Info::distribution, &Info::handling,    &Info::oneOnOnes,
    &Info::shotStopping,  &Info::flair,       &Info::marking,      &Info::tackling,      &Info::finishing,
    &Info::dribbling,     &Info::longshots,   &Info::crossing,     &Info::control,       &Info::longPassing,
    &Info::passing,       &Info::corners,     &Info::freekicks,    &Info::penalties,     &Info::stamina,
    &Info::volleying,     &Info::savingPenalties,
};

// A fixture entry on the 0-20 scale, every skill different.
Ref<Info> fixturePlayer(int number, float base) {
    // The entry is made without any engine, so it can be added to a record at any time before the
    // player with that number is constructed.
    Ref<Info> p = makeRef<Info>();
    p->foreName = "Fore" + std::to_string(number);
    p->surName = "Sur" + std::to_string(number);
    p->id = 1000 + number;
    p->number = number;
    p->height = 1.85f;
    p->weight = 80.0f;
    p->foot = "l";
    p->rating = 70;
    p->pos = number == 1 ? 1 : 4;
    p->injType = 0;
    // The half-point steps make a skill copied into the wrong field show up as a wrong value. The
    // wrap keeps them below 20: with base 6 the index 27 gives 19.5, index 28 gives 20 and wraps
    // to 0, and index 31 ends at 1.5, still clear of the 6 it started from.
    for (std::size_t i = 0; i < kSkills.size(); ++i)
        ((*p).*kSkills[i]).value = std::fmod(base + static_cast<float>(i) * 0.5f, 20.0f);
    // This is a separate field from the skewed workRate in the list above. It gets a value of its
    // own so that a test can tell whether it was carried over.
    p->workrate.value = 13.0f;
    p->fitness.value = 92.0f;
    return p;
}

// Compares two runs section by section with exact equality, because a saved run has to come back
// unrounded. The section counts are asserted before the loop so that the index stays valid in
// both. A failed assert leaves this helper alone, and the calling test goes on.
void expectSameRun(cRun* a, cRun* b) {
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->stop, b->stop);
    EXPECT_EQ(a->used, b->used);
    ASSERT_EQ(a->numSections, b->numSections);
    for (int i = 0; i < a->numSections; ++i) {
        EXPECT_EQ(a->sections[i]->t, b->sections[i]->t);
        EXPECT_EQ(a->sections[i]->pos->vx, b->sections[i]->pos->vx);
        EXPECT_EQ(a->sections[i]->pos->vy, b->sections[i]->pos->vy);
        EXPECT_EQ(a->sections[i]->vel->vx, b->sections[i]->vel->vx);
        EXPECT_EQ(a->sections[i]->vel->vy, b->sections[i]->vel->vy);
    }
}

// Compares two saved records with exact floats, since saving and loading should copy and not
// recompute. The decision set is compared by address: two records of one player must point at the
// same set, and records of two different players match here when both hold none.
void expectSameState(const cPlayerState& a, const cPlayerState& b) {
    EXPECT_EQ(a.playerNum, b.playerNum);
    EXPECT_EQ(a.teamPos, b.teamPos);
    EXPECT_EQ(a.freshness, b.freshness);
    EXPECT_EQ(a.startTime, b.startTime);
    EXPECT_EQ(a.workDone, b.workDone);
    EXPECT_EQ(a.energy, b.energy);
    EXPECT_EQ(a.dribbleChain, b.dribbleChain);
    EXPECT_EQ(a.blockerNum, b.blockerNum);
    EXPECT_EQ(a.standingOff, b.standingOff);
    EXPECT_EQ(a.makeNewDecision, b.makeNewDecision);
    EXPECT_EQ(a.playerDecisions.get(), b.playerDecisions.get());
    EXPECT_EQ(a.playerActions.hasActions, b.playerActions.hasActions);
    // The sizes must agree before the loop, because it indexes both lists by the length of the
    // first.
    ASSERT_EQ(a.playerActions.actions.size(), b.playerActions.actions.size());
    for (std::size_t i = 0; i < a.playerActions.actions.size(); ++i) {
        EXPECT_EQ(a.playerActions.actions[i].actionStart, b.playerActions.actions[i].actionStart);
        EXPECT_EQ(a.playerActions.actions[i].actionEnd, b.playerActions.actions[i].actionEnd);
    }
    EXPECT_EQ(a.formationReactionTime, b.formationReactionTime);
    EXPECT_EQ(a.independentRun, b.independentRun);
    // Vectors and noise are sampled by one component each, so tests that use this helper give x
    // and y different values.
    EXPECT_EQ(a.formationPositionTemp->vx, b.formationPositionTemp->vx);
    EXPECT_EQ(a.lastFormationFromBallPos->vy, b.lastFormationFromBallPos->vy);
    EXPECT_EQ(a.formationNoise.x, b.formationNoise.x);
    EXPECT_EQ(a.prevFormationNoise.y, b.prevFormationNoise.y);
    EXPECT_EQ(a.tacticalPos, b.tacticalPos);
    EXPECT_EQ(a.tacticalRole, b.tacticalRole);
    EXPECT_EQ(a.currRotationData.method, b.currRotationData.method);
    EXPECT_EQ(a.currRotationData.yourGoal, b.currRotationData.yourGoal);
    EXPECT_EQ(a.prevRotationData.method, b.prevRotationData.method);
    EXPECT_EQ(a.prevRotationData.yourGoal, b.prevRotationData.yourGoal);
    expectSameRun(a.personState.run, b.personState.run);
    // The rotations may be different objects. What has to agree is the angle they give, sampled
    // 0.3 s in so that the spin counts as well as the starting angle.
    EXPECT_EQ(a.personState.rot->angle(0.3f), b.personState.rot->angle(0.3f));
}

// Holds the world a player needs: engine, match, statistics, fixture record and one home team. The
// engine must be declared before the match reference, because members are initialised in
// declaration order and the reference is bound to the engine's own match.
class PlayerTest : public ::testing::Test {
protected:
    // The simulation time is static and would carry over from an earlier test, so it is zeroed
    // first. The statistics are initialised and hooked to the match before any player exists,
    // because starting a player writes his fitness there.
    void SetUp() override {
        cMatch::simTime = 0.0f;
        stats.init(&engine);
        match.matchStats = &stats;
        record = makeRef<SeFixtureInfo::SeFixtureInfoTeamData>();
        record->players.clear();
        // Shirt numbers index the list directly, so slot 0 is filled with null and player 1 sits
        // at index 1.
        record->players.push_back(nullptr);
        // The bases are 2, 4 and 6, so the three players differ in their skills as well as in name
        // and id.
        for (int n = 1; n <= 3; ++n) record->players.push_back(fixturePlayer(n, 2.0f * n));
        team = makeTeam(TeamID::HOME);
    }
    // Both the simulation time and the debug settings outlive the fixture. Without this a test
    // that slows the bots would slow them in the tests run after it.
    void TearDown() override {
        cMatch::simTime = 0.0f;
        MatchDebugSettings::DestroyInstance();
    }

    cTeam* makeTeam(TeamID side);
    // Builds a player the way a match starts one: construction takes the fixture entry, then
    // initState skews the skills and sets the fitness. The caller owns the result, and the home
    // team must exist already. Tests of construction alone bypass this and call the constructor.
    std::unique_ptr<cPlayer> makePlayer(int number) {
        auto p = std::make_unique<cPlayer>(team, record, number, &engine);
        p->initState();
        return p;
    }

    cSoccerEngine engine{42, nullptr};
    cMatch& match = *engine.match;
    cMatchStats stats;
    Ref<SeFixtureInfo::SeFixtureInfoTeamData> record;
    // Not owned here: the match holds the team, and this pointer is set again by each SetUp.
    cTeam* team = nullptr;
};

// Creates a side and hands it to the match. The raw pointer is taken before the move, since the
// unique pointer is empty afterwards. Calling it twice for one side destroys the first team, and
// pointers to that one then dangle.
cTeam* PlayerTest::makeTeam(TeamID side) {
    auto t = std::make_unique<cTeam>(side, &engine);
    cTeam* raw = t.get();
    match.teams[side] = std::move(t);
    return raw;
}

void setBot(cTeam* t, bool bot) { t->isBot = bot; }
void setOffsideError(cTeam* t, float error) { t->offsideError = error; }

}  // namespace

// ---------------------------------------------------------------- construction and attributes

TEST_F(PlayerTest, ConstructionTakesTheFixtureEntry) {
    // initState is deliberately not called here, so these are the values that construction alone
    // leaves.
    cPlayer p(team, record, 2, &engine);
    EXPECT_EQ(p.playerSetup.get(), record->players[2].get());
    // The attributes are an object of their own while the setup is the shared fixture entry.
    // Skewing can therefore write to the attributes without changing the record.
    EXPECT_NE(p.attributes.get(), p.playerSetup.get());
    EXPECT_EQ(p.playerNum, 2);
    EXPECT_EQ(p.teamPos, 2);
    EXPECT_EQ(p.team, team);
    EXPECT_EQ(p.match, &match);
    EXPECT_EQ(p.freshness, 1.0f);
    EXPECT_EQ(p.playerDecisions.get(), nullptr);
    EXPECT_EQ(p.onBallPlayerDecisions->results.size(), 15u);
    EXPECT_EQ(p.type, formPlayerTypes::defender);
    EXPECT_EQ(p.preferredFoot, cPlayer::Foot::RIGHT);  // only the scene sets it
    // With three players the list has four slots. 0 is the null slot and 4 is one past the end, so
    // both edges are covered along with a negative and a far number.
    for (int bad : {0, 4, -1, 99})
        EXPECT_THROW(cPlayer(team, record, bad, &engine), std::out_of_range) << bad;
}

TEST_F(PlayerTest, InitStateSkewsEverySkillAndCopiesTheRest) {
    // Taken before the player is made, so the check at the end covers draws in the constructor as
    // well as in initState.
    const int seed = engine.rand->getSeed();
    auto p = makePlayer(3);
    const Info& s = *record->players[3];
    const Info& a = *p->attributes;
    for (std::size_t i = 0; i < kSkills.size(); ++i) {
        const float fixture = (s.*kSkills[i]).value;
        // The curve is (fixture / 20) to the power 1.3. Player 3's first skill is 6 on the fixture
        // scale, which becomes 0.3 to the power 1.3, about 0.209.
        EXPECT_FLOAT_EQ((a.*kSkills[i]).value, std::pow(fixture / 20.0f, 1.3f)) << i;
    }
    EXPECT_EQ(a.workrate.value, Info().workrate.value);  // the second work-rate field is not copied
    EXPECT_EQ(a.fitness.value, 92.0f);
    EXPECT_EQ(a.foreName, "Fore3");
    EXPECT_EQ(a.surName, "Sur3");
    EXPECT_EQ(a.id, 1003);
    EXPECT_EQ(a.foot, "l");
    EXPECT_EQ(a.height, 1.85f);
    EXPECT_EQ(a.rating, 70);
    EXPECT_EQ(s.pace.value, record->players[3]->pace.value);  // the fixture stays unskewed
    EXPECT_EQ(p->personType, personTypes::PLAYER);
    EXPECT_FALSE(p->moved);
    EXPECT_EQ(engine.rand->getSeed(), seed) << "attributes are skewed without draws";
    // The statistics get the rounded percentage, while the player keeps freshness and works his
    // fitness back out of it.
    EXPECT_FLOAT_EQ(stats.team(TeamID::HOME).playerStats[3]->fitness, std::round(p->getFitness()));
}

// Extends the record to number 17 and starts that player. His freshness is still set from fitness
// 92, which lies 7/15 of the way from (85, 0.92) to (100, 1), about 0.957. His number has no entry
// written in the statistics, and the entry for 16 keeps its 100.
TEST_F(PlayerTest, PlayersBeyondTheStatisticsNumbersStillStart) {
    while (record->players.size() < 18)
        record->players.push_back(fixturePlayer(static_cast<int>(record->players.size()), 3.0f));
    std::unique_ptr<cPlayer> p;
    EXPECT_NO_THROW(p = makePlayer(17));
    EXPECT_NEAR(p->freshness, cPlayer::fitnessToFreshness(92.0f), 1e-6f);
    EXPECT_EQ(stats.team(TeamID::HOME).playerStats[16]->fitness, 100.0f);  // untouched
}

// Checks the two conversions as plain functions, then the way back from freshness to fitness.
// Fitness 50 lies on the first stretch of the curve and gives 50 * 0.85 / 78.5, about 0.541.
// Fitness 10 would give 0.108 and is lifted to 0.2, and 120 is held at 1.
TEST(PlayerAttributes, SkewAndFitnessCurves) {
    struct { float fixture, attribute; } skews[] = {{0, 0}, {20, 1}, {10, 0.40612f}, {5, 0.16494f}};
    for (const auto& c : skews) EXPECT_NEAR(cPlayer::skewAttribute(c.fixture, 1.3f), c.attribute, 1e-5f) << c.fixture;
    // Along the curve (0, 0) (78.5, 0.85) (85, 0.92) (100, 1), held to 0.2..1.
    struct { float fitness, freshness; } curve[] = {{78.5f, 0.85f}, {50, 50.0f * 0.85f / 78.5f}, {100, 1}, {0, 0.2f},
                                                    {10, 0.2f}, {85, 0.92f}, {120, 1}};
    for (const auto& c : curve) EXPECT_NEAR(cPlayer::fitnessToFreshness(c.fitness), c.freshness, 1e-6f) << c.fitness;
    cPlayer p;
    // The way back is checked only above the floor. Several low fitness values share the freshness
    // 0.2, so they could not be told apart again.
    for (float f : {78.5f, 80.0f, 85.0f, 92.0f, 100.0f}) {
        p.freshness = cPlayer::fitnessToFreshness(f);
        EXPECT_NEAR(p.getFitness(), f, 1e-3f) << f;
    }
}

// Pace 0.6 gives a base of 8.4 m/s. At freshness 0.2 a keeper loses 2.4% of both speed and
// acceleration, while a midfielder loses 14.4% of his speed and 8% of his acceleration. The
// midfielder's top speed therefore drops to about 7.19 m/s.
TEST_F(PlayerTest, TopSpeedAndAcceleration) {
    cPlayer p;
    p.attributes->pace.value = 0.6f;
    const float base = 0.6f * 1.5f + 7.5f;
    p.freshness = 0.2f;
    p.currentTacticalPos = MatchdayTacticsData::TacticalPos::GK;
    EXPECT_NEAR(p.maxSpeed(false), base * 0.976f, 1e-5f);
    EXPECT_NEAR(p.maxAccel(), 10.0f * 0.976f, 1e-5f);
    p.currentTacticalPos = MatchdayTacticsData::TacticalPos::MC;
    EXPECT_NEAR(p.maxSpeed(false), base * 0.856f, 1e-5f);
    EXPECT_NEAR(p.maxAccel(), 10.0f * 0.92f, 1e-5f);
    // Asking for the acceleration also stores the answer in a field, as asking for the speed does
    // further down. Other code can then read the last answer without asking again.
    EXPECT_EQ(p.maximumAccel, p.maxAccel());

    // With full freshness the energy is what is left to slow him. The argument true brings the
    // energy in: at zero he keeps a fifth of his base, 1.68 m/s, so an exhausted player still
    // moves.
    p.freshness = 1.0f;
    p.energy = 0.0f;
    EXPECT_NEAR(p.maxSpeed(true), 0.2f * base, 1e-5f);
    EXPECT_NEAR(p.maximumSpeed, 0.2f * base, 1e-5f);
    p.energy = 1.0f;
    EXPECT_NEAR(p.maxSpeed(true), base, 1e-5f);
    p.attributes->pace.value = 0.0f;
    EXPECT_FLOAT_EQ(p.maxSpeed(false), 7.5f);
    p.attributes->pace.value = 1.0f;
    EXPECT_FLOAT_EQ(p.maxSpeed(false), 9.0f);
}

// The top speed keeps the energy's root from one ask to the next only while
// the energy is the same: every ask gives the bits of the formula for the
// energy at that moment, back and forth, repeated, and not a number.
TEST_F(PlayerTest, TopSpeedFollowsEveryChangeOfEnergy) {
    cPlayer p;
    p.attributes->pace.value = 0.6f;
    p.freshness = 1.0f;
    p.currentTacticalPos = MatchdayTacticsData::TacticalPos::MC;
    // Asked without energy, so it already holds the pace and freshness factors. The loop below
    // multiplies it by the energy factor alone.
    const float base = p.maxSpeed(false);
    const float e = cMatchSetup::ENERGY_TOP_SPEED_IMPACT;
    // The order is chosen for a remembered value: 0.5 twice in a row reuses it, and the return to
    // 1 must drop it. After the not-a-number, which is unequal even to itself, 0.75 must come out
    // clean.
    for (const float energy : {1.0f, 0.5f, 0.5f, 0.31f, 1.0f, 0.0f, std::nanf(""), 0.75f}) {
        SCOPED_TRACE(energy);
        p.energy = energy;
        // The operations have to stay in this order, because the result is compared bit for bit.
        // With an impact of 0.8, which fits the fifth left at zero energy in the test above,
        // energy 0.5 gives 0.2 + 0.8 * 0.841, about 0.873 of the base.
        const float expected = base * (1.0f - e + e * std::pow(energy, 0.25f));
        const float got = p.maxSpeed(true);
        // A not-a-number never compares equal and its bits can vary, so here it is enough that
        // both sides are one.
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(got));
        } else {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(expected));
        }
    }
}

TEST_F(PlayerTest, KnobbledBotsRunAtAFifth) {
    auto p = makePlayer(2);
    p->teamPos = 2;
    p->currentTacticalPos = MatchdayTacticsData::TacticalPos::MC;
    // Taken before the debug switch is set, as the yardstick for the three cases that follow.
    const float normal = p->maxSpeed(false);
    MatchDebugSettings::Instance().debugKnobbleBots = true;
    setBot(team, false);  // no home bot: the away side is the bot side
    EXPECT_FLOAT_EQ(p->maxSpeed(false), normal);
    setBot(team, true);
    EXPECT_FLOAT_EQ(p->maxSpeed(false), normal * 0.2f);
    // The goalkeeper's slot is exempt, so the same bot in slot 1 runs at his normal speed again.
    p->teamPos = 1;
    EXPECT_FLOAT_EQ(p->maxSpeed(false), normal);
}

TEST_F(PlayerTest, SmallDerivedQueries) {
    auto p = makePlayer(1);
    p->attributes->concentration.value = 0.25f;
    // Weak concentration adds up to 0.4 s on top of 0.15 s. At 0.25 three quarters of that is
    // added, which gives 0.45 s.
    EXPECT_FLOAT_EQ(p->GetReactionTime(), 0.15f + 0.4f * 0.75f);

    // Passing takes up to 3.5 off the team's offside error. Half passing leaves 4 - 1.75 = 2.25,
    // and full passing would take 3 down to -0.5, so the result is held at 0.
    p->attributes->passing.value = 0.5f;
    setOffsideError(team, 4.0f);
    EXPECT_FLOAT_EQ(p->getOffsideError(), 4.0f - 1.75f);
    p->attributes->passing.value = 1.0f;
    setOffsideError(team, 3.0f);
    EXPECT_EQ(p->getOffsideError(), 0.0f);

    // The aerial rating adds twice the aerial ability, the strength and a height part, then
    // divides by 7. The height part is 2 at 1.75 m and 4 at 2.3 m, so the two ratings are 3.3 / 7
    // and 5.3 / 7, about 0.47 and 0.76.
    p->attributes->height = 1.75f;
    p->attributes->aerialAbility.value = 0.5f;
    p->attributes->strength.value = 0.3f;
    EXPECT_FLOAT_EQ(p->ratePlayerForRole("aerial"), (1.0f + 0.3f + 2.0f) / 7.0f);
    p->attributes->height = 2.3f;
    EXPECT_FLOAT_EQ(p->ratePlayerForRole("aerial"), (1.0f + 0.3f + 4.0f) / 7.0f);
    // These role names get the neutral rating 0.5, and so does a null name, so a caller does not
    // have to check the text first.
    for (const char* role : {"pacePullAway", "winGroundChallenge", "resistGroundChallenge", "other"})
        EXPECT_EQ(p->ratePlayerForRole(role), 0.5f) << role;
    EXPECT_EQ(p->ratePlayerForRole(nullptr), 0.5f);

    // The answer depends on the last action of the match and not on who played it, so changing
    // that one field is enough to flip it.
    match.prevAction = actions::DRIBBLE;
    EXPECT_TRUE(p->inControl());
    match.prevAction = actions::CONTROL;
    EXPECT_TRUE(p->inControl());
    match.prevAction = actions::PASS;
    EXPECT_FALSE(p->inControl());

    // Being on the ground follows from the timed intervals in which a player is not free to act. A
    // slide counts while it lasts. Merely being occupied does not, although it is such an interval
    // too.
    EXPECT_FALSE(p->isOnGround(0.5f));
    p->setIndependent(indyTypes::SLIDING, 0.0f, 1.0f);
    EXPECT_TRUE(p->isOnGround(0.5f));
    EXPECT_FALSE(p->isOnGround(1.5f));
    p->setIndependent(indyTypes::OCCUPIED, 2.0f, 3.0f);
    EXPECT_FALSE(p->isOnGround(2.5f));

    const std::array<MatchdayTacticsData::TacticalPos, 2> fwd = {MatchdayTacticsData::TacticalPos::FC,
                                                                 MatchdayTacticsData::TacticalPos::FLR};
    p->currentTacticalPos = MatchdayTacticsData::TacticalPos::FLR;
    EXPECT_TRUE(p->CurrentlyIsOneOfTheseTacticalPos(fwd));
    p->currentTacticalPos = MatchdayTacticsData::TacticalPos::DC;
    EXPECT_FALSE(p->CurrentlyIsOneOfTheseTacticalPos(fwd));

    // Asking whether he plays a position is a question: it answers and
    // leaves his position as it was.
    EXPECT_TRUE(p->CurrentlyIsTacticalPos(MatchdayTacticsData::TacticalPos::DC));
    EXPECT_FALSE(p->CurrentlyIsTacticalPos(MatchdayTacticsData::TacticalPos::FLR));
    EXPECT_EQ(p->currentTacticalPos, MatchdayTacticsData::TacticalPos::DC);
}

TEST(PlayerHelpers, FootCodesAndDeveloperTexts) {
    // The code must match exactly: one lower-case letter or one digit. An upper-case letter, a
    // whole word, an empty text and null all fall back to the right foot.
    struct { const char* code; cPlayer::Foot foot; } feet[] = {
        {"b", cPlayer::Foot::BOTH},     {"r", cPlayer::Foot::RIGHT},    {"l", cPlayer::Foot::LEFT},
        {"0", cPlayer::Foot::RIGHT},    {"1", cPlayer::Foot::LEFT},     {"2", cPlayer::Foot::BOTH},
        {"L", cPlayer::Foot::RIGHT},    {"", cPlayer::Foot::RIGHT},     {"left", cPlayer::Foot::RIGHT},
        {nullptr, cPlayer::Foot::RIGHT}};
    for (const auto& c : feet) EXPECT_EQ(cPlayer::GetPreferredFoot(c.code), c.foot) << (c.code ? c.code : "null");

    // The flag selects one of two name lists, so index 12 is handling in one and positioning in
    // the other. An index without a name in the chosen list gives an empty text instead of
    // failing.
    EXPECT_EQ(cPlayer::indexToName(4, false), "pace");
    EXPECT_EQ(cPlayer::indexToName(0, true), "aggression");
    EXPECT_EQ(cPlayer::indexToName(12, true), "handling");
    EXPECT_EQ(cPlayer::indexToName(12, false), "positioning");
    EXPECT_EQ(cPlayer::indexToName(27, false), "workrate");
    EXPECT_EQ(cPlayer::indexToName(27, true), "");
    EXPECT_EQ(cPlayer::indexToName(3, false), "");
    EXPECT_EQ(cPlayer::CombineVals(0.5f, 12.0f), "0.5:12\n");
    // With a last argument of 0 the value is drawn halfway to the second one: from 0.9 towards 0.5
    // gives 0.7.
    EXPECT_FLOAT_EQ(cPlayer::equalise(0.9f, 0.5f, 0.0f), 0.7f);
}

// ---------------------------------------------------------------- tables and constants

TEST(PlayerTables, ClassWideOffsetsAndConstants) {
    EXPECT_EQ(cPlayer::showForBallOffsets[0]->vx, 0.0f);
    EXPECT_EQ(cPlayer::showForBallOffsets[0]->vy, 0.0f);
    EXPECT_EQ(cPlayer::supportPlayerOffsets[0]->vx, 0.0f);
    EXPECT_EQ(cPlayer::lookForSpaceOffsets[0]->vy, 0.0f);
    EXPECT_EQ(cPlayer::showForBallOffsets[9]->vx, -6.0f);
    EXPECT_EQ(cPlayer::showForBallOffsets[9]->vy, 0.0f);
    EXPECT_EQ(cPlayer::supportPlayerOffsets[8]->vy, 2.5f);
    // The two tables hold the same x values in separate vectors, so a change made to one would not
    // move the other.
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_NE(cPlayer::showForBallOffsets[i].get(), cPlayer::lookForSpaceOffsets[i].get());
        EXPECT_EQ(cPlayer::showForBallOffsets[i]->vx, cPlayer::lookForSpaceOffsets[i]->vx);
    }
    // Attacking towards -x: x is multiplied by the goal direction.
    Ref<v3d> o = v3d::clone(cPlayer::showForBallOffsets[1]);
    // The clone is what gets mirrored. These tables are shared by all players, so turning an entry
    // itself would turn it for both sides, and the last check shows that it still reads 3.
    o->vx *= -1.0f;
    EXPECT_EQ(o->vx, -3.0f);
    EXPECT_EQ(o->vy, -3.0f);
    EXPECT_EQ(cPlayer::showForBallOffsets[1]->vx, 3.0f);
    EXPECT_EQ(cPlayer::TOTAL_NOISE_VALUES, 13);
    EXPECT_FLOAT_EQ(cPlayer::DRIBBLE_SEARCH_DISTANCE * cPlayer::DRIBBLE_SEARCH_DISTANCE,
                    cPlayer::DRIBBLE_SEARCH_DISTANCE_SQRD);
}

// Tables that belong to a player must be built for each one. The addresses are compared because
// equal values alone would not reveal two players sharing a vector.
TEST(PlayerTables, EveryPlayerHasFreshTables) {
    cPlayer a;
    cPlayer b;
    EXPECT_NE(a.peelRunOffsets[1].get(), b.peelRunOffsets[1].get());
    EXPECT_NE(a.formationPosition.get(), b.formationPosition.get());
    EXPECT_NE(a.dribbleDirections[3].get(), b.dribbleDirections[3].get());
    EXPECT_EQ(a.peelRunOffsets.size(), 6u);
    EXPECT_EQ(a.forwardRunOffsets[3]->vx, 10.0f);
    EXPECT_EQ(a.midfieldBackwardRunOffsets[4]->vy, -4.0f);
    // The positions on the pitch run parallel to the class-wide offsets, one for each, and the
    // first starts out null until something fills it.
    EXPECT_EQ(a.supportPitchPositions.size(), cPlayer::supportPlayerOffsets.size());
    EXPECT_FALSE(a.supportPitchPositions[0]);
    EXPECT_EQ(a.formationNoiseValues.size(), 13u);
    EXPECT_EQ(a.threatLevel, -1.0f);
    EXPECT_EQ(a.ballInteractionAnimation->animationID, PlayerAnimation::SHOOT);
    EXPECT_EQ(a.currActionLayerWeight, -1.0f);
    EXPECT_EQ(a.posThisFrame.y, -100.0f);
    EXPECT_EQ(a.roulTypes.size(), 4u);
    // Curves as the scorers read them.
    EXPECT_FLOAT_EQ(cGameutil::scoreFromArray(7.0f, a.passDistShort), 1.0f);
    EXPECT_FLOAT_EQ(cGameutil::scoreFromArray(16.0f, a.passDistShort), 0.45f);
    EXPECT_FLOAT_EQ(cGameutil::scoreFromArray(0.5f, a.passSideMiddle), 1.0f);
    EXPECT_FLOAT_EQ(cGameutil::scoreFromArray(4.0f, a.backpassDist), 0.5f);
    EXPECT_FLOAT_EQ(cGameutil::scoreFromArray(2.5f, a.shotScoreBooster), 3.5f);
    // Clearing drops the action and the marking options but keeps the old run destination. Code
    // that reads the destination has to ask IsSet first, or it may follow a run that is over.
    a.currentFormationData.formationAction = formationActions::MARKING;
    a.currentFormationData.runDestination = V(1, 2);
    a.currentFormationData.markingOptions.emplace_back(&b, 1.0f, 2.0f, 3.0f, MatchdayTacticsData::PosPriority::HIGH);
    a.currentFormationData.Clear();
    EXPECT_FALSE(a.currentFormationData.IsSet());
    EXPECT_TRUE(a.currentFormationData.markingOptions.empty());
    EXPECT_TRUE(a.currentFormationData.runDestination);
}

// ---------------------------------------------------------------- runs and positions

TEST_F(PlayerTest, PositionComesFromTheClientRunWhileItReachesTheTime) {
    cPlayer p;
    cMatch::simTime = 10.0f;
    // The client run moves along x at 1 m/s and the state's run along y from x = 50. A single
    // coordinate therefore tells which of them answered.
    p.newRun->sections = {makeRef<cRunSection>(0.0f, V(0, 0), V(1, 0), V(0, 0))};
    p.newRun->stop = 12.0f;
    p.run = makeRef<cRun>(V(50, 0), V(0, 2), 5.0f);
    p.run->used = true;

    Ref<v3d> at = p.getPosition(2.0f);  // now = 12.0: the client run still answers
    EXPECT_FLOAT_EQ(at->vx, 12.0f);
    Ref<v3d> after = p.getPosition(2.01f);  // from the state's run
    EXPECT_FLOAT_EQ(after->vx, 50.0f);
    EXPECT_NEAR(after->vy, 4.02f, 1e-5f);
    // The two queries treat the stop differently: at exactly 12.0 the position still comes from
    // the client run, but the velocity already comes from the state's run.
    Ref<v3d> vAt = p.getVelocity(2.0f);  // at exactly the stop the velocity is the run's
    EXPECT_FLOAT_EQ(vAt->vy, 2.0f);
    Ref<v3d> vBefore = p.getVelocity(1.99f);
    EXPECT_FLOAT_EQ(vBefore->vx, 1.0f);

    // Without a used state run there is nothing to hand over to, so the client run answers beyond
    // its own stop: at 13 s it has simply gone on to x = 13.
    p.run->used = false;
    EXPECT_FLOAT_EQ(p.getPosition(3.0f)->vx, 13.0f);
    EXPECT_FLOAT_EQ(p.getVelocity(3.0f)->vx, 1.0f);
}

TEST_F(PlayerTest, RunToNewRunCopiesTheStateRunThenRests) {
    cPlayer p;
    cMatch::simTime = 10.0f;
    p.newRun->sections = {makeRef<cRunSection>(0.0f, V(0, 0), V(1, 0), V(0, 0))};
    p.newRun->stop = 11.5f;  // cut back to the state's start
    Ref<cRun> run = makeRef<cRun>(V(1, 1), V(2, 0), 0.0f);
    cRun::addSection(run, 0.5f, V(2, 1), V(2, 1), V(0, 0));
    cRun::addSection(run, 1.2f, V(3.4f, 1.7f), V(0, 1), V(0, -1));
    run->stop = 2.0f;
    run->used = true;
    p.run = run;

    p.runToNewRun(10.0f, 13.0f);
    // The copied sections are counted from the back, because how much of the old client run
    // remains in front of them is not fixed. The size check above keeps n - 4 from wrapping below
    // zero.
    const auto& s = p.newRun->sections;
    ASSERT_GE(s.size(), 4u);
    const std::size_t n = s.size();
    const float starts[] = {10.0f, 10.5f, 11.2f, 12.0f};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(s[n - 4 + i]->t, starts[i], 1e-5f) << i;
    EXPECT_EQ(p.newRun->stop, 13.0f);
    // The rest begins where the state's run stops. The last section starts at (3.4, 1.7) and slows
    // from 1 m/s at 1 m/s2 for 0.8 s, which gives y = 1.7 + 0.8 - 0.32 = 2.18.
    Ref<v3d> rest = cRun::position(run, 2.0f);
    EXPECT_NEAR(s[n - 1]->pos->vx, rest->vx, 1e-5f);
    EXPECT_NEAR(s[n - 1]->pos->vy, rest->vy, 1e-5f);
    EXPECT_EQ(s[n - 1]->vel->vx, 0.0f);
    EXPECT_EQ(s[n - 1]->acc->vy, 0.0f);
    // Copies: the client run does not follow later edits of the state's run.
    EXPECT_NE(s[n - 3]->pos.get(), run->sections[1]->pos.get());
    run->sections[1]->pos->vx = 99.0f;
    EXPECT_EQ(s[n - 3]->pos->vx, 2.0f);
    // Nothing of the old client run lies after the state's start.
    for (std::size_t i = 0; i + 4 < n; ++i) EXPECT_LE(s[i]->t, 10.0f);
}

TEST_F(PlayerTest, RunToNewRunWithoutARun) {
    // With no run of his own, the player's client run is stretched from 4 to the next state at 13.
    // An occupied player is the exception and keeps his stop at 4.
    struct Case {
        int state;
        bool occupied;
        bool breaks;
        float stop;
    } cases[] = {{250, false, false, 13.0f}, {111, false, false, 13.0f}, {250, true, false, 4.0f},
                 {1, false, true, 13.0f}};
    for (const auto& c : cases) {
        cPlayer p;
        cMatch::simTime = 3.0f;
        p.newRun->stop = 4.0f;
        p.run->used = false;
        if (c.occupied) p.setIndependent(indyTypes::OCCUPIED, 0.0f, 5.0f);
        match.engineState = c.state;
        match.nextStateTime = 13.0f;
        // The flag is armed as true, and a debug break shows as its falling to false. Engine state
        // 1 trips it, but the run is stretched all the same.
        cDebugMatch::breakFlag = true;
        p.runToNewRun(3.0f, 13.0f);
        EXPECT_EQ(cDebugMatch::breakFlag, !c.breaks) << c.state;
        EXPECT_EQ(p.newRun->stop, c.stop) << c.state << (c.occupied ? " occupied" : "");
    }
}

// A player without a run of his own in a state goes on as his absolute run
// ends until the next state (its stop is raised). A run cut just where a plan
// of his began (the state before planned a move from its start, cut there at
// the next state while he was still falling) ends in the plan's first
// section, which never got under way: stretched, its speed and acceleration
// would carry him on for the whole state, hundreds of metres off the pitch.
// He stands where it starts instead.
TEST_F(PlayerTest, RunToNewRunWithoutARunNeverStretchesAPlanThatNeverBegan) {
    struct Case {
        const char* what;
        float start;  // of the last section; the run is cut at 216
        float vx, ax;
        std::size_t sections;
        float x, v;  // where he is and his speed at the next state (224)
    } cases[] = {
        {"a plan accelerating from the cut", 216.0f, 0.9f, 9.5f, 3, -21.0f, 0.0f},
        {"a plan moving from the cut", 216.0f, 2.0f, 0.0f, 3, -21.0f, 0.0f},
        {"a plan at rest from the cut", 216.0f, 0.0f, 0.0f, 2, -21.0f, 0.0f},
        // Cut in the middle of a section: stretched as it was.
        {"cut while moving", 215.0f, 2.0f, 0.0f, 2, -21.0f + 9.0f * 2.0f, 2.0f},
    };
    for (const auto& c : cases) {
        cPlayer p;
        cMatch::simTime = 216.0f;
        p.newRun->sections = {makeRef<cRunSection>(213.0f, V(-21, -39), V(0, 0), V(0, 0)),
                              makeRef<cRunSection>(c.start, V(-21, -39), V(c.vx, 0), V(c.ax, 0))};
        p.newRun->stop = 216.0f;
        p.run->used = false;
        match.engineState = 250;
        match.nextStateTime = 224.0f;
        p.runToNewRun(216.0f, 224.0f);
        EXPECT_EQ(p.newRun->stop, 224.0f) << c.what;
        EXPECT_EQ(p.newRun->sections.size(), c.sections) << c.what;
        // The client run is asked for a time relative to the simulation time. Moving the clock on
        // to the next state therefore lets an offset of 0 read the end of the stretch.
        cMatch::simTime = 224.0f;
        Ref<v3d> at = p.newRun->position(0.0f);
        EXPECT_FLOAT_EQ(at->vx, c.x) << c.what;
        EXPECT_FLOAT_EQ(at->vy, -39.0f) << c.what;
        EXPECT_FLOAT_EQ(p.newRun->velocity(0.0f)->vx, c.v) << c.what;
    }
}

// The same when a move of his is appended from later on: cut up to "now",
// his run does not carry him on by the plan that never began before it.
TEST_F(PlayerTest, SyncToStateNeverStretchesAPlanThatNeverBegan) {
    cPlayer p;
    cMatch::simTime = 220.0f;
    // The second section starts exactly at the stop of 216, so it never ran. Carried on to 220 it
    // would give 0.9 * 4 + 0.5 * 9.5 * 16, about 80 m, where he is expected not to have moved.
    p.newRun->sections = {makeRef<cRunSection>(213.0f, V(-21, -39), V(0, 0), V(0, 0)),
                          makeRef<cRunSection>(216.0f, V(-21, -39), V(0.9f, 0), V(9.5f, 0))};
    p.newRun->stop = 216.0f;
    p.syncToState();
    EXPECT_EQ(p.newRun->stop, 220.0f);
    Ref<v3d> end = p.newRun->endPosition();
    EXPECT_FLOAT_EQ(end->vx, -21.0f);
    EXPECT_FLOAT_EQ(end->vy, -39.0f);
    EXPECT_EQ(p.newRun->endVelocity()->vx, 0.0f);
}

TEST_F(PlayerTest, PossessionQueries) {
    auto p = makePlayer(2);
    cTeam* away = makeTeam(TeamID::AWAY);
    // Has the same shirt number as the home player, which makes the side the deciding part of each
    // answer.
    cPlayer other(away, record, 2, &engine);
    match.playerOnBall = 2;
    match.teamInPlay = TeamID::HOME;
    match.nextPlayerOnBall = 3;
    match.nextTeamInPlay = TeamID::AWAY;
    EXPECT_TRUE(p->isPOB());
    EXPECT_FALSE(other.isPOB());  // same number, other side
    EXPECT_FALSE(p->isNextPOB());
    match.nextPlayerOnBall = 2;
    EXPECT_TRUE(other.isNextPOB());
    EXPECT_FALSE(p->isNextPOB());
    EXPECT_EQ(p->getPlayerNum(), 2);
    EXPECT_EQ(p->getTeam(), team);
}

TEST_F(PlayerTest, ChargeBallHeadsForTheLooseBall) {
    auto p = makePlayer(2);
    cMatch::simTime = 20.0f;
    // The client run is restarted at the current time so that the charge begins from a known
    // place, 10 m away from the ball.
    p->newRun = makeRef<cNewRun>(V(0, 0), 20.0f);
    p->setIndependent(indyTypes::FALLING, 0.0f, 2.0f);
    p->currentTacticalPos = MatchdayTacticsData::TacticalPos::MC;
    p->runFromFormation = true;
    p->chargeBall(V(6, 8), 1.0f);
    // Charging ends the fall that would have lasted 2 s. If the interval stayed, he would still
    // count as falling while he runs.
    EXPECT_EQ(p->getIndyType(0.5f), indyTypes::NONE);
    EXPECT_TRUE(p->moved);
    EXPECT_FALSE(p->overrideFormations);
    EXPECT_FALSE(p->runFromFormation);
    // Ten seconds is ample for 10 m, so this checks that he stops at the ball and does not run on
    // past it.
    Ref<v3d> end = p->newRun->position(10.0f);
    EXPECT_NEAR(end->vx, 6.0f, 1e-3f);
    EXPECT_NEAR(end->vy, 8.0f, 1e-3f);
}

// ---------------------------------------------------------------- feet, noise, animations

TEST_F(PlayerTest, ChooseFootByTheSideOfTheTarget) {
    // The foot follows the side of the target as seen from the way the player faces, and a target
    // dead ahead counts as right. The same left and right turn with him: at angle 0 his left is
    // +x, at a quarter turn it is +y.
    cPlayer p;
    p.rot = makeRef<cRot>(0.0f, 0.0f, 0.0f, 0.0f);  // facing -y: his right is -x
    Ref<v3d> ball = V(0, 0);
    EXPECT_EQ(p.chooseFoot(0, ball, V(0, -10), 0.0f), cPlayer::Foot::RIGHT);  // straight ahead
    EXPECT_EQ(p.chooseFoot(0, ball, V(5, -1), 0.0f), cPlayer::Foot::LEFT);
    EXPECT_EQ(p.chooseFoot(0, ball, V(-5, -1), 0.0f), cPlayer::Foot::RIGHT);
    p.rot = makeRef<cRot>(1.5707964f, 0.0f, 0.0f, 0.0f);  // facing +x: his right is -y
    EXPECT_EQ(p.chooseFoot(0, ball, V(5, 3), 3.0f), cPlayer::Foot::LEFT);
    EXPECT_EQ(p.chooseFoot(7, ball, V(5, -3), 0.0f), cPlayer::Foot::RIGHT);
}

// The third argument picks the stored noise for the angle and the fourth the one for the radius.
// 0.25 is a quarter turn. The square root of 0.64 is 0.8, so the radius is 4 and the point lies at
// about (0, 4). The root spreads points evenly over the area instead of crowding the centre.
TEST_F(PlayerTest, RandomPointInCircle) {
    auto p = makePlayer(2);
    p->formationNoiseValues[3] = 0.25f;
    p->formationNoiseValues[4] = 0.64f;
    const int seed = engine.rand->getSeed();
    v2d pt = p->RandomPointInCircle(5.0f, 2.0f, 3, 4);
    EXPECT_EQ(engine.rand->getSeed(), seed) << "stored noise draws nothing";
    const float angle = 0.25f * 6.2831855f;
    EXPECT_NEAR(pt.x, 0.8f * 5.0f * 2.0f * std::cos(angle), 1e-5f);
    EXPECT_NEAR(pt.y, 0.8f * 5.0f * std::sin(angle), 1e-5f);
    EXPECT_FLOAT_EQ(p->randomCircleR, 4.0f);

    // A second generator started from the same seed replays the draws, which fixes both their
    // number and their order. Changing either would shift all later random results of a match.
    cRand copy(seed);
    const float a = copy.Float();
    const float b = copy.Float();
    // An angle index of -1 makes both values come from fresh draws. The radius does not use the
    // stored 0.64, although its own index is valid.
    pt = p->RandomPointInCircle(3.0f, 1.0f, -1, 4);
    EXPECT_EQ(engine.rand->getSeed(), copy.getSeed()) << "two draws";
    EXPECT_FLOAT_EQ(p->randomCircleA, a * 6.2831855f);  // the angle is drawn first
    EXPECT_FLOAT_EQ(p->randomCircleR, std::sqrt(b) * 3.0f);
    // The point returned is the player's own field, and the next call overwrites it. A caller who
    // wants to keep it must copy it, as this test does.
    EXPECT_EQ(&p->RandomPointInCircle(1.0f, 1.0f, 0, 0), &p->randomCirclePoint);

    // The valid indices end at 12. A radius index of -2 is refused, although -1 is accepted as the
    // request for a draw.
    EXPECT_THROW(p->RandomPointInCircle(1.0f, 1.0f, 13, 0), std::out_of_range);
    EXPECT_THROW(p->RandomPointInCircle(1.0f, 1.0f, 0, -2), std::out_of_range);
}

TEST_F(PlayerTest, BallPlayAnimations) {
    for (int id = -1; id <= 110; ++id) {
        // The ids left out of these ranges, 8, 16, 17, 24 to 38 and those outside 0 to 105, belong
        // to the state animations, which the search below passes over.
        const bool layer = (id >= 0 && id <= 7) || (id >= 9 && id <= 15) || (id >= 18 && id <= 23) ||
                           (id >= 39 && id <= 105);
        EXPECT_EQ(cPlayer::IsNonStateAnimation(static_cast<PlayerAnimation>(id)), layer) << id;
    }
    auto p = makePlayer(1);
    match.time = 30.0f;
    // Due first but a state animation, so it must be skipped. The next two are deliberately out of
    // time order, to show that the search follows the list and not the times.
    p->animationList.push_back(makeRef<cPlayerAnimation>(PlayerAnimation::FOULED, 30.1f));
    p->animationList.push_back(makeRef<cPlayerAnimation>(PlayerAnimation::PASS_SHORT, 31.0f));
    p->animationList.push_back(makeRef<cPlayerAnimation>(PlayerAnimation::SHOOT, 30.5f));
    EXPECT_EQ(p->GetAnimationAtTime(0.5f), nullptr);  // 30.5 is not before 30.5
    Ref<cPlayerAnimation> due = p->GetAnimationAtTime(0.6f);
    ASSERT_TRUE(due);
    EXPECT_EQ(due->animationID, PlayerAnimation::SHOOT);
    EXPECT_EQ(p->anim.get(), due.get());
    EXPECT_EQ(p->GetAnimationAtTime(5.0f)->animationID, PlayerAnimation::PASS_SHORT);  // list order
    // The search also remembers the place in the list. Index 1 is the pass, ahead of the shot that
    // is due half a second earlier.
    EXPECT_EQ(p->animationIndex, 1);

    // A request enters the timeline at the end of the list.
    p->AddPlayerAnimation(PlayerAnimation::SHOOT, 31.0f);
    ASSERT_EQ(p->animationList.size(), 4u);
    EXPECT_EQ(p->animationList.back()->animationID, PlayerAnimation::SHOOT);
    EXPECT_FALSE(p->UsingLeftFoot());
    p->spotKickFoot = cPlayer::Foot::LEFT;
    EXPECT_TRUE(p->UsingLeftFoot());
    EXPECT_NO_THROW(p->CheckAndInsertControlAnim());
}

// ---------------------------------------------------------------- the person event

TEST_F(PlayerTest, PersonEventsQueueTheNextOne) {
    auto p = makePlayer(2);
    p->runState = runStates::FORMATION;
    // The event is built by hand and passed straight to update, so the queue starts with none of
    // the test's own events in it and its growth can be counted.
    cPersonEvent run(5.0f, cEvent::PERSON, p.get(), eventStates::RUN);
    const std::size_t before = match.updater->events.size();
    p->update(5.0f, &run);
    EXPECT_EQ(p->runState, runStates::NONE);
    ASSERT_EQ(match.updater->events.size(), before + 1);
    auto next = match.updater->events.back().cast<cPersonEvent>();
    EXPECT_EQ(next->time, 6.0f);
    EXPECT_EQ(next->state, eventStates::NONE);
    EXPECT_EQ(next->person, p.get());

    // The circle test event also moves the simulation time to its own time, turns the test angle
    // and marks the player as occupied.
    cPersonEvent circle(6.0f, cEvent::PERSON, p.get(), eventStates::CIRCLE_TEST);
    p->update(6.0f, &circle);
    EXPECT_EQ(cMatch::simTime, 6.0f);
    EXPECT_FLOAT_EQ(p->testAngle, 3.0f);
    EXPECT_EQ(p->getIndyType(0.1f), indyTypes::OCCUPIED);
    // The circle event may queue other events besides its successor, so the list is searched for
    // one of the right kind and state instead of taking the last.
    Ref<cPersonEvent> queued;
    for (const auto& e : match.updater->events) {
        auto pe = e.dynamicCast<cPersonEvent>();
        if (pe && pe->state == eventStates::CIRCLE_TEST) queued = pe;
    }
    ASSERT_TRUE(queued);
    EXPECT_FLOAT_EQ(queued->time, 6.0f + p->eventInterval);
}

// ---------------------------------------------------------------- formation slot and line

class PlayerInTeamTest : public PlayerTest {
protected:
    // The base SetUp has to run first, because it creates the team that gets the tactics here. All
    // eleven slots start at 50 m, which is midfield, so a test that wants another line moves its
    // own slot.
    void SetUp() override {
        PlayerTest::SetUp();
        inst = makeRef<cInstructions>();
        inst->formationid = 0;
        team->currentStateTactics = makeRef<cTactics>();
        team->currentStateTactics->inst = inst;
        team->formationMetres.assign(11, v2d(50.0f, 39.0f));
    }
    // The handler is shared by the whole program, so it is removed before the rest is torn down.
    // Left in place, it would decide the cells of slots in later tests.
    void TearDown() override {
        MatchdayData::SetFormationPosHandler(nullptr);
        PlayerTest::TearDown();
    }
    Ref<cInstructions> inst;
};

TEST_F(PlayerInTeamTest, TacticalPositionAndRoleOfTheSlot) {
    auto p = makePlayer(1);
    p->teamPos = 1;
    EXPECT_EQ(p->GetTacticalPos(), MatchdayTacticsData::TacticalPos::GK);
    // There are eleven slots, so 12 is the first one beyond the formation. It gives an unknown
    // position and an empty role instead of an error.
    p->teamPos = 12;
    EXPECT_EQ(p->GetTacticalPos(), MatchdayTacticsData::TacticalPos::UNKNOWN);
    EXPECT_EQ(p->GetPlayerRole(true), MatchdayTacticsData::PlayerRoles::EMPTY);
    // The tutorial flag comes through the engine root's hooks.
    bool tutorial = true;
    // The hook captures the local flag by reference, so setting the flag is enough to switch the
    // tutorial on or off. While it is on, slot 12 and even the goalkeeper's slot read as a
    // forward, so it is off again before the cells are checked.
    engine.hooks.launchingTutorial = [&] { return tutorial; };
    EXPECT_EQ(p->GetTacticalPos(), MatchdayTacticsData::TacticalPos::FC);
    p->teamPos = 1;
    EXPECT_EQ(p->GetTacticalPos(), MatchdayTacticsData::TacticalPos::FC);
    tutorial = false;

    // The slot's cell comes through the formation-position handler.
    MatchdayData::SetFormationPosHandler([](int, int) { return std::array<int, 2>{3, 8}; });
    p->teamPos = 5;
    const auto pos = MatchdayTacticsData::GetTacticalPosFromPosition({3, 8});
    EXPECT_EQ(p->GetTacticalPos(), pos);
    const auto& roles = MatchdayTacticsData::AvailableRoles().at(pos);
    ASSERT_FALSE(roles.empty());
    // Roles are stored from index 0 while slots count from 1, so slot 5 reads entry 4. The value
    // is an index into the roles its position allows, and the last one is used to test the upper
    // end.
    inst->playerRoles.assign(11, nullptr);
    inst->playerRoles[4] = makeRef<SeFixtureInfo::TacticsRole>(static_cast<int>(roles.size()) - 1);
    EXPECT_EQ(p->GetPlayerRole(true), roles.back());
    EXPECT_EQ(p->roleValue, static_cast<int>(roles.size()) - 1);
    inst->playerRoles[4]->value = 99;  // outside the position's roles: its default
    EXPECT_EQ(p->GetPlayerRole(true), roles.front());
    EXPECT_EQ(p->roleValue, 0);
    // Asked with false, the function returns the role already stored and does not look at the
    // tactics, which name a different one.
    p->currentTacticalRole = MatchdayTacticsData::PlayerRoles::WINGER;
    EXPECT_EQ(p->GetPlayerRole(false), MatchdayTacticsData::PlayerRoles::WINGER);

    // Without tactics there is no formation to look in. This is a fault of the caller, so it
    // throws instead of answering unknown.
    team->currentStateTactics = nullptr;
    EXPECT_THROW(p->GetTacticalPos(), std::logic_error);
}

TEST_F(PlayerInTeamTest, PlayerLineFromTheFormationInMetres) {
    auto p = makePlayer(2);
    // Below 20 m is defence, from 20 up to but not including 80 is midfield, and 80 or more is
    // attack. Slot 1 is the keeper even at 90 m, and a slot beyond the eleven counts as midfield.
    struct { int teamPos; float x; formPlayerTypes type; } cases[] = {
        {1, 90.0f, formPlayerTypes::keeper},   {2, 19.9f, formPlayerTypes::defender},
        {3, 20.0f, formPlayerTypes::midfield}, {4, 79.9f, formPlayerTypes::midfield},
        {5, 80.0f, formPlayerTypes::forward},  {12, 10.0f, formPlayerTypes::midfield},
    };
    for (const auto& c : cases) {
        // Slot 12 has no entry in the formation, so its x must not be written.
        if (c.teamPos <= 11) team->formationMetres[static_cast<std::size_t>(c.teamPos - 1)].x = c.x;
        p->teamPos = c.teamPos;
        EXPECT_EQ(p->getPlayerType(), c.type) << c.teamPos;
    }
    // With no formation at all even slot 1 is midfield, so the keeper's answer also depends on the
    // list holding his slot.
    team->formationMetres.clear();
    p->teamPos = 1;
    EXPECT_EQ(p->getPlayerType(), formPlayerTypes::midfield);
}

// ---------------------------------------------------------------- the next state

TEST_F(PlayerInTeamTest, PrepareNextStateStartsFromTheClientRun) {
    auto p = makePlayer(3);
    // One second on, this run would be at (240, -240), far outside the bounds. The start of the
    // next state is held to 150 in each direction and its speed to 50 per axis.
    p->newRun->sections = {makeRef<cRunSection>(0.0f, V(180, -170), V(60, -70), V(0, 0))};
    p->newRun->stop = 10.0f;
    p->blockerNum = 7;
    p->formationNoise = v2d(0.3f, -0.2f);
    p->currRotationData.method = cPerson::RotationMethod::BALL;
    p->currRotationData.yourGoal = true;
    p->rot = makeRef<cRot>(0.5f, 100.0f, 0.0f, 0.0f);
    // Slot 6 is moved to the attacking line, so the new type shows that it was worked out from the
    // new slot and not kept from the old one.
    team->formationMetres[5].x = 90.0f;

    p->prepareNextState(1.0f, 6);
    EXPECT_EQ(p->startPosition->vx, 150.0f);
    EXPECT_EQ(p->startPosition->vy, -150.0f);
    EXPECT_EQ(p->startVelocity->vx, 50.0f);
    EXPECT_EQ(p->startVelocity->vy, -50.0f);
    EXPECT_EQ(p->teamPos, 6);
    EXPECT_EQ(p->type, formPlayerTypes::forward);
    EXPECT_EQ(p->blockerNum, 0);
    // The current noise moves to the previous one and is then cleared. The facing goes the same
    // way, falling back to the running direction, so both records survive for one more state.
    EXPECT_EQ(p->prevFormationNoise.x, 0.3f);
    EXPECT_EQ(p->formationNoise.x, 0.0f);
    EXPECT_EQ(p->prevRotationData.method, cPerson::RotationMethod::BALL);
    EXPECT_TRUE(p->prevRotationData.yourGoal);
    EXPECT_EQ(p->currRotationData.method, cPerson::RotationMethod::VELOCITY);
    EXPECT_FALSE(p->currRotationData.yourGoal);
    EXPECT_EQ(p->currentTacticalPos, p->GetTacticalPos());
    EXPECT_EQ(p->maxiAccel, p->maximumAccel);
    EXPECT_EQ(p->maxInterceptSpeed, p->maxSpeed(true));
    // A spin faster than 60 rad/s is cut to 60, then slows at 30 rad/s^2.
    EXPECT_FLOAT_EQ(p->rot->angvel(0.0f), 60.0f);
    // From 60 rad/s at 30 rad/s2 the spin is down to 30 after one second and gone after two. At
    // three it must read 0 and not turn backwards.
    EXPECT_NEAR(p->rot->angvel(1.0f), 30.0f, 1e-4f);
    EXPECT_NEAR(p->rot->angvel(3.0f), 0.0f, 1e-4f);
    // Not independent: the state's run starts afresh, not yet in use.
    EXPECT_FALSE(p->moved);
    EXPECT_FALSE(p->run->used);
    EXPECT_EQ(p->run->stop, 1.0f);
    // The run starts from the very vector that holds the start position, so changing one of them
    // in place changes the other.
    EXPECT_EQ(p->run->sections[0]->pos.get(), p->startPosition.get());
}

TEST_F(PlayerInTeamTest, TimedActionsCarryIntoTheNextState) {
    auto p = makePlayer(1);
    Ref<cPlayerActions> empty = p->playerActions;
    p->prepareNextState(1.0f, 1);
    EXPECT_EQ(p->playerActions.get(), empty.get()) << "an empty list is left alone";

    p->playerActions->AddAction(playerAction::DIVING, 0.5f, 1.6f);   // straddles the boundary
    p->playerActions->AddAction(playerAction::DIVING, 0.2f, 0.9f);   // over before it
    p->playerActions->AddAction(playerAction::DIVING, 0.3f, 1.0f);   // ends exactly at it
    p->playerActions->AddAction(playerAction::DIVING, 1.2f, 2.0f);   // starts after it
    // This second reference keeps the old list alive, so the test can show that a new one was
    // made. A saved record may still hold the old one.
    Ref<cPlayerActions> old = p->playerActions;
    p->prepareNextState(1.0f, 1);
    ASSERT_NE(p->playerActions.get(), old.get());
    // Times are rebased by the length of the state just left, 1 s here. The first action becomes
    // -0.5 to 0.6 and its start is lifted to 0, the last becomes 0.2 to 1. Those that ended before
    // or exactly at the boundary are dropped.
    ASSERT_EQ(p->playerActions->actions.size(), 2u);
    EXPECT_FLOAT_EQ(p->playerActions->actions[0].actionStart, 0.0f);
    EXPECT_FLOAT_EQ(p->playerActions->actions[0].actionEnd, 0.6f);
    EXPECT_FLOAT_EQ(p->playerActions->actions[1].actionStart, 0.2f);
    EXPECT_FLOAT_EQ(p->playerActions->actions[1].actionEnd, 1.0f);
    EXPECT_EQ(old->actions.size(), 4u) << "the saved list is not changed";
}

// A player still inside such an interval keeps his moved flag, so the new state does not plan over
// him. He has a run in the new state only if he had a used one: the first player goes on without,
// while the second keeps his, shortened from 3 s to 2.
TEST_F(PlayerInTeamTest, IndependentIntervalsSurviveTheStateChange) {
    auto p = makePlayer(2);
    p->setIndependent(indyTypes::OCCUPIED, 0.0f, 5.0f);
    p->prepareNextState(1.0f, 2);
    EXPECT_TRUE(p->moved);
    EXPECT_FALSE(p->run->used);

    auto q = makePlayer(3);
    q->run = makeRef<cRun>(V(0, 0), V(4, 0), 3.0f);
    q->run->used = true;
    q->setIndependent(indyTypes::SLIDING, 0.0f, 3.0f);
    q->prepareNextState(1.0f, 3);
    EXPECT_TRUE(q->moved);
    EXPECT_TRUE(q->run->used);
    EXPECT_NEAR(q->run->stop, 2.0f, 1e-5f);  // rebased to the new state's start
}

// A fall held in the absolute run alone carries on into the next state as it
// was planned: the state's start does not cut it back to the start of the
// state before, so the path shown up to the next state stays his and what
// the next state gives him follows the fall instead of starting from where
// he stood a state ago. What the run held for after the fall goes, and he
// does not go on at the speed it had there: a stoppage that plans nothing
// for him finds him standing.
TEST_F(PlayerInTeamTest, AFallInTheAbsoluteRunCarriesOnIntoTheNextState) {
    // Falling from 40 to 42.5 s at 4 m/s, the run going on past the fall;
    // the state of 40 s is left for the next one, a second later.
    auto fallen = [&](int number) {
        // The run lies only in the absolute client run, and the state's own run is marked unused.
        // This is the situation in which the fall could be lost when the state changes.
        auto p = makePlayer(number);
        match.time = 40.0f;
        cMatch::simTime = 40.0f;
        p->newRun->sections = {makeRef<cRunSection>(40.0f, V(0, 0), V(4, 0), V(0, 0))};
        p->newRun->stop = 45.0f;
        p->run->used = false;
        p->setIndependent(indyTypes::FALLING, 0.0f, 2.5f);
        p->prepareNextState(1.0f, number);
        return p;
    };
    auto p = fallen(3);
    EXPECT_FLOAT_EQ(p->startPosition->vx, 4.0f);
    EXPECT_TRUE(p->moved);
    // The simulation time is still 40, so offsets count from the state being left: half a second
    // at 4 m/s is 2 m and the whole fall is 10 m.
    EXPECT_FLOAT_EQ(p->newRun->position(0.5f)->vx, 2.0f) << "the path over the state is kept";
    EXPECT_FLOAT_EQ(p->newRun->position(2.5f)->vx, 10.0f) << "and the fall to its end";
    ASSERT_GE(p->newRun->stop, 42.5f);
    EXPECT_LT(p->newRun->stop, 43.5f);
    EXPECT_FLOAT_EQ(p->newRun->endVelocity()->vx, 0.0f) << "he comes to a standstill after it";
    // From 4 m/s he needs 8 / a metres to stop at a braking of a m/s2. Resting less than 2 m past
    // the fall therefore means that he really brakes, at more than 4.
    const float rest = p->newRun->endPosition()->vx;
    EXPECT_GT(rest, 10.0f);
    EXPECT_LT(rest, 12.0f);
    // A long stoppage next that plans nothing for him: he stands there.
    match.time = 41.0f;
    cMatch::simTime = 41.0f;
    p->newRun->raiseStopTo(60.0f);
    EXPECT_FLOAT_EQ(p->newRun->position(18.0f)->vx, rest);

    // A run given to him at the next state's start follows the fall.
    auto q = fallen(2);
    match.time = 41.0f;
    cMatch::simTime = 41.0f;
    ASSERT_EQ(q->getIndyType(0.0f), indyTypes::FALLING);
    // Ordered while he is still falling, the move has to wait for the fall to end. He is at 4 m
    // when the state starts and at 10 m when the fall is over, as if nothing had been ordered.
    q->moveTo(V(20, 0), 6.0f);
    EXPECT_NEAR(q->getPosition(0.0f)->vx, 4.0f, 1e-4f);
    EXPECT_NEAR(q->getPosition(1.5f)->vx, 10.0f, 1e-4f);
}

// A fall whose end falls in a phase run at a steady speed stops him however
// that phase was written: what rounding leaves of its acceleration (tenths
// of a micrometre a second squared), or a slowing too gentle to stop him
// within a stoppage, is no braking to rest by. Slowed at that rate he ran on
// at 6 m/s through a card decision, out through the corner of the stands.
TEST_F(PlayerInTeamTest, AFallEndingInASteadyPhaseStopsHimWhateverItsRoundingLeft) {
    struct Case {
        const char* what;
        float ax;  // along his way, m/s2
    };
    const Case cases[] = {{"a steady phase", 0.0f},
                          {"a rounding's acceleration", -1.4634861e-7f},
                          {"a rounding's acceleration the other way", 9.46308e-8f},
                          {"a gentle slowing", -0.2f}};
    int number = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = makePlayer(number);
        // A new player is made for each case, so no run or interval is carried over from the case
        // before.
        number = 5 - number;  // the fixture's players 2 and 3 in turn
        match.time = 40.0f;
        cMatch::simTime = 40.0f;
        // Falling from 40 to 42.5 s at 6 m/s; the run goes on past the fall.
        p->newRun->sections = {makeRef<cRunSection>(40.0f, V(0, 0), V(6, 0), V(c.ax, 0))};
        p->newRun->stop = 51.0f;
        p->run->used = false;
        p->setIndependent(indyTypes::FALLING, 0.0f, 2.5f);
        p->prepareNextState(1.0f, p->playerNum);
        // Where the fall ends, and how hard he brakes after it.
        const float xCut = 6.0f * 2.5f + 0.5f * c.ax * 2.5f * 2.5f;
        const float vCut = 6.0f + c.ax * 2.5f;
        // Read after prepareNextState, which sets this acceleration for the new state. The floor
        // of 1 keeps the limits below finite. At 10 m/s2 the steady phase ends in 0.6 s and 1.8 m.
        const float braking = std::max(p->maxiAccel, 1.0f);
        ASSERT_GE(p->newRun->stop, 42.5f);
        EXPECT_LT(p->newRun->stop, 42.5f + vCut / braking + 0.02f);
        EXPECT_FLOAT_EQ(p->newRun->endVelocity()->vx, 0.0f) << "he comes to a standstill after it";
        const float rest = p->newRun->endPosition()->vx;
        EXPECT_GT(rest, xCut - 0.01f);
        EXPECT_LT(rest, xCut + vCut * vCut / (2.0f * braking) + 0.01f);
        // A card decision's wait next, planning nothing for him: he stands.
        match.time = 41.0f;
        cMatch::simTime = 41.0f;
        p->newRun->raiseStopTo(60.0f);
        EXPECT_FLOAT_EQ(p->newRun->position(18.0f)->vx, rest);
    }
}

// ---------------------------------------------------------------- save and load

TEST_F(PlayerInTeamTest, SaveLoadSaveGivesTheSameState) {
    auto p = makePlayer(2);
    match.time = 40.0f;
    cMatch::simTime = 40.0f;
    // Comes before the values are set, because preparing a state resets the noise, the facing and
    // the blocker.
    p->prepareNextState(1.0f, 2);
    p->freshness = 0.9f;
    p->workDone = 0.3f;
    p->energy = 0.75f;
    p->dribbleChain = 0.2f;
    p->blockerNum = 4;
    p->standOff = true;
    p->makeNewDecision = false;
    p->formationReactionTime = 0.4f;
    p->makingIndependentRun = true;
    p->formationPosBaseShape = V(12, 3);
    p->lastFormationFromBallPos = V(-5, 8);
    p->formationNoise = v2d(0.1f, 0.2f);
    p->prevFormationNoise = v2d(0.3f, 0.4f);
    p->currRotationData.method = cPerson::RotationMethod::GOAL;
    p->currRotationData.yourGoal = true;
    p->playerActions->AddAction(playerAction::DIVING, 0.1f, 0.5f);
    p->run = makeRef<cRun>(V(1, 2), V(3, 0), 2.0f);
    p->run->used = true;
    p->playerDecisions = p->attackingPlayerDecisions;
    // The decision set has to carry the current match time. It marks the set as filled in this
    // state, and a save drops a set whose time is older.
    p->playerDecisions->decisionTime = 40.0f;
    p->playerDecisions->results[3]->SetAsConsidered();
    // One completed option is enough for the save to pick it as the best. The index is not set by
    // hand anywhere, so finding 3 in the record shows that it was worked out.
    p->playerDecisions->results[3]->SetAsCompleted(20.0f, nullptr);

    Ref<cPlayerState> first = p->saveState(nullptr);
    EXPECT_EQ(first->playerDecisions.get(), p->attackingPlayerDecisions.get());
    EXPECT_EQ(first->playerDecisions->bestDecisionIndex, 3) << "filled from the completed results";
    EXPECT_EQ(first->indyType, indyTypes::NONE);

    // Everything changes, then the state is loaded back.
    p->freshness = 0.5f;
    p->teamPos = 9;
    p->blockerNum = 0;
    p->formationNoise = v2d(0.9f, 0.9f);
    p->playerActions->AddAction(playerAction::DIVING, 0.0f, 3.0f);
    // Writes into the vector itself instead of replacing it. Had the record shared that vector,
    // its saved 12 would have become 77.
    p->formationPosBaseShape->vx = 77.0f;  // changed in place
    p->currRotationData.yourGoal = false;
    p->run = makeRef<cRun>(V(9, 9), V(0, 0), 1.0f);
    p->loadState(first);
    EXPECT_FALSE(p->moved);
    EXPECT_EQ(p->playerDecisions.get(), p->attackingPlayerDecisions.get());
    Ref<cPlayerState> second = p->saveState(nullptr);
    expectSameState(*first, *second);
    EXPECT_EQ(second->formationPositionTemp->vx, 12.0f);

    // Loaded twice, even after the player changed his list in place.
    p->playerActions->AddAction(playerAction::DIVING, 0.0f, 9.0f);
    p->loadState(first);
    ASSERT_EQ(p->playerActions->actions.size(), 1u);
    expectSameState(*first, *p->saveState(nullptr));

    // A state whose decision set was not filled now keeps none.
    match.time = 41.0f;
    EXPECT_EQ(p->saveState(nullptr)->playerDecisions.get(), nullptr);
    Ref<cPlayerState> reused = makeRef<cPlayerState>();
    // A record passed in is filled and returned, which saves an allocation. Passing null, as
    // above, asks for a new one.
    EXPECT_EQ(p->saveState(reused).get(), reused.get());
    p->loadState(reused);
    EXPECT_EQ(p->playerDecisions.get(), nullptr);
    EXPECT_THROW(p->loadState(nullptr), std::invalid_argument);
}

// Every option of a saved decision comes back from a load as it was saved
// (the record keeps the outcomes field by field, pitchSpace as one bit of a
// mask), also where options either side of it differ; and an option the
// record never took reads as an unscored, ignored option on the pitch.
TEST_F(PlayerInTeamTest, ALoadGivesEveryOptionTheOutcomeItWasSavedWith) {
    auto p = makePlayer(2);
    match.time = 40.0f;
    cMatch::simTime = 40.0f;
    p->prepareNextState(1.0f, 2);
    p->playerDecisions = p->attackingPlayerDecisions;
    p->playerDecisions->decisionTime = 40.0f;
    auto& results = p->playerDecisions->results;
    ASSERT_GE(results.size(), 2u);
    // The record has a fixed number of places for options, so no more than that many can be
    // compared, however long the list of results is.
    const std::size_t n = std::min(results.size(), cPlayerState::MOST_OPTIONS);
    const eDecisionState states[] = {eDecisionState::IGNORED, eDecisionState::CONSIDERED, eDecisionState::COMPLETED,
                                     eDecisionState::REJECTED};
    // Gives each option values of its own, so that neighbours mixed up in the record would show.
    // Option 0 scores negative zero and option 1 lasts the smallest float above zero, to catch any
    // rounding. Option 5, for example, gets score -0.375, duration 2.5, target (-47, 19) and is in
    // pitch space.
    auto outcomeOf = [&](std::size_t k) {
        return cPlayerState::OptionOutcome{k == 0 ? -0.0f : 0.125f * static_cast<float>(k) - 1.0f,
                                           k == 1 ? std::nextafter(0.0f, 1.0f) : 0.5f * static_cast<float>(k),
                                           v2d(-52.0f + static_cast<float>(k), 34.0f - 3.0f * static_cast<float>(k)),
                                           static_cast<std::uint8_t>(states[k % 4]), k % 3 != 1};
    };
    for (std::size_t k = 0; k < n; ++k) {
        const cPlayerState::OptionOutcome o = outcomeOf(k);
        cDecisionResult& r = *results[k];
        r.state = static_cast<eDecisionState>(o.state);
        r.scoreData.score = o.score;
        r.duration = o.duration;
        r.positionData = {o.runTarget, o.pitchSpace};
    }
    Ref<cPlayerState> saved = p->saveState(nullptr);
    // Overwrites each field with something it was not saved as, pitchSpace by flipping it. A field
    // the load forgot would then stand out.
    for (std::size_t k = 0; k < n; ++k) {
        cDecisionResult& r = *results[k];
        r.state = eDecisionState::REJECTED;
        r.scoreData.score = 99.0f;
        r.duration = 99.0f;
        r.positionData = {v2d(99.0f, 99.0f), !r.positionData.pitchSpace};
    }
    p->loadState(saved);
    for (std::size_t k = 0; k < n; ++k) {
        SCOPED_TRACE(k);
        const cPlayerState::OptionOutcome o = outcomeOf(k);
        const cDecisionResult& r = *results[k];
        EXPECT_EQ(r.state, static_cast<eDecisionState>(o.state));
        // Ordinary equality takes negative zero for zero, so the bits are compared.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(r.scoreData.score), std::bit_cast<std::uint32_t>(o.score));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(r.duration), std::bit_cast<std::uint32_t>(o.duration));
        EXPECT_EQ(r.positionData.runTarget.x, o.runTarget.x);
        EXPECT_EQ(r.positionData.runTarget.y, o.runTarget.y);
        EXPECT_EQ(r.positionData.pitchSpace, o.pitchSpace);
    }

    // The facing as it was chosen, all four parts of it, from both records.
    auto other = makePlayer(3);
    p->currRotationData.method = cPerson::RotationMethod::PLAYER;
    p->currRotationData.facingPlayer = other.get();
    p->currRotationData.point = V(3, 4);
    p->currRotationData.yourGoal = true;
    p->prevRotationData.method = cPerson::RotationMethod::POINT;
    p->prevRotationData.facingPlayer = nullptr;
    p->prevRotationData.point = V(-6, 2);
    p->prevRotationData.yourGoal = false;
    const Ref<v3d> facedPoint = p->currRotationData.point;
    saved = p->saveState(nullptr);
    // Swapping the two facings and then flipping the goal flags means that a load which restored
    // nothing, or exchanged the two records, could not pass.
    std::swap(p->currRotationData, p->prevRotationData);
    p->currRotationData.yourGoal = false;
    p->prevRotationData.yourGoal = true;
    p->loadState(saved);
    EXPECT_EQ(p->currRotationData.method, cPerson::RotationMethod::PLAYER);
    EXPECT_EQ(p->currRotationData.facingPlayer, other.get());
    // The record keeps a reference to the faced point and not a copy, so editing that vector in
    // place after a save would change the saved facing too.
    EXPECT_EQ(p->currRotationData.point.get(), facedPoint.get()) << "the same shared vector";
    EXPECT_TRUE(p->currRotationData.yourGoal);
    EXPECT_EQ(p->prevRotationData.method, cPerson::RotationMethod::POINT);
    EXPECT_EQ(p->prevRotationData.facingPlayer, nullptr);
    EXPECT_EQ(p->prevRotationData.point->vx, -6.0f);
    EXPECT_FALSE(p->prevRotationData.yourGoal);

    // A mark set and then cleared again reads as it was last set; the
    // options never set read as the defaults.
    cPlayerState::OptionOutcomes outcomes;
    outcomes.set(4, {1.0f, 2.0f, v2d(3.0f, 4.0f), 2, false});
    outcomes.set(4, {1.0f, 2.0f, v2d(3.0f, 4.0f), 2, true});
    outcomes.set(cPlayerState::MOST_OPTIONS - 1, {5.0f, 6.0f, v2d(7.0f, 8.0f), 3, false});
    EXPECT_TRUE(outcomes.pitchSpace(4));
    EXPECT_FALSE(outcomes.pitchSpace(cPlayerState::MOST_OPTIONS - 1));
    EXPECT_EQ(outcomes.state(cPlayerState::MOST_OPTIONS - 1), 3u);
    const cPlayerState::OptionOutcome unset;
    // Options 3 and 5 lie on either side of the one set above, and the last entry lies next to the
    // highest option. Writing one bit of the mask must not spill over into these.
    for (std::size_t k : {std::size_t{0}, std::size_t{3}, std::size_t{5}, cPlayerState::MOST_OPTIONS - 2}) {
        SCOPED_TRACE(k);
        const cPlayerState::OptionOutcome o = outcomes[k];
        EXPECT_EQ(o.score, unset.score);
        EXPECT_EQ(o.duration, unset.duration);
        EXPECT_EQ(o.runTarget.x, unset.runTarget.x);
        EXPECT_EQ(o.runTarget.y, unset.runTarget.y);
        EXPECT_EQ(o.state, unset.state);
        EXPECT_EQ(o.pitchSpace, unset.pitchSpace);
    }
}

// A load gives the player a timed-action list of his own with the state's
// entries: his own list where nothing else holds it, a new one where
// something does (that holder's list is left as it was), and an empty one
// for a record whose list is empty.
TEST_F(PlayerInTeamTest, ALoadGivesTheStatesTimedActionsInAListOfHisOwn) {
    auto p = makePlayer(2);
    match.time = 40.0f;
    cMatch::simTime = 40.0f;
    p->prepareNextState(1.0f, 2);
    p->playerActions->AddAction(playerAction::DIVING, 0.1f, 0.5f);
    Ref<cPlayerState> saved = p->saveState(nullptr);

    // Changes the player's list after the save. The record holds its own copy of the entries, so a
    // load brings back the single one.
    p->playerActions->AddAction(playerAction::DIVING, 0.0f, 3.0f);
    p->loadState(saved);
    ASSERT_EQ(p->playerActions->actions.size(), 1u);
    EXPECT_NE(p->playerActions.get(), &saved->playerActions);
    EXPECT_EQ(p->playerActions->refCount(), 1u);

    // With this second holder the list is no longer the player's alone. Reusing it for the load
    // would wipe the two entries this holder still expects, so the player gets a new list.
    Ref<cPlayerActions> heldElsewhere = p->playerActions;
    heldElsewhere->AddAction(playerAction::DIVING, 1.0f, 2.0f);
    p->loadState(saved);
    EXPECT_NE(p->playerActions.get(), heldElsewhere.get());
    EXPECT_EQ(p->playerActions->actions.size(), 1u);
    EXPECT_EQ(heldElsewhere->actions.size(), 2u);

    saved->playerActions.hasActions = false;
    saved->playerActions.actions.clear();
    p->loadState(saved);
    // Even a record with no actions leaves the player a list, so later code can add to it without
    // checking for null.
    ASSERT_TRUE(p->playerActions);
    EXPECT_FALSE(p->playerActions->hasActions);
    EXPECT_TRUE(p->playerActions->actions.empty());
}

TEST_F(PlayerInTeamTest, SameSeedSameStates) {
    // Plays five short states with a fresh player and returns what was saved at each. The clocks
    // and the seed are reset before the player is made, so the seed is the one thing that varies
    // between calls. The player is destroyed on return while the records live on.
    auto life = [this](int seed) {
        match.time = 0.0f;
        cMatch::simTime = 0.0f;
        engine.rand->setSeed(seed);
        auto p = makePlayer(2);
        std::vector<Ref<cPlayerState>> states;
        for (int s = 0; s < 5; ++s) {
            match.time = static_cast<float>(s);
            cMatch::simTime = match.time;
            p->prepareNextState(1.0f, 2);
            // Both indices are -1, so each step uses two draws. The noise saved below thereby
            // carries the state of the generator into the records.
            const v2d& pt = p->RandomPointInCircle(4.0f, 1.5f, -1, -1);
            p->formationNoise = pt;
            p->energy = 1.0f - 0.1f * static_cast<float>(s);
            states.push_back(p->saveState(nullptr));
        }
        return states;
    };
    auto a = life(99);
    auto b = life(99);
    auto c = life(100);
    ASSERT_EQ(a.size(), b.size());
    bool differs = false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The records come from two different players, so this also relies on neither of them
        // holding a decision set.
        expectSameState(*a[i], *b[i]);
        // One differing state is enough. Asking for a difference in each would fail on a chance
        // match.
        differs = differs || a[i]->formationNoise.x != c[i]->formationNoise.x;
    }
    EXPECT_TRUE(differs) << "another seed gives other draws";
}
