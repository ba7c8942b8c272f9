// The card and injury scenes after a foul: how long each step lasts, where
// it leads, what the squad and the referee record; and a seeded match that
// runs the scenes through its own state chain.
#include "support/NotBuiltYet.h"
#include "support/ShapeScene.h"
#include "support/StateDriver.h"

#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"
#include "me/pitch/cReferee.h"
#include "me/setup/cInjuries.h"
#include "me/setup/cSquad.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

using namespace ME;
using scene::kStateTime;
using scene::ShapeScene;

namespace {

// Player numbers count from one and key the side's player map directly, while the squad's starting
// list counts from zero. The fouler is therefore players entry 6 but starting[5], which is why the
// squad checks below use kFouler - 1.
constexpr int kFouler = 6;   // of the away side
constexpr int kInjured = 9;  // of the home side

// The card scene's information: the home side was fouled at the centre spot.
Ref<cStateInfo> cardInfo(int cardState) {
    Ref<cStateInfo> info = makeRef<cStateInfo>();
    info->set("type", std::string("card"));
    info->set("playerNum", static_cast<std::int32_t>(kFouler));
    // The team stored is the fouler's, not the fouled side's. It decides whose runState stays idle
    // in the tests: the away side during a card, the home side during a sending-off.
    info->setTeam("team", TeamID::AWAY);
    info->set("fouledNum", static_cast<std::int32_t>(kInjured));
    info->set("foulPos", makeRef<v3d>(0.0f, 0.0f, 0.0f));
    info->set("cardState", static_cast<std::int32_t>(cardState));
    // The restart that the scene hands over to once the card, or the sending-off after it, is
    // done. The seeded matches overwrite this entry to end in another state.
    info->set("kickState", static_cast<std::int32_t>(engineStates::FREE_KICK_PREPARE));
    return info;
}

// The first injury kind of that severity class.
int injuryWith(const cSoccerEngine& engine, bool physio, bool medics) {
    // Both flags must match, so (true, false) finds a kind that the physio can deal with without
    // the medics. A result of -1 means that no kind fits; the injury steps assert against it
    // before building their information.
    for (const auto& [id, kind] : engine.injuries->data)
        if (cInjuries::needsPhysio(kind) == physio && cInjuries::needsMedics(kind) == medics) return id;
    return -1;
}

// The injury scene's information: the home side's player was hurt.
Ref<cStateInfo> injuryInfo(int injID, float foulTime) {
    Ref<cStateInfo> info = makeRef<cStateInfo>();
    info->set("type", std::string("inj"));
    info->set("playerNum", static_cast<std::int32_t>(kInjured));
    info->setTeam("team", TeamID::HOME);
    info->set("foulPos", makeRef<v3d>(0.0f, 0.0f, 0.0f));
    // The restart state and the foul's information travel together: foulEs says which state
    // resumes play, and foulEsi below is handed to that state.
    info->set("foulEs", static_cast<std::int32_t>(engineStates::FREE_KICK_PREPARE));
    Ref<cStateInfo> foul = makeRef<cStateInfo>();
    foul->set("type", std::string("foul"));
    foul->set("playerNum", static_cast<std::int32_t>(kFouler));
    foul->set("t", foulTime);
    // The foul's information is nested as an object of its own, because the final injury steps
    // must pass on this very object and the test compares pointers.
    info->set("foulEsi", foul);
    info->set("injID", static_cast<std::int32_t>(injID));
    info->set("injLen", static_cast<std::int32_t>(5));
    return info;
}

void standBothInShape(ShapeScene& s) {
    s.standInShape(s.home);
    s.standInShape(s.away);
}

}  // namespace

