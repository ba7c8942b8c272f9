#pragma once
// Calls to the real backend process the way a client makes them: HTTPS to
// localhost trusting only the fixture's CA, JSON bodies with the identity
// fields appended after the caller's members, bearer tokens for GETs and
// server-role calls. Shared by the backend's tests and its load test.
#include "PlayerPool.h"
#include "support/BackendProcess.h"
#include "support/StoredRecord.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// The `count` pool players from the pool's top that a squad (its
// GVX_Players) lacks, lowest first. A squad is drawn from the whole pool, so
// no fixed ID is sure to be one it lacks.
inline std::vector<int> unownedFromTheTop(const nlohmann::json& players, std::size_t count) {
    std::vector<int> ids;
    for (int id = backend::kPoolSize; id >= 1 && ids.size() < count; --id)
        if (!players.contains(std::to_string(id))) ids.insert(ids.begin(), id);
    return ids;
}

struct BackendReply {
    int status = 0; // 0: no answer
    nlohmann::json body;
    std::string text;
};

struct SignedInUser {
    std::string uid;
    std::string token;
    std::string refreshToken;
};

class BackendCalls {
public:
    explicit BackendCalls(const BackendProcess& backend) : BackendCalls(backend.port(), backend.caFile().string()) {}
    BackendCalls(int port, const std::string& caFile) : client_(std::make_unique<httplib::SSLClient>("localhost", port)) {
        client_->set_ca_cert_path(caFile.c_str());
        client_->enable_server_certificate_verification(true);
        client_->set_tcp_nodelay(true);
        client_->set_keep_alive(true);
        client_->set_read_timeout(30, 0);
        client_->set_connection_timeout(5, 0);
    }

    BackendReply postText(const std::string& endpoint, const std::string& body, const httplib::Headers& headers = {}) {
        return answer(client_->Post(("/" + endpoint).c_str(), headers, body, "application/json"));
    }
    BackendReply post(const std::string& endpoint, const nlohmann::json& body, const httplib::Headers& headers = {}) {
        return postText(endpoint, body.dump(2), headers);
    }
    // The caller's members, then the identity fields a client appends.
    BackendReply call(const std::string& endpoint, const SignedInUser& user, nlohmann::json body = nlohmann::json::object()) {
        return post(endpoint, withIdentity(std::move(body), user));
    }
    BackendReply get(const std::string& target, const std::string& bearer) {
        httplib::Headers headers;
        if (!bearer.empty()) headers.emplace("Authorization", "Bearer " + bearer);
        return answer(client_->Get(("/" + target).c_str(), headers));
    }

    SignedInUser signIn(bool testAccount = true, const std::string& deviceId = "test-device") {
        const auto reply = post("SignInAnonymously", {{"deviceId", deviceId}, {"testAccount", testAccount}});
        if (reply.status != 200 || !reply.body.value("success", false))
            throw std::runtime_error("sign-in failed: " + reply.text);
        return {reply.body["uid"], reply.body["idToken"], reply.body["refreshToken"]};
    }

    // The user's club as a new user makes it ("Club" at "Ground"); the
    // reply's "updatedData" holds the squad.
    BackendReply createClub(const SignedInUser& user) {
        return call("InitialiseUserGvx", user,
                    {{"clubName", "Club"}, {"stadiumName", "Ground"}, {"badgeID", 1}, {"kitID", 1}, {"bannerID", 1},
                     {"gdprAccepted", true}, {"selectedPlayer", 5}, {"trackingData", nlohmann::json::object()}});
    }

    static nlohmann::json withIdentity(nlohmann::json body, const SignedInUser& user) {
        body["uid"] = user.uid;
        body["token"] = user.token;
        body["platform"] = "Android";
        body["version"] = "1.0.0";
        body["authtype"] = "Firebase";
        body["applicationidentifier"] = "com.matchday.test";
        return body;
    }

private:
    static BackendReply answer(const httplib::Result& result) {
        BackendReply reply;
        if (!result) return reply;
        reply.status = result->status;
        reply.text = result->body;
        reply.body = nlohmann::json::parse(result->body, nullptr, false);
        return reply;
    }

    std::unique_ptr<httplib::SSLClient> client_;
};

