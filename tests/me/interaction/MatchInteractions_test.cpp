// The interaction registry's core: which pause holds generation, and taking
// an input for a pause.
#include "me/interaction/MatchInputShoot.h"
#include "me/interaction/MatchInteractions.h"

#include "me/flow/cMatch.h"
#include "me/interaction/MatchRollbacks.h"

#include <gtest/gtest.h>

using namespace ME;

namespace {

// Builds a home chain with one unanswered shot pause and registers both. The chain goes into the
// registry's list, which keeps it alive after the local reference is gone; the caller gets the
// pause back to compare against what the registry returns.
Ref<InteractionPause> addPause(MatchInteractions& interactions, int timeline, float stateTime) {
    // A pause of a home chain: inputs count only for their own side's pauses.
    Ref<InteractionChain> chain = makeRef<InteractionChain>(&interactions, false);
    chain->team = TeamID::HOME;
    interactions.interactionChains.push_back(chain);
    Ref<InteractionPause> pause = makeRef<InteractionPause>();
    pause->chain = chain.get();
    pause->pauseID = interactions.TakePauseID();
    pause->timelineID = timeline;
    pause->stateTime = stateTime;
    // The clock is held 0.35 s ahead of the state the pause belongs to: a state time of 20 gives a
    // pause time of 19.65.
    pause->pauseTime = stateTime - 0.35f;
    pause->beforePauseInteractionType = eInteractionType::Shot;  // takes the shots below
    interactions.AddPause(pause);
    return pause;
}

}  // namespace

TEST(MatchInteractions, StartsWithAConcludedChainAndAnAnsweredPlaceholder) {
    cMatch m;
    MatchInteractions& in = *m.interactions;
    ASSERT_EQ(in.interactionChains.size(), 1u);
    EXPECT_TRUE(in.interactionChains[0]->concluded);
    ASSERT_EQ(in.interactionChains[0]->phases.size(), 1u);
    EXPECT_EQ(in.totalPauses, 1);
    EXPECT_EQ(in.GetNextUnresolvedPause(), nullptr);
    EXPECT_EQ(in.GetIncompleteChain(), nullptr);
    // An unknown chain id yields the shared placeholder chain, not null, so a null check can't
    // detect a failed lookup.
    EXPECT_EQ(in.GetChain(12345), in.UNASSIGNED_CHAIN.get());
    EXPECT_EQ(in.nextPauseID, 5);
}

TEST(MatchInteractions, OnlyPausesOfTheNewestTimelineHoldGeneration) {
    cMatch m;
    MatchInteractions& in = *m.interactions;
    // With 2 as the newest timeline, the pause added on timeline 1 is passed over although nobody
    // has answered it.
    m.newestTimelineID = 2;
    Ref<InteractionPause> old = addPause(in, 1, 10.0f);
    EXPECT_EQ(in.GetNextUnresolvedPause(), nullptr);
    Ref<InteractionPause> current = addPause(in, 2, 20.0f);
    EXPECT_EQ(in.GetNextUnresolvedPause(), current.get());
    EXPECT_EQ(in.GetNextPause(19.0f), nullptr);  // its pause time, 19.65, is still ahead
    EXPECT_EQ(in.GetNextPause(19.7f), current.get());
    // The placeholder, the pause of timeline 1 and the current one: being passed over doesn't take
    // a pause out of the count.
    EXPECT_EQ(in.totalPauses, 3);
}

TEST(MatchInteractions, AnInputAnswersItsPauseOnceAndAsksForOneRollback) {
    cMatch m;
    MatchInteractions& in = *m.interactions;
    Ref<InteractionPause> pause = addPause(in, 0, 30.0f);
    Ref<MatchInputShoot> shot = makeRef<MatchInputShoot>();
    shot->time = 30.0f;
    // The input finds its pause by this id.
    shot->pauseID = pause->pauseID;
    EXPECT_TRUE(in.AddInput(shot, TeamID::HOME));
    EXPECT_TRUE(pause->interacted);
    EXPECT_EQ(pause->input.get(), shot.get());
    EXPECT_EQ(pause->afterPauseInteractionType, eInteractionType::Shot);
    ASSERT_EQ(m.rollbacks->rollbacks.size(), 1u);
    // 30 is the shot's time and the pause's state time alike, but not its pause time of 29.65.
    EXPECT_EQ(m.rollbacks->rollbacks[0]->time, 30.0f);
    EXPECT_EQ(m.rollbacks->rollbacks[0]->reason, MatchRollback::Reason::INPUT);
    ASSERT_EQ(in.interactedPauses.size(), 1u);
    EXPECT_EQ(in.interactedPauses[0].pauseID, pause->pauseID);

    Ref<MatchInputShoot> second = makeRef<MatchInputShoot>();
    second->pauseID = pause->pauseID;
    // The second shot is refused because the pause is already answered; the first input stays and
    // no further rollback is requested.
    EXPECT_FALSE(in.AddInput(second, TeamID::HOME));
    EXPECT_EQ(pause->input.get(), shot.get());
    EXPECT_EQ(m.rollbacks->rollbacks.size(), 1u);
    // An input for a pause nobody made changes nothing.
    Ref<MatchInputShoot> stray = makeRef<MatchInputShoot>();
    stray->pauseID = 999;
    EXPECT_FALSE(in.AddInput(stray, TeamID::HOME));
    EXPECT_EQ(m.rollbacks->rollbacks.size(), 1u);
}
