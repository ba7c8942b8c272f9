/*
 * Exercises an event bus that calls listeners by the exact type of the emitted event, in the order
 * they registered. Screens append to one shared log, so a test can compare which listeners ran and
 * in what order. Other helpers change the bus or throw in the middle of a dispatch, to pin down
 * what a running Emit does about it.
 */
#include "app/events/AppEvents.h"
#include "app/events/EventManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace GVX;

// A listener owner that records what it heard.
struct Screen {
    // Points to a log shared by several screens. One common list is what makes the order of calls
    // between them visible.
    std::vector<std::string>* log;
    std::string name;

    void OnTranslations(const UpdateTranslations&) { log->push_back(name + ":translations"); }
    void OnLoadingText(const UpdateLoadingText& e) { log->push_back(name + ":" + e.LoadingText); }
    void OnBase(const EventBase&) { log->push_back(name + ":base"); }
};

// The screens hold the address of log, which is therefore declared before them and lives as long
// as they do.
class EventManagerTest : public ::testing::Test {
protected:
    EventManager bus;
    std::vector<std::string> log;
    Screen a{&log, "a"}, b{&log, "b"}, c{&log, "c"};
};

TEST_F(EventManagerTest, ExactTypeListenersInRegistrationOrder) {
    bus.AddListener(&b, &Screen::OnLoadingText);
    bus.AddListener(&a, &Screen::OnLoadingText);
    bus.AddListener(&a, &Screen::OnTranslations);
    bus.Emit(UpdateLoadingText("Loading players"));
    EXPECT_EQ(log, (std::vector<std::string>{"b:Loading players", "a:Loading players"}));
    // The count covers registrations, not event types: two for the loading text and one for the
    // translations.
    EXPECT_EQ(bus.DelegateLookupCount(), 3);
    // No listener for the type: nothing happens.
    log.clear();
    bus.Emit(CurrencyValueChanged());
    EXPECT_TRUE(log.empty());
}

// A listener is identified by its object and its method together, so a repeated registration adds
// nothing and a single removal is enough.
TEST_F(EventManagerTest, AListenerAddedTwiceIsCalledOnceAndOneRemovalUnregistersIt) {
    bus.AddListener(&a, &Screen::OnTranslations);
    bus.AddListener(&a, &Screen::OnTranslations);
    EXPECT_EQ(bus.DelegateLookupCount(), 1);
    bus.Emit(UpdateTranslations());
    EXPECT_EQ(log, (std::vector<std::string>{"a:translations"}));
    // An equal listener (same object, same method) removes it.
    bus.RemoveListener(EventDelegate<UpdateTranslations>(&a, &Screen::OnTranslations));
    EXPECT_EQ(bus.DelegateLookupCount(), 0);
    bus.Emit(UpdateTranslations());
    EXPECT_EQ(log.size(), 1u);
    // The same method of another object is another listener.
    bus.AddListener(&a, &Screen::OnTranslations);
    bus.AddListener(&b, &Screen::OnTranslations);
    EXPECT_EQ(bus.DelegateLookupCount(), 2);
    // Removing one that is not registered changes nothing.
    bus.RemoveListener(&c, &Screen::OnTranslations);
    EXPECT_EQ(bus.DelegateLookupCount(), 2);
}

// Dispatch goes by the event's own type, with no walk up to its base class. A listener for
// EventBase hears only an event that is itself an EventBase.
TEST_F(EventManagerTest, BaseTypeListenersHearNoSubclassEvents) {
    bus.AddListener(&a, &Screen::OnBase);
    bus.Emit(UpdateTranslations());
    bus.Emit(UpdateLoadingText("x"));
    EXPECT_TRUE(log.empty());
    bus.Emit(EventBase());
    EXPECT_EQ(log, (std::vector<std::string>{"a:base"}));
}

// Changes the bus while it dispatches.
struct Meddler {
    EventManager* bus;
    std::vector<std::string>* log;
    // A screen registered after the meddler, whose turn has not yet come when the meddler runs.
    Screen* later;
    // A screen that is not on the bus until the meddler adds it.
    Screen* added;
    bool removeSelf = false, removeLater = false, addOne = false, clear = false;

    // Logs first and then makes the chosen changes while Emit is still going through its
    // listeners.
    void OnTranslations(const UpdateTranslations&) {
        log->push_back("meddler");
        if (removeSelf) bus->RemoveListener(this, &Meddler::OnTranslations);
        if (removeLater) bus->RemoveListener(later, &Screen::OnTranslations);
        if (addOne) bus->AddListener(added, &Screen::OnTranslations);
        if (clear) bus->RemoveAllListeners();
    }
};

