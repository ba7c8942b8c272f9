#pragma once
// A test against the real backend process: a fresh service on a free
// loopback port, the client configured for it (base address and its CA
// file alone), a device signed in anonymously, the app bus with the
// connectivity check and the request controller, and a pump for the
// main-thread queue. Records of the app bus are kept per event type.
#include "app/account/CustomerDataController.h"
#include "app/account/GVXAccount.h"
#include "app/backend/AjaxRequest.h"
#include "app/backend/BackendConfig.h"
#include "app/backend/FirebaseControllerAuthentication.h"
#include "app/backend/HttpExchange.h"
#include "app/backend/InternetHandler.h"
#include "app/backend/MainLoop.h"
#include "app/backend/requests/CreateClub.h"
#include "app/backend/RequestModalOptions.h"
#include "app/backend/ServerCallController.h"
#include "app/analytics/FirebaseEventLogger.h"
#include "app/data/StaticData.h"
#include "support/BackendProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class BackendClientTest : public ::testing::Test {
protected:
    using json = nlohmann::json;

    void SetUp() override {
        backend = std::make_unique<BackendProcess>();
        configure();
        auto& customer = CustomerDataController::Instance();
        customer.CustomerDataHolder.reset();
        customer.Events = &bus;
        CustomerDataController::FirebaseAuthDone = false;
        SessionPrefs::data().clear();
        bus.AddListener(this, &BackendClientTest::onFailModal);
        bus.AddListener(this, &BackendClientTest::onServerCallError);
        FirebaseEventLogger::SetSink([this](std::string_view line) { analytics.emplace_back(line); });
        signIn();
    }
    void TearDown() override {
        // Nothing of this test may still be running when the next one starts.
        pump([] { return AjaxRequest::InFlight() == 0 && GVX::MainLoop::Instance().Waiting() == 0; },
             std::chrono::seconds(10));
        FirebaseEventLogger::SetSink({});
        FirebaseControllerAuthentication::SignOut();
        CustomerDataController::Instance().Events = nullptr;
    }

    // Points the client at the backend (again, after a restart on a new port).
    void configure(std::function<void(GVX::BackendConfig&)> change = {}) {
        GVX::BackendConfig config;
        config.mainBaseAddress = backend->baseAddress();
        config.datapackBaseAddress = backend->baseAddress();
        config.caFile = backend->caFile().string();
        config.appVersion = "1.0.0";
        config.applicationIdentifier = "com.matchday.test";
        config.loadRetryFirstDelay = std::chrono::milliseconds(50);
        if (change) change(config);
        GVX::BackendConfig::Set(config);
        internet.pingAddress = "127.0.0.1:" + std::to_string(backend->port());
    }

    // A device signed in anonymously as a test account; the token source
    // refreshes the identity token with the refresh token.
    void signIn(const std::string& device = "client-test-device") {
        const auto reply = post("SignInAnonymously", {{"deviceId", device}, {"testAccount", true}});
        ASSERT_TRUE(reply.value("success", false)) << reply.dump();
        uid = reply["uid"];
        idToken = reply["idToken"];
        const std::string refresh = reply["refreshToken"];
        const std::string first = reply["idToken"];
        auto used = std::make_shared<bool>(false);
        FirebaseControllerAuthentication::SignIn(
            {uid, "user@example.com", "anonymous"}, [this, refresh, first, used]() -> std::optional<std::string> {
                if (!*used) {
                    *used = true;
                    return first;
                }
                const auto answer = post("RefreshIdToken", {{"uid", uid}, {"refreshToken", refresh}});
                if (!answer.contains("idToken")) return std::nullopt;
                return answer["idToken"].get<std::string>();
            });
    }

    // A plain POST to the backend, outside the client (set-up only).
    json post(const std::string& endpoint, const json& body) const {
        GVX::HttpRequest request;
        request.method = "POST";
        request.url = backend->baseAddress() + endpoint;
        request.body = body.dump();
        request.headers = {{"Content-Type", "application/json"}};
        request.caFile = backend->caFile().string();
        const auto outcome = GVX::HttpExchange::Perform(request);
        return json::parse(outcome.body, nullptr, false);
    }

    // A plain POST as the signed-in user (the identity fields the client appends).
    json postAsUser(const std::string& endpoint, json body) const {
        body["uid"] = uid;
        body["token"] = idToken;
        body["platform"] = "Android";
        body["version"] = "1.0.0";
        return post(endpoint, body);
    }

    // Creates the club the way onboarding does and waits for it.
    void createClub() {
        GVX::GVXAccount account;
        auto club = account.Club();
        club.Name = "Harbour Rovers";
        club.BadgeID = 4;
        club.BannerID = 2;
        club.Kit.HomeID = 7;
        account.SetClub(club);
        auto stadium = account.Stadium();
        stadium.Name = "Harbour Rovers";
        account.SetStadium(stadium);
        bool done = false;
        calls.RequestServerCall(std::make_shared<GVX::CreateClub>(true, true, 0, [&] { done = true; }));
        ASSERT_TRUE(pump([&] { return done; }));
        ASSERT_TRUE(failModals.empty()) << failModals[0];
    }

    // Runs the main-thread queue until done() holds (or the time is up).
    static bool pump(const std::function<bool()>& done,
                     std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
        return GVX::MainLoop::Instance().RunUntil(done, timeout);
    }

    // Loads the customer record through the client and waits for it.
    void loadCustomerRecord() {
        auto& customer = CustomerDataController::Instance();
        customer.GetCustomerData();
        ASSERT_TRUE(pump([&] { return !customer.LoadRunning(); }));
        ASSERT_NE(customer.CustomerDataHolder, nullptr);
    }

    void onFailModal(const GVX::ServerFailModalOpts& opts) {
        failModals.push_back(opts.FailMessage);
        lastRetry = opts.CallRetry;
    }
    void onServerCallError(const GVX::ServerCallError& e) { serverCallErrors.push_back(e.ServerCall); }

    bool analyticsLogged(const std::string& event) const {
        for (const auto& line : analytics)
            if (line.find("\"" + event + "\"") != std::string::npos) return true;
        return false;
    }

    std::unique_ptr<BackendProcess> backend;
    GVX::EventManager bus;
    GVX::InternetHandler internet{bus};
    GVX::ServerCallController calls{bus, internet};
    std::string uid, idToken;
    std::vector<std::string> failModals;
    std::function<void()> lastRetry;
    std::vector<std::shared_ptr<GVX::ServerCallBase>> serverCallErrors;
    std::vector<std::string> analytics;
};
