/*
 * Signs the device in with the backend and then asks for the customer's data. An attempt does its
 * file and network work in the background and posts the outcome to the main thread, which either
 * completes the sign-in or schedules another attempt. A kept identity is refreshed first; an
 * anonymous sign-in follows when there is none or the backend refuses it. After sign-in, the
 * authentication layer gets a callback that supplies tokens on demand.
 */
#include "app/launch/IdentitySignIn.h"

#include "app/account/CustomerDataController.h"
#include "app/backend/BackendConfig.h"
#include "app/backend/FirebaseControllerAuthentication.h"
#include "app/backend/HttpExchange.h"
#include "app/core/Translation.h"
#include "platform/Debug.h"
#include "platform/MainThreadQueue.h"
#include "platform/Routine.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>

namespace GVX {

namespace {

using nlohmann::json;

struct Posted {
    json reply;         // an object when a reply came
    bool reached = false;  // the backend answered at all
    std::string error;
};

Posted post(const BackendConfig& config, const std::string& endpoint, const json& body) {
    HttpRequest request;
    request.method = "POST";
    request.url = config.mainBaseAddress + endpoint;
    request.body = body.dump();
    request.headers = {{"Content-Type", "application/json"}};
    request.caFile = config.caFile;
    request.timeout = config.requestTimeout;
    const HttpOutcome outcome = HttpExchange::Perform(request);
    Posted p;
    // Tells only that there was no network error. A refusal also counts as reached, and attempt
    // depends on that difference.
    p.reached = !outcome.networkError;
    p.error = outcome.error;
    // With false as the last argument a malformed body gives a discarded value instead of an
    // exception; the next line turns that, and any other non-object, into an empty object, so
    // callers can use value and contains without a check.
    p.reply = json::parse(outcome.body, nullptr, false);
    if (!p.reply.is_object()) p.reply = json::object();
    return p;
}

// The callback is taken by value so that the coroutine owns it during the wait; a reference could
// outlive what it refers to.
Routine afterSeconds(float seconds, std::function<void()> then) {
    co_await WaitForSecondsRealtime{seconds};
    then();
}

}  // namespace

void IdentitySignIn::Awake() {
    // A second component destroys its own object and leaves the first in place. Its isInstance_
    // stays false, so its OnDestroy does not clear the first one's Instance.
    if (Instance && Instance.get() != this) {
        Destroy(gameObject());
        return;
    }
    Instance = this;
    isInstance_ = true;
    DontDestroyOnLoad(gameObject());
}

void IdentitySignIn::OnDestroy() {
    if (isInstance_) Instance = nullptr;
}

// A file that is missing, is not JSON or lacks either text field gives no identity, which sends
// attempt on to the anonymous sign-in.
std::optional<IdentitySignIn::Identity> IdentitySignIn::ReadIdentity(const std::string& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    const json j = json::parse(text.str(), nullptr, false);
    if (!j.is_object() || !j.contains("uid") || !j["uid"].is_string() || !j.contains("refreshToken") ||
        !j["refreshToken"].is_string())
        return std::nullopt;
    return Identity{j["uid"].get<std::string>(), j["refreshToken"].get<std::string>()};
}

bool IdentitySignIn::WriteIdentity(const std::string& file, const Identity& identity) {
    // A folder that cannot be made does not throw here; the open below then fails and the method
    // answers false.
    std::error_code ec;
    const auto folder = std::filesystem::path(file).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    // Owner-only from its creation: the refresh token signs this device in.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The mode is set again after this check because open applies 0600 only to a file it creates;
    // an existing file keeps its old mode.
    if (fd < 0) return false;
    ::fchmod(fd, 0600);
    const std::string text = json{{"uid", identity.uid}, {"refreshToken", identity.refreshToken}}.dump();
    // A partial write counts as a failure too.
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return ok;
}

void IdentitySignIn::AuthenticateUser() { attempt(false); }

void IdentitySignIn::SwitchAccount(const std::string& otherIdentityFile) {
    // Set first, because attempt copies the file name before its background work starts.
    identityFile = otherIdentityFile;
    attempt(true);
}

void IdentitySignIn::attempt(bool requiresReset) {
    ++attempts_;
    const BackendConfig config = BackendConfig::Get();
    // The background work uses these copies and not the component's fields, since the component
    // may change or be destroyed meanwhile. The handle is tested only back on the main thread.
    const std::string file = identityFile;
    const std::string device = deviceId;
    const bool test = testAccount;
    Handle<IdentitySignIn> self(this);
    HttpExchange::RunInBackground([=] {
        std::optional<Identity> identity = file.empty() ? std::nullopt : ReadIdentity(file);
        std::string token, failure;
        // Starts true so that a device without a kept identity goes on to the anonymous sign-in.
        bool reached = true;
        if (identity) {
            const Posted p = post(config, "RefreshIdToken", {{"uid", identity->uid}, {"refreshToken", identity->refreshToken}});
            reached = p.reached;
            if (p.reply.value("success", false) && p.reply.contains("idToken")) token = p.reply["idToken"];
            else if (reached) identity.reset();  // refused: this device signs in afresh
            failure = p.error;
        }
        // Skipped when the backend could not be reached: the kept identity then stays as it is and
        // the retry uses it again, so a lost connection does not turn the user into a new
        // anonymous one.
        if (reached && !identity) {
            const Posted p = post(config, "SignInAnonymously", {{"deviceId", device}, {"testAccount", test}});
            reached = p.reached;
            failure = p.error;
            if (p.reply.value("success", false) && p.reply.contains("uid") && p.reply.contains("refreshToken")) {
                identity = Identity{p.reply["uid"], p.reply["refreshToken"]};
                // Without an idToken the attempt ends in the retry below, but the identity is
                // still written first, so with a file set the next attempt can refresh it.
                token = p.reply.value("idToken", "");
                if (!file.empty() && !WriteIdentity(file, *identity))
                    failure = "the identity cannot be kept in " + file;
            }
        }
        MainThreadQueue::Instance().Post([=] {
            if (!self) return;
            if (identity && !token.empty()) {
                self->signedIn(*identity, token, requiresReset);
                return;
            }
            const std::string why = failure.empty() ? "the sign-in was refused" : failure;
            Debug::LogWarning("The sign-in failed: " + why);
            if (self->OnError) self->OnError(Translation::GetText("error-server"));
            // Retries go on until one succeeds or the component is gone, and the reset flag is
            // passed along so a delayed account switch still resets.
            self->StartCoroutine(afterSeconds(self->RetrySeconds, [self, requiresReset] {
                if (self) self->attempt(requiresReset);
            }));
        });
    });
}

void IdentitySignIn::signedIn(const Identity& identity, const std::string& firstToken, bool requiresReset) {
    const BackendConfig config = BackendConfig::Get();
    // Shared, because copies of the callback must agree on whether the first token has been used.
    auto first = std::make_shared<std::optional<std::string>>(firstToken);
    auto guard = std::make_shared<std::mutex>();
    FirebaseControllerAuthentication::ClearTokenCache();
    FirebaseControllerAuthentication::SignIn(
        {identity.uid, "", "anonymous"}, [config, identity, first, guard]() -> std::optional<std::string> {
            {
                // The first call takes the token from this sign-in and leaves none, so later calls
                // ask the backend. The lock ends with this block and is not held during the
                // request.
                std::lock_guard lock(*guard);
                if (*first) return std::exchange(*first, std::nullopt);
            }
            const Posted p = post(config, "RefreshIdToken", {{"uid", identity.uid}, {"refreshToken", identity.refreshToken}});
            if (!p.reply.contains("idToken") || !p.reply["idToken"].is_string()) return std::nullopt;
            return p.reply["idToken"].get<std::string>();
        });
    if (OnSignedIn) OnSignedIn();
    if (requiresReset) {
        // The other account's record replaces the one in use: start-up waits
        // for it again behind the reloaded splash.
        CustomerDataController::FirebaseAuthDone = false;
        // Dropped before the load is requested, so the previous account's record is not taken for
        // the new one.
        CustomerDataController::Instance().CustomerDataHolder.reset();
        Handle<IdentitySignIn> self(this);
        // The listener runs before the data is requested, and the handle is tested because the
        // component may be gone when the wait ends.
        StartCoroutine(afterSeconds(0.0f, [self] {
            if (!self) return;
            if (self->OnBeginLoadOfOtherUser) self->OnBeginLoadOfOtherUser();
            CustomerDataController::Instance().GetCustomerData();
        }));
        return;
    }
    CustomerDataController::Instance().GetCustomerData();
}

}  // namespace GVX
