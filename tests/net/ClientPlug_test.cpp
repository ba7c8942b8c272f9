// Received state messages: inflating them safely and handing them on to the
// plug's match; skip periods and how the engine reads them.
#include "net/ClientPlug.h"
#include "net/wire/FixtureMessage.h"
#include "net/wire/MatchCalls.h"
#include "net/NetEngineHooks.h"
#include "net/TZLSkip.h"
#include "net/client/ConnectionBanners.h"

#include "me/flow/SeController.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/setup/SeFixtureInfo.h"
#include "support/LogCapture.h"
#include "support/RawDeflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <stdexcept>
#include <vector>

namespace {

std::vector<std::uint8_t> deflateBytes(const std::vector<std::uint8_t>& raw) { return RawDeflate(raw); }

}  // namespace

TEST(ClientPlug, InflatesAMessageAndRefusesCorruptOrOversizedOnes) {
    std::vector<std::uint8_t> raw(3000);
    for (std::size_t i = 0; i < raw.size(); ++i) raw[i] = static_cast<std::uint8_t>(i * 7);
    const std::vector<std::uint8_t> packed = deflateBytes(raw);
    EXPECT_EQ(QuillonSpace::ClientPlug::Inflate(packed, 4096), raw);
    // Beyond the limit, however well formed.
    EXPECT_THROW(QuillonSpace::ClientPlug::Inflate(packed, 2999), std::runtime_error);
    // Truncated and corrupted transmissions.
    std::vector<std::uint8_t> cut(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(packed.size() / 2));
    EXPECT_THROW(QuillonSpace::ClientPlug::Inflate(cut, 4096), std::runtime_error);
    std::vector<std::uint8_t> flipped = packed;
    flipped[0] |= 0x06;  // block type 3 does not exist
    EXPECT_THROW(QuillonSpace::ClientPlug::Inflate(flipped, 4096), std::runtime_error);
    EXPECT_THROW(QuillonSpace::ClientPlug::Inflate({}, 4096), std::runtime_error);
}

TEST(ClientPlug, WithoutAMatchNothingIsHandedOn) {
    QuillonSpace::ClientPlug plug;
    const std::vector<std::uint8_t> packed = SealedState(std::vector<std::uint8_t>(40, 1));
    EXPECT_FALSE(plug.StateUpdate(packed, 1));
}

// An online client's engine root with a match built from a small fixture.
struct OnlineClient {
    ME::SeFixtureInfo fixture;
    ME::SeController controller{&fixture};
    std::unique_ptr<ME::cSoccerEngine> engine;

    OnlineClient() {
        fixture.fixtureInfo->home->players.resize(17);
        fixture.fixtureInfo->away->players.resize(17);
        QuietLog quiet;
        engine = std::make_unique<ME::cSoccerEngine>(3, &controller, ME::cSoccerEngine::OnlineClient{});
    }
};

TEST(ClientPlug, HandsReceivedStatesToItsMatch) {
    OnlineClient client;
    ME::cMatch& m = *client.engine->match;
    ASSERT_EQ(m.matchMode, ME::cMatch::Mode::Client);
    QuillonSpace::ClientPlug plug;
    plug.match = &m;
    // A header of 28 bytes and nothing else: enough to be queued.
    std::vector<std::uint8_t> raw(28, 0);
    EXPECT_TRUE(plug.StateUpdate(SealedState(raw), 1));
    ASSERT_EQ(m.freshServerStates.size(), 1u);

    // After a rejoin the next state makes the match load every state.
    plug.justRejoined = true;
    EXPECT_TRUE(plug.StateUpdate(SealedState(raw), 2));
    EXPECT_TRUE(m.loadAllStates);
    EXPECT_FALSE(plug.justRejoined);
    // Nothing is handed on while rejoining, nor what does not inflate.
    plug.rejoining = true;
    EXPECT_FALSE(plug.StateUpdate(SealedState(raw), 3));
    plug.rejoining = false;
    {
        QuietLog quiet;
        EXPECT_FALSE(plug.StateUpdate(std::vector<std::uint8_t>{1, 2, 3}, 4));
    }
    EXPECT_EQ(m.freshServerStates.size(), 2u);
}

