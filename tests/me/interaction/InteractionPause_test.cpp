// Interaction pauses: making them (with a computer side's reaction draws),
// taking inputs for them (and refusing the ones that must not count), the
// queries on answered pauses, time-outs, swipes and result pop-ups.
#include "InteractionsFixture.h"
#include "me/interaction/MatchInputLongPass.h"
#include "me/interaction/MatchInputPass.h"
#include "me/interaction/MatchInputShoot.h"

#include "me/geometry/cRand.h"

#include <cmath>
#include <limits>

using namespace ME;
using namespace ME::test;
using eType = eInteractionType;
using eAction = InteractionOverlay::eAction;

namespace {

// Shared helpers for the tests below. They build real pauses through the registry's AddPause, so
// ids, times, the computer side's draws and the counters come from the code under test and not
// from hand-filled objects.
class InteractionPauseTest : public InteractionsFixture {
protected:
    // A chain of the side that the registry knows.
    InteractionChain* chainOf(TeamID side) {
        // The local Ref is gone once this returns a raw pointer, so the copy pushed into
        // interactionChains is what keeps the chain alive for the caller. The push has to come
        // before the return.
        auto chain = makeRef<InteractionChain>(in, false);
        chain->team = side;
        in->interactionChains.push_back(chain);
        return chain;
    }

    // stateTime is the moment of the kick, and the pause opens 0.35 before it: a stateTime of 12.0
    // gives a pauseTime of 11.65. Many expectations below lean on this offset. Without an
    // endPosition the ball travels from (10, 5, 0) to (20, 5, 0).
    Ref<InteractionPause> pauseOf(TeamID side, float stateTime, eType type = eType::Pass,
                                  std::int32_t engineState = engineStates::PLAYER_IN_CONTROL,
                                  v3d* endPosition = nullptr) {
        Ref<v3d> end = endPosition ? Ref<v3d>(endPosition) : makeRef<v3d>(20.0f, 5.0f, 0.0f);
        // Every call makes a new chain, so two pauses of one test never share one. The closing
        // 2.0f is the reaction time asked for; it reappears unchanged as botReactionTime in the
        // online client case.
        return in->AddPause(type, chainOf(side), engineState, m->newestTimelineID, stateTime - 0.35f, stateTime, 5.0f,
                            makeRef<v3d>(10.0f, 5.0f, 0.0f), end, nullptr, 2.0f);
    }

    // Builds a shot tied to the pause by its id, which is how AddInput finds the pause it answers.
    // The default x of 52 lies on the goal line; tests pass 57 to get a target behind it.
    static Ref<MatchInputShoot> shotFor(const InteractionPause* pause, float time, float x = 52.0f) {
        Ref<MatchInputShoot> shot =
            makeRef<MatchInputShoot>(time, makeRef<v3d>(x, 1.0f, 1.0f), makeRef<v3d>(0.0f, 0.0f, 0.0f), 0.8f);
        shot->SetPauseID(pause->pauseID);
        return shot;
    }
};

}  // namespace

TEST_F(InteractionPauseTest, APauseTakesItsIdAndItsTimesFromTheRegistry) {
    const std::int32_t id = in->nextPauseID;
    Ref<InteractionPause> pause = pauseOf(TeamID::HOME, 12.0f);
    EXPECT_EQ(pause->pauseID, id);
    EXPECT_EQ(in->nextPauseID, id + 1);
    EXPECT_FLOAT_EQ(pause->pauseTime, 11.65f);
    EXPECT_EQ(pause->finishTime, pause->pauseTime + 5.0f);  // whatever aftermath was asked
    EXPECT_FALSE(pause->botPause);
    EXPECT_EQ(in->GetPauseWithID(id), pause.get());
    EXPECT_EQ(in->GetPauseWithID(id + 100), nullptr);
}