TEST(Cards, EachCardLastsItsTimeAndLeadsToTheRestartOrTheSendingOff) {
    const struct {
        int card;
        int next;
        float least;
    } cases[] = {
        {engineStates::YELLOW_CARD, engineStates::FREE_KICK_PREPARE, 1.0f},
        {engineStates::NO_CARD, engineStates::FREE_KICK_PREPARE, 1.0f},
        {engineStates::RED_CARD, engineStates::SENDING_OFF, 1.0f},
        {engineStates::SECOND_YELLOW_CARD, engineStates::SENDING_OFF, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        // A fresh scene for each case keeps bookings, dismissals and stoppage time from one card
        // out of the next case's counts.
        ShapeScene s;
        standBothInShape(s);
        cSquad* fouler = s.m->squad(TeamID::AWAY);
        // A second yellow needs a first one on record. This earlier booking, 600 before the
        // state's time, is why the list of yellow card times must hold two entries after the
        // scene.
        if (c.card == engineStates::SECOND_YELLOW_CARD) fouler->giveYC(kFouler - 1, kStateTime - 600.0f);
        s.m->engineState = c.card;
        // The reference is kept so that the sending-off cases can check that the same object, not
        // an equal copy, is passed on.
        const Ref<cStateInfo> info = cardInfo(c.card);
        s.m->engineStateInfo = info;
        const float stoppage = s.m->referee->getStoppageMinutes(10000.0f, s.m->currentPeriod);
        // The value -7 matches none of the expected states, so finding it unchanged proves that
        // the away side chose nothing. The away side has to run first, since the home side's run
        // overwrites the value.
        s.m->nextEngineState = -7;
        s.away->runState();  // the fouler's side does nothing
        EXPECT_EQ(s.m->nextEngineState, -7);
        s.home->runState();
        EXPECT_EQ(s.m->nextEngineState, c.next);
        // Both sides take their shape around the foul; the card waits for it.
        EXPECT_GE(s.m->nextStateTime - kStateTime, c.least);
        // The fouled side restarts play, although the card belongs to an away player.
        EXPECT_EQ(s.m->nextTeamInPlay, TeamID::HOME);
        const bool off = c.next == engineStates::SENDING_OFF;
        // The comparison works both ways: a red or second yellow must stamp the dismissal with
        // exactly the state's time, and the other two cards must not.
        EXPECT_EQ(fouler->starting[kFouler - 1]->sentOffTime == kStateTime, off);
        EXPECT_EQ(fouler->starting[kFouler - 1]->ycTimes.size(),
                  c.card == engineStates::SECOND_YELLOW_CARD ? 2u : c.card == engineStates::YELLOW_CARD ? 1u : 0u);
        if (off) {
            // The sending-off keeps the card's information.
            EXPECT_EQ(s.m->nextEngineStateInfo.get(), info.get());
        } else {
            EXPECT_EQ(s.m->nextEngineStateInfo->getString("type"), "foul");
            EXPECT_FLOAT_EQ(s.m->nextEngineStateInfo->getV3d("foulPos")->vx, 0.0f);
        }
        // A straight red adds stoppage time.
        const float added = s.m->referee->getStoppageMinutes(10000.0f, s.m->currentPeriod) - stoppage;
        // A second yellow also sends the player off, yet it belongs to the else branch: the
        // stoppage total must stay as it was before the scene.
        if (c.card == engineStates::RED_CARD) EXPECT_GT(added, 0.0f);
        else EXPECT_FLOAT_EQ(added, 0.0f);
    }
}

TEST(Cards, ASentOffPlayerWalksToTheTunnelOrTheStateLastsATenth) {
    for (bool onPitch : {true, false}) {
        SCOPED_TRACE(onPitch);
        ShapeScene s;
        standBothInShape(s);
        s.m->engineState = engineStates::SENDING_OFF;
        s.m->engineStateInfo = cardInfo(engineStates::RED_CARD);
        cSquad* squad = s.m->squad(TeamID::AWAY);
        Ref<cTactics> t = s.m->getTeamTactics(TeamID::AWAY, true);
        t->lineUp = nullptr;
        // Formation 3 becomes 4 and any other becomes 3, so the request always differs from the
        // current formation. The assertion below makes sure it was accepted; otherwise the later
        // check for no pending instructions could pass without anything having been dropped.
        t->inst->formationid = static_cast<std::uint8_t>(t->inst->formationid == 3 ? 4 : 3);
        ASSERT_TRUE(s.m->setTeamTactics(t, TeamID::AWAY).success);
        // With the player gone from the side's map nobody is left to walk off, and the state falls
        // back to its short fixed length. The squad entry is not touched here.
        if (!onPitch) s.away->players.erase(kFouler);
        s.m->nextEngineState = -7;
        s.home->runState();  // not the side of the player sent off
        EXPECT_EQ(s.m->nextEngineState, -7);
        s.away->runState();
        EXPECT_FALSE(squad->hasPendingInstructions());  // changes asked before no longer fit
        EXPECT_EQ(s.m->nextEngineState, engineStates::FREE_KICK_PREPARE);
        const float a = s.m->nextStateTime - kStateTime;
        if (onPitch) EXPECT_GT(a, 1.0f);
        else EXPECT_NEAR(a, 0.1f, 1e-4f);
    }
}

TEST(Injuries, EachStepLastsItsTimeAndTheOutcomeIsRecorded) {
    struct Case {
        int state;
        // Only the two withdrawal rows set this. Their current state, injury kind and next state
        // are equal, so the previous state alone separates the fixed three seconds from the longer
        // helped exit.
        int prev;
        bool physio, medics;
        int next;
        std::optional<float> wait;  // none: the physio's run decides
        bool recorded;
    };
    const Case cases[] = {
        {engineStates::INJURY_ASSESS, 0, false, false, engineStates::INJURY_NO_WITHDRAWAL, 3.0f, false},
        {engineStates::INJURY_ASSESS, 0, true, false, engineStates::INJURY_PHYSIO_RUN_ON, 3.0f, false},
        {engineStates::INJURY_PHYSIO_RUN_ON, 0, true, false, engineStates::INJURY_PHYSIO_ASSESS, std::nullopt, false},
        {engineStates::INJURY_PHYSIO_ASSESS, 0, true, false, engineStates::INJURY_TEMP_WITHDRAWAL, 4.0f, false},
        {engineStates::INJURY_PHYSIO_ASSESS, 0, true, true, engineStates::INJURY_MEDICS_ASSESS, 4.0f, false},
        {engineStates::INJURY_MEDICS_ASSESS, 0, true, true, engineStates::INJURY_WITHDRAWAL, 3.0f, false},
        {engineStates::INJURY_NO_WITHDRAWAL, 0, false, false, engineStates::FREE_KICK_PREPARE, 3.0f, true},
        // Not after the medics: three seconds and nobody is helped off.
        {engineStates::INJURY_WITHDRAWAL, engineStates::INJURY_PHYSIO_ASSESS, true, true,
         engineStates::FREE_KICK_PREPARE, 3.0f, true},
        {engineStates::INJURY_WITHDRAWAL, engineStates::INJURY_MEDICS_ASSESS, true, true,
         engineStates::FREE_KICK_PREPARE, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.state << " after " << c.prev);
        ShapeScene s;
        standBothInShape(s);
        // The kind is picked by the row's two flags, and these steer the branches: after the
        // physio's assessment, medics false leads to a temporary withdrawal and medics true to the
        // medics.
        const int id = injuryWith(*s.engine, c.physio, c.medics);
        ASSERT_GE(id, 0);
        s.m->engineState = c.state;
        s.m->prevEngineState = c.prev;
        s.m->playerOnBall = kInjured;
        const Ref<cStateInfo> info = injuryInfo(id, kStateTime - 20.0f);
        s.m->engineStateInfo = info;
        const float stoppage = s.m->referee->getStoppageMinutes(10000.0f, s.m->currentPeriod);
        s.m->nextEngineState = -7;
        s.away->runState();
        EXPECT_EQ(s.m->nextEngineState, -7);
        s.home->runState();
        EXPECT_EQ(s.m->nextEngineState, c.next);
        const float b = s.m->nextStateTime - kStateTime;
        if (c.wait) EXPECT_NEAR(b, *c.wait, 1e-3f);
        else EXPECT_GT(b, 0.5f);
        // Play resumes with the foul's own state and information.
        if (c.next == engineStates::FREE_KICK_PREPARE)
            EXPECT_EQ(s.m->nextEngineStateInfo.get(), info->getDictionary("foulEsi").get());
        else
            EXPECT_EQ(s.m->nextEngineStateInfo.get(), info.get());
        cSquad* squad = s.m->squad(TeamID::HOME);
        // The injury is written down once, by the step that hands back to the restart. Earlier
        // steps leave the player's list empty, so a chain of several steps does not record it
        // repeatedly.
        EXPECT_EQ(squad->starting[kInjured - 1]->injuries.size(), c.recorded ? 1u : 0u);
        const float added = s.m->referee->getStoppageMinutes(10000.0f, s.m->currentPeriod) - stoppage;
        // Stoppage time follows the same rule: the physio's four-second assessment adds nothing by
        // itself, and the concluding step adds the time.
        if (c.recorded) EXPECT_GT(added, 0.0f);
        else EXPECT_FLOAT_EQ(added, 0.0f);
    }
}

// The scenes as a seeded match chains them: put in place of the kick-off
// preparation, each runs its states in order and hands over to the restart
// the foul chose (here the kick-off's own preparation, which is built).
TEST(Discipline, ASeededMatchRunsTheCardAndInjuryScenesThroughItsStates) {
    const struct {
        int first;
        // The information is built by a function because the injury scene needs the engine's
        // injury list and the match time, which exist only once the driver has been created and
        // stepped.
        std::function<Ref<cStateInfo>(const cSoccerEngine&, float)> info;
        std::vector<int> chain;
    } scenes[] = {
        {engineStates::RED_CARD,
         [](const cSoccerEngine&, float) {
             Ref<cStateInfo> i = cardInfo(engineStates::RED_CARD);
             i->set("kickState", static_cast<std::int32_t>(engineStates::KICK_OFF_PREPARE));
             return i;
         },
         {engineStates::RED_CARD, engineStates::SENDING_OFF, engineStates::KICK_OFF_PREPARE}},
        {engineStates::INJURY_ASSESS,
         [](const cSoccerEngine& e, float t) {
             // A kind needing both physio and medics takes the longest route, through all five
             // injury states before the restart.
             Ref<cStateInfo> i = injuryInfo(injuryWith(e, true, true), t);
             i->set("foulEs", static_cast<std::int32_t>(engineStates::KICK_OFF_PREPARE));
             return i;
         },
         {engineStates::INJURY_ASSESS, engineStates::INJURY_PHYSIO_RUN_ON, engineStates::INJURY_PHYSIO_ASSESS,
          engineStates::INJURY_MEDICS_ASSESS, engineStates::INJURY_WITHDRAWAL, engineStates::KICK_OFF_PREPARE}},
    };
    for (const auto& sc : scenes) {
        SCOPED_TRACE(sc.first);
        enginetest::StateDriver d(17);
        d.stepUntil(engineStates::KICK_OFF_PREPARE);
        // The callback swaps in the scene's first state before the step runs, so the first record
        // already carries that state and lines up with the first entry of the chain.
        std::vector<enginetest::StateDriver::Record> states{d.step([&](cMatch& m) {
            m.engineState = sc.first;
            m.engineStateInfo = sc.info(*d.engine, m.time);
            m.teamInPlay = TeamID::HOME;
            m.playerOnBall = kInjured;
        })};
        while (states.size() < sc.chain.size()) states.push_back(d.step());
        // The loop stops when there are as many records as chain entries, so the last code
        // compared is the restart that the scene handed over to.
        EXPECT_EQ(enginetest::StateDriver::codes(states), sc.chain);
    }
}

// The same through the match's own state run, from the booking's first
// state; it goes as far as the parts of the engine that are built allow.
TEST(Discipline, AWholeStateRunTakesTheBookingFromTheDecision) {
    enginetest::StateDriver d(17);
    d.stepUntil(engineStates::KICK_OFF_PREPARE);
    std::vector<int> codes;
    RUN_OR_SKIP_NOT_BUILT({
        codes.push_back(d.step(
                             [](cMatch& m) {
                                 m.engineState = engineStates::CARD_DECISION;
                                 // The card is settled in advance through cardState, so the
                                 // decision state has to lead to the second yellow without a first
                                 // booking being given here.
                                 m.engineStateInfo = cardInfo(engineStates::SECOND_YELLOW_CARD);
                                 m.engineStateInfo->set("kickState",
                                                        static_cast<std::int32_t>(engineStates::KICK_OFF_PREPARE));
                                 m.teamInPlay = TeamID::HOME;
                             },
                             true)
                            .state);
        for (int i = 0; i < 3; ++i) codes.push_back(d.step({}, true).state);
    });
    // One step with the callback and three plain ones give the four codes expected here.
    EXPECT_EQ(codes, (std::vector<int>{engineStates::CARD_DECISION, engineStates::SECOND_YELLOW_CARD,
                                       engineStates::SENDING_OFF, engineStates::KICK_OFF_PREPARE}));
}
