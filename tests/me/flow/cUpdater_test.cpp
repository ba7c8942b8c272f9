#include "me/flow/cEvent.h"
#include "me/flow/cMatch.h"
#include "me/flow/cPersonEvent.h"
#include "me/flow/cUpdater.h"
#include "me/pitch/cPerson.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using namespace ME;

namespace {

// An event that records its runs, and may queue a follow-up like a match event does.
class ProbeEvent : public cEvent {
public:
    ProbeEvent(std::string name_, float time_, std::vector<std::string>* log_, cUpdater* queue_ = nullptr,
               float followUp_ = -1.0f)
        : cEvent(time_, MATCH), name(std::move(name_)), log(log_), queue(queue_), followUp(followUp_) {}

    void update() override {
        log->push_back(name);
        if (queue && followUp >= 0.0f) queue->_add(makeRef<ProbeEvent>(name + "+", followUp, log, queue, -1.0f));
    }

    std::string name;
    std::vector<std::string>* log;
    cUpdater* queue;
    float followUp;
};

class UpdaterTest : public ::testing::Test {
protected:
    void SetUp() override { cMatch::simTime = 0.0f; }
    void TearDown() override { cMatch::simTime = 0.0f; }

    Ref<cEvent> probe(const std::string& name, float time) { return makeRef<ProbeEvent>(name, time, &log); }

    std::vector<std::string> pendingNames() const {
        std::vector<std::string> out;
        for (const auto& ev : q.events) out.push_back(static_cast<ProbeEvent*>(ev.get())->name);
        return out;
    }

    cUpdater q;
    std::vector<std::string> log;
};

// Stands in for a person; only its address is used.
struct FakePerson {
    int id;
};
cPerson* personOf(FakePerson& p) { return reinterpret_cast<cPerson*>(&p); }

}  // namespace

TEST_F(UpdaterTest, InsertionTieBreaksAtEqualTimes) {
    struct Case {
        float time;
        int position;
        std::vector<std::string> order;  // latest first
    };
    const Case cases[] = {
        {2, 3, {"10", "5", "2", "new"}},  // ties with the next event: runs before it
        {5, 1, {"10", "new", "5", "2"}},  // ties further up: runs after the old 5
        {12, 0, {"new", "10", "5", "2"}},
        {3, 2, {"10", "5", "new", "2"}},
        {1, 3, {"10", "5", "2", "new"}},
        {10, 0, {"new", "10", "5", "2"}},
    };
    for (const Case& c : cases) {
        q.events.clear();
        q._add(probe("10", 10));
        q._add(probe("5", 5));
        q._add(probe("2", 2));
        EXPECT_EQ(q._add(probe("new", c.time)), c.position) << "time " << c.time;
        EXPECT_EQ(pendingNames(), c.order) << "time " << c.time;
    }
}

TEST_F(UpdaterTest, RunOrderAtEqualTimes) {
    // Queued while the next event is due at 2: each newcomer at 2 jumps ahead.
    q._add(probe("a", 2));
    q._add(probe("b", 2));
    q._add(probe("c", 2));
    // Queued at a time later than the next event: they keep queuing order.
    q._add(probe("x", 4));
    q._add(probe("y", 4));
    EXPECT_TRUE(q.update(10));
    EXPECT_EQ(log, (std::vector<std::string>{"c", "b", "a", "x", "y"}));
    EXPECT_TRUE(q.events.empty());
    ASSERT_EQ(q.oldEvents.size(), 5u);
    EXPECT_EQ(static_cast<ProbeEvent*>(q.oldEvents.front().get())->name, "y");  // most recently run first
}

TEST_F(UpdaterTest, UpdateOneRunsOnlyDueEvents) {
    q._add(probe("five", 5));
    EXPECT_EQ(q.nextEventTime(), 5.0f);
    EXPECT_EQ(q.updateOne(4.9f), cEvent::NONE);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(q.events.size(), 1u);
    EXPECT_EQ(q.updateOne(5.0f), cEvent::MATCH);
    EXPECT_EQ(log, (std::vector<std::string>{"five"}));
    EXPECT_EQ(q.nextEventTime(), std::numeric_limits<float>::infinity());
}

