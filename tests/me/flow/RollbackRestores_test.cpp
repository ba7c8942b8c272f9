// What a rollback must put back besides the saved states: the saved first
// state as the match stands when it starts, the event queue as it stood at the
// rollback time, the interaction pauses of the abandoned future and the ends
// of the persons' runs, the period table.
#include "me/flow/cMatch.h"

#include "me/flow/GoalScoredData.h"
#include "me/flow/cEvent.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/flow/cUpdater.h"
#include "me/flow/engineStates.h"
#include "me/flow/periodVar.h"
#include "me/geometry/cRot.h"
#include "me/geometry/cRotSection.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cRun.h"
#include "me/interaction/InteractionPause.h"
#include "me/interaction/MatchInteractions.h"
#include "me/pitch/cBall.h"
#include "me/pitch/cPerson.h"
#include "me/pitch/cPersonState.h"
#include "me/player/cPlayer.h"
#include "me/player/cPlayerState.h"
#include "me/team/cTeam.h"
#include "me/team/cTeamState.h"
#include "platform/Debug.h"
#include "support/HalfTimeRelease.h"
#include "support/PauseTimeout.h"
#include "support/TestEngines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>
#include <limits>
#include <memory>

using namespace ME;

namespace {

struct QuietSink {
    QuietSink() { Debug::SetSink([](Debug::Level, std::string_view) {}); }
    ~QuietSink() { Debug::SetSink({}); }
};

// Frames of half a second until the match has generated past the time or an
// unanswered pause holds it.
void playUntil(cMatch& m, float time) {
    for (float t = 0.0f; t < 600.0f && m.time <= time; t += 0.5f) {
        m.update(t, 0.5f);
        enginetest::releaseHalfTime(m);
        if (m.interactions->GetNextUnresolvedPause()) break;
    }
}

float earliestMatchEvent(const cMatch& m) {
    float at = std::numeric_limits<float>::infinity();
    for (const Ref<cEvent>& ev : m.updater->events)
        if (ev->type == cEvent::MATCH) at = std::min(at, ev->time);
    return at;
}

}  // namespace

// The players take their kick-off places after the first state is saved; the
// state after it is prepared from those places, so the saved first state
// holds them too.
TEST(RollbackRestores, TheSavedFirstStateHoldsTheKickOffPlaces) {
    QuietSink quiet;
    auto engine = enginetest::makeServer(3);
    cMatch& m = *engine->match;
    const cState& first = *m.stateHistory.front();
    int compared = 0;
    for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
        for (const Ref<cPlayerState>& saved : first.teams.at(side)->players) {
            cPlayer* live = m.team(side)->playerCache.get(saved->playerNum);
            ASSERT_NE(live, nullptr);
            ASSERT_TRUE(saved->personState.rot && live->rot);
            const cRot& a = *saved->personState.rot;
            const cRot& b = *live->rot;
            ASSERT_EQ(a.numSections, b.numSections) << "player " << saved->playerNum;
            for (int i = 0; i < a.numSections; ++i) {
                EXPECT_EQ(a.sections[static_cast<std::size_t>(i)]->ang, b.sections[static_cast<std::size_t>(i)]->ang);
                EXPECT_EQ(a.sections[static_cast<std::size_t>(i)]->t, b.sections[static_cast<std::size_t>(i)]->t);
            }
            ++compared;
        }
    }
    EXPECT_EQ(compared, 22);
}

// A rollback to the start of a saved state queues that state's match event
// again, so that the state is generated at its own time and not once the
// persons have run on to the abandoned future's next state; and the pauses of
// the abandoned future no longer hold the generation.
TEST(RollbackRestores, ARollbackRequeuesTheMatchEventAtItsTimeAndDropsLaterPauses) {
    QuietSink quiet;
    auto engine = enginetest::makeServer(3);
    cMatch& m = *engine->match;
    playUntil(m, 20.0f);
    ASSERT_GT(m.stateHistory.size(), 3u);
    ASSERT_GT(earliestMatchEvent(m), 10.0f);
    const bool paused = m.interactions->GetNextUnresolvedPause() != nullptr;

    const float to = m.stateHistory[1]->time;  // the first generated state
    m.RollBackStates(to);
    EXPECT_EQ(earliestMatchEvent(m), to);
    int matchEvents = 0;
    for (const Ref<cEvent>& ev : m.updater->events) matchEvents += ev->type == cEvent::MATCH ? 1 : 0;
    EXPECT_EQ(matchEvents, 1);
    if (paused) {
        EXPECT_EQ(m.interactions->GetNextUnresolvedPause(), nullptr);
    }
    // The state is generated again at its time.
    m.updater->updateOne(to);
    ASSERT_EQ(m.stateHistory.size(), 2u);
    EXPECT_EQ(m.stateHistory.back()->time, to);
}

