/*
 * Searches for an online match on a worker thread, through blocking requests to the backend.
 * FindGame resets the shared flags and starts Worker, which asks for a ticket, polls it until it
 * succeeds, ends or is cancelled, and passes the server's address to the network manager. The main
 * thread steers the worker through cancel and stop_, and reads status, failed, cancelAcknowledged
 * and running_ back. The failure text is shared as well, under messageLock_. A finished worker
 * still has to be joined, which TerminateThread does.
 */
#include "net/client/GameLiftClient.h"

#include "app/backend/AjaxRequest.h"
#include "app/analytics/FirebaseEventLogger.h"
#include "app/backend/PostData.h"
#include "app/json/JsonFields.h"
#include "net/ClientPlug.h"
#include "net/client/VexoNetworkManager.h"
#include "platform/Debug.h"

#include <chrono>
#include <pthread.h>

namespace QuillonSpace {

namespace {

using json = nlohmann::json;
using Titles = AjaxRequest::DataTitles;

// Null stands for an absent object, a value that is no object, a missing key and a JSON null
// alike, so lookups can be nested without a check at each level.
const json* Member(const json* object, std::string_view key) {
    if (!object || !object->is_object()) return nullptr;
    const json* m = GVX::Json::FindMember(*object, key);
    return m && !m->is_null() ? m : nullptr;
}

std::string Text(const json* object, std::string_view key) {
    const json* m = Member(object, key);
    return m && m->is_string() ? m->get<std::string>() : std::string();
}

const json* First(const json* array) {
    return array && array->is_array() && !array->empty() ? &(*array)[0] : nullptr;
}

// The reply's "data" member, or none.
const json* Data(const json& reply) {
    return reply.is_object() ? Member(&reply, "data") : nullptr;
}

GameLiftClient::Ticket ReadTicket(const json* t) {
    GameLiftClient::Ticket out;
    out.ticketId = Text(t, "TicketId");
    out.status = Text(t, "Status");
    const json* player = First(Member(t, "Players"));
    out.playerId = Text(player, "PlayerId");
    if (const json* info = Member(t, "GameSessionConnectionInfo")) {
        out.hasConnectionInfo = true;
        out.ip = Text(info, "IpAddress");
        out.gameSessionId = Text(info, "GameSessionArn");
        const json* port = Member(info, "Port");
        if (port && port->is_number_integer()) out.port = port->get<int>();
        if (player && Member(player, "PlayerSessionId")) out.playerSessionId = Text(player, "PlayerSessionId");
        // The session the matchmaker handed this player, when the ticket's
        // player entry does not carry it.
        if (!out.playerSessionId || out.playerSessionId->empty()) {
            const json* matched = First(Member(info, "MatchedPlayerSessions"));
            if (!matched) matched = First(Member(info, "_matchedPlayerSessions"));
            if (matched) out.playerSessionId = Text(matched, "playerSessionId");
        }
    }
    return out;
}

// The game session of the match found: the connection information's
// "GameSessionArn", else the "gameSessionId" of the reply's "match".
GameLiftClient::Ticket WithGameSession(GameLiftClient::Ticket ticket, const json& reply) {
    // Only a ticket with connection information takes the fallback; one still searching keeps an
    // empty game session.
    if (!ticket.gameSessionId.empty() || !ticket.hasConnectionInfo) return ticket;
    const json* match = reply.is_object() ? Member(&reply, "match") : nullptr;
    ticket.gameSessionId = Text(match, "gameSessionId");
    return ticket;
}

}  // namespace

std::optional<GameLiftClient::Ticket> GameLiftClient::ReadRoomResponse(const std::string& reply) {
    // With exceptions turned off, malformed text parses to a discarded value. That is no object,
    // so Data gives null and the caller gets nullopt.
    const json parsed = json::parse(reply, nullptr, false);
    const json* ticket = Member(Data(parsed), "MatchmakingTicket");
    if (!ticket) return std::nullopt;
    return WithGameSession(ReadTicket(ticket), parsed);
}

std::optional<GameLiftClient::Ticket> GameLiftClient::ReadGameDescription(const std::string& reply) {
    const json parsed = json::parse(reply, nullptr, false);
    const json* data = Data(parsed);
    if (!data) return std::nullopt;
    const json* ticket = First(Member(data, "TicketList"));
    // An empty ticket differs from nullopt: the backend did answer, but listed no ticket. Worker
    // then resets its count of silent polls, matches no known status and polls again.
    if (!ticket) return Ticket{};
    return WithGameSession(ReadTicket(ticket), parsed);
}

std::string GameLiftClient::failureMessage() {
    std::lock_guard<std::mutex> lock(messageLock_);
    return message_;
}

// The text is stored before the flag is raised, so a reader that checks failed first finds the
// message in place.
void GameLiftClient::Fail(const std::string& message) {
    {
        std::lock_guard<std::mutex> lock(messageLock_);
        message_ = message;
    }
    failed = true;
}

bool GameLiftClient::Running() { return running_; }

void GameLiftClient::FindGame(GVX::GVXConstants::MatchType matchType, VexoNetworkManager& manager) {
    // The earlier worker must be joined before the resets below, or it could still write to the
    // same fields. Assigning to a std::thread that is still joinable would also end the program.
    TerminateThread();
    failed = false;
    cancel = false;
    cancelAcknowledged = false;
    retry = 3;
    status = MatchmakingStatus::QUEUED;
    {
        std::lock_guard<std::mutex> lock(messageLock_);
        message_.clear();
    }
    // TerminateThread may have left stop_ set, which would end the new worker at once. running_ is
    // raised before the thread starts, so that the worker's own final false is not overwritten.
    stop_ = false;
    running_ = true;
    // Read here, on the main thread, where the clans keep their state.
    const FriendlyMatch friendly =
        matchType == GVX::GVXConstants::MatchType::Friendly ? friendlyMatch() : FriendlyMatch{};
    // The keys are built on this thread and copied into the worker. The manager goes over as a
    // bare pointer and must outlive the search.
    thread_ = std::thread(Worker, StartKeys(matchType, divisionId, friendly), &manager);
    FirebaseEventLogger::LogEvent("matchMakingSearch", false);
    pthread_setname_np(thread_.native_handle(), "FindGameTHREAD");
}

// Only raises the flag for the search; the worker sends the request itself after its next answered
// poll.
void GameLiftClient::CancelFindingGame() {
    cancel = true;
    if (ClientPlug::instance) ClientPlug::instance->CancelFindingGame();
}

// Blocks the caller in steps of 10 ms until the worker ends or the limit passes. On a timeout the
// worker runs on, and the result is whatever has been acknowledged so far.
bool GameLiftClient::CancelAndWait(std::chrono::milliseconds limit) {
    CancelFindingGame();
    const auto until = std::chrono::steady_clock::now() + limit;
    while (running_ && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (running_) Debug::LogError("GameLiftClient: the cancel was not sent in time");
    return cancelAcknowledged;
}

// The join can last as long as a request in progress, since stop_ is checked only between requests
// and during the pauses.
void GameLiftClient::TerminateThread() {
    if (thread_.joinable()) {
        stop_ = true;
        thread_.join();
    }
    running_ = false;
}

// Chooses what the start request carries: the division for ordinary matches, the clan's details
// for a friendly one. A friendly match without a ticket id gives an empty object, so no keys are
// sent.
nlohmann::json GameLiftClient::StartKeys(GVX::GVXConstants::MatchType matchType, int division,
                                         const FriendlyMatch& friendly) {
    if (matchType != GVX::GVXConstants::MatchType::Friendly) return {{"divid", division}};
    if (friendly.ticketId.empty()) return nlohmann::json::object();
    return {{"clanId", friendly.clanId},
            {"matchType", static_cast<int>(GVX::GVXConstants::MatchType::Friendly)},
            {"wagerTier", friendly.wagerTier},
            {"creatorUID", friendly.ticketId}};
}

// The outer loop obtains a ticket and the inner loop polls it. Leaving the inner loop means the
// ticket ended or a stop was asked for; the other outcomes return directly. Each way out clears
// running_, which CancelAndWait waits on.
void GameLiftClient::Worker(nlohmann::json startKeys, VexoNetworkManager* manager) {
    AjaxRequest ajax;
    // A cancel cuts the pause short too, so it goes out with the next poll instead of after a full
    // interval.
    auto sleep = [] {
        // In small steps, so a stop is seen at once.
        for (int waited = 0; waited < pollMilliseconds && !stop_ && !cancel; waited += 20)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    };
    while (!stop_) {
        // One ticket.
        PostData start;
        for (const auto& [key, value] : startKeys.items()) start.Add(key, value);
        std::string reply;
        try {
            reply = ajax.GameliftPostSync(start, Titles::gameliftStart, true);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("GameLiftClient: StartMatchmaking failed: ") + e.what());
        }
        // A failed request leaves the reply empty, so it is treated like an unreadable one: the
        // search ends here without using up a retry.
        const std::optional<Ticket> room = reply.empty() ? std::nullopt : ReadRoomResponse(reply);
        if (!room) {
            Fail("gvx-failed-to-join");
            status = MatchmakingStatus::FAILED;
            break;
        }
        std::string over;  // the notice that ended the ticket
        int silent = 0;    // polls in a row without an answer
        while (!stop_) {
            PostData describe;
            describe.Add("ticketid", room->ticketId);
            std::string answer;
            try {
                answer = ajax.GameliftPostSync(describe, Titles::gameliftGetMatchmakingStatus, false);
            } catch (const std::exception&) {
            }
            // A request that threw also arrives here with an empty answer and counts as a silent
            // poll.
            const std::optional<Ticket> desc = answer.empty() ? std::nullopt : ReadGameDescription(answer);
            if (!desc) {
                if (++silent < maxSilentPolls) {
                    sleep();
                    continue;  // no answer: poll again
                }
                Debug::LogError("GameLiftClient: no answer to " + std::to_string(silent) +
                                " status requests in a row; the search ends");
                // With a cancel pending, losing the backend counts as a cancelled search and sets
                // no failure message, but cancelAcknowledged stays false.
                status = cancel ? MatchmakingStatus::CANCELLED : MatchmakingStatus::FAILED;
                if (!cancel) Fail("Server not available.");
                running_ = false;
                return;
            }
            silent = 0;
            // Checked before the ticket's new status is read, so a match found by this same poll
            // is not joined.
            if (cancel) {
                try {
                    std::string answered;
                    if (status == MatchmakingStatus::QUEUED || status == MatchmakingStatus::SEARCHING) {
                        PostData body;
                        // The poll may have returned an empty ticket, in which case the id from
                        // the start reply is used.
                        body.Add("ticketid", desc->ticketId.empty() ? room->ticketId : desc->ticketId);
                        answered = ajax.GameliftPostSync(body, Titles::gameliftCancel, true);
                    } else if (status == MatchmakingStatus::REQUIRES_ACCEPTANCE) {
                        PostData body;
                        body.Add("ticketid", desc->ticketId).Add("playerid", room->playerId).Add("acceptance", "REJECT");
                        answered = ajax.GameliftPostSync(body, Titles::gameliftAccept, true);
                    }
                    // The ticket the backend describes back is no longer searching.
                    const std::optional<Ticket> after = answered.empty() ? std::nullopt : ReadGameDescription(answered);
                    // Stays false if the cancel got no readable answer. A reply with
                    // "MatchmakingCancelled" gives true, one with "MatchmakingSearching" gives
                    // false.
                    cancelAcknowledged = after && after->status != "MatchmakingSearching";
                } catch (const std::exception& e) {
                    Debug::LogError(std::string("GameLiftClient: cancel failed: ") + e.what());
                }
                status = MatchmakingStatus::CANCELLED;
                // Cleared after cancelAcknowledged is set, so CancelAndWait reads the final answer
                // once its wait ends.
                running_ = false;
                return;
            }
            if (desc->status == "MatchmakingSearching") {
                status = MatchmakingStatus::SEARCHING;
            } else if (desc->status == "MatchmakingSucceeded") {
                status = MatchmakingStatus::COMPLETED;
                // Without an address or with port 0 there is nothing to connect to. The status is
                // COMPLETED either way, so failed is what tells the two cases apart.
                if (desc->hasConnectionInfo && desc->ip && !desc->ip->empty() && desc->port != 0) {
                    manager->SetConnectionInfo({*desc->ip, std::to_string(desc->port), desc->playerSessionId.value_or(""),
                                                desc->gameSessionId});
                    FirebaseEventLogger::LogEvent("matchMakingFound", false);
                } else {
                    Debug::LogError("GameLiftClient: Error connecting to server. No connection info inside of ticket.");
                    Fail("Error connecting to server");
                }
                running_ = false;
                return;
            } else if (desc->status == "MatchmakingFailed" || desc->status == "MatchmakingCancelled" ||
                       desc->status == "MatchmakingTimedOut") {
                over = desc->status;
                if (over != "MatchmakingCancelled") FirebaseEventLogger::LogEvent("matchMakingFailed", false);
                break;
            }
            // Any other status, an empty one included, just waits for the next poll.
            sleep();
        }
        // A stop leaves status as it was and must not use up a retry or ask for another ticket.
        if (stop_) break;
        // FindGame sets retry to 3, so up to four tickets are tried: the first three to end take
        // it to 2, 1 and 0, and the fourth falls through to the failure below. Tickets the backend
        // reports as cancelled count as well.
        if (retry >= 1) {
            --retry;
            continue;  // a new ticket
        }
        Debug::LogError("GameLiftClient: gameDescription.GetStatus() == " + over + ", retry = " + std::to_string(retry));
        // The inner loop breaks only with one of three notices, so the last case can only be
        // "MatchmakingTimedOut".
        status = over == "MatchmakingFailed"      ? MatchmakingStatus::FAILED
                 : over == "MatchmakingCancelled" ? MatchmakingStatus::CANCELLED
                                                  : MatchmakingStatus::TIMED_OUT;
        Fail("Server not available.");
        break;
    }
    running_ = false;
}

}  // namespace QuillonSpace
