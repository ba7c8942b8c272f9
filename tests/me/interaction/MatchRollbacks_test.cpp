/*
 * Checks how rollback requests are queued and how some of them leave a future behind. A request
 * stays pending until it is marked as rolled back, and the two lookups read the pending ones from
 * opposite ends. A request passed on to AddFuture may become a future, which GetFuture hands out
 * once its time has come and until it is marked performed.
 */
#include "me/interaction/MatchRollbacks.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace ME;

using Reason = MatchRollback::Reason;
using Outcome = MatchFuture::Outcome;

TEST(MatchRollbacksTest, NewestPendingFirstOldestPendingNext) {
    MatchRollbacks rb;
    EXPECT_EQ(rb.GetRollback(0.0f), nullptr);
    EXPECT_EQ(rb.GetNextRollback(), nullptr);

    Ref<MatchRollback> a = rb.AddRollback(12.0f, Reason::PREVENT_TACKLE, nullptr);
    Ref<MatchRollback> b = rb.AddRollback(30.0f, Reason::PREVENT_TACKLE, nullptr);
    Ref<MatchRollback> c = rb.AddRollback(20.0f, Reason::PREVENT_TACKLE, nullptr);
    EXPECT_FALSE(a->hasPause);

    // Registration order decides, not time; the time argument is not consulted.
    EXPECT_EQ(rb.GetRollback(0.0f), c.get());
    EXPECT_EQ(rb.GetRollback(1000.0f), c.get());
    // a is both the first registered and the earliest in time, so only the newest-first lookup
    // above tells the two orders apart.
    EXPECT_EQ(rb.GetNextRollback(), a.get());

    // Performing the newest leaves the others pending for the next check.
    c->SetRolledBack();
    EXPECT_EQ(rb.GetRollback(0.0f), b.get());
    a->SetRolledBack();
    EXPECT_EQ(rb.GetNextRollback(), b.get());
    b->SetRolledBack();
    EXPECT_EQ(rb.GetRollback(0.0f), nullptr);
    EXPECT_EQ(rb.GetNextRollback(), nullptr);
    EXPECT_EQ(rb.rollbacks.size(), 3u);  // performed ones are kept
}

TEST(MatchRollbacksTest, OnlyTackleGuardLeavesANoDribbleFuture) {
    MatchRollbacks rb;
    Ref<MatchRollback> input = rb.AddRollback(10.0f, Reason::INPUT, nullptr);
    // A rollback made for an input is accepted here but adds no future.
    rb.AddFuture(input);
    EXPECT_TRUE(rb.futures.empty());

    rb.AddFuture(rb.AddRollback(40.0f, Reason::PREVENT_TACKLE, nullptr));
    ASSERT_EQ(rb.futures.size(), 1u);
    EXPECT_EQ(rb.futures[0]->time, 40.0f);
    EXPECT_EQ(rb.futures[0]->outcome, Outcome::NO_DRIBBLE);
    EXPECT_EQ(rb.FutureCount(), 1);
}

TEST(MatchRollbacksTest, FutureIsDueAtItsTimeAndActsOnce) {
    MatchRollbacks rb;
    rb.AddFuture(rb.AddRollback(40.0f, Reason::PREVENT_TACKLE, nullptr));

    EXPECT_EQ(rb.GetFuture(39.9f, Outcome::NO_DRIBBLE), nullptr);
    EXPECT_EQ(rb.GetFuture(40.0f, Outcome::NONE), nullptr);
    Ref<MatchFuture> f = rb.GetFuture(40.0f, Outcome::NO_DRIBBLE);
    ASSERT_NE(f, nullptr);
    // Looking a future up doesn't use it up: at 55 the same one is still returned, as nothing has
    // marked it performed.
    EXPECT_EQ(rb.GetFuture(55.0f, Outcome::NO_DRIBBLE), f.get());

    f->performed = true;  // as the dribble score does when it consumes it
    EXPECT_EQ(rb.GetFuture(40.0f, Outcome::NO_DRIBBLE), nullptr);
    EXPECT_EQ(rb.FutureCount(), 0);
}

TEST(MatchRollbacksTest, NewestDueFutureWins) {
    MatchRollbacks rb;
    rb.AddFuture(rb.AddRollback(10.0f, Reason::PREVENT_TACKLE, nullptr));
    rb.AddFuture(rb.AddRollback(30.0f, Reason::PREVENT_TACKLE, nullptr));
    rb.AddFuture(rb.AddRollback(20.0f, Reason::PREVENT_TACKLE, nullptr));

    // At 25 the futures of 10 and 20 are due, and the later added one wins; at 15 only that of 10
    // is.
    EXPECT_EQ(rb.GetFuture(25.0f, Outcome::NO_DRIBBLE), rb.futures[2].get());
    EXPECT_EQ(rb.GetFuture(15.0f, Outcome::NO_DRIBBLE), rb.futures[0].get());
    // With the future of 20 performed, 25 falls back to that of 10, while at 35 that of 30 is due
    // as well and wins.
    rb.futures[2]->SetPerformed();
    EXPECT_EQ(rb.GetFuture(25.0f, Outcome::NO_DRIBBLE), rb.futures[0].get());
    EXPECT_EQ(rb.GetFuture(35.0f, Outcome::NO_DRIBBLE), rb.futures[1].get());
}
