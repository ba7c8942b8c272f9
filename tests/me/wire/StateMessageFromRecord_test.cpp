// A state message written from a saved record that is not loaded must be
// the very message that loading the state and writing the engine objects
// gives; and the server's writing of every new state, which writes older
// states from their records, must leave the engine as loading each did.
#include "support/StateMessageHarness.h"

#include "me/pitch/cPerson.h"
#include "platform/Debug.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using state_message::Bytes;

struct Server {
    std::unique_ptr<ME::cSoccerEngine> engine;
    explicit Server(int seed) : engine(state_message::makeServer(seed)) {}
    ME::cMatch& m() { return *engine->match; }
};

// Four states played alike on two servers of one seed; none written yet.
void playFour(ME::cMatch& a, ME::cMatch& b) {
    for (int k = 1; k <= 4; ++k) {
        state_message::playOneState(a, k);
        state_message::playOneState(b, k);
    }
}

TEST(StateMessageFromRecord, IsTheMessageOfTheLoadedState) {
    for (int seed : {3, 11}) {
        Server fromRecord(seed), fromLoad(seed);
        ME::cMatch& a = fromRecord.m();
        ME::cMatch& b = fromLoad.m();
        playFour(a, b);
        ASSERT_EQ(a.stateHistory.size(), b.stateHistory.size());
        // Oldest first, as the server writes them; the newest stays loaded in a.
        for (std::size_t i = 1; i + 1 < a.stateHistory.size(); ++i) {
            ASSERT_TRUE(a.squishSavedMatchState(a.stateHistory[i])) << "seed " << seed << " state " << i;
            b.loadState(b.stateHistory[i]);
            b.squishMatchState(b.stateHistory[i]);
            ASSERT_EQ(a.matchStateList.size(), b.matchStateList.size());
            EXPECT_EQ(a.matchStateList.back(), b.matchStateList.back()) << "seed " << seed << " state " << i;
            EXPECT_EQ(a.matchStateOriginalList.back().get(), a.stateHistory[i].get());
        }
        // Writing from the record left a's engine objects at the newest state.
        EXPECT_TRUE(a.stateLoaded(a.stateHistory.back()));
    }
}

TEST(StateMessageFromRecord, IsRefusedWhenTheRecordLacksWhatALoadNeeds) {
    Server server(5);
    ME::cMatch& m = server.m();
    state_message::playOneState(m, 1);
    state_message::playOneState(m, 2);
    ME::cState* older = m.stateHistory[1];
    older->referee = nullptr;  // a load would start the referee afresh
    EXPECT_FALSE(m.squishSavedMatchState(older));
    EXPECT_TRUE(m.matchStateList.empty());
}

TEST(StateMessageFromRecord, WritingEveryNewStateLeavesTheEngineAsLoadingEachDid) {
    Server fast(7), slow(7);
    ME::cMatch& a = fast.m();
    ME::cMatch& b = slow.m();
    playFour(a, b);
    // The server's writing: older states from their records, the newest loaded.
    a.SquishValidStates(a.time);
    // What it stands for: each state loaded and written (the newest last).
    for (std::size_t i = 1; i < b.stateHistory.size(); ++i) {
        if (!b.stateLoaded(b.stateHistory[i])) b.loadState(b.stateHistory[i]);
        b.squishMatchState(b.stateHistory[i]);
        b.stateHistory[i]->squished = true;
    }
    ASSERT_EQ(a.matchStateList.size(), b.matchStateList.size());
    for (std::size_t k = 0; k < a.matchStateList.size(); ++k)
        EXPECT_EQ(a.matchStateList[k], b.matchStateList[k]) << "message " << k;
    // The engine objects stand alike: the next state played and written on
    // both gives the same message.
    state_message::playOneState(a, 5);
    state_message::playOneState(b, 5);
    a.SquishValidStates(a.time);
    b.squishMatchState(b.stateHistory.back());
    EXPECT_EQ(a.matchStateList.back(), b.matchStateList.back());
    for (std::size_t p = 0; p < a.persons.size(); ++p) {
        EXPECT_EQ(a.persons[p]->rot->numSections, b.persons[p]->rot->numSections) << "person " << p;
        if (a.persons[p]->startPosition && b.persons[p]->startPosition) {
            EXPECT_EQ(a.persons[p]->startPosition->vx, b.persons[p]->startPosition->vx) << "person " << p;
            EXPECT_EQ(a.persons[p]->startPosition->vy, b.persons[p]->startPosition->vy) << "person " << p;
        }
    }
}

}  // namespace