// The rejoined client's banner: shown while its view catches up after a
// reconnection, with the progress, and gone once caught up; a client that
// did not reconnect never shows it.
TEST(ClientPlug, TheReconnectingBannerShowsWhileARejoinedViewCatchesUp) {
    struct CatchingUp : QuillonSpace::ClientPlug::Loader {
        float percent = 100.0f;
        void LoadMatchScene(QuillonSpace::ClientPlug&) override {}
        std::string ActiveSceneName() const override { return "Match"; }
        bool LoadMatchdayData(QuillonSpace::ClientPlug&, ME::EngineMatchRecord&) override { return true; }
        bool SceneControllerStarted() const override { return true; }
        float CatchUpPercent() const override { return percent; }
    } loader;
    OnlineClient client;
    QuillonSpace::ClientPlug plug;
    plug.match = client.engine->match.get();
    plug.matchdayLoader = &loader;
    ConnectionBannerText::translate = [](const std::string&) { return std::string("Syncing {progress}%"); };
    ReconnectingUI::Hide();

    loader.percent = 40.0f;
    QuillonSpace::ClientPlug::WasConnectionAReconnect = false;
    plug.Update(0.0);
    EXPECT_FALSE(ReconnectingUI::DisplayingMessage);

    QuillonSpace::ClientPlug::WasConnectionAReconnect = true;
    plug.Update(0.1);
    EXPECT_TRUE(ReconnectingUI::DisplayingMessage);
    EXPECT_EQ(ReconnectingUI::text, "Syncing 40.0%");
    loader.percent = 100.0f;
    plug.Update(0.2);
    EXPECT_FALSE(ReconnectingUI::DisplayingMessage);

    QuillonSpace::ClientPlug::WasConnectionAReconnect = false;
    plug.matchdayLoader = nullptr;
    ConnectionBannerText::translate = {};
}

TEST(SkipRegistry, TheEngineReadsThePeriodsThroughItsHooks) {
    TZLSkip::DestroyInstance();
    ME::EngineHooks hooks;
    QuillonSpace::InstallNetEngineHooks(hooks);
    hooks.AddSkip(100.0f, 110.0f);
    ASSERT_EQ(TZLSkip::Instance().periods.size(), 1u);
    std::optional<ME::EngineHooks::SkipPeriod> skip = hooks.CurrentSkip(105.0f);
    ASSERT_TRUE(skip);
    EXPECT_EQ(skip->endTime, 110.0f);
    EXPECT_FALSE(skip->skipped);
    EXPECT_FALSE(hooks.CurrentSkip(90.0f));  // the engine never looks ahead
    const int id = TZLSkip::Instance().periods[0]->ID;
    TZLSkip::Instance().OnSkipInput("True", id);
    TZLSkip::Instance().OnSkipInput("False", id);
    EXPECT_TRUE(hooks.CurrentSkip(101.0f)->skipped);
    TZLSkip::DestroyInstance();
    // Headless, no period is ever registered or in force.
    ME::EngineHooks none;
    none.AddSkip(0.0f, 5.0f);
    EXPECT_FALSE(none.CurrentSkip(1.0f));
}

TEST(SkipRegistry, CurrentPeriodAndVotes) {
    TZLSkip::DestroyInstance();
    TZLSkip& skips = TZLSkip::Instance();
    SkipPeriod* goal = skips.AddSkip(100.0f, 110.0f);
    EXPECT_EQ(skips.GetCurrentSkip(105.0f, false), goal);
    EXPECT_EQ(skips.GetCurrentSkip(90.0f, false), nullptr);
    EXPECT_EQ(skips.GetCurrentSkip(90.0f, true), goal);  // starts within 15 s
    EXPECT_EQ(skips.GetCurrentSkip(80.0f, true), nullptr);
    skips.OnSkipInput("True", goal->ID);
    skips.OnSkipInput("True", goal->ID);
    EXPECT_FALSE(goal->HasBeenSkipped());  // one voter of two
    skips.OnSkipInput("False", goal->ID);
    EXPECT_TRUE(goal->HasBeenSkipped());
    TZLSkip::DestroyInstance();
}

