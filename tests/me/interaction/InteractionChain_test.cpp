// Interaction chains: where they start, where their pauses go, how their
// phases are laid out and how their passages end.
#include "InteractionsFixture.h"

#include "me/setup/cTimescale.h"

using namespace ME;
using namespace ME::test;
using Conclusion = InteractionConstants::Conclusion;
using ePhaseType = InteractionPhase::ePhaseType;

namespace {

// These actions are written as raw numbers through casts, so they must keep matching the engine's
// own numbering; renumber the enum and the cases below would silently test other actions.
constexpr actions kThrowIn = static_cast<actions>(23);
constexpr actions kGoalKick = static_cast<actions>(25);
constexpr actions kPenalty = static_cast<actions>(26);

// The empty subclass gives these tests their own suite name. GoogleTest builds a new fixture
// object for each test, so chains, pauses and states set up through it do not carry over from one
// test to the next.
class InteractionChainTest : public InteractionsFixture {};

}  // namespace

// Follows one chain from the kick that starts it through two answered pauses. The order matters:
// while a pause is unanswered no further one is looked for, so each step answers the last pause
// before it expects another.
TEST_F(InteractionChainTest, AKickOfASideStartsAChainWithAPauseBeforeIt) {
    Ref<cState> s = homePass(30.0f);
    afterSave(s);

    // The raw pointer stays in use after later saves, so the test depends on the chain object
    // being kept alive and not replaced while the passing move goes on.
    InteractionChain* chain = in->GetIncompleteChain();
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->team, TeamID::HOME);
    // One paused kick adds one to this counter, as the later step from 2 to 3 shows, so a total of
    // 2 here does not mean that two kicks were paused.
    ASSERT_EQ(in->totalPauses, 2);
    InteractionPause* pause = in->pendingPauses.back();
    // The pause comes 0.35 s before the kick: 30 - 0.35 = 29.65. Its finish time is counted from
    // there and not from the kick, which gives 34.65.
    EXPECT_FLOAT_EQ(pause->pauseTime, 29.65f);
    EXPECT_EQ(pause->stateTime, 30.0f);
    EXPECT_EQ(pause->finishTime, pause->pauseTime + 5.0f);
    EXPECT_EQ(pause->beforePauseInteractionType, eInteractionType::Pass);
    EXPECT_EQ(pause->duration, 5.0f);
    EXPECT_FLOAT_EQ(pause->slowMoSpeed, 0.2f);
    EXPECT_EQ(pause->pauseRemaining, 5.0f);
    EXPECT_EQ(pause->position->vx, 10.0f);      // the ball at the kick
    EXPECT_EQ(pause->endPosition->vx, 20.0f);   // and at the next state
    EXPECT_EQ(pause->player, player(TeamID::HOME, s->playerOnBall));
    EXPECT_EQ(pause->chain, chain);
    EXPECT_TRUE(pause->firstPauseInChain);
    EXPECT_EQ(chain->firstPause.get(), pause);
    EXPECT_EQ(chain->lastPause.get(), pause);
    ASSERT_EQ(chain->phases.size(), 1u);
    EXPECT_EQ(chain->phases[0]->type, ePhaseType::Pause);
    // The phase reaches 3 s to either side of the kick's state time, 30 - 3 = 27 and 30 + 3 = 33,
    // so it is centred on the state and not on the pause at 29.65. The chain takes its start time
    // from this first phase.
    EXPECT_EQ(chain->phases[0]->startTime, 27.0f);
    EXPECT_EQ(chain->phases[0]->endTime, 33.0f);
    EXPECT_EQ(chain->startTime, 27.0f);
    EXPECT_EQ(in->nextHighlightTime, 30.0f + MatchInteractions::highlightTimestep());
    EXPECT_FLOAT_EQ(MatchInteractions::highlightTimestep(), cTimescale::MATCH_TIME_SCALE() * 300.0f);

    // Generation holds at it, and an unanswered pause stops the search.
    EXPECT_EQ(in->GetNextUnresolvedPause(), pause);
    afterSave(homePass(31.0f));
    EXPECT_EQ(in->totalPauses, 2);

    // Answered, the next kick of the side gets its own pause; a second state
    // at the same time gets none.
    answer(pause);
    afterSave(homePass(32.0f));
    // The new pause moves lastPause forward but is not flagged as first; that flag belongs to the
    // pause that opened the chain.
    ASSERT_EQ(in->totalPauses, 3);
    EXPECT_FALSE(in->pendingPauses.back()->firstPauseInChain);
    EXPECT_EQ(chain->lastPause.get(), in->pendingPauses.back().get());
    // Without this answer the open pause alone would stop the next search, and the check on a
    // second state at time 32 would pass for the wrong reason.
    answer(in->pendingPauses.back());
    afterSave(homePass(32.0f));
    EXPECT_EQ(in->totalPauses, 3);
}

