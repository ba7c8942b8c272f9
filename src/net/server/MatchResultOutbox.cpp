/*
 * Keeps one match result on disk until the backend has taken it. Post writes the result to the
 * file and then sends it; PostLeftOver reads the same file back and goes through the same send.
 * Only send removes the file or sets the accepted reply, so a file that still exists means a
 * result still owed.
 */
#include "net/server/MatchResultOutbox.h"

#include <fstream>
#include <sstream>
#include <thread>

namespace net::server {

using nlohmann::json;

namespace {

json toJson(const PendingResult& result) {
    return {{"home", result.users.home},
            {"away", result.users.away},
            {"matchId", result.users.matchId},
            {"body", result.body},
            {"failureReason", result.failureReason}};
}

PendingResult fromJson(const json& data) {
    PendingResult result;
    result.users = {data.value("home", ""), data.value("away", ""), data.value("matchId", "")};
    result.body = data.value("body", json::object());
    result.failureReason = data.value("failureReason", "");
    return result;
}

}  // namespace

MatchResultOutbox::MatchResultOutbox(const ServerBackendCalls& calls, std::filesystem::path file, OutboxPolicy policy,
                                     std::function<void(const std::string&)> log)
    : calls_(calls), file_(std::move(file)), policy_(policy), log_(std::move(log)) {
    if (!log_) log_ = [](const std::string&) {};
}

bool MatchResultOutbox::HasPending() const { return std::filesystem::exists(file_); }

bool MatchResultOutbox::Post(const PendingResult& result) {
    if (!file_.parent_path().empty()) std::filesystem::create_directories(file_.parent_path());
    {
        // Written under another name and then renamed, so a run that stops in mid-write leaves no
        // half-written result under the real name. The stream is a temporary, closed at the end of
        // its statement and so before the rename.
        const auto temporary = file_.string() + ".new";
        std::ofstream(temporary, std::ios::trunc) << toJson(result).dump();
        std::filesystem::rename(temporary, file_);
    }
    return send(result);
}

bool MatchResultOutbox::PostLeftOver() {
    if (!HasPending()) return true;
    std::ifstream in(file_);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, unreadable text gives a discarded value, which is no object either and
    // ends in the branch below.
    const json data = json::parse(text.str(), nullptr, false);
    if (!data.is_object()) {
        log_("the result left behind cannot be read; it is kept in " + file_.string());
        return false;
    }
    return send(fromJson(data));
}

bool MatchResultOutbox::send(const PendingResult& result) {
    auto pause = policy_.firstPause;
    for (int attempt = 1; attempt <= policy_.attempts; ++attempt) {
        const ServerCallResult reply = result.failureReason.empty()
                                           ? calls_.MatchEnd(result.users, result.body)
                                           : calls_.MatchFailure(result.users, result.failureReason, result.body);
        // On a first attempt the same answer counts as a refusal, since no earlier try of this
        // call can have arrived.
        const bool arrivedEarlier = attempt > 1 && reply.reached && reply.reply.is_object() &&
                                    reply.reply.value("error", std::string()) == "this match has ended already";
        if (reply.ok || arrivedEarlier) {
            accepted_ = reply.reply;
            std::filesystem::remove(file_);
            log_("match result posted (attempt " + std::to_string(attempt) + ")");
            return true;
        }
        // A refusal on its merits (an answer that is no success) will not change on a retry.
        if (reply.reached && ((reply.status >= 400 && reply.status < 500) || reply.reply.is_object())) {
            // A 404 with any body ends here, and so does a 503 that carries a JSON object; a 503
            // without one is tried again.
            log_("match result refused: " + reply.error + "; it is kept in " + file_.string());
            return false;
        }
        log_("match result not posted (attempt " + std::to_string(attempt) + "): " + reply.error);
        if (attempt < policy_.attempts) {
            std::this_thread::sleep_for(pause);
            // With the default policy the pauses are 500, 1000, 2000 and 4000 ms, 7.5 seconds in
            // all, with none after the fifth attempt.
            pause *= 2;
        }
    }
    log_("match result kept in " + file_.string() + " until it can be posted");
    return false;
}

}  // namespace net::server
