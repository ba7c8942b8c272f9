#pragma once
// The matchmaking client: on a worker thread ("FindGameTHREAD") it asks the
// backend for a ticket ("StartMatchmaking"), then polls the ticket
// ("GetMatchmakingStatus") every 500 ms until it succeeds, fails, is
// cancelled or times out; a ticket that ends without a match is replaced by
// a new one up to three times, and one that no status answer reaches for
// maxSilentPolls polls in a row ends the search. Success hands the server's
// address, port and the user's player session to the network manager;
// every failure ends with
// `failed` set and a message for the user (failureMessage), and the
// searching screen goes back. A cancel sends "CancelMatchmaking" (or a
// rejection through "AcceptMatch" while acceptance is required) at the next
// answer, which comes at once; the reply is its acknowledgement. The fields are shared with the main thread, which polls them.
#include "app/core/GVXConstants.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>

namespace QuillonSpace {

class VexoNetworkManager;

// The friendly a search is for: the accepted friendly's ticket id (empty
// when there is none), the user's clan and the challenge's wager tier.
struct FriendlySearch {
    std::string ticketId;
    std::int32_t clanId = -1;
    std::int32_t wagerTier = 0;
};

class GameLiftClient {
public:
    enum class MatchmakingStatus : int {
        QUEUED = 0, SEARCHING = 1, REQUIRES_ACCEPTANCE = 2, PLACING = 3,
        COMPLETED = 4, FAILED = 5, CANCELLED = 6, TIMED_OUT = 7,
    };
    enum class Acceptance { ACCEPT = 0, REJECT = 1 };

    static inline std::atomic<MatchmakingStatus> status{MatchmakingStatus::QUEUED};
    static inline std::atomic<int> retry{3};
    static inline std::atomic<bool> failed{false};
    static inline std::atomic<bool> cancel{false};
    // The poll's pause; shorter only in tests.
    static inline std::atomic<int> pollMilliseconds{500};
    // Status polls in a row that get no answer before the search gives up
    // with a message (a backend that went away would leave it searching
    // for good); fewer only in tests.
    static inline std::atomic<int> maxSilentPolls{40};
    // The user's division, sent when a division match is searched.
    static inline std::atomic<int> divisionId{0};

    // What the clans know of the friendly a search is for. The clans
    // install the source; without one no friendly is known, and a friendly
    // search sends no clan keys.
    using FriendlyMatch = FriendlySearch;
    static inline std::function<FriendlyMatch()> friendlyMatch = [] { return FriendlyMatch{}; };
    // The body keys of a search's start: the division for any match but a
    // friendly; for a friendly with a ticket id the clan, the match type,
    // the wager tier and the ticket id ("creatorUID"); else none.
    static nlohmann::json StartKeys(GVX::GVXConstants::MatchType matchType, int division, const FriendlyMatch& friendly);

    // The message of the failure, for the user.
    static std::string failureMessage();

    // Starts a search (any search still running is stopped first); the
    // result goes to the manager.
    static void FindGame(GVX::GVXConstants::MatchType matchType, VexoNetworkManager& manager);
    static void CancelFindingGame();
    // Cancels the search and waits, at most `limit`, for the worker to have
    // sent the cancel; true when the backend acknowledged it (the ticket is
    // cancelled, or had ended already). A client that gives up calls it
    // before it exits, so that no ticket is left searching for it.
    static bool CancelAndWait(std::chrono::milliseconds limit);
    static inline std::atomic<bool> cancelAcknowledged{false};
    // Stops the worker and waits for it.
    static void TerminateThread();
    static bool Running();

    // The parts of the backend's replies the worker reads ("data" of each).
    struct Ticket {
        std::string ticketId, status, playerId;
        std::optional<std::string> ip, playerSessionId;
        std::string gameSessionId;  // the match's game session, when the reply names it
        int port = 0;
        bool hasConnectionInfo = false;
    };
    // The start reply's ticket; none when it is not one.
    static std::optional<Ticket> ReadRoomResponse(const std::string& reply);
    // The first ticket of a status reply; none when it is not one.
    static std::optional<Ticket> ReadGameDescription(const std::string& reply);

private:
    static void Worker(nlohmann::json startKeys, VexoNetworkManager* manager);
    static void Fail(const std::string& message);

    static inline std::thread thread_;
    static inline std::atomic<bool> stop_{false};
    static inline std::atomic<bool> running_{false};
    static inline std::mutex messageLock_;
    static inline std::string message_;
};

}  // namespace QuillonSpace