// Calls the chain's pause check directly, with a fresh chain for each case, so the result depends
// on the state given and not on how a chain was started.
TEST_F(InteractionChainTest, OnlyKicksThatCanBePlayedGetAPause) {
    struct Case {
        const char* name;
        std::int32_t engineState;
        actions action;
        cAction::Type type;
        bool paused;
        eInteractionType expected;
    };
    // The action alone does not settle the outcome. An intercept is no kick in itself, but with
    // SPACE_BALL as its type it leads straight into one, so it gets a pause and counts as a long
    // ball. A dribble converts to a known type and still gets no pause.
    const Case cases[] = {
        {"pass", engineStates::PLAYER_IN_CONTROL, actions::PASS, cAction::Type::NONE, true, eInteractionType::Pass},
        {"dribble", engineStates::PLAYER_IN_CONTROL, actions::DRIBBLE, cAction::Type::NONE, false,
         eInteractionType::Dribble},
        {"goal kick", engineStates::GOAL_KICK, kGoalKick, cAction::Type::NONE, true, eInteractionType::LongBall},
        {"throw-in", engineStates::THROW_IN, kThrowIn, cAction::Type::NONE, true, eInteractionType::Pass},
        {"intercept into a space ball", engineStates::PLAYER_IN_CONTROL, actions::INTERCEPT,
         cAction::Type::SPACE_BALL, true, eInteractionType::LongBall},
        {"turn", engineStates::PLAYER_IN_CONTROL, static_cast<actions>(0), cAction::Type::TURN, false,
         eInteractionType::Unknown},
    };
    float t = 10.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ballAt(t, 0.0f, 0.0f);
        Ref<cState> s = addState(t, t + 1.0f, TeamID::AWAY, c.engineState, c.action, c.type);
        EXPECT_EQ(MatchInteractions::ConvertActionToInteractionType(s), c.expected);
        auto chain = makeRef<InteractionChain>(in, false);
        chain->team = TeamID::AWAY;
        const int before = in->totalPauses;
        EXPECT_EQ(chain->CheckForNextPauseInChain(s), c.paused);
        EXPECT_EQ(in->totalPauses, before + (c.paused ? 1 : 0));
        // An unanswered pause would hold back the search in the cases that follow.
        if (c.paused) answer(in->pendingPauses.back());
        // The other side's kick is never this chain's.
        chain->team = TeamID::HOME;
        EXPECT_FALSE(chain->CheckForNextPauseInChain(s));
        // States last 1 s and start 2 s apart, so no two cases share a state time; a second state
        // at the same time would get no pause.
        t += 2.0f;
    }
}

// For these restarts the pause's end position is a goal centre and not the ball's place at the
// next state, which is what an ordinary pass uses.
TEST_F(InteractionChainTest, KickOffsAndPenaltiesAimAtAGoalCentre) {
    const TeamID home = TeamID::HOME;
    // The indices are read from the teams' directions instead of being fixed, so the expectations
    // hold whichever way the sides are playing. The kick-off case uses the kicking side's own
    // index, both penalty cases the other side's.
    const int ownEnd = m->team(home)->dirIndex;
    const int otherEnd = m->team(TeamID::AWAY)->dirIndex;
    struct Case {
        std::int32_t engineState;
        actions action;
        int goalIndex;
    };
    const Case cases[] = {{engineStates::KICK_OFF, actions::PASS, ownEnd},
                          {engineStates::PENALTY, kPenalty, otherEnd},
                          {engineStates::SHOOTOUT_PENALTY, kPenalty, otherEnd}};
    float t = 10.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(engineStates::GetConstantName(c.engineState));
        ballAt(t, 1.0f, 2.0f);
        Ref<cState> s = addState(t, t + 1.0f, home, c.engineState, c.action);
        auto chain = makeRef<InteractionChain>(in, false);
        chain->team = home;
        ASSERT_TRUE(chain->CheckForNextPauseInChain(s));
        InteractionPause* pause = in->pendingPauses.back();
        // Compares pointers, not coordinates: the pause shares the goal vector held by the
        // engine's places. Writing through endPosition, or releasing it to the vector pool, would
        // therefore change the goal centre for every other user.
        EXPECT_EQ(pause->endPosition.get(), engine->places->goal[static_cast<std::size_t>(c.goalIndex)].get());
        answer(pause);
        t += 2.0f;
    }
}