TEST_F(UpdaterTest, AFollowUpIsPlacedAgainstTheRemainingQueue) {
    // The running event is off the queue when it queues its follow-up at the
    // same time as a pending event: the follow-up ties with the next event and runs first.
    q._add(probe("later", 8));
    q._add(probe("other", 6));
    q._add(makeRef<ProbeEvent>("m", 5, &log, &q, 6.0f));
    EXPECT_EQ(q.updateOne(5), cEvent::MATCH);
    ASSERT_EQ(q.events.size(), 3u);
    EXPECT_EQ(pendingNames(), (std::vector<std::string>{"later", "other", "m+"}));
    q.update(20);
    EXPECT_EQ(log, (std::vector<std::string>{"m", "m+", "other", "later"}));
}

TEST_F(UpdaterTest, EmptyQueue) {
    EXPECT_EQ(q.nextEventTime(), std::numeric_limits<float>::infinity());
    EXPECT_THROW(q.updateOne(1), std::out_of_range);
    EXPECT_THROW(q.update(1), std::out_of_range);
    EXPECT_FALSE(q.chopEarliest(1));
    EXPECT_FALSE(q.chopLatest(1));
    EXPECT_FALSE(q.removeType(cEvent::PERSON));
}

TEST_F(UpdaterTest, UpdateStopsWhenTheQueueRunsDry) {
    q._add(probe("one", 1));
    q._add(probe("two", 2));
    EXPECT_TRUE(q.update(3));
    EXPECT_EQ(log, (std::vector<std::string>{"one", "two"}));
    EXPECT_TRUE(q.events.empty());
    // A fresh call on the emptied queue is an error, as on any empty queue.
    EXPECT_THROW(q.update(3), std::out_of_range);
}

TEST_F(UpdaterTest, AddStampsCreationTimeAndBuildsPersonEvents) {
    FakePerson p{1};
    cMatch::simTime = 3.5f;
    EXPECT_EQ(q.add(9, cEvent::MATCH), 0);
    EXPECT_EQ(q.add(7, cEvent::PERSON, personOf(p), eventStates::NONE), 1);
    ASSERT_EQ(q.events.size(), 2u);
    EXPECT_EQ(q.events[0]->creationTime, 3.5f);
    EXPECT_EQ(q.events[1]->type, cEvent::PERSON);
    auto* pe = dynamic_cast<cPersonEvent*>(q.events[1].get());
    ASSERT_NE(pe, nullptr);
    EXPECT_EQ(pe->person, personOf(p));
    EXPECT_EQ(pe->state, eventStates::NONE);
    EXPECT_EQ(pe->creationTime, 3.5f);
}

TEST_F(UpdaterTest, RemoveTypeByPerson) {
    FakePerson p{1}, other{2};
    q.add(20, cEvent::MATCH);
    q.add(15, cEvent::PERSON, personOf(p), eventStates::NONE);
    q.add(12, cEvent::PERSON, personOf(other), eventStates::NONE);
    q.add(10, cEvent::PERSON, personOf(p), eventStates::NONE);
    q.add(9, cEvent::PERSON, personOf(p), eventStates::NONE);

    EXPECT_TRUE(q.removeType(cEvent::PERSON, personOf(p)));
    ASSERT_EQ(q.events.size(), 2u);
    EXPECT_EQ(q.events[0]->type, cEvent::MATCH);
    EXPECT_EQ(dynamic_cast<cPersonEvent*>(q.events[1].get())->person, personOf(other));
    EXPECT_FALSE(q.removeType(cEvent::PERSON, personOf(p)));
    // A match event holds no person: only a person-free removal takes it.
    EXPECT_FALSE(q.removeType(cEvent::MATCH, personOf(other)));
    EXPECT_TRUE(q.removeType(cEvent::MATCH));
    EXPECT_TRUE(q.removeType(cEvent::PERSON));
    EXPECT_TRUE(q.events.empty());
}

TEST_F(UpdaterTest, ChopEarliestAndLatest) {
    for (float t : {10.0f, 8.0f, 5.0f, 2.0f}) q._add(probe(std::to_string(static_cast<int>(t)), t));
    EXPECT_FALSE(q.chopEarliest(1));
    EXPECT_TRUE(q.chopEarliest(5));
    EXPECT_EQ(pendingNames(), (std::vector<std::string>{"10", "8"}));
    EXPECT_FALSE(q.chopLatest(11));
    EXPECT_TRUE(q.chopLatest(8));
    EXPECT_EQ(pendingNames(), (std::vector<std::string>{"8"}));
    EXPECT_TRUE(log.empty());  // dropped, never run
}