// Emits twice for each kind of change: the first dispatch must ignore what happens during it, and
// the second must show the result.
TEST_F(EventManagerTest, ADispatchCallsTheListenersRegisteredWhenItStarted) {
    struct Case {
        const char* name;
        bool removeSelf, removeLater, addOne, clear;
        std::vector<std::string> first, second;
    };
    // In the second case b is removed before its turn and is still called in the first dispatch. A
    // listener's object must therefore stay alive until a running dispatch ends, even after its
    // removal.
    const Case cases[] = {
        {"removes itself", true, false, false, false, {"meddler", "b:translations"}, {"b:translations"}},
        {"removes a later one", false, true, false, false, {"meddler", "b:translations"}, {"meddler"}},
        // The added listener is first heard by the next dispatch; adding it
        // again there is ignored.
        {"adds one", false, false, true, false, {"meddler", "b:translations"},
         {"meddler", "b:translations", "c:translations"}},
        {"clears the bus", false, false, false, true, {"meddler", "b:translations"}, {}},
    };
    for (const Case& k : cases) {
        // A bus for each case, so registrations left by one do not reach the next.
        EventManager local;
        std::vector<std::string> heard;
        Screen later{&heard, "b"}, added{&heard, "c"};
        Meddler m{&local, &heard, &later, &added, k.removeSelf, k.removeLater, k.addOne, k.clear};
        local.AddListener(&m, &Meddler::OnTranslations);
        local.AddListener(&later, &Screen::OnTranslations);
        local.Emit(UpdateTranslations());
        EXPECT_EQ(heard, k.first) << k.name;
        heard.clear();
        local.Emit(UpdateTranslations());
        EXPECT_EQ(heard, k.second) << k.name;
    }
}

struct Thrower {
    void OnTranslations(const UpdateTranslations&) { throw std::runtime_error("listener failed"); }
};

TEST_F(EventManagerTest, AThrowingListenerEndsTheDispatch) {
    Thrower t;
    bus.AddListener(&a, &Screen::OnTranslations);
    bus.AddListener(&t, &Thrower::OnTranslations);
    bus.AddListener(&b, &Screen::OnTranslations);
    // The exception passes through Emit to the caller. Listener a has already run, and b,
    // registered after the thrower, is not reached.
    EXPECT_THROW(bus.Emit(UpdateTranslations()), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"a:translations"}));
}

TEST_F(EventManagerTest, AfterRemoveAllListenersEveryoneRegistersAgain) {
    bus.AddListener(&a, &Screen::OnTranslations);
    bus.AddListener(&b, &Screen::OnLoadingText);
    bus.RemoveAllListeners();
    EXPECT_EQ(bus.DelegateLookupCount(), 0);
    bus.Emit(UpdateTranslations());
    EXPECT_TRUE(log.empty());
    // Removing all listeners leaves the bus usable, and the same listener can register again.
    bus.AddListener(&a, &Screen::OnTranslations);
    bus.Emit(UpdateTranslations());
    EXPECT_EQ(log, (std::vector<std::string>{"a:translations"}));
}

void freeListener(const UpdateObjectives&) {}

TEST_F(EventManagerTest, FreeFunctionsDebugOptionsAndDestroy) {
    // A free function has no object, so the function alone decides equality and the second
    // registration is ignored.
    bus.AddListener(EventDelegate<UpdateObjectives>(&freeListener));
    bus.AddListener(EventDelegate<UpdateObjectives>(&freeListener));
    EXPECT_EQ(bus.DelegateLookupCount(), 1);

    bus.SetDebugOption(EventManager::Emits | EventManager::RemoveListeners);
    EXPECT_TRUE(bus.HasDebugOption(EventManager::Emits));
    // HasDebugOption is true only if all the given bits are set; here Emits is set but
    // AddListeners is not.
    EXPECT_FALSE(bus.HasDebugOption(EventManager::Emits | EventManager::AddListeners));
    // Toggling flips each given bit: Emits was set and goes off, AddListeners was clear and comes
    // on, and RemoveListeners is untouched.
    bus.ToogleDebugOption(EventManager::Emits | EventManager::AddListeners);
    EXPECT_TRUE(bus.HasDebugOption(EventManager::AddListeners | EventManager::RemoveListeners));
    bus.UnsetDebugOption(EventManager::AddListeners);
    EXPECT_FALSE(bus.HasDebugOption(EventManager::AddListeners));

    // Unlike RemoveAllListeners, this ends the bus's use: emitting and adding both throw
    // afterwards.
    bus.Destroy();
    EXPECT_THROW(bus.Emit(UpdateObjectives()), std::logic_error);
    EXPECT_THROW(bus.AddListener(&a, &Screen::OnTranslations), std::logic_error);
}

}  // namespace