TEST_F(InteractionPauseTest, AComputerSidesPauseDrawsItsReactionTime) {
    m->team(TeamID::AWAY)->isBot = true;

    // A user's side draws nothing.
    const std::int32_t before = seed();
    pauseOf(TeamID::HOME, 10.0f);
    EXPECT_EQ(seed(), before);

    // Seeds whose second draw is a hit (at most 0.995) and a miss.
    int hitSeed = 0, missSeed = 0;
    // Zero means "not found yet", so the search starts at seed 1. Misses are rare, about one seed
    // in 200 if draws are uniform, hence the generous bound. hitSeed keeps being overwritten until
    // a miss turns up, which does no harm since any hit will do.
    for (int s = 1; s < 200000 && !(hitSeed && missSeed); ++s) {
        cRand probe(s);
        probe.Float();
        (probe.Float() > 0.995f ? missSeed : hitSeed) = s;
    }
    ASSERT_NE(hitSeed, 0);
    ASSERT_NE(missSeed, 0);

    // A bot side draws twice: the reaction from the first, a miss from the second.
    engine->rand->setSeed(hitSeed);
    // A copy of the generator, taken after seeding, predicts the draws without advancing the
    // engine's own. Comparing the two seeds afterwards proves that the pause took exactly two
    // draws, which matters because an extra one would shift every later random result.
    cRand expected = *engine->rand;
    const float a = expected.Float();
    expected.Float();
    Ref<InteractionPause> bot = pauseOf(TeamID::AWAY, 20.0f);
    EXPECT_TRUE(bot->botPause);
    EXPECT_EQ(seed(), expected.getSeed());
    // Squaring the draw favours quick reactions. A draw of 0.5 gives 0.25 * 0.4 + 0.1 = 0.2, times
    // 5 is 1.0. Draws from 0 up to 1 therefore cover 0.5 up to 2.5, the range checked next. The
    // comparison is exact, so the formula must keep its order of operations.
    EXPECT_EQ(bot->botReactionTime, (a * a * 0.4f + 0.1f) * 5.0f);
    EXPECT_GE(bot->botReactionTime, 0.5f);
    EXPECT_LT(bot->botReactionTime, 2.5f);

    // A second draw above 0.995 makes the bot miss the pause.
    engine->rand->setSeed(missSeed);
    Ref<InteractionPause> missed = pauseOf(TeamID::AWAY, 30.0f);
    // A pause lasts 5.0 from pauseTime to finishTime, so a reaction at 6.0 falls after its end and
    // the computer side does not answer in time.
    EXPECT_EQ(missed->botReactionTime, 6.0f);

    // The online client neither draws nor adds phases: the server does both.
    m->matchMode = cMatch::Mode::Client;
    const std::int32_t clientSeed = seed();
    Ref<InteractionPause> onClient = pauseOf(TeamID::AWAY, 40.0f);
    EXPECT_EQ(seed(), clientSeed);
    // The value passed in by pauseOf is kept, because no draw replaces it in this mode.
    EXPECT_EQ(onClient->botReactionTime, 2.0f);
    EXPECT_TRUE(onClient->chain->phases.empty());
}

