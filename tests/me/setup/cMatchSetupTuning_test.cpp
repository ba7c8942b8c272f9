#include "me/setup/cMatchSetupTuning.h"

#include "support/TeamTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace ME {
namespace {

using Roles = MatchdayTacticsData::PlayerRoles;
using T = cMatchSetupTuning;

using PlayerInfo = SeFixtureInfo::SePlayerInfo;
using Attribute = SeFixtureInfo::PlayerAttribute;

// A player record with sample values in the attributes the personal step reads.
Ref<PlayerInfo> samplePlayer() {
    Ref<PlayerInfo> p = makeRef<PlayerInfo>();
    p->dribbling.value = 0.7f;
    p->pace.value = 0.6f;
    p->stamina.value = 0.7f;
    p->flair.value = 0.6f;
    p->passing.value = 0.5f;
    p->creativity.value = 0.3f;
    p->concentration.value = 0.2f;
    p->longPassing.value = 0.35f;
    p->crossing.value = 0.75f;
    p->composure.value = 0.45f;
    p->finishing.value = 0.55f;
    p->longshots.value = 0.25f;
    p->aerialAbility.value = 0.15f;
    p->commandOfArea.value = 0.05f;
    p->handling.value = 0.1f;
    p->control.value = 0.65f;
    return p;
}

struct Weights {
    float cross, clear, clearPanic, pass, backpass, longball, spaceball, throughBall, hold, standoff, catchW, punch,
        dribble, shoot;
};

Weights working() {
    return {T::MODDED_CROSS_WEIGHT->value,      T::MODDED_CLEAR_WEIGHT->value,
            T::MODDED_CLEAR_PANIC_WEIGHT->value, T::MODDED_PASS_WEIGHT->value,
            T::MODDED_BACKPASS_WEIGHT->value,    T::MODDED_LONGBALL_WEIGHT->value,
            T::MODDED_SPACEBALL_WEIGHT->value,   T::MODDED_THROUGH_BALL_WEIGHT->value,
            T::MODDED_HOLD_WEIGHT->value,        T::MODDED_STANDOFF_WEIGHT->value,
            T::MODDED_CATCH_WEIGHT->value,       T::MODDED_PUNCH_WEIGHT->value,
            T::MODDED_DRIBBLE_WEIGHT->value,     T::MODDED_SHOOT_WEIGHT->value};
}

bool sameBits(const Weights& a, const Weights& b) {
    return a.cross == b.cross && a.clear == b.clear && a.clearPanic == b.clearPanic && a.pass == b.pass &&
           a.backpass == b.backpass && a.longball == b.longball && a.spaceball == b.spaceball &&
           a.throughBall == b.throughBall && a.hold == b.hold && a.standoff == b.standoff && a.catchW == b.catchW &&
           a.punch == b.punch && a.dribble == b.dribble && a.shoot == b.shoot;
}

// Prepares the weights with the ball `dist` metres in front of the goal at +x.
void prepare(Roles role, PlayerInfo* p, int rating, float dist) {
    Ref<v3d> goal = makeRef<v3d>(52.0f, 0.0f, 0.0f);
    Ref<v3d> ball = makeRef<v3d>(52.0f - dist, 0.0f, 0.0f);
    T::ModDecisionWeights(role, p, rating, ball, goal, 11.0f);
}

void expectRel(float actual, double expected) { EXPECT_NEAR(actual, expected, expected * 2e-6) << expected; }

TEST(DecisionWeights, SampleWingerGetsRoleAndPersonalFactors) {
    prepare(Roles::WINGER, samplePlayer(), 70, 40.0f);
    const Weights w = working();
    // base x role factor x personal factor of the combined attributes.
    expectRel(w.dribble, 2727.15);    // 2200 x 1.1 x 1.12692 (dribbling/pace mean counts most)
    expectRel(w.backpass, 1269.69);   // 1800 x 0.7 x 1.00769
    expectRel(w.pass, 71.1667);
    expectRel(w.longball, 1.52411);   // long passing 0.35 lifted to 1 - 20/35 by the rating
    expectRel(w.spaceball, 1982.61);  // below the median: factor under 1
    expectRel(w.throughBall, 2014.42);
    expectRel(w.cross, 1605.29);
    expectRel(w.shoot, 2051.47);
    expectRel(w.clear, 780.882);      // inverse terms: low composure clears more
    expectRel(w.clearPanic, 83.2941);
    expectRel(w.catchW, 0.835238);    // keeper limits have their median at 0.6
    expectRel(w.punch, 0.802222);
    EXPECT_EQ(w.hold, 20000.0f);      // hold and stand-off are not personalised
    EXPECT_EQ(w.standoff, 200.0f);
}

TEST(DecisionWeights, RatingDecidesTheLongBallTerm) {
    Ref<PlayerInfo> p = samplePlayer();
    p->longPassing.value = 0.2f;
    // At the lower limit or below the term is 1 whatever the long passing.
    prepare(Roles::GENERAL_MID, p, 50, 40.0f);
    const float atLower = T::MODDED_LONGBALL_WEIGHT->value;
    prepare(Roles::GENERAL_MID, p, 10, 40.0f);
    EXPECT_EQ(T::MODDED_LONGBALL_WEIGHT->value, atLower);
    // (1 x 1 + 0.5 x 0.2 + 0.75 x 0.1) / 1.3 = 0.9038 > 0.8: the top factor.
    expectRel(atLower, 1.5 * 1.1);
    // At the upper limit or above his long passing alone counts.
    prepare(Roles::GENERAL_MID, p, 85, 40.0f);
    const float atUpper = T::MODDED_LONGBALL_WEIGHT->value;
    prepare(Roles::GENERAL_MID, p, 99, 40.0f);
    EXPECT_EQ(T::MODDED_LONGBALL_WEIGHT->value, atUpper);
    // (0.2 + 0.1 + 0.075) / 1.3 = 0.28846: -(0.4 - 0.28846) / 0.3 = -0.3718 -> 1 - 0.3718 x 0.2.
    expectRel(atUpper, 1.5 * (1.0 - (0.4 - 0.375 / 1.3) / 0.3 * 0.2));
}

TEST(DecisionWeights, RoleFactors) {
    // Player at the median everywhere (0.4; the keeper weights see it below
    // their median, which does not matter here: the same player throughout).
    Ref<PlayerInfo> p = samplePlayer();
    for (Attribute* a : {&p->dribbling, &p->pace, &p->stamina, &p->flair, &p->passing, &p->creativity,
                         &p->concentration, &p->longPassing, &p->crossing, &p->composure, &p->finishing,
                         &p->longshots, &p->aerialAbility, &p->commandOfArea, &p->handling, &p->control})
        a->value = 0.4f;
    prepare(Roles::GENERAL_MID, p, 85, 40.0f);
    const Weights neutral = working();

    struct Case {
        Roles role;
        float Weights::*weight;
        float factor;
    };
    const Case cases[] = {
        {Roles::STOPPER, &Weights::clear, 1.05f},           {Roles::STOPPER, &Weights::longball, 1.05f},
        {Roles::STOPPER, &Weights::dribble, 0.8f},          {Roles::GENERAL_DEF, &Weights::dribble, 0.8f},
        {Roles::BALL_PLAYING_DEF, &Weights::pass, 1.05f},   {Roles::BALL_PLAYING_DEF, &Weights::spaceball, 1.05f},
        {Roles::BALL_PLAYING_DEF, &Weights::dribble, 0.9f}, {Roles::WING_BACK, &Weights::dribble, 1.1f},
        {Roles::BALL_WINNING_MID, &Weights::backpass, 1.1f}, {Roles::BALL_WINNING_MID, &Weights::spaceball, 0.8f},
        {Roles::DEEP_LYING_PLAYMAKER, &Weights::spaceball, 1.05f}, {Roles::PLAYMAKER, &Weights::spaceball, 1.05f},
        {Roles::BOX_TO_BOX, &Weights::dribble, 1.05f},      {Roles::WINGER, &Weights::backpass, 0.7f},
        {Roles::ADV_PLAYMAKER, &Weights::backpass, 0.8f},   {Roles::ADV_PLAYMAKER, &Weights::dribble, 1.1f},
        {Roles::SUPPORT_STRIKER, &Weights::dribble, 1.1f},  {Roles::FINISHER, &Weights::dribble, 1.1f},
        {Roles::GENERAL_FORWARD, &Weights::dribble, 1.1f},  {Roles::TARGET_MAN, &Weights::hold, 1.2f},
        {Roles::WIDE_FORWARD, &Weights::backpass, 0.7f},    {Roles::WIDE_FORWARD, &Weights::dribble, 1.05f},
        {Roles::DEEP_LYING_FORWARD, &Weights::pass, 1.05f}, {Roles::DEEP_LYING_FORWARD, &Weights::dribble, 1.1f},
    };
    for (const Case& c : cases) {
        prepare(c.role, p, 85, 40.0f);
        const Weights w = working();
        EXPECT_FLOAT_EQ(w.*c.weight, neutral.*c.weight * c.factor) << static_cast<int>(c.role);
    }
    // Roles outside the table, the keepers among them, change nothing.
    for (Roles r : {Roles::KEEPER, Roles::MODERN_KEEPER, Roles::FULL_BACK, Roles::WIDE_MID, Roles::EMPTY}) {
        prepare(r, p, 85, 40.0f);
        EXPECT_TRUE(sameBits(working(), neutral)) << static_cast<int>(r);
    }
    // A role touches only its own weights.
    prepare(Roles::TARGET_MAN, p, 85, 40.0f);
    Weights w = working();
    w.hold = neutral.hold;
    EXPECT_TRUE(sameBits(w, neutral));
}

TEST(DecisionWeights, DampedOnlyStrictlyInsidePenaltySpotDistance) {
    const Ref<PlayerInfo> p = samplePlayer();
    prepare(Roles::KEEPER, p, 70, 11.0f);
    const Weights atSpot = working();
    prepare(Roles::KEEPER, p, 70, 10.99f);
    const Weights inside = working();

    EXPECT_FLOAT_EQ(inside.backpass, atSpot.backpass * 0.01f);
    EXPECT_FLOAT_EQ(inside.pass, atSpot.pass * 0.01f);
    EXPECT_FLOAT_EQ(inside.throughBall, atSpot.throughBall * 0.01f);
    EXPECT_FLOAT_EQ(inside.spaceball, atSpot.spaceball * 0.01f);
    EXPECT_FLOAT_EQ(inside.longball, atSpot.longball * 0.01f);
    EXPECT_FLOAT_EQ(inside.cross, atSpot.cross * 0.01f);
    EXPECT_FLOAT_EQ(inside.clear, atSpot.clear * 0.01f);
    // Shooting, dribbling, holding and the keeper's options are left alone.
    EXPECT_EQ(inside.hold, atSpot.hold);
    EXPECT_EQ(inside.standoff, atSpot.standoff);
    EXPECT_EQ(inside.dribble, atSpot.dribble);
    EXPECT_EQ(inside.shoot, atSpot.shoot);
    EXPECT_EQ(inside.catchW, atSpot.catchW);
    EXPECT_EQ(inside.punch, atSpot.punch);
    EXPECT_EQ(inside.clearPanic, atSpot.clearPanic);
    // At exactly the distance nothing is damped: the far-away values hold.
    prepare(Roles::KEEPER, p, 70, 40.0f);
    EXPECT_TRUE(sameBits(working(), atSpot));
}

TEST(DecisionWeights, EveryCallStartsFromTheBaseValues) {
    const Ref<PlayerInfo> p = samplePlayer();
    prepare(Roles::WINGER, p, 70, 5.0f);
    const Weights first = working();
    prepare(Roles::STOPPER, p, 60, 30.0f);  // someone else in between
    prepare(Roles::WINGER, p, 70, 5.0f);
    EXPECT_TRUE(sameBits(working(), first));
}

TEST(DecisionWeights, EditorChangeReachesTheNextPreparation) {
    const Ref<PlayerInfo> p = samplePlayer();
    prepare(Roles::GENERAL_MID, p, 70, 40.0f);
    const float at70 = T::MODDED_PASS_WEIGHT->value;

    T::PASS_WEIGHT.ModifyValue(100.0f);
    prepare(Roles::GENERAL_MID, p, 70, 40.0f);
    EXPECT_FLOAT_EQ(T::MODDED_PASS_WEIGHT->value, at70 / 70.0f * 100.0f);

    T::PASS_WEIGHT.RevertValue();
    prepare(Roles::GENERAL_MID, p, 70, 40.0f);
    EXPECT_EQ(T::MODDED_PASS_WEIGHT->value, at70);
}

TEST(DecisionWeights, WorkingWeightsArePerThread) {
    prepare(Roles::WINGER, samplePlayer(), 70, 5.0f);
    const float here = T::MODDED_PASS_WEIGHT->value;
    float there = 0.0f;
    std::thread([&] { there = T::MODDED_PASS_WEIGHT->value; }).join();
    EXPECT_EQ(there, 120.0f);  // another thread's weights are still unprepared
    EXPECT_EQ(T::MODDED_PASS_WEIGHT->value, here);
}

// A player of the built-in test fixture, inside a server-role engine root.
class PlayerDecisionWeights : public ::testing::Test {
protected:
    void SetUp() override {
        fixture = teamtest::fixtureWithSeed(7);
        engine = teamtest::serverEngine(*fixture);
        player = engine->match->team(TeamID::HOME)->teamPos.get(7);
        ASSERT_TRUE(player && player->team && player->team->otherTeam);
        const int attacked = player->team->otherTeam->dirIndex;
        attackedGoal = engine->places->goal[static_cast<std::size_t>(attacked)];
        ownGoal = engine->places->goal[static_cast<std::size_t>(1 - attacked)];
    }

