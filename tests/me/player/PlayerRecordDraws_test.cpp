// The player records that draw from the match generator (the noisy winner of a
// decision set, the form bonuses of cards and of a goal) make the same draws,
// in the same number, in a second engine with the same seed and when a
// rollback simulates the state again.
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/geometry/cRand.h"
#include "me/player/cPlayer.h"
#include "me/team/cTeam.h"
#include "support/LogCapture.h"
#include "support/SimulatedStates.h"
#include "support/TeamTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ME;

namespace {

// What one handled state decided, and how far the generator moved.
struct Outcome {
    int seedBefore = 0;
    int seedAfter = 0;
    int winner = -2;
    std::vector<float> form;        // every on-pitch player of both sides, home first
    std::vector<float> confidence;  // the same players, 30 s on

    bool operator==(const Outcome&) const = default;
};

// The draws of the state: a goal's team bonuses, a booking, a red card, and a
// noisy choice among three scored options; then a confidence change.
void drawingHandler(cMatch& m, Outcome& out) {
    out.seedBefore = m.soccerEngine->rand->getSeed();
    cTeam* home = m.team(TeamID::HOME);
    cTeam* away = m.team(TeamID::AWAY);
    home->teamFormAddons(0.7f, 0.5f);
    away->teamFormAddons(0.7f, -0.5f);
    cPlayer* booked = home->players.front().second;
    booked->form->updateAddons(formAddonTypes::YELLOW_CARD);
    booked->form->updateAddons(formAddonTypes::RED_CARD);
    booked->form->updateAddons(formAddonTypes::GOAL);  // no draw
    cPlayerDecisions& set = *booked->onBallPlayerDecisions;
    set.Reset();
    for (auto [option, score] : {std::pair{2, 10.0f}, std::pair{5, 12.0f}, std::pair{7, 11.0f}}) {
        set.results[static_cast<std::size_t>(option)]->SetAsConsidered();
        set.results[static_cast<std::size_t>(option)]->SetAsCompleted(score, nullptr);
    }
    set.results[9]->SetAsConsidered();
    set.results[9]->SetAsCompleted(0.0f, nullptr);  // not above 0: no draw
    out.winner = set.GetHighestScoringResult(50.0f)->type;
    booked->confidence->set(0.3f);
    out.seedAfter = m.soccerEngine->rand->getSeed();
    for (cTeam* side : {home, away})
        for (const auto& [number, p] : side->players) {
            out.form.push_back(p->form->get(m.time + 100.0f));
            out.confidence.push_back(p->confidence->get(30.0f));
        }
}

// Two plain states, the drawing state, one more state.
Outcome playFourStates(cMatch& m) {
    Outcome out;
    statetest::simulateOne(m);
    statetest::simulateOne(m);
    statetest::simulateOne(m, [&out](cMatch& match) { drawingHandler(match, out); });
    statetest::simulateOne(m);
    return out;
}

class RecordDrawsTest : public ::testing::Test {
protected:
    void TearDown() override { cMatch::simTime = 0.0f; }
    QuietLog quiet;
};

}  // namespace

TEST_F(RecordDrawsTest, TheDrawsAreCountedAndTheWinnerFollowsThem) {
    auto fixture = teamtest::fixtureWithSeed(31337);
    auto engine = teamtest::serverEngine(*fixture);
    const Outcome out = playFourStates(*engine->match);
    // 11 + 11 team bonuses, 2 cards, 3 options above 0.
    cRand replica(out.seedBefore);
    std::vector<float> draws;
    for (int i = 0; i < 27; ++i) draws.push_back(replica.Float());
    EXPECT_EQ(replica.getSeed(), out.seedAfter);
    const float noisy2 = 10.0f + draws[24] * 50.0f;
    const float noisy5 = 12.0f + draws[25] * 50.0f;
    const float noisy7 = 11.0f + draws[26] * 50.0f;
    int expected = 2;
    float best = noisy2;
    if (noisy5 > best) { expected = 5; best = noisy5; }
    if (noisy7 > best) expected = 7;
    EXPECT_EQ(out.winner, expected);
}

TEST_F(RecordDrawsTest, ASecondEngineWithTheSameSeedDrawsTheSame) {
    auto fixture = teamtest::fixtureWithSeed(4711);
    auto first = teamtest::serverEngine(*fixture);
    const Outcome a = playFourStates(*first->match);
    first.reset();
    auto second = teamtest::serverEngine(*fixture);
    const Outcome b = playFourStates(*second->match);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.form.size(), 22u);

    auto otherFixture = teamtest::fixtureWithSeed(4712);
    auto other = teamtest::serverEngine(*otherFixture);
    EXPECT_NE(playFourStates(*other->match).seedBefore, a.seedBefore);
}

TEST_F(RecordDrawsTest, ARollbackSimulatesTheStateAgainWithTheSameDraws) {
    auto fixture = teamtest::fixtureWithSeed(2024);
    auto engine = teamtest::serverEngine(*fixture);
    cMatch& m = *engine->match;
    const Outcome before = playFourStates(m);
    ASSERT_EQ(m.stateHistory.size(), 5u);
    const float drawnAt = m.stateHistory[3]->time;
    cPlayer* booked = m.team(TeamID::HOME)->players.front().second;
    const std::size_t formSections = booked->form->formList.sections.size();
    const std::size_t confidenceSections = booked->confidence->matchList.sections.size();

    m.rollback = true;
    m.RollBackStates(drawnAt);
    ASSERT_EQ(m.stateHistory.size(), 3u);
    Outcome again;
    statetest::simulateOne(m, [&again](cMatch& match) { drawingHandler(match, again); });
    EXPECT_EQ(again, before);
    EXPECT_EQ(m.stateHistory.back()->time, drawnAt);
    // The timelines were rebuilt, not added to.
    EXPECT_EQ(booked->form->formList.sections.size(), formSections);
    EXPECT_EQ(booked->confidence->matchList.sections.size(), confidenceSections);
}
