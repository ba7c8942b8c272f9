// The loaders: registration and removal of their listeners, the controller
// they store, validation and scene loading, and the standalone loader's
// filling of the match-day context.
#include "match/loaders/MatchDayLoaderBase.h"
#include "match/loaders/MatchSceneHost.h"
#include "match/loaders/StandaloneMatchLoader.h"
#include "me/interaction/MatchInput.h"
#include "me/setup/MatchdayData.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace ME;
using namespace ME::MatchdayEvent;

namespace {

// Stands in for a running match: it counts the calls a loader makes on its controller and has no
// engine behind it.
class StubController : public MatchController {
public:
    int starts = 0;
    int visualRebuilds = 0;
    void StartSeController() override { ++starts; }
    // Null keeps the controller present but the engine absent, the state in which loaders must
    // hold back engine work.
    cSoccerEngine* SoccerEngine() override { return nullptr; }
    void UpdatePlayerVisuals() override { ++visualRebuilds; }
};

// Counts every handler call by name.
class CountingLoader : public MatchDayLoaderBase {
public:
    std::vector<std::string> calls;
    // When set, validation throws. When clear, validation passes without looking at the context,
    // so tests need not fill in teams.
    bool reject = false;
    void Validator() override {
        if (reject) throw MatchdayNotValidException("no teams");
    }
    void OnMatchStarted(const MatchStarted&) override { calls.push_back("started"); }
    void OnMatchPrePause(const MatchPrePause&) override { calls.push_back("prePause"); }
    void OnMatchPostResume(const MatchPostResume&) override { calls.push_back("postResume"); }
    void OnLiveUpdateStats(const LiveUpdateStats&) override { calls.push_back("stats"); }
    void OnShowSubIcon(const ShowSubIcon&) override { calls.push_back("subIcon"); }
    void OnHighlightModeChange(const HighlightChange&) override { calls.push_back("highlight"); }
    // Calls the base as well, because the rebuild of the player visuals happens there; without it
    // visualRebuilds would stay at 0.
    void OnTacticsResult(const TacticsResult& e) override {
        calls.push_back("result");
        MatchDayLoaderBase::OnTacticsResult(e);
    }
};

// The context is one instance shared by the whole process, so whatever a test sets in it has to be
// undone here. The scene host records load requests in place of loading scenes.
struct LoaderTest : ::testing::Test {
    MatchdayContext& context = MatchdayContext::instance();
    HeadlessSceneHost host;
    LoaderTest() { MatchSceneHost::Install(&host); }
    // The host is installed by address and is a member of this fixture, so it is taken out before
    // it is destroyed. The run mode is reset too, as a standalone loader changes it.
    ~LoaderTest() override {
        MatchSceneHost::Install(nullptr);
        context.ResetData();
        context.SetIsMultiplayerMatch(false);
        context.SetMatchRunMode(MatchRunMode::None);
    }
    // Sends six kinds of event. The last three have overridden handlers in CountingLoader, so a
    // subscription to one of them would show up in calls.
    void emitAll() {
        context.events.Emit(MatchStarted());
        context.events.Emit(MatchPrePause(false));
        context.events.Emit(MatchPostResume(false));
        context.events.Emit(LiveUpdateStats(nullptr, nullptr));
        context.events.Emit(ShowSubIcon(true, false));
        context.events.Emit(HighlightChange(1));
    }
};

}  // namespace

TEST_F(LoaderTest, RegistersOnceAndDestroyRemovesEveryListener) {
    // Counted relative to the start, over both buses, because the shared context may already hold
    // listeners.
    const std::size_t before = context.events.DelegateLookupCount() + context.uiEvents.DelegateLookupCount();
    CountingLoader loader;
    loader.Destroy();  // never registered: nothing changes
    loader.RegisterMatchdayEvents();
    loader.RegisterMatchdayEvents();
    // Two registrations still add 40 listeners, not 80: the second call finds the loader
    // registered and does nothing.
    EXPECT_EQ(context.events.DelegateLookupCount() + context.uiEvents.DelegateLookupCount(), before + 40);
    emitAll();
    // Exact types only; three kinds are never subscribed.
    EXPECT_EQ(loader.calls, (std::vector<std::string>{"started", "prePause", "postResume"}));

    loader.Destroy();
    EXPECT_EQ(context.events.DelegateLookupCount() + context.uiEvents.DelegateLookupCount(), before);
    loader.calls.clear();
    emitAll();
    EXPECT_TRUE(loader.calls.empty());

    loader.RegisterMatchdayEvents();  // again after Destroy: each once
    context.events.Emit(MatchStarted());
    EXPECT_EQ(loader.calls, (std::vector<std::string>{"started"}));
}