// A rollback gives every person's run and rotation the ends they had at its
// time: a plan made earlier may end after it (the referee's last move before
// the time does), and the abandoned future may have moved an end on without
// adding a section; cutting at the time alone would make the events run again
// plan from another end than the first time.
TEST(RollbackRestores, ARollbackGivesTheRunsTheEndsTheyHadAtItsTime) {
    QuietSink quiet;
    const float to = 5.0f;  // the kick-off state
    // The ends the persons have before anything at the time happens: the same
    // match generated only up to just before it.
    auto once = enginetest::makeServer(3);
    cMatch& before = *once->match;
    while (before.updater->nextEventTime() < to) before.updater->updateOne(to);
    auto engine = enginetest::makeServer(3);
    cMatch& m = *engine->match;
    playUntil(m, 20.0f);
    m.RollBackStates(to);
    ASSERT_EQ(m.persons.size(), before.persons.size());
    int pastTheTime = 0;
    for (std::size_t i = 0; i < m.persons.size(); ++i) {
        SCOPED_TRACE("person " + std::to_string(i));
        const cPerson& a = *before.persons[i];
        const cPerson& b = *m.persons[i];
        EXPECT_EQ(b.newRun->stop, a.newRun->stop);
        EXPECT_EQ(b.newRun->sectionsCount(), a.newRun->sectionsCount());
        EXPECT_EQ(b.newRot->stop, a.newRot->stop);
        pastTheTime += a.newRun->stop > to ? 1 : 0;
    }
    EXPECT_GT(pastTheTime, 0);
}

// A match event leaves the simulation time as the events before it left it,
// and the state it makes is loaded at that time; a rollback puts it back as
// it stood before anything at its time happened, not at the time itself.
TEST(RollbackRestores, ARollbackGivesBackTheSimulationTimeTheStateWasMadeAt) {
    QuietSink quiet;
    auto engine = enginetest::makeServer(3);
    cMatch& m = *engine->match;
    playUntil(m, 20.0f);
    ASSERT_GT(m.stateHistory.size(), 3u);
    const float to = m.stateHistory[m.stateHistory.size() - 2]->time;
    // The same match generated only up to just before the time.
    auto once = enginetest::makeServer(3);
    cMatch& before = *once->match;
    while (before.updater->nextEventTime() < to) before.updater->updateOne(to);
    const float expected = cMatch::simTime;
    EXPECT_NE(expected, to);
    m.RollBackStates(to);
    EXPECT_EQ(cMatch::simTime, expected);
}