TEST_F(InteractionPauseTest, AnInputAnswersItsPauseAndRollsBackToThePausesOwnTime) {
    Ref<InteractionPause> pause = pauseOf(TeamID::HOME, 30.0f, eType::Shot);
    // The input names another time and a target behind the goal line.
    Ref<MatchInputShoot> shot = shotFor(pause, 3.0f, 57.0f);
    shot->power = 1.0f;
    ASSERT_TRUE(in->AddInput(shot, TeamID::HOME));
    EXPECT_TRUE(pause->interacted);
    EXPECT_EQ(pause->input.get(), shot.get());
    EXPECT_EQ(pause->afterPauseInteractionType, eType::Shot);
    EXPECT_EQ(pause->pauseRemaining, 0.0f);
    EXPECT_EQ(shot->time, 30.0f);
    EXPECT_EQ(shot->power, 1.0f);
    EXPECT_EQ(shot->target.vx, 52.0f);
    ASSERT_EQ(m->rollbacks->rollbacks.size(), 1u);
    const MatchRollback& rollback = *m->rollbacks->rollbacks[0];
    // The rollback goes to the state time of the kick, 30.0, and not to the 29.65 at which the
    // pause opened.
    EXPECT_EQ(rollback.time, 30.0f);
    EXPECT_EQ(rollback.reason, MatchRollback::Reason::INPUT);
    EXPECT_EQ(rollback.pause, pause.get());
    EXPECT_EQ(m->rollbacks->GetNextRollback().get(), &rollback);
    ASSERT_EQ(in->interactedPauses.size(), 1u);
    EXPECT_EQ(in->interactedPauses[0].pauseID, pause->pauseID);
    EXPECT_EQ(in->interactedPausesHistory.size(), 1u);

    // Found again by the kick's state, as the answer to play.
    EXPECT_EQ(in->GetInteractedPauseAtTime(30.04f), pause.get());
    EXPECT_EQ(in->GetInteractedPauseAtTime(29.96f), pause.get());
    EXPECT_EQ(in->GetInteractedPauseAtTime(30.06f), nullptr);
    EXPECT_EQ(pause->GetInput<MatchInputShoot>().get(), shot.get());
    // GetInput checks the type of the stored input, so asking for another kind yields null instead
    // of a wrongly cast pointer.
    EXPECT_EQ(pause->GetInput<MatchInputPass>(), nullptr);

    // Any other input is a pass.
    Ref<InteractionPause> second = pauseOf(TeamID::HOME, 40.0f, eType::LongBall);
    Ref<MatchInputLongPass> lob = makeRef<MatchInputLongPass>(40.0f, makeRef<v3d>(30.0f, 0.0f, 0.0f),
                                                              makeRef<v3d>(0.0f, 0.0f, 0.0f), 0.5f);
    lob->SetPauseID(second->pauseID);
    ASSERT_TRUE(in->AddInput(lob, TeamID::HOME));
    // The resulting type follows the class of the input and not the pause: a long pass given to a
    // LongBall pause is recorded as Pass, while a shot is recorded as Shot.
    EXPECT_EQ(second->afterPauseInteractionType, eType::Pass);
}

TEST_F(InteractionPauseTest, InputsThatMustNotCountAreRefusedAndChangeNothing) {
    // Each case departs in one respect from an input that would be accepted, so a refusal can have
    // no other cause. A new reason for refusing should get its own flag and row here.
    struct Case {
        const char* name;
        TeamID sender;
        bool alreadyAnswered;
        bool olderTimeline;
        bool nanTarget;
        bool unknownPause;
    };
    const Case cases[] = {
        {"for the other side's pause", TeamID::AWAY, false, false, false, false},
        {"for no side", TeamID::UNDEFINED, false, false, false, false},
        {"late: the pause timed out", TeamID::HOME, true, false, false, false},
        {"late: the timeline moved on", TeamID::HOME, false, true, false, false},
        {"a NaN target", TeamID::HOME, false, false, true, false},
        {"an unknown pause", TeamID::HOME, false, false, false, true},
    };
    float t = 20.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<InteractionPause> pause = pauseOf(TeamID::HOME, t, eType::Shot);
        // Marking the pause as answered adds an entry to interactedPauses, which is why the counts
        // to compare with are read after this set-up and not before it.
        if (c.alreadyAnswered) pause->SetInteracted(eType::Timeout);
        if (c.olderTimeline) pause->timelineID = m->newestTimelineID - 1;
        Ref<MatchInputShoot> shot = shotFor(pause, t, 57.0f);  // behind the goal line
        if (c.nanTarget) shot->target.vy = std::numeric_limits<float>::quiet_NaN();
        if (c.unknownPause) shot->SetPauseID(pause->pauseID + 1000);

        const bool answered = pause->interacted;
        const std::size_t unpauses = in->interactedPauses.size();
        const std::size_t warned = warnings.lines.size();
        EXPECT_FALSE(in->AddInput(shot, c.sender));
        EXPECT_EQ(pause->interacted, answered);
        EXPECT_EQ(pause->input, nullptr);
        // The registry is not reset between cases, so an empty list here also shows that none of
        // the earlier cases left a rollback behind.
        EXPECT_TRUE(m->rollbacks->rollbacks.empty());
        EXPECT_EQ(in->interactedPauses.size(), unpauses);
        EXPECT_EQ(shot->target.vx, 57.0f);  // not even brought onto the pitch
        EXPECT_EQ(shot->time, t);
        EXPECT_EQ(warnings.lines.size(), warned + 1);
        t += 10.0f;
    }

    // A second input for an answered pause is refused as well.
    Ref<InteractionPause> pause = pauseOf(TeamID::HOME, 100.0f, eType::Shot);
    ASSERT_TRUE(in->AddInput(shotFor(pause, 100.0f), TeamID::HOME));
    Ref<MatchInput> first = pause->input;
    // This shot is a fresh, valid object from the right side. What refuses it is the answer the
    // pause already holds, and the first input and its single rollback must survive the attempt.
    EXPECT_FALSE(in->AddInput(shotFor(pause, 100.0f), TeamID::HOME));
    EXPECT_EQ(pause->input, first);
    EXPECT_EQ(m->rollbacks->rollbacks.size(), 1u);
}

