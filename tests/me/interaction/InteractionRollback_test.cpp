// What a rollback takes back of the interaction bookkeeping: everything the
// checks of the states from its time on recorded (chains begun, chains
// concluded, phases, pauses, results, ids handed out, the tutorial's one-shot
// chain, tackle preventions and their futures), and nothing before; and what
// a rollback still to be performed needs stays.
#include "InteractionsFixture.h"
#include "me/interaction/MatchInputShoot.h"

#include "support/InteractionBookkeeping.h"

#include <string>
#include <vector>

using namespace ME;
using namespace ME::test;
using Conclusion = InteractionConstants::Conclusion;

namespace {

class InteractionRollbackTest : public InteractionsFixture {
protected:
    std::string noted() const { return enginetest::interactionBookkeeping(*in); }

    // As the match rolls back: the saved states from the time on go (the
    // first one always stays), then the registry is cut.
    void rollBackTo(float t) {
        for (std::size_t i = m->stateHistory.size(); i-- > 1;)
            if (m->stateHistory[i]->time >= t - 0.001f) m->stateHistory.erase(m->stateHistory.begin() + i);
        m->historyLength = static_cast<int>(m->stateHistory.size());
        in->ChopEnd(t);
    }

    // One passage of play, a state a second from 30 s, each saved and
    // checked as the match does: HOME passes (its chain begins with a pause,
    // answered), the pass is received (a result), AWAY intercepts (HOME's
    // chain is concluded with a result, AWAY's begins with a pause, answered)
    // and AWAY passes on (a second pause of its chain).
    static constexpr float kStates[] = {30.0f, 31.0f, 32.0f, 33.0f};

    void playState(float t) {
        if (t == 30.0f) {
            afterSave(homePass(30.0f));
            answer(in->pendingPauses.back());
        } else if (t == 31.0f) {
            Ref<cState> received = homePass(31.0f);
            received->prevPlayerOnBall = received->playerOnBall + 1;
            received->action = actions::DRIBBLE;
            afterSave(received);
        } else if (t == 32.0f) {
            ballAt(32.0f, 40.0f, -3.0f);
            afterSave(addState(32.0f, 33.0f, TeamID::AWAY, engineStates::PLAYER_IN_CONTROL, actions::INTERCEPT,
                               cAction::Type::PASS));
            answer(in->pendingPauses.back());
        } else {
            ballAt(33.0f, 30.0f, 0.0f);
            ballAt(34.0f, 20.0f, 0.0f);
            afterSave(addState(33.0f, 34.0f, TeamID::AWAY, engineStates::PLAYER_IN_CONTROL, actions::PASS,
                               cAction::Type::PASS));
        }
    }

    // The bookkeeping before the first state and after each.
    std::vector<std::string> play(float from = 0.0f) {
        std::vector<std::string> seen{noted()};
        for (float t : kStates)
            if (t >= from) {
                playState(t);
                seen.push_back(noted());
            }
        return seen;
    }

    void restart() {
        TearDown();
        SetUp();
    }
};

}  // namespace

TEST_F(InteractionRollbackTest, ARollbackTakesBackWhatTheStatesFromItsTimeRecorded) {
    const std::vector<std::string> first = play();
    // The passage records what it should: two chains, the first concluded,
    // three pauses, two results.
    ASSERT_EQ(in->interactionChains.size(), 3u);
    EXPECT_EQ(in->interactionChains[1]->conclusion, Conclusion::Intercepted);
    EXPECT_FALSE(in->interactionChains[2]->concluded);
    ASSERT_EQ(in->totalPauses, 4);
    ASSERT_EQ(in->pauseResults.size(), 2u);

    struct Case {
        float rollbackTo;
        std::size_t standsAsAfter;  // states played before the time
    };
    const Case cases[] = {
        {30.0f, 0},              // the first chain and its pause go; the ids start again at 7 and 5
        {31.0f, 1},              // the received pass's result and phase go
        {31.8f, 2},              // AWAY's pause at 31.65 belongs to the state at 32: it goes
        {32.0f, 2},              // the conclusion at 32 is undone and the chain open again; AWAY's chain goes
        {32.5f, 3},              // only the second AWAY pause goes
        {33.0f, 3}, {34.0f, 4},  // nothing happened at or after 34
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("rolled back to " + std::to_string(c.rollbackTo) + " s");
        restart();
        play();
        rollBackTo(c.rollbackTo);
        EXPECT_EQ(noted(), first[c.standsAsAfter]);
        // Simulated again, the states hand out the same ids and record the same.
        const std::vector<std::string> again = play(c.rollbackTo);
        EXPECT_EQ(again.back(), first.back());
    }
}