// The decisions of a state read snapshots of where the players are that
// earlier states gathered; the abandoned future refills the cache's slots
// with its own. A rollback gives the cache back the snapshots it held before
// anything at its time happened, the very records, with their times.
TEST(RollbackRestores, ARollbackGivesTheCacheOfSnapshotsBackAsItStoodAtItsTime) {
    QuietSink quiet;
    // Frames of half a second, the pauses answered when they time out.
    auto playOn = [](cMatch& m, float until) {
        enginetest::PauseTimeout timeout;
        for (float t = 0.0f; t < 900.0f && m.time <= until; t += 0.5f) {
            m.update(t, 0.5f);
            enginetest::releaseHalfTime(m);
            timeout.frame(m);
        }
    };
    auto first = enginetest::makeServer(3);
    playOn(*first->match, 70.0f);
    float to = 0.0f;  // a state of open play after a minute
    for (const Ref<cState>& s : first->match->stateHistory)
        if (s->time > 60.0f && s->engineState == engineStates::PLAYER_IN_CONTROL) {
            to = s->time;
            break;
        }
    ASSERT_GT(to, 0.0f);
    auto timesOf = [](const cMatch& m) {
        std::vector<float> times;
        for (const auto& slot : m.gatheredData) times.push_back(slot->time);
        return times;
    };
    // The cache as it stands before anything at the time happens, and the
    // same match played on past it and rolled back. A frame generates as far
    // as a generation's reach past its viewer's time (all of it at once after
    // a pause's timeout), so the frames that make the cache before the time
    // have their viewer stand that reach before it.
    auto engine = enginetest::makeServer(3);
    cMatch& m = *engine->match;
    {
        enginetest::PauseTimeout timeout;
        const float viewer = to - m.aheadTime;
        for (int frame = 0; frame < 2000 && m.updater->nextEventTime() < to; ++frame) {
            m.update(std::min(0.5f * static_cast<float>(frame), viewer), 0.5f);
            enginetest::releaseHalfTime(m);
            timeout.frame(m);
        }
    }
    while (m.updater->nextEventTime() < to) m.updater->updateOne(to);
    ASSERT_LT(m.stateHistory.back()->time, to) << "the cache was taken after the time";
    const std::vector<float> expected = timesOf(m);
    const std::vector<Ref<cMatch::cMatchGatheredData>> kept = m.gatheredData;
    ASSERT_FALSE(kept.empty());
    playOn(m, to + 5.0f);
    const std::vector<float> future = timesOf(m);
    EXPECT_TRUE(std::any_of(future.begin(), future.end(), [to](float t) { return t >= to; }));
    m.RollBackStates(to);
    EXPECT_EQ(timesOf(m), expected);
    ASSERT_EQ(m.gatheredData.size(), kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(m.gatheredData[i].get(), kept[i].get()) << "slot " << i;
}

// The first half of seed 36 ends while the player about to take the ball is
// busy receiving it; the walk off after the whistle stays a walk off (play
// going on would never end the half). A rollback, after the half-time break,
// to before the whistle gives the match its period table as it stood then:
// with the first half still marked ended no whistle would end it again. The
// half ends again and the match reaches its final whistle.
TEST(RollbackRestores, ARollbackOverTheHalfTimeWhistleBlowsItAgain) {
    QuietSink quiet;
    auto engine = enginetest::makeServer(36);
    cMatch& m = *engine->match;
    float t = 0.0f;
    auto frame = [&] {
        m.update(t, 0.5f);
        enginetest::releaseHalfTime(m);
        enginetest::timeOutNextPause(m);
        t += 0.5f;
    };
    while (t < 3600.0f && m.currentPeriod == 0) frame();
    ASSERT_EQ(m.currentPeriod, 1);
    const float whistle = m.periods[0][periodVar::END_MARK];
    ASSERT_GT(whistle, 0.0f);
    // The walk off follows the whistle.
    const cState* whistleState = nullptr;
    for (const Ref<cState>& s : m.stateHistory)
        if (s->engineState == engineStates::FIRST_HALF_END) whistleState = s;
    ASSERT_NE(whistleState, nullptr);
    EXPECT_EQ(whistleState->nextEngineState, engineStates::HALF_END_DEPART);

    // Back to the last state in play before the whistle.
    float to = -1.0f;
    for (const Ref<cState>& s : m.stateHistory)
        if (s->time < whistleState->time && s->engineState == engineStates::PLAYER_IN_CONTROL) to = s->time;
    ASSERT_GT(to, 0.0f);
    m.RollBackStates(to);
    EXPECT_EQ(m.currentPeriod, 0);
    EXPECT_EQ(m.periods[0][periodVar::END_MARK], 0.0f);

    bool ended = false;
    while (t < 4.0f * 3600.0f && !ended) {
        frame();
        ended = !m.stateHistory.empty() && m.stateHistory.back()->engineState == engineStates::MATCH_END_DEPART;
    }
    EXPECT_TRUE(ended) << "the match did not reach its final whistle";
    // Blown again in the states simulated again (the play from the state
    // rolled back to need not come out the same: open play does not yet
    // replay byte for byte).
    EXPECT_GT(m.periods[0][periodVar::END_MARK], 0.0f);
    EXPECT_GT(m.periods[0][periodVar::SIM_END], to);
    EXPECT_GE(m.currentPeriod, 1);
}

// The half-time break holds generation until it is released from outside the
// simulation, as any input is. A rollback into the break after the release
// holds it again: left released, the break's first state would go straight
// on to the kick-off, where the first time it led to another state of the
// break. Released again, the second half kicks off at the same time as before.
TEST(RollbackRestores, ARollbackIntoTheHalfTimeBreakHoldsItAgainUntilReleased) {
    QuietSink quiet;
    auto engine = enginetest::makeServer(6);
    cMatch& m = *engine->match;
    float t = 0.0f;
    enginetest::PauseTimeout timeout;
    auto frame = [&](bool release) {
        m.update(t, 0.5f);
        if (release) enginetest::releaseHalfTime(m);
        timeout.frame(m);
        t += 0.5f;
    };
    auto kickOff = [&]() -> const cState* {
        for (const Ref<cState>& s : m.stateHistory)
            if (s->currentPeriod == 1 && s->engineState == engineStates::KICK_OFF_PREPARE) return s;
        return nullptr;
    };
    while (t < 3600.0f && !kickOff()) frame(true);
    ASSERT_NE(kickOff(), nullptr);
    const float kickOffTime = kickOff()->time;
    const cState* breakState = nullptr;
    for (const Ref<cState>& s : m.stateHistory)
        if (!breakState && s->engineState == engineStates::HALF_END_DEPART_END) breakState = s;
    ASSERT_NE(breakState, nullptr);
    const float breakTime = breakState->time;
    const std::int32_t breakNext = breakState->nextEngineState;
    const float breakNextTime = breakState->nextStateTime;
    ASSERT_EQ(breakNext, engineStates::HALF_END_DEPART_END);
    ASSERT_TRUE(m.halfTimeRun);

    m.RollBackStates(breakTime);
    EXPECT_FALSE(m.halfTimeRun);
    // Not released: generation makes the break's states again and holds at them.
    for (int i = 0; i < 8; ++i) frame(false);
    const cState* again = m.findStateInHistory(breakTime);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->nextEngineState, breakNext);
    EXPECT_EQ(again->nextStateTime, breakNextTime);
    EXPECT_EQ(kickOff(), nullptr) << "the second half kicked off with the break not released";

    const float held = t;
    while (t < held + 60.0f && !kickOff()) frame(true);
    ASSERT_NE(kickOff(), nullptr);
    EXPECT_EQ(kickOff()->time, kickOffTime);
}

