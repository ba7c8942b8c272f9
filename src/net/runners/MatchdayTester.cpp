/*
 * Simulates matches without an engine: the score is drawn at random and posted as an offline
 * result of the signed-in user. Each match is a chain of callbacks, from SimMatch through
 * CallPreMatch and CallPostMatch to MatchComplete, which either begins the next match or ends the
 * batch. Backend calls go through RunInBackground, and their replies are posted to MainLoop, where
 * the members are updated. A failure goes to fail and breaks the chain, so neither further matches
 * nor the completion callback follow.
 */
#include "net/runners/MatchdayTester.h"

#if MATCHDAY_DEVELOPER_TOOLS

#include "app/account/CustomerDataController.h"
#include "app/backend/HttpExchange.h"
#include "app/backend/MainLoop.h"
#include "net/runners/RunnerTeams.h"
#include "net/runners/UserMatchCalls.h"
#include "platform/Debug.h"
#include "platform/Random.h"

namespace ME {

MatchdayTester::MatchdayTester() { Reset(); }
// Replies still under way hold a copy of alive_ and test it before they touch this object.
MatchdayTester::~MatchdayTester() { *alive_ = false; }

void MatchdayTester::Reset() {
    // These do-nothing functions stand in for callbacks the caller leaves out, because calling an
    // empty std::function throws.
    simErrorCallback = [](const std::string&) {};
    matchCompleteCallback = [](int, int, const GVX::TeamData&, const GVX::TeamData&, const nlohmann::json&) {};
    simCompleteCallback = [] {};
    forceResult = 0;
    simRunning = false;
    matchCounter = 0;
    numberOfSimMatches = 0;
    uid.clear();
    teamData = {};
    matchId_.clear();
}

void MatchdayTester::SimulateSingleMatch(const std::string& user, std::int32_t force,
                                         MatchCompleteDelegate matchComplete, SimCompleteDelegate simComplete,
                                         ErrorDelegate error) {
    start(user, 1, force, std::move(matchComplete), std::move(simComplete), std::move(error));
}

void MatchdayTester::SimulateMultipleMatches(const std::string& user, std::int32_t matches, std::int32_t force,
                                             SimCompleteDelegate simComplete, ErrorDelegate error) {
    start(user, matches, force, {}, std::move(simComplete), std::move(error));
}

void MatchdayTester::start(const std::string& user, std::int32_t matches, std::int32_t force,
                           MatchCompleteDelegate matchComplete, SimCompleteDelegate simComplete,
                           ErrorDelegate error) {
    // Tested before Reset, which would wipe the state of the batch under way. The refusal goes to
    // the new caller's error function, not to the stored one.
    if (simRunning) {
        if (error) error(ALREADY_RUNNING);
        return;
    }
    Reset();
    uid = user;
    forceResult = force;
    if (matchComplete) matchCompleteCallback = std::move(matchComplete);
    if (simComplete) simCompleteCallback = std::move(simComplete);
    if (error) simErrorCallback = std::move(error);
    matchCounter = 0;
    numberOfSimMatches = matches;
    // The calls carry the signed-in user's token: another user's results
    // cannot be posted from here.
    if (uid != CustomerDataController::Instance().GetCurUserID()) {
        // Raised first so that this failure leaves the same state as one during a match.
        simRunning = true;
        fail("results can be simulated for the signed-in user only");
        return;
    }
    SimMatch();
}

// The outcome follows force: -1 is an away win, 0 a draw, 1 a home win, and any other value leaves
// it open. A winner gets 1 to 4 goals against 0, so a drawn 3 with force 1 gives {3, 0}.
std::array<int, 2> MatchdayTester::DrawScore(std::int32_t force) {
    // Random::Range's upper bound is exclusive: 0 to 4 is Range(0, 5).
    switch (force) {
        case -1: return {0, Random::Range(1, 5)};
        case 0: {
            const int goals = Random::Range(0, 5);
            return {goals, goals};
        }
        case 1: return {Random::Range(1, 5), 0};
        default: {
            const int home = Random::Range(0, 5);
            const int away = Random::Range(0, 5);
            return {home, away};
        }
    }
}

void MatchdayTester::SimMatch() {
    simRunning = true;
    CallPreMatch([this] { CallPostMatch([this] { MatchComplete(); }); });
}

void MatchdayTester::fail(const std::string& message) {
    Debug::LogError("MatchdayTester - " + message);
    simErrorCallback(message);
}

void MatchdayTester::CallPreMatch(std::function<void()> done) {
    GVX::HttpExchange::RunInBackground([this, alive = alive_, done = std::move(done)] {
        UserCallResult opened = UserMatchCalls::StartOfflineMatch(/*simulated=*/true);
        GVX::MainLoop::Instance().Post([this, alive, done, opened = std::move(opened)] {
            // Must come before any use of a member, since the tester may be gone by the time the
            // reply arrives.
            if (!*alive) return;
            if (!opened.ok) {
                Debug::LogError("MatchdayTester - " + opened.replyText);
                fail(opened.error);
                return;
            }
            try {
                teamData = RunnerTeams::ReadTutorialData();
            } catch (const std::exception& e) {
                fail(e.what());
                return;
            }
            // Set after the read, which replaces both teams.
            teamData[0].uid = uid;
            matchId_ = opened.reply["matchId"].get<std::string>();
            done();
        });
    });
}

void MatchdayTester::CallPostMatch(std::function<void()> done) {
    const std::array<int, 2> score = DrawScore(forceResult);
    const int home = score[0], away = score[1];
    const nlohmann::ordered_json extra = RunnerTeams::ResultMembers(uid, teamData[0], teamData[1], home, away);
    // The id, score and opponent are copied into the task, so the background call reads no
    // members.
    GVX::HttpExchange::RunInBackground([this, alive = alive_, done = std::move(done), id = matchId_, home, away,
                                        opponent = teamData[1].Name, extra] {
        UserCallResult posted = UserMatchCalls::SubmitOfflineMatchResult(id, home, away, opponent, extra);
        GVX::MainLoop::Instance().Post([this, alive, done, home, away, posted = std::move(posted)] {
            if (!*alive) return;
            if (!posted.ok) {
                Debug::LogError("MatchdayTester - " + posted.replyText);
                fail(posted.error);
                return;
            }
            matchCompleteCallback(home, away, teamData[0], teamData[1], posted.reply);
            done();
        });
    });
}

void MatchdayTester::MatchComplete() {
    ++matchCounter;
    // With 3 matches the counter goes 1, 2, 3 and the third ends the batch. The test follows the
    // match, so at least one is played.
    if (matchCounter < numberOfSimMatches) {
        SimMatch();
        return;
    }
    simRunning = false;
    simCompleteCallback();
}

}  // namespace ME

#endif  // MATCHDAY_DEVELOPER_TOOLS
