#pragma once
// A set-up match whose saved states the interaction tests write by hand: a
// state of a side at a time, with the ball lying where the test puts it.
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"
#include "me/interaction/InteractionOverlay.h"
#include "me/interaction/MatchInteractions.h"
#include "me/interaction/MatchRollbacks.h"
#include "me/pitch/cBall.h"
#include "me/player/cAction.h"
#include "me/player/cPlayer.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/team/cTeam.h"
#include "platform/Debug.h"
#include "support/LogCapture.h"
#include "support/TestEngines.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ME::test {

class InteractionsFixture : public ::testing::Test {
protected:
    std::unique_ptr<cSoccerEngine> engine;
    cMatch* m = nullptr;
    MatchInteractions* in = nullptr;
    LogLines warnings{Debug::Level::Warning};

    void SetUp() override {
        engine = enginetest::makeServer(7);
        m = engine->match.get();
        in = m->interactions.get();
        m->matchMode = cMatch::Mode::Standalone;
        InteractionOverlay::Clear();
    }

    void TearDown() override {
        InteractionOverlay::Clear();
        engine.reset();
    }

    // A player of the side on the pitch.
    int playerOf(TeamID side) const { return m->team(side)->players.front().first; }
    cPlayer* player(TeamID side, int num) const { return m->team(side)->players.get(num); }

    // The ball lies at (x, y, z) at time t and on. (It is put there just
    // before t: at the very start of a flight piece the ball is still on the
    // piece before.)
    void ballAt(float t, float x, float y, float z = 0.0f) {
        cMatch::simTime = t - 0.01f;
        m->ball->move(makeRef<v3d>(x, y, z));
    }

    // A saved state of the newest timeline appended to the history.
    Ref<cState> addState(float time, float nextTime, TeamID side, std::int32_t engineState, actions action,
                         cAction::Type type = cAction::Type::NONE) {
        Ref<cState> s = makeRef<cState>();
        s->time = time;
        s->nextStateTime = nextTime;
        s->teamInPlay = side;
        s->engineState = engineState;
        s->action = action;
        s->type = type;
        s->playerOnBall = playerOf(side);
        s->prevPlayerOnBall = s->playerOnBall;
        s->timelineID = m->newestTimelineID;
        m->stateHistory.push_back(s);
        m->historyLength = static_cast<int>(m->stateHistory.size());
        return s;
    }

    int indexOf(const cState* s) const {
        for (std::size_t i = 0; i < m->stateHistory.size(); ++i)
            if (m->stateHistory[i].get() == s) return static_cast<int>(i);
        return -1;
    }

    // The checks the match runs after saving a state.
    void afterSave(cState* s) {
        if (!in->CheckForRollback(s, indexOf(s))) {
            in->CheckForInteractionChainEndings(s, indexOf(s));
            in->CheckForInteractionChainStart(s);
        }
    }

    // A HOME pass at time t, with the ball from (x, y) to (x + 10, y).
    Ref<cState> homePass(float t, float x = 10.0f, float y = 5.0f) {
        ballAt(t, x, y);
        ballAt(t + 1.0f, x + 10.0f, y);
        return addState(t, t + 1.0f, TeamID::HOME, engineStates::PLAYER_IN_CONTROL, actions::PASS, cAction::Type::PASS);
    }

    // Answers the newest pause as the engine would have it (no input).
    void answer(InteractionPause* pause) { pause->SetInteracted(eInteractionType::Pass); }

    std::int32_t seed() const { return engine->rand->getSeed(); }
};

}  // namespace ME::test