// Shows the two kinds of result in one move: a completed pass is recorded while the chain runs on,
// and the loss of the ball is recorded and closes it.
TEST_F(InteractionChainTest, APassingMoveEndsWhenTheBallIsLost) {
    afterSave(homePass(30.0f));
    InteractionChain* chain = in->GetIncompleteChain();
    ASSERT_NE(chain, nullptr);
    answer(chain->firstPause);

    // A completed pass records a result but keeps the chain open.
    Ref<cState> received = homePass(31.0f);
    // A different previous player on the same side is what makes this state read as a pass
    // received; the fixture's state is altered before it is saved because the check runs during
    // afterSave.
    received->prevPlayerOnBall = received->playerOnBall + 1;
    received->action = actions::DRIBBLE;  // no kick, no further pause
    afterSave(received);
    EXPECT_FALSE(chain->concluded);
    ASSERT_EQ(in->pauseResults.size(), 1u);
    EXPECT_EQ(in->pauseResults[0]->conclusion, Conclusion::Pass);
    EXPECT_EQ(in->pauseResults[0]->time, 31.0f);
    EXPECT_EQ(chain->phases.back()->type, ePhaseType::Result);

    // The other side takes the ball in open play.
    ballAt(32.0f, 40.0f, -3.0f);
    // One state does two jobs here. Its side, AWAY, ends the home chain, and its intercept action
    // with type PASS is a kick of its own, so it also opens the away chain.
    Ref<cState> lost = addState(32.0f, 33.0f, TeamID::AWAY, engineStates::PLAYER_IN_CONTROL, actions::INTERCEPT,
                                cAction::Type::PASS);
    afterSave(lost);
    EXPECT_TRUE(chain->concluded);
    EXPECT_EQ(chain->conclusion, Conclusion::Intercepted);
    ASSERT_EQ(in->pauseResults.size(), 2u);
    // The result sits where the ball was when it was lost, x = 40, not where the pass was played
    // from.
    EXPECT_EQ(in->pauseResults[1]->position->vx, 40.0f);
    EXPECT_EQ(chain->phases.back()->type, ePhaseType::Result);
    // The result phase runs on for 3 s after the state that ended the chain: 32 + 3 = 35.
    EXPECT_EQ(chain->phases.back()->endTime, 35.0f);
    // The interception leads into a pass: the other side's chain starts there.
    InteractionChain* next = in->GetIncompleteChain();
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next, chain);
    EXPECT_EQ(next->team, TeamID::AWAY);
    ASSERT_NE(next->firstPause, nullptr);
    // The new chain's pause keeps the usual lead before its kick: 32 - 0.35 = 31.65.
    EXPECT_FLOAT_EQ(next->firstPause->pauseTime, 31.65f);
}

