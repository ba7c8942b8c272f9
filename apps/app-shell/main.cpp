// app-shell: the app core run as a program, without a window. It signs a
// device in at the backend, loads the customer record, starts the app
// controller and runs its start-up data chain on the runtime's frame loop,
// then prints the club name and balances it read, in the chosen language.
//
//   app-shell --backend https://localhost:8443/ --ca ca.pem --language en_EN
//
// The exit status is 0 when the chain reached the first screen, 1 when it
// failed (the reason is printed), 2 for a usage error, 3 when the backend no
// longer accepts the app version (the version panel's texts are printed).
#include "app/account/CustomerDataController.h"
#include "app/analytics/FirebaseEventLogger.h"
#include "app/backend/AjaxRequest.h"
#include "app/backend/BackendConfig.h"
#include "app/backend/FirebaseControllerAuthentication.h"
#include "app/backend/HttpExchange.h"
#include "app/backend/requests/CreateClub.h"
#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "app/events/AppEvents.h"
#include "platform/FrameLoop.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "platform/scene/GameObject.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

namespace {

using nlohmann::json;

struct Options {
    std::string backend;
    std::string caFile;
    std::string language = "en_EN";
    std::string device = "app-shell-device";
    std::string clubName;
    std::string identityFile;
    std::string appVersion = GVX::BackendConfig{}.appVersion;
    std::string dataFolder = MATCHDAY_DATA_FOLDER;
    int timeoutSeconds = 60;
};

// Runs frames until done() holds or the time is up.
bool runFrames(const std::function<bool()>& done, int timeoutSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        FrameLoop::Instance().RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

json postPlain(const Options& options, const std::string& endpoint, const json& body) {
    GVX::HttpRequest request;
    request.method = "POST";
    request.url = options.backend + endpoint;
    request.body = body.dump();
    request.headers = {{"Content-Type", "application/json"}};
    request.caFile = options.caFile;
    const auto outcome = GVX::HttpExchange::Perform(request);
    if (!outcome.error.empty()) throw std::runtime_error(endpoint + ": " + outcome.error);
    return json::parse(outcome.body, nullptr, false);
}

// The device's anonymous sign-in, or the identity a file keeps ({"uid",
// "idToken", "refreshToken"}, as the headless match client writes it);
// later identity tokens come from the refresh token.
void signIn(const Options& options) {
    json reply;
    if (!options.identityFile.empty()) {
        std::ifstream in(options.identityFile);
        reply = json::parse(in, nullptr, false);
        if (!reply.is_object() || !reply.contains("uid") || !reply.contains("refreshToken"))
            throw std::runtime_error("no identity in " + options.identityFile);
        reply["idToken"] = postPlain(options, "RefreshIdToken", {{"uid", reply["uid"]},
                                                                 {"refreshToken", reply["refreshToken"]}})
                               .value("idToken", std::string());
    } else {
        reply = postPlain(options, "SignInAnonymously", {{"deviceId", options.device}});
        if (!reply.is_object() || !reply.value("success", false)) throw std::runtime_error("the sign-in was refused");
    }
    const std::string uid = reply.at("uid");
    const std::string refresh = reply.at("refreshToken");
    auto first = std::make_shared<std::optional<std::string>>(reply.at("idToken").get<std::string>());
    FirebaseControllerAuthentication::SignIn(
        {uid, "", "anonymous"}, [options, uid, refresh, first]() -> std::optional<std::string> {
            if (*first) return std::exchange(*first, std::nullopt);
            const json answer = postPlain(options, "RefreshIdToken", {{"uid", uid}, {"refreshToken", refresh}});
            if (!answer.is_object() || !answer.contains("idToken")) return std::nullopt;
            return answer["idToken"].get<std::string>();
        });
}

// The version panel's texts: the title, the two lines (the second naming
// the first version the backend accepts) and the button.
void showVersionPanel(const CustomerDataController& customer) {
    const auto& accepted = customer.CustomerDataHolder->Metadata.Version.Android;
    std::string second = Translation::GetText("gvx-versioncontrol-content-1");
    if (const auto at = second.find("{Version}"); at != std::string::npos)
        second.replace(at, 9, accepted.empty() ? std::string() : accepted.front());
    std::cout << Translation::GetText("gvx-versioncontrol-title") << "\n"
              << Translation::GetText("gvx-versioncontrol-content-0") << "\n"
              << second << "\n"
              << Translation::GetText("gvx-versioncontrol-buttontext") << "\n";
}

struct LoadingTexts {
    void on(const GVX::UpdateLoadingText& e) { std::cout << e.LoadingText << "\n"; }
};

int run(const Options& options) {
    Resources::SetDataFolder(options.dataFolder);
    // Analytics lines go to the error stream; the standard output is the
    // program's report.
    FirebaseEventLogger::SetSink([](std::string_view line) { std::cerr << line << "\n"; });
    Preferences::SetString("PrefLang", options.language);
    Translation::LoadTranslationFromFile();

    GVX::BackendConfig config;
    config.mainBaseAddress = options.backend;
    config.datapackBaseAddress = options.backend;
    config.caFile = options.caFile;
    config.appVersion = options.appVersion;
    GVX::BackendConfig::Set(config);

    FrameLoop::Instance().Reset();
    auto* controller = GameObject::Create("GVXController")->AddComponent<GVX::GVXController>();
    LoadingTexts texts;
    controller->Events.AddListener(&texts, &LoadingTexts::on);
    const std::string host = options.backend.substr(options.backend.find("://") + 3);
    // The connectivity check times a TCP connection to the backend itself.
    std::string pingAddress = host.substr(0, host.find('/'));
    if (pingAddress.rfind("localhost:", 0) == 0) pingAddress = "127.0.0.1" + pingAddress.substr(9);
    controller->Internet.pingAddress = pingAddress;
    // The status loop: the connection level and availability while the program runs.
    controller->Internet.Start();

    signIn(options);
    auto& customer = CustomerDataController::Instance();
    customer.Events = &controller->Events;
    bool outdated = false;
    customer.ShowVersionControlPopup = [&outdated] { outdated = true; };
    customer.GetCustomerData();
    if (!runFrames([&] { return !customer.LoadRunning(); }, options.timeoutSeconds) || !customer.CustomerDataHolder) {
        std::cerr << "app-shell: the customer record did not load\n";
        return 1;
    }
    // The version gate: an app version the backend no longer accepts stops
    // the start-up at the version panel.
    if (outdated) {
        showVersionPanel(customer);
        return 3;
    }

    if (GVX::GVXController::UserIsNew() && !options.clubName.empty()) {
        // A new user's club, named on the command line, with the backend's
        // starting squad.
        auto club = GVX::GVXController::GVXaccount.Club();
        club.Name = options.clubName;
        GVX::GVXController::GVXaccount.SetClub(club);
        bool created = false;
        GVX::ServerCallController calls(controller->Events, controller->Internet);
        calls.RequestServerCall(std::make_shared<GVX::CreateClub>(true, true, 0, [&] { created = true; }));
        runFrames([&] { return created || AjaxRequest::InFlight() == 0; }, options.timeoutSeconds);
        if (!created) {
            std::cerr << "app-shell: the club was not created\n";
            return 1;
        }
    }

    AsyncOperation chain = controller->LoadGameData();
    if (!runFrames([&] { return chain.isDone(); }, options.timeoutSeconds)) {
        std::cerr << "app-shell: the start-up chain did not end in time\n";
        return 1;
    }
    runFrames([] { return AjaxRequest::InFlight() == 0; }, options.timeoutSeconds);
    if (!chain.succeeded()) {
        std::cerr << "app-shell: " << chain.error() << "\n";
        return 1;
    }

    const auto& account = GVX::GVXController::GVXaccount;
    std::cout << account.Club().Name << "\n"
              << Translation::GetText("gvx-credits") << ": " << account.PremiumCurrency() << "\n"
              << Translation::GetText("gvx-cash") << ": " << account.GVXCash() << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app{"Runs the app core's start-up against the backend and prints the account it read"};
    app.add_option("--backend", options.backend, "the backend's base address, ending in /")->required();
    app.add_option("--ca", options.caFile, "the one CA file to trust")->required()->check(CLI::ExistingFile);
    app.add_option("--language", options.language, "the language code of the texts (en_EN, ...)");
    app.add_option("--device", options.device, "the device id to sign in with");
    app.add_option("--club", options.clubName, "a name for the club of a new user");
    app.add_option("--app-version", options.appVersion, "the app version the program reports");
    app.add_option("--identity", options.identityFile, "sign in as the identity this file keeps")
        ->check(CLI::ExistingFile);
    app.add_option("--data", options.dataFolder, "the installation data folder")->check(CLI::ExistingDirectory);
    app.add_option("--timeout", options.timeoutSeconds, "seconds to wait for each stage")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);
    if (options.backend.empty() || options.backend.back() != '/') options.backend += '/';
    try {
        const int status = run(options);
        FrameLoop::Instance().Reset();
        return status;
    } catch (const std::exception& e) {
        std::cerr << "app-shell: " << e.what() << "\n";
        return 1;
    }
}
