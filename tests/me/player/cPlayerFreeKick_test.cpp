// The free-kick taker: which kind of kick the place allows, the pass that an
// indirect free kick far up the pitch only gets on a dice, and what each
// kind of answer at the kick's pause becomes.
#include "support/PitchScene.h"

#include "me/flow/engineStates.h"
#include "me/geometry/cRand.h"
#include "me/interaction/InteractionChain.h"
#include "me/interaction/InteractionPause.h"
#include "me/interaction/MatchInputLongPass.h"
#include "me/interaction/MatchInputPass.h"
#include "me/interaction/MatchInputShoot.h"
#include "me/interaction/MatchInteractions.h"
#include "me/pitch/cBall.h"
#include "me/player/cPlan.h"
#include "me/player/cPlayResult.h"
#include "me/player/cPlayerDecisions.h"
#include "me/setup/cMatchSetup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace ME;
using scene::PitchScene;
using FK = cTeam::freeKickTypes;

namespace {

// Home player 10 at a free kick at (x, y), his side spread ahead and
// around him, the opponents further up.
struct FreeKickScene {
    FreeKickScene(float x, float y, int seed = 11) : s(seed) {
        taker = s.player(TeamID::HOME, 10);
        s.place(taker, x - 0.5f, y);
        s.stageBall(makeRef<v3d>(x, y, 0.0f));
        s.m->ball->startPosition = makeRef<v3d>(x, y, 0.0f);  // as the state's start leaves it
        s.m->playerOnBall = taker->playerNum;
        for (int pos = 2; pos <= 11; ++pos) {
            if (pos == 10) continue;
            s.place(s.player(TeamID::HOME, pos), x - 25.0f + 5.0f * static_cast<float>(pos), -20.0f + 4.0f * pos);
        }
        s.place(s.player(TeamID::HOME, 1), -50.0f, 0.0f);
        for (int pos = 2; pos <= 11; ++pos)
            s.place(s.player(TeamID::AWAY, pos), std::min(48.0f, x + 12.0f + 2.0f * pos), -30.0f + 6.0f * pos);
        s.place(s.player(TeamID::AWAY, 1), 51.0f, 0.0f);
    }
    // An answered free-kick pause of the taker's side holding the input.
    void answer(Ref<MatchInput> input) {
        Ref<InteractionPause> pause = makeRef<InteractionPause>();
        pause->interacted = true;
        pause->stateTime = s.m->time;
        pause->input = input;
        pause->interactions = s.m->interactions.get();
        chain.team = TeamID::HOME;
        pause->chain = &chain;
        pause->beforePauseInteractionType = eInteractionType::FreeKick;
        pause->player = taker;
        s.m->interactions->pendingPauses.push_back(pause);
    }
    PitchScene s;
    cPlayer* taker = nullptr;
    InteractionChain chain{s.m->interactions.get(), false};
};

}  // namespace

TEST(FreeKickTaker, OnlyAKickCloseAndCentralEnoughKeepsItsKind) {
    struct Case {
        float x, y;
        FK kind;
        bool shot;  // a direct free kick is a shot
    };
    const Case cases[] = {
        {30.0f, 0.0f, FK::DIRECT, true},
        {30.0f, 22.0f, FK::DIRECT, false},  // too wide: indirect
        {24.0f, 0.0f, FK::DIRECT, false},   // short of 26 m into their half: indirect
        {30.0f, 21.0f, FK::WIDE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << " " << c.y);
        FreeKickScene k(c.x, c.y);
        Ref<cPlayResult> r = k.taker->freeKick(c.kind, nullptr);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->action == actions::SHOOT, c.shot);
        if (!c.shot) {
            // As indirect, the taker chose among a pass, a cross and a long ball.
            EXPECT_NE(k.taker->onBallPlayerDecisions->results[0]->State(), eDecisionState::IGNORED);
            EXPECT_TRUE(r->action == actions::PASS || r->action == actions::LONG_BALL);
        }
    }
    // The long kind is never taken.
    FreeKickScene k(30.0f, 0.0f);
    EXPECT_FALSE(k.taker->freeKick(FK::LONG, nullptr));
}