// The loader refers to the controller without owning it. The inner scope ends the controller's
// life while the loader lives on, and the loader must then report null rather than a dangling
// pointer.
TEST_F(LoaderTest, StoresAndStartsTheControllerAndForgetsAGoneOne) {
    CountingLoader loader;
    loader.RegisterMatchdayEvents();
    EXPECT_FALSE(loader.HasSeController());
    {
        StubController controller;
        // This single event both stores the controller and starts it.
        context.events.Emit(ControllerInitialised(&controller));
        EXPECT_EQ(controller.starts, 1);
        EXPECT_TRUE(loader.HasSeController());
        EXPECT_FALSE(loader.HasSoccerEngine());
        // Each bus delivers the verdict once; only a valid one rebuilds the models.
        context.events.Emit(TacticsResult(true, ""));
        context.uiEvents.Emit(TacticsResult(false, "no"));
        // Both verdicts reach the handler, so calls holds two results, but only the valid one
        // leads to a rebuild.
        EXPECT_EQ(controller.visualRebuilds, 1);
        EXPECT_EQ(loader.calls, (std::vector<std::string>{"result", "result"}));
    }
    EXPECT_FALSE(loader.HasSeController());
    EXPECT_EQ(loader.seController(), nullptr);
}

TEST_F(LoaderTest, AMatchEndUnregistersSoTheNextMatchReachesOnlyItsLoader) {
    auto first = std::make_unique<CountingLoader>();
    first->RegisterMatchdayEvents();
    // The loader removes its own listeners while this event is being delivered, so the bus has to
    // cope with removal during an emit.
    context.events.Emit(MatchCompleted(nullptr, nullptr, nullptr));
    EXPECT_FALSE(first->eventsRegistered());
    CountingLoader second;
    second.RegisterMatchdayEvents();
    context.events.Emit(MatchStarted());
    EXPECT_TRUE(first->calls.empty());
    EXPECT_EQ(second.calls.size(), 1u);
    // A loader that goes while registered takes its listeners with it.
    const std::size_t before = context.events.DelegateLookupCount();
    {
        CountingLoader third;
        third.RegisterMatchdayEvents();
    }
    EXPECT_EQ(context.events.DelegateLookupCount(), before);
}

TEST_F(LoaderTest, LoadMatchSceneValidatesAndLoadsUnlessAMatchSceneIsActive) {
    LogLines log(Debug::Level::Error);
    CountingLoader loader;
    loader.RegisterMatchdayEvents();
    loader.reject = true;
    loader.LoadMatchScene();
    // Invalid data is reported but does not stop the load: the scene is requested even though
    // validation threw.
    EXPECT_EQ(host.loaded, (std::vector<std::string>{"Match"}));
    EXPECT_TRUE(log.mentions("MatchDayLoaderBase - OnMatchdayDataInvalid - MatchdayData is invalid: no teams"));

    // A scene counts as a match scene without being called exactly Match. With one active, the
    // loader skips validation as well as loading, which is why nothing is logged although reject
    // is still set.
    host.active = "MatchNight";
    log.lines.clear();
    loader.LoadMatchScene();
    EXPECT_EQ(host.loaded.size(), 1u);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(MatchDayLoaderBase::IsMatchScene());
    // Given a name, the check judges that name and not the active scene, which is still
    // MatchNight.
    EXPECT_FALSE(MatchDayLoaderBase::IsMatchScene(std::string("Menu")));
}

TEST_F(LoaderTest, CardsAndInjuriesGoToTheUserTactics) {
    CountingLoader loader;
    loader.RegisterMatchdayEvents();
    Ref<MatchdayFixtureRecord> fixture = makeRef<MatchdayFixtureRecord>();
    context.SetFixture(fixture);
    // Makes the away side the user's team, so the cards must land there. The last check confirms
    // that the home side's tactics stay untouched.
    context.SetIsHomeTeam(false);
    context.events.Emit(OnPlayerYellowCard(9));
    context.events.Emit(OnPlayerYellowCard(9));
    context.events.Emit(OnPlayerSentOff(9));
    context.events.Emit(OnPlayerInjured(4));
    EXPECT_EQ(fixture->awayTeam->tactics.YellowCards(9), 2);
    EXPECT_TRUE(fixture->awayTeam->tactics.IsSentOff(9));
    EXPECT_TRUE(fixture->awayTeam->tactics.IsInjured(4));
    EXPECT_EQ(fixture->homeTeam->tactics.YellowCards(9), 0);
}