TEST_F(InteractionPauseTest, ARollbackWaitsForItsPausesInput) {
    Ref<InteractionPause> pause = pauseOf(TeamID::HOME, 30.0f);
    // Added directly instead of through AddInput, which would answer the pause, store the input
    // and queue the rollback in one go. Here the steps are taken apart to show that being answered
    // is not enough: replaying without the input would have nothing to apply.
    Ref<MatchRollback> r = m->rollbacks->AddRollback(30.0f, MatchRollback::Reason::INPUT, pause);
    EXPECT_FALSE(r->IsPending());
    pause->SetInteracted(eType::Pass);  // answered, but no input yet
    EXPECT_FALSE(r->IsPending());
    pause->input = shotFor(pause, 30.0f);
    EXPECT_TRUE(r->IsPending());
    r->SetRolledBack();
    EXPECT_FALSE(r->IsPending());
}

TEST_F(InteractionPauseTest, AnsweredPauseQueries) {
    EXPECT_EQ(in->GetLastInteractedPause(0.0f), nullptr);  // the placeholder has no state time
    // The pauses open at 9.65, 19.65, 19.65 and 29.65 and finish 5.0 later, at 14.65, 24.65, 24.65
    // and 34.65. The queries below are aimed at the edges of these spans.
    Ref<InteractionPause> early = pauseOf(TeamID::HOME, 10.0f);
    Ref<InteractionPause> tie = pauseOf(TeamID::HOME, 20.0f);
    Ref<InteractionPause> tie2 = pauseOf(TeamID::HOME, 20.0f);
    Ref<InteractionPause> open = pauseOf(TeamID::HOME, 30.0f);
    for (InteractionPause* p : {early.get(), tie.get(), tie2.get()}) p->SetInteracted(eType::Pass);
    EXPECT_EQ(in->GetLastInteractedPause(0.0f), tie.get());  // the first of the latest
    EXPECT_EQ(in->GetLastInteractedPause(20.0f), nullptr);   // strictly after the cut-off
    EXPECT_EQ(in->GetNextUnresolvedPause(), open.get());
    // An unanswered pause is found from its pauseTime on, that moment included. At 29.6 the open
    // pause has not begun and the three earlier ones are answered, so there is nothing to return.
    EXPECT_EQ(in->GetNextPause(29.6f), nullptr);
    EXPECT_EQ(in->GetNextPause(29.65f), open.get());

    // The last answered pause covering a time, from its pause until it is finished.
    EXPECT_EQ(in->GetIncompletePause(19.7f), tie2.get());
    EXPECT_EQ(in->GetIncompletePause(9.0f), nullptr);
    EXPECT_EQ(in->GetIncompletePause(early->finishTime), nullptr);
    // 19.8 lies between the opening at 19.65 and the kick at 20.0 of an answered pause, so that
    // stretch is about to be replaced. The kick's own time is valid again.
    EXPECT_FALSE(in->IsValidFuture(19.8f));  // between the pause and its kick
    EXPECT_TRUE(in->IsValidFuture(20.0f));
    EXPECT_TRUE(in->IsValidFuture(29.8f));   // the open pause is not answered

    // Housekeeping keeps what a rollback to come still reads.
    m->rollbacks->AddRollback(10.0f, MatchRollback::Reason::INPUT, early);
    // By 25.0 both the early pause and the tied ones are finished. The early one stays because the
    // queued rollback still refers to it, and the open one because it runs until 34.65.
    in->DestroyOld(25.0f);
    EXPECT_EQ(in->totalPauses, static_cast<int>(in->pendingPauses.size()));
    EXPECT_NE(in->GetPauseWithID(early->pauseID), nullptr);
    EXPECT_EQ(in->GetPauseWithID(tie->pauseID), nullptr);
    EXPECT_NE(in->GetPauseWithID(open->pauseID), nullptr);
    in->AddPauseResult(open->chain, InteractionConstants::Conclusion::Goal, 31.0f, makeRef<v3d>(52.0f, 0.0f, 0.0f));
    // Cuts off what lies after 25.0: the open pause at 30.0 and the result at 31.0. totalPauses
    // has to follow the size of the list, with the placeholder at the front counted in.
    in->ChopEnd(25.0f);
    EXPECT_EQ(in->GetPauseWithID(open->pauseID), nullptr);
    EXPECT_TRUE(in->pauseResults.empty());
    EXPECT_EQ(in->totalPauses, static_cast<int>(in->pendingPauses.size()));
    EXPECT_EQ(in->pendingPauses.front()->timelineID, -1);  // the placeholder stays
}

