#pragma once
// A user's calls to the real backend process from tests that link only the
// match server's libraries: HTTPS through the server's own HTTP client,
// trusting only the fixture's CA, with the identity fields a client appends.
#include "net/hosting/HttpPost.h"
#include "support/BackendProcess.h"

#include <nlohmann/json.hpp>

struct BackendUser {
    std::string uid, token;
};

class BackendUserCalls {
public:
    explicit BackendUserCalls(const BackendProcess& backend)
        : address_(backend.baseAddress()), caFile_(backend.caFile().string()) {}

    nlohmann::json post(const std::string& endpoint, const nlohmann::json& body) const {
        net::hosting::HttpRequest request;
        request.url = address_ + endpoint;
        request.body = body.dump();
        request.caFile = caFile_;
        request.timeoutMs = 40000;
        const auto reply = net::hosting::SendHttp(request);
        return nlohmann::json::parse(reply.body, nullptr, false);
    }
    nlohmann::json call(const std::string& endpoint, const BackendUser& user, nlohmann::json body = nlohmann::json::object()) const {
        body["uid"] = user.uid;
        body["token"] = user.token;
        body["platform"] = "Android";
        body["version"] = "1.0.0";
        body["authtype"] = "Firebase";
        return post(endpoint, body);
    }
    BackendUser signIn(bool testAccount = true) const {
        const auto reply = post("SignInAnonymously", {{"deviceId", "test-device"}, {"testAccount", testAccount}});
        if (!reply.is_object() || !reply.value("success", false)) throw std::runtime_error("sign-in failed: " + reply.dump());
        return {reply["uid"], reply["idToken"]};
    }

private:
    std::string address_, caFile_;
};