TEST_F(LoaderTest, StandaloneFillsTheContextFromTheRecord) {
    StandaloneMatchLoader loader;
    // Constructing the loader is enough to switch the context to standalone and turn the minimap
    // on; nothing has been loaded yet.
    EXPECT_TRUE(context.IsRunningStandalone());
    EXPECT_TRUE(MatchdayFeatures::Instance().ShouldUseFeature(MatchdayFeature::Minimap));
    auto record = std::make_shared<SeFixtureInfo>();
    auto home = record->fixtureInfo->home;
    auto away = record->fixtureInfo->away;
    home->kitID = "3";
    home->kitIDAway = "7";
    home->logoFilename = "badge.png";
    // Set to false on purpose, so that the check for true below proves the loader sets it.
    context.SetIsHomeTeam(false);
    // The teams are passed in swapped order: the record's away team takes the home side and its
    // home team the away side. Kit ids 3 and 7 were given to the record's home team, so they
    // appear on the fixture's away team.
    ASSERT_TRUE(loader.LoadMatchdayData(record, DateTime(2026, 5, 1, 15, 0), 77, away, home));
    MatchdayFixtureRecord* fixture = context.Fixture();
    ASSERT_TRUE(fixture);
    EXPECT_TRUE(context.isHomeTeam());
    EXPECT_EQ(context.GetUserTeamID(), TeamID::HOME);
    EXPECT_EQ(fixture->competitionName, "Match");
    EXPECT_EQ(MatchdayContext::Random().GetSeed(), 77);
    // The stored record follows the swapped order too, so its home team is now the one that came
    // in as away.
    EXPECT_EQ(fixture->SeFixture->fixtureInfo->home.get(), away.get());
    // Kits from the record: styles from the kit ids, a cosmetic id has no stripes.
    const MatchdayKit& awayKit = fixture->awayTeam->kit;
    EXPECT_EQ(awayKit.HomeKitStyle, MatchdayKitStyle::centreStripe);
    EXPECT_EQ(awayKit.AwayKitStyle, MatchdayKitStyle::armStripes);
    EXPECT_EQ(awayKit.LogoFilename, "badge.png");
    EXPECT_EQ(fixture->homeTeam->kit.HomeKitStyle, MatchdayKitStyle::noStripes);  // "278"
    EXPECT_EQ(fixture->homeTeam->kit.HomeColour1, "E90202");
    EXPECT_EQ(fixture->homeTeam->kit.HomeColour2, "FFFFFF");
    // Eight pieces are present although the test supplies no stadium data.
    ASSERT_EQ(fixture->homeTeam->stadium.pieces.size(), 8u);
    for (const MatchdayStadiumPiece& p : fixture->homeTeam->stadium.pieces) EXPECT_FALSE(p.underConstruction);
}

// Mended: a kit id that is no number threw half-way, after the fixture and
// the home team had been set.
TEST_F(LoaderTest, StandaloneBadKitIdLeavesTheContextUnchangedAndIsReported) {
    LogLines log(Debug::Level::Error);
    StandaloneMatchLoader loader;
    // Counts the invalid-data event, which tells listeners of the failure in addition to the false
    // return value and the log line.
    struct Listener {
        int invalid = 0;
        void On(const MatchdayDataInvalid&) { ++invalid; }
    } listener;
    context.events.AddListener(&listener, &Listener::On);
    auto record = std::make_shared<SeFixtureInfo>();
    // Only the away team's second kit id is bad. A load that wrote into the context while still
    // parsing would already have set the fixture by the time it got here.
    record->fixtureInfo->away->kitIDAway = "blue#1";
    EXPECT_FALSE(loader.LoadMatchdayData(record, DateTime(), 1, record->fixtureInfo->home, record->fixtureInfo->away));
    EXPECT_FALSE(context.HasFixture());
    EXPECT_EQ(listener.invalid, 1);
    EXPECT_TRUE(log.mentions("kit id \"blue#1\""));
    // The bus outlives this test and the listener is a local, so it must be removed before it goes
    // out of scope.
    context.events.RemoveListener(&listener, &Listener::On);
}

// Mended: the input listener used a controller it never stored, and loaders
// of earlier runs stayed subscribed with the controller of their own match.
TEST_F(LoaderTest, StandaloneKeepsItsRunControllerAndLeavesTheBusWhenTheRunEnds) {
    LogLines log(Debug::Level::Error);
    // Taken before the loader exists, because a standalone loader subscribes in its constructor
    // and needs no separate registration call.
    const std::size_t before = context.events.DelegateLookupCount();
    auto loader = std::make_unique<StandaloneMatchLoader>();
    StubController controller;
    context.events.Emit(ControllerInitialised(&controller));
    EXPECT_TRUE(loader->HasSeController());
    // No engine yet: the input is dropped with a report, not a crash.
    context.events.Emit(MatchInputEvent(makeRef<MatchInput>(), 3));
    EXPECT_TRUE(log.mentions("no running match"));

    context.events.Emit(MatchCompleted(nullptr, nullptr, nullptr));
    // The count is back to its start while the loader object still exists: the end of the match
    // unsubscribes it, not its destruction.
    EXPECT_EQ(context.events.DelegateLookupCount(), before);
    log.lines.clear();
    context.events.Emit(MatchInputEvent(makeRef<MatchInput>(), 4));
    EXPECT_TRUE(log.lines.empty());  // nobody of the finished run hears it

    // The new loader is created before the finished one is destroyed, so their lifetimes overlap.
    // The count must then return exactly to its start, with no listener left behind.
    auto next = std::make_unique<StandaloneMatchLoader>();
    loader.reset();
    next.reset();
    EXPECT_EQ(context.events.DelegateLookupCount(), before);
}

// The event does not copy the input; it writes the pause id into the shared object. Sending the
// same input in a second event would therefore overwrite the id seen through the first.
TEST(MatchInputEvent, WritesThePauseIdIntoTheInput) {
    Ref<MatchInput> input = makeRef<MatchInput>();
    MatchInputEvent e(input, 12);
    EXPECT_EQ(input->pauseID, 12);
    EXPECT_EQ(e.matchInput().get(), input.get());
}