// HasChainConcluded is called directly here, so the test decides when each state is judged and can
// add the following state first.
TEST_F(InteractionChainTest, ASaveKeepsTheChainOpenAndTheGoalAfterItConcludesIt) {
    afterSave(homePass(30.0f));
    InteractionChain* chain = in->GetIncompleteChain();
    answer(chain->firstPause);

    ballAt(31.0f, 50.0f, 0.0f);
    // The save is added but not yet judged. The state after it must be in the list first, since
    // that is what shows how the save turned out.
    Ref<cState> save = addState(31.0f, 32.0f, TeamID::AWAY, engineStates::KEEPER_MAKING_SAVE, actions::NONE);
    ballAt(32.0f, 51.0f, 0.0f);
    Ref<cState> afterwards = addState(32.0f, 33.0f, TeamID::AWAY, engineStates::FREE_BALL, actions::NONE);
    afterwards->fiftyFiftyState = true;
    // Judged once the state after it is known.
    EXPECT_TRUE(chain->HasChainConcluded(save, indexOf(save)));
    // The return value and the concluded flag are different things: the call above returned true
    // because it found an outcome, yet a save leaves the chain open so that a rebound can still
    // belong to it.
    EXPECT_FALSE(chain->concluded);
    ASSERT_EQ(in->pauseResults.size(), 1u);
    EXPECT_EQ(in->pauseResults[0]->conclusion, Conclusion::Saved);

    ballAt(33.0f, 52.5f, 0.0f);
    Ref<cState> goal = addState(33.0f, 36.0f, TeamID::HOME, engineStates::GOAL, actions::NONE);
    EXPECT_TRUE(chain->HasChainConcluded(goal, indexOf(goal)));
    EXPECT_TRUE(chain->concluded);
    EXPECT_EQ(chain->conclusion, Conclusion::Goal);
    ASSERT_EQ(in->pauseResults.size(), 2u);
    const InteractionPhase* last = chain->phases.back();
    EXPECT_EQ(last->type, ePhaseType::Celebration);
    // The goal state ends at 36 and the celebration at 38.5, so the phase outlasts the state by
    // 2.5 s.
    EXPECT_EQ(last->endTime, 38.5f);
    // Judging the same state again adds no second result.
    chain->HasChainConcluded(goal, indexOf(goal));
    EXPECT_EQ(in->pauseResults.size(), 2u);
}

// Each case builds a home chain, a home state carrying the previous action type, and then the
// state to be judged. The same engine state can give different outcomes, so the table varies one
// input at a time where it can.
TEST_F(InteractionChainTest, OutcomesOfTheStates) {
    struct Case {
        const char* name;
        std::int32_t engineState;
        std::int32_t nextEngineState;
        TeamID side;
        actions action;
        bool fiftyFifty;
        cAction::Type previousType;
        Conclusion expected;
        bool concludes;
    };
    const TeamID home = TeamID::HOME, away = TeamID::AWAY;
    // The previous action type separates look-alike cases. Out of play before a goal kick is a
    // missed shot after SHOOT but plain out of play after PASS; an intercept is a block after
    // SHOOT, which keeps the chain open, but a tackle after DRIBBLE, which ends it.
    const Case cases[] = {
        {"offside", engineStates::FREE_KICK_PREPARE, 0, away, actions::OFFSIDE, false, cAction::Type::PASS,
         Conclusion::Offside, true},
        {"throw-in", engineStates::OUT_OF_PLAY, engineStates::THROW_IN_PREPARE, away, actions::NONE, false,
         cAction::Type::PASS, Conclusion::ThrowIn, true},
        {"shot wide", engineStates::OUT_OF_PLAY, engineStates::GOAL_KICK_PREPARE, away, actions::NONE, false,
         cAction::Type::SHOOT, Conclusion::MissedShot, true},
        {"out for a goal kick", engineStates::OUT_OF_PLAY, engineStates::GOAL_KICK_PREPARE, away, actions::NONE, false,
         cAction::Type::PASS, Conclusion::OutOfPlay, true},
        {"post", engineStates::HITTING_POST, 0, home, actions::NONE, false, cAction::Type::SHOOT, Conclusion::Woodwork,
         false},
        {"keeper catch", engineStates::PLAYER_IN_CONTROL, engineStates::KEEPER_KICK_PREPARE, away, actions::NONE, true,
         cAction::Type::SHOOT, Conclusion::KeeperCatch, true},
        {"block", engineStates::INTERCEPT, 0, away, actions::NONE, true, cAction::Type::SHOOT, Conclusion::Blocked,
         false},
        {"tackle", engineStates::INTERCEPT, 0, away, actions::NONE, true, cAction::Type::DRIBBLE, Conclusion::Tackled,
         true},
        {"half over", engineStates::HALF_END_DEPART, 0, home, actions::NONE, false, cAction::Type::PASS,
         Conclusion::EndOfHalf, true},
    };
    float t = 30.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chain = makeRef<InteractionChain>(in, false);
        chain->team = home;
        // Set by hand because no pause was created here, and a chain without one is never
        // concluded.
        chain->atLeastOnePauseAdded = true;
        ballAt(t, 0.0f, 0.0f);
        // This state must be added directly before the judged one, because the judgement looks
        // back from the given index to find what the ball was last played as.
        addState(t, t + 1.0f, home, engineStates::PLAYER_IN_CONTROL, actions::PASS, c.previousType);
        ballAt(t + 1.0f, 3.0f, 4.0f);
        Ref<cState> s = addState(t + 1.0f, t + 2.0f, c.side, c.engineState, c.action);
        // No later state exists in these cases, so what comes next is known only from this field
        // on the judged state itself.
        s->nextEngineState = c.nextEngineState;
        s->fiftyFiftyState = c.fiftyFifty;
        const std::size_t results = in->pauseResults.size();
        chain->HasChainConcluded(s, indexOf(s));
        EXPECT_EQ(chain->concluded, c.concludes);
        // Woodwork and a block leave the chain open, so its own conclusion is not compared; their
        // outcome is checked on the recorded result below.
        if (c.concludes) {
            EXPECT_EQ(chain->conclusion, c.expected);
        }
        // Exactly one result is added per case, whether or not the chain ends.
        ASSERT_EQ(in->pauseResults.size(), results + 1);
        EXPECT_EQ(in->pauseResults.back()->conclusion, c.expected);
        EXPECT_EQ(in->pauseResults.back()->chain, chain.get());
        t += 5.0f;
    }
}