    // A point dist metres from the goal, towards the centre spot.
    static Ref<v3d> inFrontOf(const v3d* goal, float dist) {
        return makeRef<v3d>(goal->vx - (goal->vx > 0.0f ? dist : -dist), 0.0f, 0.0f);
    }

    std::unique_ptr<SeFixtureInfo> fixture;
    std::unique_ptr<cSoccerEngine> engine;
    cPlayer* player = nullptr;
    Ref<v3d> attackedGoal, ownGoal;
};

TEST_F(PlayerDecisionWeights, ThePlayersOwnRecordsRoleAndGoalDecide) {
    Ref<v3d> far = makeRef<v3d>(0.0f, 0.0f, 0.0f);
    player->currentTacticalRole = Roles::WINGER;
    T::ModDecisionWeights(player, far);
    const Weights fromPlayer = working();
    EXPECT_EQ(T::attr.get(), player->attributes.get());
    // The same as the value form fed with his records by hand.
    T::ModDecisionWeights(Roles::WINGER, player->attributes, player->playerSetup->rating, far, attackedGoal, 11.0f);
    EXPECT_TRUE(sameBits(working(), fromPlayer));

    // The rating is the fixture entry's, not the in-force copy's.
    player->attributes->longPassing.value = 0.2f;
    player->attributes->passing.value = 0.5f;
    player->attributes->crossing.value = 0.75f;
    player->attributes->rating = 10;
    player->playerSetup->rating = 90;
    player->currentTacticalRole = Roles::GENERAL_MID;
    T::ModDecisionWeights(player, far);
    // Long passing alone counts at the upper limit (see RatingDecidesTheLongBallTerm).
    expectRel(T::MODDED_LONGBALL_WEIGHT->value, 1.5 * (1.0 - (0.4 - 0.375 / 1.3) / 0.3 * 0.2));

    // The personal step alone multiplies whatever the weights hold by the
    // player's factors: from 1 it leaves the factors themselves.
    const Weights midfielder = working();
    for (DecisionWeight* w :
         {T::MODDED_PASS_WEIGHT.get(), T::MODDED_LONGBALL_WEIGHT.get(), T::MODDED_HOLD_WEIGHT.get()})
        w->Reset(1.0f);
    T::PersonaliseDecisionWeights(player);
    EXPECT_FLOAT_EQ(T::MODDED_PASS_WEIGHT->value, midfielder.pass / 70.0f);
    EXPECT_FLOAT_EQ(T::MODDED_LONGBALL_WEIGHT->value, midfielder.longball / 1.5f);
    EXPECT_EQ(T::MODDED_HOLD_WEIGHT->value, 1.0f);  // not personalised

    // The role in force: a target man holds the ball up more.
    player->currentTacticalRole = Roles::TARGET_MAN;
    T::ModDecisionWeights(player, far);
    EXPECT_FLOAT_EQ(T::MODDED_HOLD_WEIGHT->value, 20000.0f * 1.2f);
}

TEST_F(PlayerDecisionWeights, DampedOnlyNearTheGoalHisSideAttacks) {
    T::ModDecisionWeights(player, makeRef<v3d>(0.0f, 0.0f, 0.0f));
    const Weights open = working();
    T::ModDecisionWeights(player, inFrontOf(ownGoal, 10.99f));
    EXPECT_TRUE(sameBits(working(), open));
    T::ModDecisionWeights(player, inFrontOf(attackedGoal, 10.99f));
    EXPECT_FLOAT_EQ(T::MODDED_PASS_WEIGHT->value, open.pass * 0.01f);
    EXPECT_EQ(T::MODDED_SHOOT_WEIGHT->value, open.shoot);
}

TEST_F(PlayerDecisionWeights, IncompletePlayerIsRefusedAndChangesNothing) {
    Ref<v3d> ball = makeRef<v3d>(0.0f, 0.0f, 0.0f);
    T::ModDecisionWeights(player, ball);
    const Weights before = working();

    cPlayer loose;  // outside any match: no side, no records
    EXPECT_THROW(T::ModDecisionWeights(&loose, ball), std::invalid_argument);
    EXPECT_THROW(T::PersonaliseDecisionWeights(&loose), std::invalid_argument);
    EXPECT_THROW(T::ModDecisionWeights(static_cast<cPlayer*>(nullptr), ball), std::invalid_argument);
    EXPECT_THROW(T::ModDecisionWeights(player, nullptr), std::invalid_argument);
    cTeam* side = player->team;
    player->team = nullptr;
    EXPECT_THROW(T::ModDecisionWeights(player, ball), std::invalid_argument);
    player->team = side;
    EXPECT_TRUE(sameBits(working(), before));
}

TEST(PersonalWeight, LimitsMapOntoFactors) {
    T::PersonalWeightFactors f;
    f.SetResultLimits(0.8f, 1.1f);
    f.SetAttributeLimits(0.1f, 0.4f, 0.8f);
    const struct {
        float attribute, factor;
    } cases[] = {{0.0f, 0.8f}, {0.1f, 0.8f}, {0.25f, 0.9f}, {0.4f, 1.0f}, {0.6f, 1.05f}, {0.8f, 1.1f}, {0.95f, 1.1f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(T::GetPersonalWeight(c.attribute, f), c.factor) << c.attribute;
}

TEST(EditableFloat, ModifyKeepsTheFirstValueForRevert) {
    EditableFloat v(70.0f);
    v.RevertValue();  // not modded: nothing happens
    EXPECT_EQ(v.Value(), 70.0f);
    EXPECT_FALSE(v.IsModifiedByMatchEditor());

    v.ModifyValue(100.0f);
    v.ModifyValue(120.0f);
    EXPECT_EQ(v.Value(), 120.0f);
    EXPECT_TRUE(v.IsModifiedByMatchEditor());
    EXPECT_EQ(v.unmoddedValue, 70.0f);

    v.RevertValue();
    EXPECT_EQ(v.Value(), 70.0f);
    EXPECT_FALSE(v.IsModifiedByMatchEditor());
    EXPECT_EQ(v.unmoddedValue, 0.0f);
}

}  // namespace
}  // namespace ME