// Once the final whistle has marked the second half ended, its states stand:
// a rollback to a time before the whistle simulates nothing again, so it
// must leave all that generation has made as it is. Were the persons' runs,
// the ball's flight and the event queue cut back to the time while the
// states stay, the walk off after the whistle would start from where
// everybody stood then.
TEST(RollbackRestores, ARollbackIntoAnEndedPeriodLeavesTheMatchAsItStands) {
    QuietSink quiet;
    auto engine = enginetest::makeServer(1);
    cMatch& m = *engine->match;
    float t = 0.0f;
    while (t < 4.0f * 3600.0f && m.periods[1][periodVar::END_MARK] == 0.0f) {
        m.update(t, 0.5f);
        enginetest::releaseHalfTime(m);
        enginetest::timeOutNextPause(m);
        t += 0.5f;
    }
    ASSERT_GT(m.periods[1][periodVar::END_MARK], 0.0f) << "the second half did not end";
    float to = -1.0f;
    for (const Ref<cState>& s : m.stateHistory)
        if (s->time < m.periods[1][periodVar::END_MARK] && s->engineState == engineStates::PLAYER_IN_CONTROL)
            to = s->time;
    ASSERT_GT(to, 0.0f);

    struct Ends {
        std::size_t sections;
        float stop;
        bool operator==(const Ends&) const = default;
    };
    auto runEnds = [&m] {
        std::vector<Ends> ends;
        for (cPerson* person : m.persons) ends.push_back({person->newRun->sections.size(), person->newRun->stop});
        return ends;
    };
    const std::vector<Ends> runs = runEnds();
    const std::size_t pieces = m.ball->sections->size();
    const std::size_t events = m.updater->events.size();
    const std::size_t states = m.stateHistory.size();
    const float newest = m.stateHistory.back()->time;
    ASSERT_LT(to, runs.front().stop);

    m.RollBackStates(to);
    EXPECT_EQ(m.stateHistory.size(), states);
    EXPECT_EQ(m.stateHistory.back()->time, newest);
    EXPECT_TRUE(runEnds() == runs) << "the persons' runs were cut back";
    EXPECT_EQ(m.ball->sections->size(), pieces);
    EXPECT_EQ(m.updater->events.size(), events);
}