TEST_F(InteractionChainTest, AChainWithoutAPauseIsNeverConcludedAndOldTimelinesAreIgnored) {
    // A chain that started on a dribble has no pause yet.
    ballAt(30.0f, 0.0f, 0.0f);
    afterSave(addState(30.0f, 31.0f, TeamID::HOME, engineStates::KICK_OFF, actions::DRIBBLE));
    InteractionChain* chain = in->GetIncompleteChain();
    ASSERT_NE(chain, nullptr);
    EXPECT_FALSE(chain->atLeastOnePauseAdded);
    // With no pause there is no phase reaching back 3 s, so the chain starts at the state's own
    // time, 30, and not at 27.
    EXPECT_EQ(chain->startTime, 30.0f);
    ballAt(31.0f, 0.0f, 0.0f);
    afterSave(addState(31.0f, 32.0f, TeamID::AWAY, engineStates::PLAYER_IN_CONTROL, actions::DRIBBLE));
    EXPECT_FALSE(chain->concluded);
    EXPECT_TRUE(in->pauseResults.empty());

    // Removes the other reason for staying open, so that only the outdated timeline can explain
    // the result below.
    chain->atLeastOnePauseAdded = true;
    m->newestTimelineID = 1;  // the state below belongs to the superseded timeline
    ballAt(32.0f, 0.0f, 0.0f);
    Ref<cState> stale = addState(32.0f, 33.0f, TeamID::AWAY, engineStates::PLAYER_IN_CONTROL, actions::DRIBBLE);
    stale->timelineID = 0;
    in->CheckForInteractionChainEndings(stale, indexOf(stale));
    EXPECT_FALSE(chain->concluded);
}

// Covers how AddPhase moves a start time: back to the end of the chain's previous phase when a gap
// would open, and back to the end of the preceding chain when that lies close enough.
TEST_F(InteractionChainTest, PhasesLeaveNoGapAndMergeWithTheChainBefore) {
    auto first = makeRef<InteractionChain>(in, false);
    in->interactionChains.push_back(first);
    first->AddPhase(10.0f, 16.0f, ePhaseType::Pause);
    first->AddPhase(12.0f, 20.0f, ePhaseType::Result);
    first->AddPhase(25.0f, 31.0f, ePhaseType::Pause);  // would leave a gap after 20
    // The start moves from 25 to 20 while the end stays at 31; that end is what the second chain
    // is measured against below.
    EXPECT_EQ(first->phases[2]->startTime, 20.0f);
    EXPECT_EQ(first->GetEndPhase(), first->phases[2].get());
    // Time 15 lies in both 10 to 16 and 12 to 20 as they were added, and the earlier phase is the
    // one returned.
    EXPECT_EQ(first->GetPhase(15.0f), first->phases[0].get());
    // The last phase ends at 31, before the 40 passed in, so 40 comes back.
    EXPECT_EQ(first->GetLastPhaseEndTime(40.0f), 40.0f);

    auto second = makeRef<InteractionChain>(in, false);
    // The merging below is with the chain before this one, so the two ids have to follow each
    // other.
    ASSERT_EQ(second->chainID, first->chainID + 1);
    in->interactionChains.push_back(second);
    second->AddPhase(33.0f, 39.0f, ePhaseType::Pause);  // a chain's first phase stands
    EXPECT_EQ(second->phases[0]->startTime, 33.0f);
    second->AddPhase(34.0f, 40.0f, ePhaseType::Result);  // within 5 s of the chain before
    // The preceding chain ends at 31 and 34 - 31 = 3, which is under 5, so the start moves back to
    // 31. This puts it even before the chain's own first phase at 33, so starts within a chain
    // need not increase.
    EXPECT_EQ(second->phases[1]->startTime, 31.0f);
    second->AddPhase(36.5f, 42.0f, ePhaseType::Pause);  // 5.5 s after it
    EXPECT_EQ(second->phases[2]->startTime, 36.5f);
}