TEST(NetEngineHooks, TheEngineAsksWhetherTheConnectionIsAReconnect) {
    ME::EngineHooks hooks;
    EXPECT_FALSE(hooks.ConnectionWasAReconnect());  // headless
    QuillonSpace::InstallNetEngineHooks(hooks);
    QuillonSpace::ClientPlug::WasConnectionAReconnect = false;
    EXPECT_FALSE(hooks.ConnectionWasAReconnect());
    QuillonSpace::ClientPlug::WasConnectionAReconnect = true;
    EXPECT_TRUE(hooks.ConnectionWasAReconnect());
    QuillonSpace::ClientPlug::WasConnectionAReconnect = false;
}

TEST(ClientPlug, AFixtureThatBuildsNoMatchEndsTheJoinWithAReason) {
    struct Refusing : QuillonSpace::ClientPlug::Loader {
        void LoadMatchScene(QuillonSpace::ClientPlug&) override {}
        std::string ActiveSceneName() const override { return "Match"; }
        bool LoadMatchdayData(QuillonSpace::ClientPlug&, ME::EngineMatchRecord&) override { return false; }
        bool SceneControllerStarted() const override { return false; }
    } loader;
    QuillonSpace::ClientPlug plug;
    plug.matchdayLoader = &loader;
    ME::EngineMatchRecord record;
    LogLines errors(Debug::Level::Error);
    plug.FixtureCompletelyReceived(1, QuillonSpace::WriteFixtureMessage(&record));
    ASSERT_TRUE(plug.failure);
    EXPECT_EQ(*plug.failure, "The match could not be built.");
    EXPECT_TRUE(errors.mentions("builds no match"));
    plug.matchdayLoader = nullptr;
}

// The opponent's banner, when the opponent drops after an earlier wait:
// the count of states that earlier countdown left does not end the new
// wait before its first countdown, which shows; a state after it ends it.
TEST(ClientPlug, AnOpponentWhoDropsAgainGetsHisCountdownShown) {
    using State = DisconnectionUI::CurrentDisconnectionState;
    namespace Calls = QuillonSpace::Calls;
    OnlineClient client;
    QuillonSpace::ClientPlug plug;
    plug.match = client.engine->match.get();
    plug.MatchUIInitialised = true;
    DisconnectionUI::Reset();
    const int states = static_cast<int>(plug.match->stateHistory.size());
    DisconnectionUI::prevFrameStateCount = states + 5;  // from the wait before
    ConnectionBannerText::translate = [](const std::string&) { return std::string("Waiting "); };

    ASSERT_TRUE(plug.HandleCall(Calls::OpponentLeft::id, Calls::OpponentLeft::Encode()));
    plug.Update(0.0);  // a frame between the drop and its first countdown
    EXPECT_EQ(DisconnectionUI::disconnectionState, State::WaitingForReconnection);
    ASSERT_TRUE(plug.HandleCall(Calls::PauseTimerUpdated::id,
                                Calls::PauseTimerUpdated::Encode(std::int64_t{44}, std::int32_t{45})));
    EXPECT_TRUE(DisconnectionUI::shown);
    EXPECT_EQ(DisconnectionUI::text, "Waiting (44/45)");
    plug.Update(0.1);
    EXPECT_TRUE(DisconnectionUI::shown);
    ConnectionBannerText::translate = nullptr;
    DisconnectionUI::Reset();
    plug.match = nullptr;
}
