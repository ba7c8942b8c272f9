// The match-day bus: exact-type dispatch, listener identity by receiver and
// method, snapshot emits, exceptions, and the two buses kept apart.
#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayEventManager.h"
#include "match/day/MatchdayEvents.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace ME;
using namespace ME::MatchdayEvent;

namespace {

// A bus knows a receiver by its address, so each one stays in place while it is registered. The
// calls list is borrowed from the test and must outlive the receiver's use; bus and victim matter
// just to RemoveVictim.
struct Receiver {
    std::string name;
    std::vector<std::string>* calls;
    MatchdayEventManager* bus = nullptr;
    Receiver* victim = nullptr;

    void OnPrePause(const MatchPrePause&) { calls->push_back(name + ":pre"); }
    void OnPostResume(const MatchPostResume&) { calls->push_back(name + ":post"); }
    void OnStarted(const MatchStarted&) { calls->push_back(name + ":started"); }
    // Changes the bus while that bus is still emitting. Both bus and victim must be set, as
    // neither pointer is checked.
    void RemoveVictim(const MatchStarted&) {
        calls->push_back(name + ":remove");
        bus->RemoveListener(victim, &Receiver::OnStarted);
    }
    // Records nothing, so an empty list after the emit shows that no later listener ran either.
    void Throw(const MatchStarted&) { throw std::runtime_error("listener failed"); }
};

}  // namespace

TEST(MatchdayEventManager, DeliversToExactTypeOnlyAndOncePerPair) {
    MatchdayEventManager bus;
    std::vector<std::string> calls;
    Receiver a{"a", &calls}, b{"b", &calls};
    bus.AddListener(&a, &Receiver::OnPrePause);
    bus.AddListener(&a, &Receiver::OnPrePause);  // the same pair again: one listener
    bus.AddListener(&b, &Receiver::OnPrePause);  // another receiver: another listener
    bus.AddListener(&a, &Receiver::OnPostResume);
    // The three are a with OnPrePause, b with OnPrePause and a with OnPostResume; the repeated
    // pair adds nothing.
    EXPECT_EQ(bus.DelegateLookupCount(), 3u);

    // The resume is emitted first, so a:post leads the expected list although its listener was
    // added last.
    bus.Emit(MatchPostResume(true));  // derived type: only its own listeners
    bus.Emit(MatchPrePause(false));
    EXPECT_EQ(calls, (std::vector<std::string>{"a:post", "a:pre", "b:pre"}));

    // A freshly named pair removes the registered one; unknown pairs are ignored.
    bus.RemoveListener(&a, &Receiver::OnPrePause);
    bus.RemoveListener(&a, &Receiver::OnPrePause);
    bus.RemoveListener(&a, &Receiver::OnStarted);
    calls.clear();
    bus.Emit(MatchPrePause(false));
    bus.Emit(MatchStarted());  // nobody listens: nothing happens
    EXPECT_EQ(calls, (std::vector<std::string>{"b:pre"}));
    EXPECT_EQ(bus.ListenerCount<MatchPrePause>(), 1u);
}

TEST(MatchdayEventManager, EmitUsesTheListAsItWasAndStopsAtAThrowingListener) {
    MatchdayEventManager bus;
    std::vector<std::string> calls;
    Receiver later{"later", &calls};
    Receiver remover{"remover", &calls, &bus, &later};
    bus.AddListener(&remover, &Receiver::RemoveVictim);
    bus.AddListener(&later, &Receiver::OnStarted);
    // The first emit still reaches later, which has been removed by then, because the list was
    // fixed when the emit began. The second emit finds the remover alone, and its repeated removal
    // is ignored.
    bus.Emit(MatchStarted());
    bus.Emit(MatchStarted());
    EXPECT_EQ(calls, (std::vector<std::string>{"remover:remove", "later:started", "remover:remove"}));

    MatchdayEventManager second;
    calls.clear();
    Receiver thrower{"thrower", &calls}, after{"after", &calls};
    second.AddListener(&thrower, &Receiver::Throw);
    second.AddListener(&after, &Receiver::OnStarted);
    EXPECT_THROW(second.Emit(MatchStarted()), std::runtime_error);
    EXPECT_TRUE(calls.empty());
}

TEST(MatchdayEventManager, TheTwoBusesOfTheContextAreApart) {
    MatchdayContext& context = MatchdayContext::instance();
    std::vector<std::string> calls;
    Receiver r{"r", &calls};
    context.events.AddListener(&r, &Receiver::OnStarted);
    context.uiEvents.Emit(MatchStarted());
    EXPECT_TRUE(calls.empty());
    context.events.Emit(MatchStarted());
    EXPECT_EQ(calls.size(), 1u);
    // The context outlives this test while r does not, so the listener has to go before r leaves
    // scope. The zero count also relies on other tests having removed theirs.
    context.events.RemoveListener(&r, &Receiver::OnStarted);
    EXPECT_EQ(context.events.DelegateLookupCount(), 0u);
}

TEST(MatchdayEventManager, ToStringListsPublicFieldsOnly) {
    // Each field is followed by a space, so the text ends in one, and an event without fields
    // leaves just the prefix.
    EXPECT_EQ(MatchdayCornerEvent(true, 7, 12.5f).ToString(),
              "MatchdayCornerEvent.ToString() - WasHome:True PlayerScored:7 Time:12.5 ");
    EXPECT_EQ(MatchStarted().ToString(), "MatchStarted.ToString() - ");
}