TEST_F(InteractionChainTest, PhaseQueries) {
    // Only the initial chain: its Default phase stands for everything.
    InteractionPhase* initial = in->interactionChains[0]->phases[0];
    EXPECT_EQ(in->GetLatestPhase(100.0f), initial);
    EXPECT_EQ(in->GetLivePhase(100.0f), initial);
    EXPECT_EQ(in->GetNextUnseenPhase(100.0f), nullptr);  // the initial chain is skipped

    auto chain = makeRef<InteractionChain>(in, false);
    in->interactionChains.push_back(chain);
    // The phases go straight into the list, bypassing AddPhase and its changes to start times.
    // They overlap from 14 to 16 on purpose, so that the queries have to choose between them.
    chain->phases.push_back(makeRef<InteractionPhase>(chain.get(), 10.0f, 16.0f, ePhaseType::Pause));
    chain->phases.push_back(makeRef<InteractionPhase>(chain.get(), 14.0f, 20.0f, ePhaseType::Result));
    EXPECT_EQ(in->GetLivePhase(15.0f), chain->phases[1].get());       // from the last
    EXPECT_EQ(in->GetNewestActivePhase(15.0f), chain->phases[0].get());  // in order
    EXPECT_EQ(in->GetNewestActivePhase(16.0f), chain->phases[0].get());  // ends included
    EXPECT_EQ(in->GetLivePhase(20.0f), chain->phases[1].get());       // the latest then
    EXPECT_EQ(in->GetNewestActivePhase(25.0f), nullptr);
    // A phase counts as unseen only once its start is strictly past: at exactly 10 the phase
    // starting at 10 is not offered, at 10.5 it is.
    EXPECT_EQ(in->GetNextUnseenPhase(10.0f), nullptr);
    EXPECT_EQ(in->GetNextUnseenPhase(10.5f), chain->phases[0].get());
    chain->phases[0]->shownPhase = true;
    // Phase 0 has been shown and is passed over; phase 1 started at 14 and is next.
    EXPECT_EQ(in->GetNextUnseenPhase(15.0f), chain->phases[1].get());

    EXPECT_EQ(in->GetIncompleteChain(), chain.get());
    auto newer = makeRef<InteractionChain>(in, false);
    in->interactionChains.push_back(newer);
    EXPECT_EQ(in->GetIncompleteChain(), newer.get());
    newer->End(Conclusion::Goal, 30.0f);
    // The search goes from the newest chain backwards and passes over concluded ones, so ending
    // the newer chain brings the older open one back.
    EXPECT_EQ(in->GetIncompleteChain(), chain.get());
    EXPECT_EQ(in->GetChain(newer->chainID), newer.get());
}

TEST_F(InteractionChainTest, TheInteractingSideOfAnEvent) {
    ballAt(10.0f, 0.0f, 0.0f);
    addState(10.0f, 11.0f, TeamID::AWAY, engineStates::PLAYER_IN_CONTROL, actions::PASS);
    Ref<cState> shot = addState(11.0f, 12.0f, TeamID::HOME, engineStates::PLAYER_IN_CONTROL, actions::DRIBBLE,
                                cAction::Type::SHOOT);
    Ref<cState> goal = addState(12.0f, 13.0f, TeamID::HOME, engineStates::GOAL, actions::NONE);
    goal->engineStateInfo = makeRef<cStateInfo>();
    goal->engineStateInfo->setTeam("team", TeamID::AWAY);
    EXPECT_EQ(InteractionChain::GetInteractingTeam(*m, MatchEventType::Pass, 10.0f), TeamID::AWAY);
    // A pass must match the state's start time exactly: 10.5 lies inside the state from 10 to 11
    // and still finds no side.
    EXPECT_EQ(InteractionChain::GetInteractingTeam(*m, MatchEventType::Pass, 10.5f), TeamID::UNDEFINED);
    // A shot is searched for from the given time onwards: asking at 10 skips the away pass and
    // finds the home shot that starts at 11.
    EXPECT_EQ(InteractionChain::GetInteractingTeam(*m, MatchEventType::Shot, 10.0f), TeamID::HOME);
    // The side comes from the "team" entry in the goal state's info, AWAY, and not from the
    // state's own side, HOME.
    EXPECT_EQ(InteractionChain::GetInteractingTeam(*m, MatchEventType::Goal, 0.0f), TeamID::AWAY);
    (void)shot;
}