TEST_F(InteractionPauseTest, ATimedOutShotMissesTheGoal) {
    // A miss is aimed one unit beyond the frame: past the post by 1.0, or above the bar by 1.0.
    const float halfWidth = m->matchSetup->dimensions.goal->vy / 2.0f + 1.0f;
    const float height = m->matchSetup->dimensions.goal->vz + 1.0f;
    struct Case {
        const char* name;
        float x, y, z;
        eType type;
        std::int32_t engineState;
        float ex, ey, ez;
    };
    // The expected points amount to dividing y and z by the larger of the two, then scaling by
    // halfWidth and height. For (2.2, 1.9) that gives a full halfWidth sideways and 1.9 / 2.2,
    // about 0.86, of height. An end already outside the frame keeps its y and z. The sign of the
    // end's x picks the goal line, so -40 becomes -52.
    const Case cases[] = {
        {"low and central: over the bar", 52.0f, 0.0f, 1.0f, eType::Shot, engineStates::PLAYER_IN_CONTROL, 52.0f, 0.0f,
         height},
        {"already wide: kept", -52.0f, 6.0f, 0.5f, eType::Shot, engineStates::PLAYER_IN_CONTROL, -52.0f, 6.0f, 0.5f},
        {"towards a post: wide", 52.0f, -2.0f, 0.0f, eType::Shot, engineStates::PLAYER_IN_CONTROL, 52.0f, -halfWidth,
         0.0f},
        // A penalty aims at the goal centre itself, where the direction is undefined.
        {"penalty at the goal centre", 52.0f, 0.0f, 0.0f, eType::Shot, engineStates::PENALTY, 52.0f, 0.0f, height},
        {"shoot-out at the goal centre", -52.0f, 0.0f, 0.0f, eType::Penalty, engineStates::SHOOTOUT_PENALTY, -52.0f,
         0.0f, height},
        // A shot blocked by a player beside the kicker ends short of the line;
        // its miss is aimed at the goal line beyond the block, not beside the ball.
        {"blocked short of the line: wide", 43.5f, 2.2f, 1.9f, eType::Shot, engineStates::PLAYER_IN_CONTROL, 52.0f,
         halfWidth, height * 1.9f / 2.2f},
        {"blocked short of the other line: already wide", -40.0f, -6.0f, 0.5f, eType::Shot,
         engineStates::PLAYER_IN_CONTROL, -52.0f, -6.0f, 0.5f},
    };
    float t = 20.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<InteractionPause> pause = pauseOf(TeamID::HOME, t, c.type, c.engineState, makeRef<v3d>(c.x, c.y, c.z));
        const float endX = pause->endPosition->vx;
        pause->TimedOut();
        EXPECT_TRUE(pause->interacted);
        EXPECT_EQ(pause->afterPauseInteractionType, eType::Timeout);
        Ref<MatchInputShoot> shot = pause->GetInput<MatchInputShoot>();
        ASSERT_NE(shot, nullptr);
        // At the goal centre both offsets are zero, and scaling such a direction would divide zero
        // by zero. A NaN here would spoil the whole replay, so it is checked apart from the
        // values.
        EXPECT_TRUE(std::isfinite(shot->target.vy) && std::isfinite(shot->target.vz));
        EXPECT_FLOAT_EQ(shot->target.vx, c.ex);
        EXPECT_FLOAT_EQ(shot->target.vy, c.ey);
        EXPECT_FLOAT_EQ(shot->target.vz, c.ez);
        EXPECT_EQ(shot->power, 0.0f);
        EXPECT_EQ(shot->time, t);
        EXPECT_EQ(pause->endPosition->vx, endX);  // the pause's own end is left as it was
        EXPECT_EQ(m->rollbacks->rollbacks.back()->time, t);
        EXPECT_EQ(in->interactedPauses.back().type, eType::Timeout);
        t += 10.0f;
    }

    // A pause already answered does not time out.
    Ref<InteractionPause> answered = pauseOf(TeamID::HOME, t, eType::Shot);
    answered->SetInteracted(eType::Pass);
    const std::size_t rollbacks = m->rollbacks->rollbacks.size();
    answered->TimedOut();
    EXPECT_EQ(answered->input, nullptr);
    EXPECT_EQ(m->rollbacks->rollbacks.size(), rollbacks);
}

