#pragma once
// An engine root with both sides and a ball, and hand-made views of a
// state for driving the officials.
#include "me/flow/cMatch.h"
#include "me/flow/cPersonEvent.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cStateInfo.h"
#include "me/flow/cUpdater.h"
#include "me/flow/engineStates.h"
#include "me/geometry/v3d.h"
#include "me/pitch/cBall.h"
#include "me/pitch/cOfficialsView.h"
#include "me/team/cTeam.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ME::test {

inline Ref<v3d> V(float x, float y, float z = 0.0f) { return makeRef<v3d>(x, y, z); }

inline void expectVec(v3d* v, float x, float y, float tol = 1e-3f) {
    EXPECT_NEAR(v->vx, x, tol);
    EXPECT_NEAR(v->vy, y, tol);
}

// Seed whose next draw has the raw value raw (so Float() gives raw % 999999 / 1e6).
inline int seedBefore(long long raw) { return static_cast<int>(raw % 2147483647 * 1407677000LL % 2147483647); }

class OfficialsTest : public ::testing::Test {
protected:
    cSoccerEngine engine{1234, nullptr};
    cBall ball{nullptr};
    cTeam* home = nullptr;
    cTeam* away = nullptr;

    void SetUp() override {
        cMatch::simTime = 0.0f;
        cMatch& m = *engine.match;
        m.teams[TeamID::HOME] = std::make_unique<cTeam>(TeamID::HOME, &engine);
        m.teams[TeamID::AWAY] = std::make_unique<cTeam>(TeamID::AWAY, &engine);
        home = m.teams[TeamID::HOME].get();
        away = m.teams[TeamID::AWAY].get();
        home->otherTeam = away;
        away->otherTeam = home;
        setHomeDirection(1);
        ball.move(V(0, 0));
    }
    void TearDown() override { cMatch::simTime = 0.0f; }

    void setHomeDirection(int g) {
        home->goalDirection = g;
        home->dirIndex = g > 0 ? 0 : 1;
        away->goalDirection = -g;
        away->dirIndex = g > 0 ? 1 : 0;
    }

    // A state of the given code from time 10 to 12, HOME in play.
    cOfficialsView view(int state, Ref<cStateInfo> info = nullptr, int next = engineStates::PLAYER_IN_CONTROL,
                        Ref<cStateInfo> nextInfo = nullptr) {
        cOfficialsView v;
        v.engineState = state;
        v.engineStateInfo = info;
        v.nextEngineState = next;
        v.nextEngineStateInfo = nextInfo;
        v.prevEngineState = engineStates::PLAYER_IN_CONTROL;
        v.time = 10.0f;
        v.nextStateTime = 12.0f;
        v.teamInPlay = home;
        v.home = home;
        v.away = away;
        v.ball = &ball;
        v.places = engine.places.get();
        return v;
    }

    static Ref<cStateInfo> info() { return makeRef<cStateInfo>(); }

    // The pending person events of the person, as their times.
    std::vector<float> eventsOf(const cPerson* p) const {
        std::vector<float> times;
        for (const Ref<cEvent>& ev : engine.match->updater->events) {
            auto* pe = dynamic_cast<cPersonEvent*>(ev.get());
            if (pe && pe->person == p) times.push_back(pe->time);
        }
        return times;
    }
};

}  // namespace ME::test