TEST_F(InteractionRollbackTest, AnInputsPauseStaysWithWhatItsStateRecordedUntilItsRollbackIsPerformed) {
    afterSave(homePass(30.0f));
    InteractionChain* chain = in->GetIncompleteChain();
    ASSERT_NE(chain, nullptr);
    InteractionPause* pause = chain->firstPause;
    Ref<MatchInputShoot> shot =
        makeRef<MatchInputShoot>(30.0f, makeRef<v3d>(52.0f, 1.0f, 1.0f), makeRef<v3d>(0.0f, 0.0f, 0.0f), 0.8f);
    shot->SetPauseID(pause->pauseID);
    ASSERT_TRUE(in->AddInput(shot, TeamID::HOME));
    const std::string answered = noted();

    // The input's rollback to the kick's own state: the kick's state is
    // simulated again and plays the input. The chain it began, its pause
    // and phase stay, and its checks add nothing a second time.
    Ref<MatchRollback> rollback = m->rollbacks->GetRollback(0.0f);
    ASSERT_NE(rollback, nullptr);
    rollBackTo(rollback->time);
    rollback->SetRolledBack();
    EXPECT_EQ(noted(), answered);
    afterSave(homePass(30.0f));
    EXPECT_EQ(noted(), answered);
    EXPECT_EQ(in->GetInteractedPauseAtTime(30.0f), pause);

    // A later rollback to before the kick takes it all back, the performed
    // rollback of the pause included.
    rollBackTo(29.0f);
    EXPECT_EQ(in->interactionChains.size(), 1u);
    EXPECT_EQ(in->totalPauses, 1);
    EXPECT_EQ(in->nextChainID, 7);
    EXPECT_EQ(in->nextPauseID, 5);
    EXPECT_TRUE(m->rollbacks->rollbacks.empty());
}

TEST_F(InteractionRollbackTest, TheTutorialsOneShotChainAndTheTacklePreventionsComeBack) {
    // The tutorial's one-shot chain, used up at 10 s.
    m->tutorialChain = true;
    m->tutorialEventType = MatchEventType::Shot;
    ballAt(10.0f, 0.0f, 0.0f);
    afterSave(
        addState(10.0f, 11.0f, TeamID::HOME, engineStates::PLAYER_IN_CONTROL, actions::DRIBBLE, cAction::Type::SHOOT));
    ASSERT_FALSE(m->tutorialChain);
    rollBackTo(10.5f);
    EXPECT_FALSE(m->tutorialChain);
    rollBackTo(10.0f);
    EXPECT_TRUE(m->tutorialChain);
    EXPECT_EQ(in->GetIncompleteChain(), nullptr);

    // A tackle on the player dribbling at 20 s, caught at 21 s: the rollback
    // to 20 s being performed stays; performed, it leaves its future.
    ballAt(20.0f, 0.0f, 0.0f);
    addState(20.0f, 21.0f, TeamID::HOME, engineStates::PLAYER_IN_CONTROL, actions::DRIBBLE, cAction::Type::DRIBBLE);
    Ref<cState> tackled = addState(21.0f, 22.0f, TeamID::HOME, engineStates::PLAYER_IN_CONTROL, actions::INTERCEPT);
    tackled->nextEngineStateInfo = makeRef<cStateInfo>();
    tackled->nextEngineStateInfo->set("checkFoul", true);
    afterSave(tackled);
    Ref<MatchRollback> prevention = m->rollbacks->GetRollback(0.0f);
    ASSERT_NE(prevention, nullptr);
    rollBackTo(prevention->time);
    ASSERT_EQ(m->rollbacks->rollbacks.size(), 1u);
    prevention->SetRolledBack();
    m->rollbacks->AddFuture(prevention);
    ASSERT_EQ(m->rollbacks->futures.size(), 1u);
    // A rollback after it keeps both; one to its time or before takes both
    // back, so that the states simulated again prevent the tackle again.
    rollBackTo(20.5f);
    EXPECT_EQ(m->rollbacks->rollbacks.size(), 1u);
    EXPECT_EQ(m->rollbacks->futures.size(), 1u);
    rollBackTo(20.0f);
    EXPECT_TRUE(m->rollbacks->rollbacks.empty());
    EXPECT_TRUE(m->rollbacks->futures.empty());
}
