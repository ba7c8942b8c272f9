#pragma once
// The developer tester: pushes made-up match results for the signed-in
// test user through the backend without playing. For each match of a run it
// opens a simulated offline match (the backend opens one for test accounts
// only), draws a score by the forced result and reports it; matches run one
// after another, each waiting for the previous one's reply. One match with
// a chosen forced result, or a batch.
//
// Developer builds only: the class exists when the build is configured with
// MATCHDAY_DEVELOPER_TOOLS, never by a setting or an argument at run time.
// The client holds no key of the match server; the calls carry the user's
// own token, so results go to the signed-in user alone.
//
// Calls run on a worker thread; the callbacks run on the app's main-thread
// queue (GVX::MainLoop).
#if MATCHDAY_DEVELOPER_TOOLS

#include "net/wire/TeamData.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace ME {

class MatchdayTester {
public:
    using ErrorDelegate = std::function<void(const std::string& message)>;
    // Home score, away score, home team, away team, the backend's reply to the result.
    using MatchCompleteDelegate = std::function<void(int, int, const GVX::TeamData&, const GVX::TeamData&,
                                                     const nlohmann::json&)>;
    using SimCompleteDelegate = std::function<void()>;

    static constexpr const char* ALREADY_RUNNING = "Sim already running.";

    MatchdayTester();
    ~MatchdayTester();
    MatchdayTester(const MatchdayTester&) = delete;
    MatchdayTester& operator=(const MatchdayTester&) = delete;

    // `forceResult`: -1 a home loss, 0 a draw, 1 a home win, anything else a
    // random score. The user plays at home.
    void SimulateSingleMatch(const std::string& uid, std::int32_t forceResult, MatchCompleteDelegate matchComplete,
                             SimCompleteDelegate simComplete, ErrorDelegate error);
    void SimulateMultipleMatches(const std::string& uid, std::int32_t numberOfMatches, std::int32_t forceResult,
                                 SimCompleteDelegate simComplete, ErrorDelegate error);

    // The score of a forced result: home and away goals, 0 to 4 each.
    static std::array<int, 2> DrawScore(std::int32_t forceResult);

    void Reset();

    ErrorDelegate simErrorCallback;
    MatchCompleteDelegate matchCompleteCallback;
    SimCompleteDelegate simCompleteCallback;
    std::int32_t matchCounter = 0;
    std::int32_t numberOfSimMatches = 0;
    std::string uid;
    bool simRunning = false;
    std::int32_t forceResult = 0;
    std::array<GVX::TeamData, 2> teamData{};

private:
    void start(const std::string& user, std::int32_t matches, std::int32_t force, MatchCompleteDelegate matchComplete,
               SimCompleteDelegate simComplete, ErrorDelegate error);
    void SimMatch();
    void CallPreMatch(std::function<void()> done);
    void CallPostMatch(std::function<void()> done);
    void MatchComplete();
    void fail(const std::string& message);

    std::string matchId_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ME

#endif  // MATCHDAY_DEVELOPER_TOOLS
