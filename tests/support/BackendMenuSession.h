#pragma once
// A user of the real backend for tests on the menu shell: a fresh backend
// process on loopback, the client pointed at it, a device signed in, the
// app controller's request controller on the app bus, the user's club
// created the way onboarding creates it, and the customer record loaded
// through the client. Plain calls as the user read and change what the
// backend holds; `pump` runs the main-thread queue until a condition holds.
#include "app/account/CustomerDataController.h"
#include "app/account/GVXAccount.h"
#include "app/backend/AjaxRequest.h"
#include "app/backend/BackendConfig.h"
#include "app/backend/FirebaseControllerAuthentication.h"
#include "app/backend/HttpExchange.h"
#include "app/backend/InternetHandler.h"
#include "app/backend/MainLoop.h"
#include "app/backend/ServerCallController.h"
#include "app/backend/requests/CreateClub.h"
#include "app/core/GVXController.h"
#include "support/BackendProcess.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

struct BackendMenuSession {
    using json = nlohmann::json;

    std::unique_ptr<BackendProcess> backend;
    GVX::InternetHandler internet;
    std::string uid, idToken;

    // `bus` is the app controller's; the club gets the name and stadium given.
    explicit BackendMenuSession(GVX::EventManager& bus, const std::string& clubName = "Harbour Rovers",
                                const std::string& stadiumName = "The Quay")
        : BackendMenuSession(bus, BackendProcess::Options{}, clubName, stadiumName) {}
    // The same on a backend started with these options (a store key, its clock made movable).
    BackendMenuSession(GVX::EventManager& bus, BackendProcess::Options options, const std::string& clubName = "Harbour Rovers",
                       const std::string& stadiumName = "The Quay")
        : backend(std::make_unique<BackendProcess>(std::move(options))), internet(bus) {
        GVX::BackendConfig config;
        config.mainBaseAddress = backend->baseAddress();
        config.datapackBaseAddress = backend->baseAddress();
        config.caFile = backend->caFile().string();
        config.appVersion = "1.0.0";
        config.applicationIdentifier = "com.matchday.test";
        GVX::BackendConfig::Set(config);
        internet.pingAddress = "127.0.0.1:" + std::to_string(backend->port());
        GVX::GVXController::Instance->ServerCallController = std::make_unique<GVX::ServerCallController>(bus, internet);
        auto& customer = CustomerDataController::Instance();
        customer.Events = &bus;
        const json reply = post("SignInAnonymously", {{"deviceId", "menu-session-device"}, {"testAccount", true}});
        uid = reply.value("uid", "");
        idToken = reply.value("idToken", "");
        const std::string token = idToken;
        FirebaseControllerAuthentication::SignIn({uid, "user@example.com", "anonymous"},
                                                      [token]() -> std::optional<std::string> { return token; });
        GVX::GVXAccount& account = GVX::GVXController::GVXaccount;
        GVX::Club c = account.Club();
        c.Name = clubName;
        account.SetClub(c);
        GVX::ClubStadium s = account.Stadium();
        s.Name = stadiumName;
        account.SetStadium(s);
        bool done = false;
        GVX::GVXController::Instance->ServerCallController->RequestServerCall(
            std::make_shared<GVX::CreateClub>(true, true, 0, [&] { done = true; }));
        pump([&] { return done; });
    }
    ~BackendMenuSession() {
        pump([] { return AjaxRequest::InFlight() == 0 && GVX::MainLoop::Instance().Waiting() == 0; });
        CustomerDataController::Instance().Events = nullptr;
        FirebaseControllerAuthentication::SignOut();
        if (GVX::GVXController::Instance) GVX::GVXController::Instance->ServerCallController.reset();
    }
    BackendMenuSession(const BackendMenuSession&) = delete;
    BackendMenuSession& operator=(const BackendMenuSession&) = delete;

    // Loads the customer record through the client and waits for it.
    void load() {
        auto& customer = CustomerDataController::Instance();
        customer.GetCustomerData();
        pump([&] { return !customer.LoadRunning(); });
    }
    static bool pump(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
        return GVX::MainLoop::Instance().RunUntil(done, timeout);
    }
    json post(const std::string& endpoint, const json& body) const {
        GVX::HttpRequest request;
        request.method = "POST";
        request.url = backend->baseAddress() + endpoint;
        request.body = body.dump();
        request.headers = {{"Content-Type", "application/json"}};
        request.caFile = backend->caFile().string();
        return json::parse(GVX::HttpExchange::Perform(request).body, nullptr, false);
    }
    json postAsUser(const std::string& endpoint, json body) const {
        body["uid"] = uid;
        body["token"] = idToken;
        body["platform"] = "Android";
        body["version"] = "1.0.0";
        return post(endpoint, body);
    }
    // The user-data document as the backend holds it.
    json stored() const { return postAsUser("RetrieveUserData", json::object())["Userdata"]; }
};
