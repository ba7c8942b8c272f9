// A rollback leaves the interaction bookkeeping of a whole match as it stood
// before anything at or after the rollback time happened: the chains begun
// since are gone, the chains ended since are open again, the phases, pauses
// and results of the abandoned future are gone, and the next chain and pause
// ids are what they were, so that the states simulated again hand out the
// same ids (they travel in the state messages).
#include "me/flow/cMatch.h"

#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"
#include "me/interaction/InteractionChain.h"
#include "me/interaction/InteractionPause.h"
#include "me/interaction/MatchInteractions.h"
#include "me/interaction/MatchRollbacks.h"
#include "platform/Debug.h"
#include "support/HalfTimeRelease.h"
#include "support/InteractionBookkeeping.h"
#include "support/PauseTimeout.h"
#include "support/TestEngines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using namespace ME;

namespace {

// The ids of the chains and pauses from the given ones on.
std::vector<std::int32_t> chainIDsFrom(const MatchInteractions& in, std::int32_t first) {
    std::vector<std::int32_t> ids;
    for (const Ref<InteractionChain>& c : in.interactionChains)
        if (c->chainID >= first) ids.push_back(c->chainID);
    return ids;
}
std::vector<std::int32_t> pauseIDsFrom(const MatchInteractions& in, std::int32_t first) {
    std::vector<std::int32_t> ids;
    for (const Ref<InteractionPause>& p : in.pendingPauses)
        if (p->pauseID >= first) ids.push_back(p->pauseID);
    return ids;
}

// Plays a server match frame by frame as the headless runner does. At the
// first frame whose end leaves a chain open and no pause or rollback waiting,
// the bookkeeping is noted together with the time T at which the next state
// will start. Once the match has gone on until two more
// chains have begun, it rolls back to T; the bookkeeping right after the
// rollback must be the one noted. Then it plays on until the states
// simulated again have begun as many chains: they and their pauses get the
// ids from the noted ones on again. (The states simulated again may part
// ways with the first ones for reasons of their own, so only the ids are
// compared.)
struct Outcome {
    bool noted = false;
    bool rolledBack = false;
    float at = 0.0f;
    std::int32_t nextChainID = 0, nextPauseID = 0;
    std::string before, after;
    std::vector<std::int32_t> firstChains, againChains, firstPauses, againPauses;
    std::string stop;
};

Outcome rollBackOnce(int seed) {
    auto engine = enginetest::makeServer(seed);
    cMatch& m = *engine->match;
    MatchInteractions& in = *m.interactions;
    Outcome out;
    try {
        enginetest::PauseTimeout timeout;
        for (float t = 0.0f; t < 4.0f * 3600.0f; t += 0.5f) {
            m.update(t, 0.5f);
            enginetest::releaseHalfTime(m);
            if (!out.noted && in.GetIncompleteChain() && !in.GetNextUnresolvedPause() &&
                !m.rollbacks->GetNextRollback()) {
                out.noted = true;
                out.at = m.stateHistory.back()->nextStateTime;
                out.before = enginetest::interactionBookkeeping(in);
                out.nextChainID = in.nextChainID;
                out.nextPauseID = in.nextPauseID;
            } else if (out.noted && !out.rolledBack && in.nextChainID >= out.nextChainID + 2 && m.time > out.at) {
                out.firstChains = chainIDsFrom(in, out.nextChainID);
                out.firstPauses = pauseIDsFrom(in, out.nextPauseID);
                m.rollbacks->AddRollback(out.at, MatchRollback::Reason::INPUT, nullptr);
                m.CheckForRollback();
                out.rolledBack = true;
                out.after = enginetest::interactionBookkeeping(in);
            } else if (out.rolledBack) {
                out.againChains = chainIDsFrom(in, out.nextChainID);
                out.againPauses = pauseIDsFrom(in, out.nextPauseID);
                if (out.againChains.size() >= out.firstChains.size() ||
                    m.stateHistory.back()->engineState == engineStates::MATCH_END_DEPART)
                    break;
            }
            timeout.frame(m);
        }
    } catch (const std::logic_error& e) {
        out.stop = e.what();
    }
    return out;
}

}  // namespace

TEST(RollbackChains, ARollbackPutsTheInteractionBookkeepingBackAsItStoodAtItsTime) {
    Debug::SetSink([](Debug::Level, std::string_view) {});
    // Three matches that leave a chain open at the end of a frame: the first
    // such seeds from 4 on, so that a rule change that closes every chain of
    // one match in time moves the test on to the next.
    constexpr int kWanted = 3, kLastSeed = 30;
    int tested = 0, seed = 4;
    for (; seed <= kLastSeed && tested < kWanted; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Outcome o = rollBackOnce(seed);
        ASSERT_EQ(o.stop, "");
        // A match that leaves no chain open, or ends before two more begin
        // after it, has nothing to roll back to.
        if (!o.noted || !o.rolledBack) continue;
        ++tested;
        SCOPED_TRACE("rolled back to " + std::to_string(o.at) + " s");
        EXPECT_EQ(o.after, o.before);
        // Those the states simulated again came to before the end.
        ASSERT_FALSE(o.againChains.empty());
        ASSERT_FALSE(o.againPauses.empty());
        auto prefix = [](std::vector<std::int32_t> ids, std::size_t n) {
            ids.resize(std::min(ids.size(), n));
            return ids;
        };
        EXPECT_EQ(prefix(o.againChains, o.firstChains.size()), prefix(o.firstChains, o.againChains.size()));
        EXPECT_EQ(prefix(o.againPauses, o.firstPauses.size()), prefix(o.firstPauses, o.againPauses.size()));
    }
    EXPECT_EQ(tested, kWanted) << "only " << tested << " of seeds 4 to " << seed - 1 << " leave a chain open";
    Debug::SetSink({});
}