TEST(FreeKickTaker, BeyondFiveMetresTheShortPassNeedsADiceBelowOneInFive) {
    int diced = 0, passed = 0;
    for (int seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        // 4 m into their half: the pass is always scored.
        FreeKickScene near(4.0f, 0.0f, seed);
        near.taker->selectFreekickAction(cSoccerEngine::specialShotTypes::FREE_KICK, nullptr);
        EXPECT_NE(near.taker->onBallPlayerDecisions->results[0]->State(), eDecisionState::IGNORED);

        FreeKickScene far(6.0f, 0.0f, seed);
        cRand probe = *far.s.m->soccerEngine->rand;
        const float dice = probe.Float();
        far.taker->selectFreekickAction(cSoccerEngine::specialShotTypes::FREE_KICK, nullptr);
        const eDecisionState pass = far.taker->onBallPlayerDecisions->results[0]->State();
        if (dice < 0.2f) {
            ++passed;
            EXPECT_EQ(pass, eDecisionState::COMPLETED);
        } else {
            ++diced;
            EXPECT_EQ(pass, eDecisionState::REJECTED);
        }
    }
    EXPECT_GT(diced, 0);
    EXPECT_GT(passed, 0);
}

TEST(FreeKickTaker, TheUsersAnswerDecidesTheKickWhateverItsKind) {
    struct Case {
        const char* what;
        actions action;
        bool paused;  // the taker waits (stands, after a shot) after the kick
    };
    const Case cases[] = {
        {"long ball", actions::LONG_BALL, true},
        {"shot", actions::SHOOT, true},
        {"pass to a team-mate", actions::PASS, true},
        {"ball into space along the ground", actions::SPACE_BALL, false},
        {"lofted ball into space", actions::SPACE_BALL, true},
    };
    for (int i = 0; i < 5; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        // A direct free kick: without an answer it would be a shot.
        FreeKickScene k(30.0f, 0.0f);
        Ref<v3d> target = makeRef<v3d>(40.0f, 15.0f, 0.0f);
        Ref<v3d> curl = makeRef<v3d>();
        cPlayer* mate = k.s.player(TeamID::HOME, 9);
        switch (i) {
            case 0: k.answer(makeRef<MatchInputLongPass>(k.s.m->time, target, curl, 0.5f)); break;
            case 1: k.answer(makeRef<MatchInputShoot>(k.s.m->time, makeRef<v3d>(52.0f, 2.0f, 1.0f), curl, 0.8f)); break;
            case 2: {
                Ref<MatchInputPass> in = makeRef<MatchInputPass>(k.s.m->time, target, curl, 0.5f, true, false);
                in->playerNum = mate->playerNum;
                k.answer(in);
                break;
            }
            default: {
                Ref<MatchInputPass> in = makeRef<MatchInputPass>(k.s.m->time, target, curl, 0.5f, i == 3, false);
                in->playerNum = -1;
                k.answer(in);
                break;
            }
        }
        Ref<cPlayResult> r = k.taker->freeKick(FK::DIRECT, nullptr);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->action, c.action);
        // A taker whom the kick itself has moved is not held up.
        if (!k.taker->moved || !c.paused) {
            EXPECT_EQ(k.taker->getIndyType(0.05f) == indyTypes::PASSING, c.paused);
        }
        if (i == 2) {
            // Struck at the power's share of the strike range.
            const cRange& strike = k.s.m->matchSetup->kick.strike;
            float speed = 0.0f;  // as struck: the fastest the ball goes
            for (float t = 0.0f; t < 2.0f; t += 0.02f)
                speed = std::max(speed, v3d::length(k.s.m->ball->getVelocity(t)));
            EXPECT_GE(speed, strike.min - 0.5f);
            EXPECT_LE(speed, strike.min + 0.5f * (strike.max - strike.min) + 0.01f);
        }
    }
}
