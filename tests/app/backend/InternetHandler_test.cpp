// The connectivity check: the connection level from the average ping, and
// a ping without an answer counted as no connection.
#include "app/backend/InternetHandler.h"
#include "app/core/AppControllerServices.h"
#include "app/core/Translation.h"
#include "app/events/AppEvents.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace {

// Each test builds a handler on its own event bus, feeds it pings directly or through a replaced
// Ping function, and checks the events that listeners recorded. Levels keeps the connection levels
// heard, and Warnings further down keeps the texts of the disconnect warnings. The match-scene
// test also uses the process-wide scene manager and the CloseModal hook, which it sets back at its
// end.
struct Levels {
    std::vector<std::int32_t> heard;
    void on(const GVX::WifiConnectionStatusChanged& e) { heard.push_back(e.connectionLevel); }
};

}  // namespace

TEST(InternetHandler, TheLevelIsTheHighestBoundTheAverageStaysWithin) {
    GVX::EventManager bus;
    GVX::InternetHandler internet(bus);
    Levels levels;
    bus.AddListener(&levels, &Levels::on);
    struct Row {
        std::int32_t ping;
        // The bounds are inclusive: 30 still gives level 5 and 31 drops to 4. Past the last bound,
        // at 121, no event is sent at all.
        std::vector<std::int32_t> heard;
    } rows[] = {{0, {5}}, {30, {5}}, {31, {4}}, {60, {4}}, {90, {3}}, {120, {2}}, {121, {}}};
    for (const auto& row : rows) {
        levels.heard.clear();
        internet.SetWifiImageBasedOnPing(row.ping);
        EXPECT_EQ(levels.heard, row.heard) << row.ping;
    }
    internet.UpdatePing(20);
    internet.UpdatePing(40);
    internet.UpdatePing(300);
    // (20 + 40 + 300) / 3 = 120. The levels set by hand above left no samples behind, or the
    // average would differ.
    EXPECT_EQ(internet.GetAveragePing(), 120);
    internet.UpdatePing(30);
    // Three samples are kept, oldest first, so the fourth pushes out the 20.
    EXPECT_EQ(internet.latestPingTimes, (std::vector<std::int32_t>{40, 300, 30}));
}

TEST(InternetHandler, APingWithoutAnAnswerIsNoConnection) {
    GVX::EventManager bus;
    GVX::InternetHandler internet(bus);
    Levels levels;
    bus.AddListener(&levels, &Levels::on);
    internet.Ping = [](const std::string&, std::chrono::milliseconds) { return -1; };
    internet.SyncPing();
    EXPECT_FALSE(internet.pingSentResult);
    // The negative result is not stored as a sample, so it cannot pull the average down.
    EXPECT_TRUE(internet.latestPingTimes.empty());
    EXPECT_EQ(levels.heard, std::vector<std::int32_t>{1});

    internet.Ping = [](const std::string&, std::chrono::milliseconds) { return 12; };
    internet.SyncPing();
    EXPECT_TRUE(internet.pingSentResult);
    EXPECT_EQ(internet.latestPingTimes, std::vector<std::int32_t>{12});

    // No network: nothing is pinged.
    internet.NetworkReachability = [] { return GVX::InternetHandler::Reachability::NotReachable; };
    // Ping would still answer 12 here, so the false result can come only from the reachability
    // check.
    internet.SyncPing();
    EXPECT_FALSE(internet.pingSentResult);
    internet.NetworkReachability = [] { return GVX::InternetHandler::Reachability::ViaCarrierDataNetwork; };
    internet.allowMobileDataNetwork = false;
    EXPECT_FALSE(internet.IsInternetReachable());
}

TEST(InternetHandler, TheHeadlessPingTimesAConnection) {
    // Both a connection that cannot be made and a text that is no address come back as a negative
    // time, the same sign SyncPing takes as no answer.
    EXPECT_LT(GVX::InternetHandler::TcpPing("127.0.0.1:1", std::chrono::milliseconds(500)), 0);
    EXPECT_LT(GVX::InternetHandler::TcpPing("not an address", std::chrono::milliseconds(500)), 0);
}

namespace {

struct Warnings {
    std::vector<std::string> texts;
    void on(const GVX::DisconnectedWarningOpts& e) { texts.push_back(e.Text); }
};

}  // namespace

TEST(InternetHandler, InAMatchSceneALostConnectionOpensTheWarningAndAFoundOneClosesIt) {
    SceneManager::RegisterScene("Match", [](Scene&) {});
    SceneManager::RegisterScene("MainMenu", [](Scene&) {});
    std::vector<GVX::UIConstants::Modal> closed;
    // The hook is static and outlives this test, so its old value is kept for putting back.
    const auto keptClose = GVX::AppControllerServices::CloseModal;
    GVX::AppControllerServices::CloseModal = [&](GVX::UIConstants::Modal m) { closed.push_back(m); };
    GVX::EventManager bus;
    GVX::InternetHandler internet(bus);
    Warnings warnings;
    bus.AddListener(&warnings, &Warnings::on);

    // Outside a match only the level changes.
    SceneManager::LoadScene("MainMenu");
    bus.Emit(GVX::InternetConnectionLost());
    bus.Emit(GVX::InternetConnectionFound());
    EXPECT_TRUE(warnings.texts.empty());
    EXPECT_TRUE(closed.empty());

    // A match scene cleared the bus; the scene load registered the handler again.
    bus.RemoveAllListeners();
    // Clearing the bus dropped this listener as well. It is added again by hand, while the handler
    // gets back on the bus through the scene load that follows.
    bus.AddListener(&warnings, &Warnings::on);
    SceneManager::LoadScene("Match");
    bus.Emit(GVX::InternetConnectionLost());
    ASSERT_EQ(warnings.texts.size(), 1u);
    EXPECT_EQ(warnings.texts[0],
              Translation::GetText("settings-disconnected") + "\n" + Translation::GetText("attempting-match-reconnect"));
    bus.Emit(GVX::InternetConnectionFound());
    EXPECT_EQ(closed, std::vector<GVX::UIConstants::Modal>{GVX::UIConstants::Modal::Generic});
    GVX::AppControllerServices::CloseModal = keptClose;
    // The current scene is global too; leaving the match keeps later tests from starting inside
    // one.
    SceneManager::LoadScene("MainMenu");
}