TEST_F(InteractionChainTest, TheTutorialsOneShotChainStartsOnAnyState) {
    // The flag and the event type have to be set before the state is saved, since the chain is
    // started during afterSave.
    m->tutorialChain = true;
    m->tutorialEventType = MatchEventType::Shot;
    ballAt(10.0f, 0.0f, 0.0f);
    afterSave(addState(10.0f, 11.0f, TeamID::HOME, engineStates::PLAYER_IN_CONTROL, actions::DRIBBLE,
                       cAction::Type::SHOOT));
    ASSERT_NE(in->GetIncompleteChain(), nullptr);
    EXPECT_EQ(in->GetIncompleteChain()->team, TeamID::HOME);
    // The request is used up by the chain it starts, so later states do not start another on its
    // account.
    EXPECT_FALSE(m->tutorialChain);
}

TEST_F(InteractionChainTest, ATackleOnThePlayerWhoWasDribblingIsCaught) {
    ballAt(10.0f, 0.0f, 0.0f);
    Ref<cState> dribble = addState(10.0f, 11.0f, TeamID::HOME, engineStates::PLAYER_IN_CONTROL, actions::DRIBBLE,
                                   cAction::Type::DRIBBLE);
    // The tackle's state still belongs to the side that was dribbling, and it comes directly after
    // the dribble; the check needs both to tie the tackle to that dribbler.
    Ref<cState> tackled = addState(11.0f, 12.0f, TeamID::HOME, engineStates::PLAYER_IN_CONTROL, actions::INTERCEPT);
    EXPECT_FALSE(in->CheckForRollback(tackled, indexOf(tackled)));  // no foul check coming
    tackled->nextEngineStateInfo = makeRef<cStateInfo>();
    // The pending foul check is the only thing changed since the refused call above, and it is
    // what makes the later call succeed.
    tackled->nextEngineStateInfo->set("checkFoul", true);
    Ref<cState> other = addState(12.0f, 13.0f, TeamID::AWAY, engineStates::PLAYER_IN_CONTROL, actions::INTERCEPT);
    other->nextEngineStateInfo = tackled->nextEngineStateInfo;
    EXPECT_FALSE(in->CheckForRollback(other, indexOf(other)));  // not the dribbler's side
    // A dribble the user steers plays out, tackle and all.
    m->DribbleInfo_.InDribble = true;
    EXPECT_FALSE(in->CheckForRollback(tackled, indexOf(tackled)));
    EXPECT_TRUE(m->rollbacks->rollbacks.empty());
    // Otherwise the dribble's state is simulated again, and the flag that
    // the dribble score sets when it honours that is cleared.
    m->DribbleInfo_.InDribble = false;
    // Raised by hand so that its clearing can be seen after the rollback is requested.
    m->rollbacks->dribbleRollback = true;
    EXPECT_TRUE(in->CheckForRollback(tackled, indexOf(tackled)));
    ASSERT_EQ(m->rollbacks->rollbacks.size(), 1u);
    // The target is the dribble's state at 10, not the tackle's at 11, so the play leading into
    // the tackle is simulated anew.
    EXPECT_EQ(m->rollbacks->rollbacks[0]->time, dribble->time);
    EXPECT_EQ(m->rollbacks->rollbacks[0]->reason, MatchRollback::Reason::PREVENT_TACKLE);
    EXPECT_FALSE(m->rollbacks->rollbacks[0]->hasPause);
    EXPECT_FALSE(m->rollbacks->dribbleRollback);
    // Simulated again, the same tackle stands: another rollback to the same
    // state would bring it again, for ever.
    m->rollbacks->rollbacks[0]->SetRolledBack();
    EXPECT_FALSE(in->CheckForRollback(tackled, indexOf(tackled)));
    EXPECT_EQ(m->rollbacks->rollbacks.size(), 1u);
}