TEST_F(InteractionPauseTest, ATimedOutPassGoesToTheOpponentNearestItsEndAndACornerIntoTheBox) {
    Ref<InteractionPause> pass = pauseOf(TeamID::HOME, 20.0f, eType::Pass);
    cTeam* away = m->team(TeamID::AWAY);
    // The receiver is worked out before TimedOut runs, from the same match state, using the
    // opponent closest to where the pass would have ended.
    cPlayer* nearest = away->players.get(away->getClosePlayer(pass->endPosition, 0.0f, nullptr));
    ASSERT_NE(nearest, nullptr);
    // The strike speed sits halfway between min and max, which matches the power of 0.5 expected
    // of the pass below.
    const cRange strike = m->matchSetup->kick.strike;
    Ref<v3d> expected =
        nearest->receiveBallPos(pass->position, strike.min, strike.min + (strike.max - strike.min) / 2.0f, 0.0f);
    pass->TimedOut();
    EXPECT_TRUE(pass->interacted);
    EXPECT_EQ(pass->afterPauseInteractionType, eType::Timeout);
    Ref<MatchInputPass> given = pass->GetInput<MatchInputPass>();
    ASSERT_NE(given, nullptr);
    EXPECT_FLOAT_EQ(given->target.vx, expected->vx);
    EXPECT_FLOAT_EQ(given->target.vy, expected->vy);
    EXPECT_EQ(given->power, 0.5f);
    EXPECT_TRUE(given->alongGround);
    EXPECT_TRUE(given->forceTurnover);
    EXPECT_EQ(given->time, 20.0f);

    Ref<InteractionPause> corner = pauseOf(TeamID::HOME, 30.0f, eType::Corner);
    corner->player = player(TeamID::HOME, playerOf(TeamID::HOME));
    // Two draws for the height and the width, then the taker's curl draw.
    cRand probe(seed());
    const float a = probe.Float();
    const float b = probe.Float();
    probe.Float();
    corner->TimedOut();
    EXPECT_EQ(seed(), probe.getSeed());
    EXPECT_EQ(corner->afterPauseInteractionType, eType::Timeout);
    Ref<MatchInputLongPass> cross = corner->GetInput<MatchInputLongPass>();
    ASSERT_NE(cross, nullptr);
    // The kick at (10, 5) goes to the +x goal line, on the ball's side of the goal.
    EXPECT_FLOAT_EQ(cross->target.vx, 52.0f);
    // With b = 0.5 the cross lands 9.5 from the middle, on the positive side because the kick is
    // taken at y = 5. Likewise a = 0.5 puts it 2.5 above the goal's height.
    EXPECT_FLOAT_EQ(cross->target.vy, 19.0f * b);
    EXPECT_FLOAT_EQ(cross->target.vz, m->matchSetup->dimensions.goal->vz + 5.0f * a);
    EXPECT_EQ(cross->power, 0.5f);
    EXPECT_EQ(cross->time, 30.0f);
}