// After a corner or a free kick at a goal both sides keep the goal-mouth
// shape from state to state until the ball leaves the goal-mouth. A rollback
// puts the shape back as the state it loads left it: kept from the abandoned
// future, a set piece that no longer happens would shape every player's run.
TEST(RollbackRestores, ARollbackPutsBackTheGoalMouthShapeOfTheLoadedState) {
    QuietSink quiet;
    // The first of a few seeds whose first half hour has one.
    std::unique_ptr<cSoccerEngine> engine;
    std::size_t i = 0;
    for (int seed = 20; seed < 28 && i == 0; ++seed) {
        engine = enginetest::makeServer(seed);
        cMatch& m = *engine->match;
        enginetest::PauseTimeout timeout;
        auto firstShaped = [&]() -> std::size_t {
            for (std::size_t k = 1; k < m.stateHistory.size(); ++k)
                if (m.stateHistory[k]->afterGoalmouthDeadball != 0) return k;
            return 0;
        };
        for (float t = 0.0f; t < 1800.0f; t += 0.5f) {
            m.update(t, 0.5f);
            enginetest::releaseHalfTime(m);
            timeout.frame(m);
            const std::size_t k = firstShaped();
            if (k != 0 && k + 2 < m.stateHistory.size()) break;
        }
        i = firstShaped();
    }
    ASSERT_NE(i, 0u) << "no corner or free kick at a goal in the first half hour of seeds 20 to 27";
    cMatch& m = *engine->match;
    ASSERT_LT(i + 1, m.stateHistory.size());
    const Ref<cState> shaped = m.stateHistory[i];
    const float afterShaped = m.stateHistory[i + 1]->time;
    const float atShaped = shaped->time;

    // The abandoned future's own set piece at the other goal.
    m.afterGoalmouthDeadball = -shaped->afterGoalmouthDeadball;
    m.afterDirectFreekick = !shaped->afterDirectFreekick;
    m.RollBackStates(afterShaped);
    ASSERT_EQ(m.currentState, shaped);
    EXPECT_EQ(m.afterGoalmouthDeadball, shaped->afterGoalmouthDeadball);
    EXPECT_EQ(m.afterDirectFreekick, shaped->afterDirectFreekick);

    // Back to before the set piece: no shape at all.
    m.RollBackStates(atShaped);
    EXPECT_EQ(m.afterGoalmouthDeadball, 0);
    EXPECT_FALSE(m.afterDirectFreekick);
}

// The goals the match lists are those of its states: a goal of the abandoned
// future is dropped, and one scored again after the rollback is listed once.
TEST(RollbackRestores, ARollbackDropsTheGoalsOfTheAbandonedFuture) {
    QuietSink quiet;
    auto engine = enginetest::makeServer(1);
    cMatch& m = *engine->match;
    playUntil(m, 30.0f);
    Ref<v3d> mouth = makeRef<v3d>(52.5f, 0.0f, 1.0f);
    m.goalsScored.push_back(makeRef<GoalScoredData>(10.0f, mouth));
    m.goalsScored.push_back(makeRef<GoalScoredData>(25.0f, mouth));
    m.RollBackStates(20.0f);
    ASSERT_EQ(m.goalsScored.size(), 1u);
    EXPECT_EQ(m.goalsScored[0]->time, 10.0f);
}

// A request for the same clip at the same start replaces a queued one. A
// rollback to before the replacement drops the replacement, made in the
// abandoned future, and must give back the request it replaced, in its place
// in the list: otherwise the state simulated again finds the clip missing and
// asks for it anew, made later and sent with other values.
TEST(RollbackRestores, ARollbackPutsBackAnAnimationRequestTheAbandonedFutureReplaced) {
    QuietSink quiet;
    auto engine = enginetest::makeServer(7);
    cMatch& m = *engine->match;
    playUntil(m, 30.0f);
    cPlayer* player = m.team(TeamID::HOME)->teamPos.get(5);
    ASSERT_NE(player, nullptr);
    const float T = m.stateHistory.back()->time;
    const float start = T + 2.0f;
    auto request = [&](PlayerAnimation clip, float at, float madeAt) {
        cMatch::simTime = madeAt;
        Ref<cPlayerAnimation> r = makeRef<cPlayerAnimation>(clip, at, false, nullptr, 0.0f);
        player->TryAddPlayerAnimationBlended(r, false);
        return r;
    };
    const Ref<cPlayerAnimation> first = request(PlayerAnimation::DEFENCE_SINGLE_FEINT, start, T - 0.5f);
    const Ref<cPlayerAnimation> later = request(PlayerAnimation::CHOP, start + 3.0f, T - 0.2f);
    std::vector<Ref<cPlayerAnimation>> asItStood;
    for (const Ref<cPlayerAnimation>& a : player->animationList)
        if (a->madeAt < T) asItStood.push_back(a);

    const Ref<cPlayerAnimation> again = request(PlayerAnimation::DEFENCE_SINGLE_FEINT, start, T + 0.3f);
    ASSERT_EQ(again->time, first->time);
    ASSERT_EQ(std::count(player->animationList.begin(), player->animationList.end(), first), 0)
        << "the second request did not replace the first";

    m.RollBackStates(T);
    EXPECT_EQ(player->animationList, asItStood);
}