TEST_F(UpdaterTest, RollbackKeepsEventsMadeBeforeAndDueAfter) {
    // Made at 0: due 2, 4, 6, 8.
    for (float t : {8.0f, 6.0f, 4.0f, 2.0f}) q._add(probe("t" + std::to_string(static_cast<int>(t)), t));
    q.update(4);  // runs t2 and t4
    cMatch::simTime = 5.0f;
    q._add(probe("made5", 7));  // made after the rollback time
    cMatch::simTime = 0.0f;
    q.update(6);  // runs t6

    EXPECT_EQ(q.rollback(3), 3);
    // Pending again: t4 (run, but due after 3), t6 (run), t8 (never run); made5 is dropped.
    EXPECT_EQ(pendingNames(), (std::vector<std::string>{"t8", "t6", "t4"}));
    ASSERT_EQ(q.oldEvents.size(), 1u);
    EXPECT_EQ(static_cast<ProbeEvent*>(q.oldEvents.front().get())->name, "t2");

    log.clear();
    q.update(100);
    EXPECT_EQ(log, (std::vector<std::string>{"t4", "t6", "t8"}));
}

TEST_F(UpdaterTest, RollbackAtTies) {
    q._add(probe("y", 5));
    q._add(probe("x", 5));  // ties with the next event: x runs first
    q._add(probe("at3", 3));
    q.update(3);            // runs at3
    EXPECT_EQ(q.updateOne(5), cEvent::MATCH);  // runs x only
    EXPECT_EQ(log, (std::vector<std::string>{"at3", "x"}));

    // at3 is due exactly at the rollback time: neither pending nor kept as run.
    EXPECT_EQ(q.rollback(3), 2);
    EXPECT_TRUE(q.oldEvents.empty());
    // x, already run, is again the next of the two, as it was.
    EXPECT_EQ(pendingNames(), (std::vector<std::string>{"y", "x"}));
    log.clear();
    q.update(10);
    EXPECT_EQ(log, (std::vector<std::string>{"x", "y"}));
}

// An event taken off the queue unrun after the rollback time was waiting at
// that time: the rollback puts it back (one taken off before stays off), and
// among events of one time it runs after those that had run then.
TEST_F(UpdaterTest, RollbackPutsBackTheEventsTakenOffUnrunAfterItsTime) {
    q._add(probe("late", 9));
    q._add(probe("tie", 5));
    q._add(probe("x", 5));
    q._add(probe("early", 2));
    q._add(probe("gone", 8));
    cMatch::simTime = 1.0f;
    q.chopLatest(8.5f);  // "late" taken off before the rollback time: it stays off
    q.update(2);         // runs early
    EXPECT_EQ(q.updateOne(5), cEvent::MATCH);  // runs x
    cMatch::simTime = 5.0f;
    q.chopEarliest(8);  // takes "tie" and "gone" off unrun, after the rollback time
    EXPECT_TRUE(q.events.empty());

    q.rollback(3);
    EXPECT_EQ(pendingNames(), (std::vector<std::string>{"gone", "tie", "x"}));
    log.clear();
    q.update(100);
    EXPECT_EQ(log, (std::vector<std::string>{"x", "tie", "gone"}));
    EXPECT_TRUE(q.removedEvents.size() <= 1u);  // those put back are forgotten
}

TEST_F(UpdaterTest, AMatchEventNeedsAMatch) {
    q.add(1, cEvent::MATCH);
    EXPECT_THROW(q.updateOne(1), std::logic_error);
    // Base events of other types do nothing.
    q.add(3, cEvent::BALL);
    EXPECT_EQ(q.updateOne(3), cEvent::BALL);
}

namespace {
// A person that records the times it was updated at.
class ProbePerson : public cPerson {
public:
    std::vector<float> updates;
    std::vector<float> simTimes;
    void update(float time, cPersonEvent*) override {
        updates.push_back(time);
        simTimes.push_back(cMatch::simTime);
    }
};
}  // namespace

TEST_F(UpdaterTest, APersonEventSetsTheClockAndUpdatesThePerson) {
    ProbePerson p;
    q.add(2.5f, cEvent::PERSON, &p, eventStates::NONE);
    q.add(4.0f, cEvent::PERSON, &p, eventStates::NONE);
    q.update(5.0f);
    EXPECT_EQ(p.updates, (std::vector<float>{2.5f, 4.0f}));
    EXPECT_EQ(p.simTimes, (std::vector<float>{2.5f, 4.0f}));
    EXPECT_EQ(cMatch::simTime, 4.0f);
}