TEST_F(InteractionPauseTest, ASwipeBecomesAKickOfTheTouchLayer) {
    std::vector<eAction> performed;
    InteractionOverlay::PerformAction = [&](InteractionPause*, eAction a, const InteractionOverlay::SwipeData&) {
        performed.push_back(a);
    };
    // Both questions to the touch layer are answered with yes, so a kick-off shot that still turns
    // into a pass is decided by the pause's own rules and not by the aim of the swipe.
    InteractionOverlay::IsShotAtGoal = [](TeamID, v3d*) { return true; };
    InteractionOverlay::IsShotAtGoalAndPlayerInBox = [](InteractionPause*, v3d*, v3d*) { return true; };
    InteractionOverlay::SwipeData onPlayer;
    onPlayer.PlayerNum = 7;
    InteractionOverlay::SwipeData intoSpace;
    InteractionOverlay::SwipeData dribble;
    dribble.Dribble = true;

    struct Case {
        const char* name;
        eType expected;
        std::int32_t engineState;
        bool timeout;
        const InteractionOverlay::SwipeData* swipe;
        std::optional<eAction> action;
    };
    // The time-out flag changes the outcome for the same kick: a kick-off shot swiped into space
    // becomes Pass, but timed out it becomes AutoShoot. nullopt stands for a swipe that leads to
    // no action, in which case the hook must not be called either.
    const Case cases[] = {
        {"onto a player at a corner", eType::Corner, engineStates::CORNER, false, &onPlayer, eAction::PassPlayer},
        {"a kick-off shot swiped at goal", eType::Shot, engineStates::KICK_OFF, false, &intoSpace, eAction::Pass},
        {"a kick-off shot onto a player", eType::Shot, engineStates::KICK_OFF, false, &onPlayer, eAction::PassPlayer},
        {"a kick-off shot timed out", eType::Shot, engineStates::KICK_OFF, true, &intoSpace, eAction::AutoShoot},
        {"a throw-in timed out", eType::Pass, engineStates::THROW_IN, true, &intoSpace, eAction::AutoPass},
        {"a throw-in into the box", eType::Pass, engineStates::THROW_IN, false, &intoSpace, eAction::Shoot},
        {"a dribble swipe", eType::Shot, engineStates::PLAYER_IN_CONTROL, false, &dribble, eAction::Dribble},
        {"a corner into space", eType::Corner, engineStates::CORNER, false, &intoSpace, std::nullopt},
        {"an unknown kick", eType::Unknown, engineStates::CORNER, false, &intoSpace, std::nullopt},
    };
    float t = 20.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<InteractionPause> pause = pauseOf(TeamID::HOME, t, c.expected, c.engineState);
        performed.clear();
        EXPECT_EQ(pause->PerformAction(c.timeout, *c.swipe), c.action);
        if (c.action) {
            ASSERT_EQ(performed.size(), 1u);
            EXPECT_EQ(performed[0], *c.action);
        } else {
            EXPECT_TRUE(performed.empty());
        }
        // PerformAction hands the kick to the touch layer and reports which one it chose. It does
        // not answer the pause, which stays open until an input or a time-out does.
        EXPECT_EQ(pause->beforePauseInteractionType, c.expected);
        EXPECT_FALSE(pause->interacted);
        t += 10.0f;
    }

    // Without the touch layer nothing can be decided.
    InteractionOverlay::Clear();
    // The same timed-out throw-in gave AutoPass above while the hooks were set. With them cleared
    // it throws instead of quietly dropping the kick.
    Ref<InteractionPause> pause = pauseOf(TeamID::HOME, t, eType::Pass, engineStates::THROW_IN);
    EXPECT_THROW(pause->PerformAction(true, intoSpace), std::logic_error);
}

