// A search whose backend goes away while the ticket waits for an opponent:
// the search ends with a message for the user, and a new search can start;
// the backend is a real process on loopback.
#include "match/day/MatchdayContext.h"
#include "app/backend/BackendConfig.h"
#include "net/client/GameLiftClient.h"
#include "net/client/MatchClient.h"
#include "support/BackendProcess.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

using namespace QuillonSpace;

namespace {

struct Failures {
    std::vector<std::string> reasons;
    void on(const ME::MatchdayEvent::MatchFailed& e) { reasons.push_back(e.reason()); }
};

bool StepUntil(MatchClient& client, const std::function<bool()>& done, std::chrono::seconds limit) {
    const auto stop = std::chrono::steady_clock::now() + limit;
    double now = 0.0;
    while (std::chrono::steady_clock::now() < stop) {
        client.Step(now);
        now += 0.01;
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

}  // namespace

TEST(MatchmakingFailure, ABackendThatGoesAwayDuringTheSearchEndsItWithAMessage) {
    ME::MatchdayContext::instance().Reset();
    BackendProcess backend;
    MatchClient client;
    ASSERT_TRUE(client.SignIn(backend.baseAddress(), backend.caFile().string(), "lonely", true));
    auto config = GVX::BackendConfig::Get();
    config.blockingRetryPause = std::chrono::milliseconds(10);
    config.requestTimeout = std::chrono::seconds(2);
    GVX::BackendConfig::Set(config);
    GameLiftClient::pollMilliseconds = 50;
    GameLiftClient::maxSilentPolls = 5;
    Failures failures;
    ME::MatchdayContext::instance().events.AddListener(&failures, &Failures::on);

    // Alone in the queue, the ticket waits; then the backend goes.
    client.Matchmake();
    ASSERT_TRUE(StepUntil(client, [] { return GameLiftClient::status == GameLiftClient::MatchmakingStatus::SEARCHING; },
                          std::chrono::seconds(20)));
    {
        QuietLog quiet;
        backend.stop();
        ASSERT_TRUE(StepUntil(client, [&] { return client.ended(); }, std::chrono::seconds(60)));
    }
    EXPECT_EQ(failures.reasons, std::vector<std::string>{"Server not available."});
    EXPECT_EQ(client.plug().failure, std::optional<std::string>("Server not available."));
    EXPECT_TRUE(GameLiftClient::failed);
    EXPECT_EQ(GameLiftClient::status, GameLiftClient::MatchmakingStatus::FAILED);
    EXPECT_FALSE(GameLiftClient::Running());
    EXPECT_FALSE(client.connectionInfo());
    EXPECT_EQ(client.manager().attemptsStarted(), 0);

    // The way back: a new search starts, and ends in its own message.
    client.plug().failure.reset();
    {
        QuietLog quiet;
        client.Matchmake();
        ASSERT_TRUE(StepUntil(client, [&] { return failures.reasons.size() == 2; }, std::chrono::seconds(60)));
    }
    EXPECT_EQ(failures.reasons.back(), "gvx-failed-to-join");

    ME::MatchdayContext::instance().events.RemoveListener(&failures, &Failures::on);
    GameLiftClient::pollMilliseconds = 500;
    GameLiftClient::maxSilentPolls = 40;
}