TEST_F(InteractionPauseTest, ShotsAreNotAllowedFromRestartsOtherThanFreeKicksAndPenalties) {
    const std::int32_t refused[] = {engineStates::KICK_OFF,          engineStates::THROW_IN,
                                    engineStates::GOAL_KICK,         engineStates::CORNER,
                                    engineStates::KEEPER_KICK,       engineStates::KEEPER_KICK_PREPARE,
                                    engineStates::KICK_OFF_PREPARE,  engineStates::THROW_IN_PREPARE,
                                    engineStates::GOAL_KICK_PREPARE, engineStates::CORNER_PREPARE,
                                    engineStates::KICK_OFF_DECISION};
    // A default-constructed pause outside the registry is enough, since the engine state is the
    // one thing varied between the two loops.
    InteractionPause pause;
    for (std::int32_t code : refused) {
        pause.engineState = code;
        EXPECT_FALSE(pause.IsShotAllowed()) << code;
    }
    for (std::int32_t code : {engineStates::PLAYER_IN_CONTROL, engineStates::FREE_KICK, engineStates::PENALTY}) {
        pause.engineState = code;
        EXPECT_TRUE(pause.IsShotAllowed()) << code;
    }
}

TEST_F(InteractionPauseTest, AResultPopsUpOnceAfterItsTime) {
    std::vector<std::string> shown;
    InteractionOverlay::ShowResult = [&](const std::string& text) { shown.push_back(text); };
    InteractionChain* chain = chainOf(TeamID::HOME);
    in->AddPauseResult(chain, InteractionConstants::Conclusion::Goal, 30.0f, makeRef<v3d>());
    in->AddPauseResult(chain, InteractionConstants::Conclusion::Offside, 40.0f, makeRef<v3d>());
    EXPECT_TRUE(in->HasPauseResultAtTime(30.0f));
    EXPECT_FALSE(in->HasPauseResultAtTime(30.01f));
    // The pop-up comes strictly after the result's time: nothing at 30.0, shown at 30.01. The call
    // at 35.0 must not show it again, because resultPlayed is already set.
    in->TriggerResultVisuals(30.0f);
    EXPECT_TRUE(shown.empty());
    in->TriggerResultVisuals(30.01f);
    in->TriggerResultVisuals(35.0f);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(in->pauseResults[0]->resultPlayed);
    in->TriggerResultVisuals(50.0f);
    ASSERT_EQ(shown.size(), 2u);
    // Offside has one fixed text, so it can be compared literally; for the goal the test checks
    // just that something was shown once.
    EXPECT_EQ(shown[1], "Offside!");

    // Without an overlay results are only marked played.
    InteractionOverlay::Clear();
    in->AddPauseResult(chain, InteractionConstants::Conclusion::Corner, 45.0f, makeRef<v3d>());
    in->TriggerResultVisuals(50.0f);
    EXPECT_TRUE(in->pauseResults[2]->resultPlayed);
}

TEST_F(InteractionPauseTest, TheAnswerIsHiddenFromTheOverlayExceptOnTheServer) {
    std::vector<std::int32_t> hidden;
    InteractionOverlay::HideTimer = [&](std::int32_t id) { hidden.push_back(id); };
    Ref<InteractionPause> local = pauseOf(TeamID::HOME, 10.0f);
    local->SetInteracted(eType::Pass);
    EXPECT_EQ(hidden, std::vector<std::int32_t>{local->pauseID});

    // The two effects of an answer depend on the mode separately. The server records the answer
    // without hiding a timer, a client hides without recording, and the local match does both.
    // Hence the hidden count goes 1, 1, 2 and the recorded count 1, 2, 2.
    m->matchMode = cMatch::Mode::Server;
    Ref<InteractionPause> server = pauseOf(TeamID::HOME, 20.0f);
    server->SetInteracted(eType::Pass);
    EXPECT_EQ(hidden.size(), 1u);
    EXPECT_EQ(in->interactedPauses.size(), 2u);

    // A client hides it but does not record it: the server's list is the record.
    m->matchMode = cMatch::Mode::Client;
    Ref<InteractionPause> client = pauseOf(TeamID::HOME, 30.0f);
    client->SetInteracted(eType::Pass);
    EXPECT_EQ(hidden.size(), 2u);
    EXPECT_EQ(in->interactedPauses.size(), 2u);
}
