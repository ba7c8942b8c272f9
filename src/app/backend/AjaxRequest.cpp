/*
 * Sends backend calls over HTTP and delivers their results through callbacks on the main thread. A
 * POST passes through clientPost, which fetches the token in the background, completes the body on
 * the main thread and calls send; a GET takes a similar route with the token in a header. send
 * starts the exchange, checkDone polls it from the main loop, and the parsed reply then reaches
 * the public method's own step, which applies side records, judges success and reports the result.
 * GameliftPostSync stands apart: it blocks its calling thread and returns the raw reply.
 */
#include "app/backend/AjaxRequest.h"

#include "app/account/CustomerDataController.h"
#include "app/account/GVXMetaData.h"
#include "app/backend/BackendConfig.h"
#include "app/backend/FirebaseControllerAuthentication.h"
#include "app/backend/MainLoop.h"
#include "app/core/Constants.h"
#include "platform/Debug.h"

#include <atomic>
#include <thread>

using json = nlohmann::json;
using GVX::HttpExchange;
using GVX::HttpOutcome;
using GVX::HttpRequest;

namespace {

// The third argument turns parse exceptions off, so malformed text comes back as a discarded
// value. Arrays, numbers and bare strings are rejected too; each such case gives a null value, and
// callers test is_object(). An empty object "{}" passes.
json parseObject(const std::string& text) {
    json parsed = json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return json();
    return parsed;
}

// "success": false counts as a failure wherever a reply states it.
bool statesFailure(const json& reply) {
    // A missing or non-boolean "success" is not a failure here, unlike in JsonDataGetSuccess,
    // which needs positive proof. The reply {"items":[]} passes this test and fails that one.
    auto it = reply.find("success");
    return it != reply.end() && it->is_boolean() && !it->get<bool>();
}

std::string successTestFailure(const json& reply, const std::string& titleName) {
    // A string is used without its quotes and anything else as JSON text, so {"error":{"id":5}}
    // gives the message {"id":5}.
    if (auto it = reply.find("error"); it != reply.end())
        return it->is_string() ? it->get<std::string>() : it->dump();
    return "Server Call Error : " + titleName;
}

std::string percentEncode(const std::string& text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    // The bytes must be unsigned: as a negative char, a byte above 127 would index outside the hex
    // table. A space (0x20) becomes "%20", and the two UTF-8 bytes C3 A9 become "%C3%A9".
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Strings lose their JSON quotes and booleans are written "True" or "False" instead of JSON's
// lower case. Null gives empty text, so its query entry reads "key=".
std::string textForm(const PostData::Json& value) {
    if (value.is_null()) return {};
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    return value.dump();
}

// Side records every client POST applies, each only when present.
void applyPostSideRecords(const json& reply) {
    auto& customer = CustomerDataController::Instance();
    // The metadata may arrive as a JSON value or as a string holding JSON. That inner parse throws
    // on malformed text, so this function has to be called inside a try block, as the POST
    // completions do.
    if (auto it = reply.find("metadata"); it != reply.end())
        customer.UpdateMetaData(it->is_string() ? json::parse(it->get<std::string>()) : *it);
    // This call and the next take the whole reply, not the member just tested for.
    if (reply.contains("GVXMetaData")) GVX::GVXMetaData::UpdateMetaData(reply);
    if (reply.contains("timerData")) customer.UpdateTimerData(reply);
}

// Logs a failed exchange and gives its failure message.
std::string failedExchange(const HttpOutcome& outcome, const std::string& name) {
    Debug::LogError("Failed server call : " + name);
    return AjaxRequest::FailureMessage(outcome, name);
}

void reportFault(const std::function<void(std::exception_ptr)>& onFault, std::exception_ptr fault) {
    // Rethrowing is how the message is read out of an exception_ptr; the fault itself goes on
    // unchanged to `onFault` below.
    try {
        std::rethrow_exception(fault);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Unhandled error in a backend reply: ") + e.what());
    } catch (...) {
        Debug::LogError("Unhandled error in a backend reply");
    }
    if (onFault) onFault(fault);
}

std::atomic<int> callsInFlight{0};

// Counts a call from its start until its completion has run.
template <class F>
auto counted(F then) {
    callsInFlight.fetch_add(1);
    // A shared_ptr runs its deleter even for a null pointer, once the last copy is gone. However
    // often the wrapper is copied between lambdas, the call is therefore subtracted once, also
    // when the completion is dropped without being called.
    auto guard = std::shared_ptr<void>(nullptr, [](void*) { callsInFlight.fetch_sub(1); });
    return [then = std::move(then), guard](auto&&... args) mutable { then(std::forward<decltype(args)>(args)...); };
}

}  // namespace

int AjaxRequest::InFlight() { return callsInFlight.load(); }

// Held in memory only, so the time stamps start empty with each run of the program.
std::map<std::string, std::int64_t>& SessionPrefs::data() {
    static std::map<std::string, std::int64_t> map;
    return map;
}

bool AjaxRequest::JsonDataGetSuccess(const json& data) {
    if (!data.is_object()) return false;
    // When "success" is present it decides alone: {"success":false,"code":200} fails, and so does
    // the string "true". "code" is consulted only in its absence.
    if (auto it = data.find("success"); it != data.end()) return it->is_boolean() && it->get<bool>();
    // Compared as a double, so 200 and 200.0 both pass, while the string "200" does not.
    if (auto it = data.find("code"); it != data.end()) return it->is_number() && it->get<double>() == 200.0;
    return false;
}

std::string AjaxRequest::FailureMessage(const HttpOutcome& outcome, const std::string& titleName) {
    // The body is read even when the exchange failed, since an error reply can still carry its own
    // "error" text. Without one, the message falls back to the call's name.
    json parsed = parseObject(outcome.body);
    if (parsed.is_object()) {
        if (auto it = parsed.find("error"); it != parsed.end())
            return it->is_string() ? it->get<std::string>() : it->dump();
    }
    return "Server Call Error : " + titleName;
}

bool AjaxRequest::isParseable(const HttpOutcome& request) { return parseObject(request.body).is_object(); }

std::string AjaxRequest::GetBuildTargetString() {
    const std::string platform = Constants::ASSET_BUNDLE_BUILD_TYPE;
    if (platform == "Android") return "1";
    if (platform == "iOS") return "3";
    return "4";
}

std::string AjaxRequest::DictionaryToQueryString(const PostData& dict) {
    std::string out = "?";
    bool first = true;
    // Entries a=1 and b=true give "?a=1&b=True". With no entries the result is still "?".
    for (const auto& [key, value] : dict.Entries().items()) {
        if (!first) out += '&';
        first = false;
        out += percentEncode(key) + "=" + percentEncode(textForm(value));
    }
    return out;
}

void AjaxRequest::StoreRequestTimeStamp(DataTitles linkType, std::int64_t unixMilliseconds) {
    SessionPrefs::data()[TitleName(linkType) + std::string(requestTimeStampKey)] = unixMilliseconds;
}

std::int64_t AjaxRequest::GetRequestLastTimeStamp(DataTitles linkType) {
    auto& map = SessionPrefs::data();
    auto it = map.find(TitleName(linkType) + std::string(requestTimeStampKey));
    // Zero stands for a link type that has had no stamp stored in this run.
    return it == map.end() ? 0 : it->second;
}

namespace {

// One running exchange, checked on the main thread until it is done.
struct Polled {
    std::shared_ptr<HttpExchange> exchange;
    std::function<void(const HttpOutcome&)> then;
    std::chrono::milliseconds poll;
};

// Posts itself again instead of waiting, so the main thread is never held up by a slow reply. The
// posted lambda's shared pointer keeps the exchange and its completion alive between checks.
void checkDone(const std::shared_ptr<Polled>& polled) {
    if (!polled->exchange->Done()) {
        GVX::MainLoop::Instance().PostAfter(polled->poll, [polled] { checkDone(polled); });
        return;
    }
    // Moved out before the call, so whatever the completion captured is released when this
    // function returns, not when the last reference to `polled` goes.
    auto then = std::move(polled->then);
    then(polled->exchange->Outcome());
}

}  // namespace

void AjaxRequest::send(HttpRequest request, std::function<void(Exchanged)> then) {
    auto polled = std::make_shared<Polled>();
    polled->poll = GVX::BackendConfig::Get().completionPoll;
    polled->exchange = HttpExchange::Start(std::move(request));
    // The running exchange is also owned by `polled`, so a later send that overwrites this member
    // does not cut the earlier one short.
    exchange_ = polled->exchange;
    polled->then = [then = std::move(then)](const HttpOutcome& outcome) {
        Exchanged result;
        result.outcome = outcome;
        result.parsed = parseObject(outcome.body);
        // Tells only that the exchange worked and brought back a JSON object. A reply with
        // "success": false is still ok here; the caller's completion judges that.
        result.ok = outcome.error.empty() && !outcome.networkError && result.parsed.is_object();
        then(std::move(result));
    };
    // Checked right after sending, then every poll interval.
    GVX::MainLoop::Instance().Post([polled] { checkDone(polled); });
}

// `this` and the reference to `postData` are used again after this function has returned, so the
// caller must keep both objects alive. The identity fields are added to the caller's own PostData,
// not to a copy.
void AjaxRequest::clientPost(PostData& postData, DataTitles linkType, std::function<void(Exchanged)> then) {
    // Counted before the background work starts, so InFlight includes the time spent fetching the
    // token.
    then = counted(std::move(then));
    // Taken as a copy, so the later main-thread step uses the settings in force when the call was
    // made.
    const auto config = GVX::BackendConfig::Get();
    std::string url = GetServerURL(linkType);
    // The token may need a refresh over the network: fetched off the main
    // thread, then the body is finished and sent from the main thread.
    HttpExchange::RunInBackground([this, &postData, linkType, config, url, then = std::move(then)]() mutable {
        std::string token = FirebaseControllerAuthentication::GetFirebaseToken();
        auto user = FirebaseControllerAuthentication::CurrentUser();
        GVX::MainLoop::Instance().Post([this, &postData, linkType, config, url, token, user,
                                              then = std::move(then)]() mutable {
            Exchanged refused;
            try {
                // Lands in the catch below, so a missing user reaches the completion in the same
                // way as a request that could not be built.
                if (!user) throw std::runtime_error("no signed-in user");
                postData.Add("uid", user->uid);
                postData.Add("token", token);
                postData.Add("platform", Constants::ASSET_BUNDLE_BUILD_TYPE);
                postData.Add("version", config.appVersion);
                postData.Add("authtype", "Firebase");
                postData.Add("applicationidentifier", config.applicationIdentifier);
                HttpRequest request;
                request.method = "POST";
                request.url = url;
                // nlohmann's dump throws on strings that are not valid UTF-8; the catch below
                // turns that into a refused request as well.
                request.body = postData.Entries().dump(2);
                request.headers = {{"Content-Type", "application/json"}};
                request.timeout = config.requestTimeout;
                request.caFile = config.caFile;
                send(std::move(request), std::move(then));
                return;
            } catch (const std::exception& e) {
                refused.outcome.error = e.what();
                refused.outcome.networkError = true;
                Debug::LogError("Request not sent : " + TitleName(linkType) + " : " + e.what());
            }
            then(std::move(refused));
        });
    });
}

void AjaxRequest::PostAsyncGVXData(PostData& postData, DataTitles linkType, UpdateGVXAccountData updateCallback,
                                   OnErrorCallback errorCallback, std::function<void(GVX::DataFromServerOpts)> done,
                                   FaultCallback onFault) {
    const std::string name = TitleName(linkType);
    clientPost(postData, linkType, [=](Exchanged r) {
        if (!r.ok) {
            const std::string message = failedExchange(r.outcome, name);
            if (errorCallback) errorCallback(r.outcome);
            done(GVX::DataFromServerOpts(false, message));
            return;
        }
        try {
            // Applied before success is judged, so a reply that states a failure still updates the
            // metadata and timers it carries.
            applyPostSideRecords(r.parsed);
            if (statesFailure(r.parsed)) {
                Debug::LogError("Failed server call : " + name);
                done(GVX::DataFromServerOpts(false, successTestFailure(r.parsed, name)));
                return;
            }
            if (updateCallback) updateCallback(r.parsed);
        } catch (...) {
            reportFault(onFault, std::current_exception());
            // After a fault only `onFault` is told and `done` is not called, so a caller waiting
            // for an end needs both.
            return;
        }
        // Called outside the try block, so an exception thrown by `done` itself is not reported as
        // a fault in the reply.
        done(GVX::DataFromServerOpts(true));
    });
}

void AjaxRequest::PostAsyncGVXDataCallback(PostData& postData, DataTitles linkType,
                                           UpdateAndReturnGVXAccountData handler, std::function<void(std::any)> done,
                                           FaultCallback onFault) {
    const std::string name = TitleName(linkType);
    clientPost(postData, linkType, [=](Exchanged r) {
        if (!r.ok) {
            done(GVX::ServerFailObject{failedExchange(r.outcome, name)});
            return;
        }
        std::any result;
        try {
            applyPostSideRecords(r.parsed);
            if (!JsonDataGetSuccess(r.parsed)) {
                Debug::LogError("Failed server call");
                // An empty value marks a reply that arrived but did not prove success, while a
                // failed exchange gives a ServerFailObject. A successful reply without a handler
                // also ends with an empty value, so the two look alike to `done`.
                done(std::any());
                return;
            }
            if (handler) result = handler(r.parsed);
        } catch (...) {
            reportFault(onFault, std::current_exception());
            return;
        }
        done(std::move(result));
    });
}

void AjaxRequest::PostAsyncGVX(PostData& postData, DataTitles linkType, UpdateGVXAccountData updateCallback,
                               OnErrorCallback errorCallback, std::function<void(bool)> done,
                               FaultCallback onFault) {
    const std::string name = TitleName(linkType);
    clientPost(postData, linkType, [=](Exchanged r) {
        if (!r.ok) {
            Debug::LogError("Failed server call : " + name);
            if (errorCallback) errorCallback(r.outcome);
            done(false);
            return;
        }
        bool success = false;
        try {
            applyPostSideRecords(r.parsed);
            // Stricter than PostAsyncGVXData: a reply with neither "success" nor "code" counts as
            // failed here and as successful there.
            success = JsonDataGetSuccess(r.parsed);
            if (success && updateCallback) updateCallback(r.parsed);
            if (!success) Debug::LogError("Failed server call : " + name);
        } catch (...) {
            reportFault(onFault, std::current_exception());
            return;
        }
        done(success);
    });
}

void AjaxRequest::GetAsyncGVXDataCallback(DataTitles linkType, const PostData* getParams,
                                          UpdateAndReturnGVXAccountData handler, std::function<void(std::any)> done,
                                          FaultCallback onFault) {
    done = counted(std::move(done));
    // counted's wrapper is never empty and calls its target untested, so a missing handler has to
    // be replaced with one that does nothing before it is wrapped.
    if (!onFault) onFault = [](std::exception_ptr) {};
    // Both endings hold a count of their own, so one GET adds 2 to InFlight where a POST adds 1;
    // read the figure as zero or not zero, not as a number of requests.
    onFault = counted(std::move(onFault));
    const auto config = GVX::BackendConfig::Get();
    const std::string name = TitleName(linkType);
    HttpRequest request;
    request.method = "GET";
    request.url = GetServerURL(linkType) + (getParams ? DictionaryToQueryString(*getParams) : std::string());
    request.timeout = config.requestTimeout;
    request.caFile = config.caFile;
    // Every call is authenticated: a GET carries the identity token as a
    // bearer token (it has no body for the identity fields).
    HttpExchange::RunInBackground([this, request = std::move(request), linkType, name, handler, done, onFault]() mutable {
        const std::string token = FirebaseControllerAuthentication::GetFirebaseToken();
        GVX::MainLoop::Instance().Post([this, request = std::move(request), token, linkType, name, handler, done,
                                              onFault]() mutable {
            // With an empty token the request still goes out, only without the header.
            if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + token);
            getReply(std::move(request), linkType, name, handler, done, onFault);
        });
    });
}

void AjaxRequest::getReply(HttpRequest request, DataTitles linkType, const std::string& name,
                           UpdateAndReturnGVXAccountData handler, std::function<void(std::any)> done,
                           FaultCallback onFault) {
    send(std::move(request), [=](Exchanged r) {
        // A failure must be stated to count, so a reply with neither "success" nor "code" is
        // handed to the handler.
        if (!r.ok || statesFailure(r.parsed)) {
            Debug::LogError("Failed server call : " + name);
            done(GVX::ServerFailObject{r.ok ? successTestFailure(r.parsed, name) : FailureMessage(r.outcome, name)});
            return;
        }
        std::any result;
        try {
            auto& customer = CustomerDataController::Instance();
            // A GET applies only the timer data; the metadata records belong to the POST path.
            if (r.parsed.contains("timerData")) customer.UpdateTimerData(r.parsed);
            if (handler) result = handler(r.parsed);
            // The backend's time of this answer, kept once the reply is applied.
            std::int64_t stamp = customer.ServerTimeMilliseconds();
            // The reply's own time wins when it is an integer: a CurrentServerTime of
            // 1700000000000 is stored unchanged. If it is missing, fractional or a string, the
            // customer controller's clock, read above, is used.
            if (auto t = r.parsed.find("timerData"); t != r.parsed.end() && t->is_object()) {
                if (auto c = t->find("CurrentServerTime"); c != t->end() && c->is_number_integer())
                    stamp = c->get<std::int64_t>();
            }
            // Reached only when the handler has not thrown, so a reply that could not be applied
            // leaves the previous stamp in place.
            StoreRequestTimeStamp(linkType, stamp);
        } catch (...) {
            reportFault(onFault, std::current_exception());
            return;
        }
        done(std::move(result));
    });
}

void AjaxRequest::SaveUserGVX(PostData& postData, std::function<void(GVX::DataFromServerOpts)> done) {
    const std::string name = "Save User GVX";
    clientPost(postData, DataTitles::gvx_SaveUser, [=](Exchanged r) {
        if (!r.ok) {
            done(GVX::DataFromServerOpts(false, failedExchange(r.outcome, name)));
            return;
        }
        try {
            auto& customer = CustomerDataController::Instance();
            // The metadata is handed over as found; unlike in applyPostSideRecords, a string is
            // not parsed first.
            if (auto it = r.parsed.find("metadata"); it != r.parsed.end()) customer.UpdateMetaData(*it);
            if (r.parsed.contains("timerData")) customer.UpdateTimerData(r.parsed);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Unhandled error in a backend reply: ") + e.what());
            return;
        }
        if (statesFailure(r.parsed)) {
            done(GVX::DataFromServerOpts(false, successTestFailure(r.parsed, name)));
            return;
        }
        done(GVX::DataFromServerOpts(true));
    });
}

// Blocks its calling thread through the token fetch, the requests and the pauses between them. A
// missing user is thrown straight to the caller, not delivered through a callback.
std::string AjaxRequest::GameliftPostSync(PostData& postData, DataTitles linkType, bool /*authenticate*/) {
    const auto config = GVX::BackendConfig::Get();
    auto user = FirebaseControllerAuthentication::CurrentUser();
    if (!user) throw std::runtime_error("no signed-in user");
    postData.Add("uid", user->uid);
    // Every call carries the token, the status poll included: the backend
    // ties a matchmaking ticket to its user.
    postData.Add("token", FirebaseControllerAuthentication::GetFirebaseToken());
    postData.Add("platform", Constants::ASSET_BUNDLE_BUILD_TYPE);
    postData.Add("authtype", "Firebase");
    HttpRequest request;
    request.method = "POST";
    request.url = GetServerURL(linkType);
    request.body = postData.Entries().dump(2);  // UTF-8
    request.headers = {{"Content-Type", "application/json"}};
    request.timeout = config.requestTimeout;
    request.caFile = config.caFile;
    for (int attempt = 0; attempt < config.blockingAttempts; ++attempt) {
        // The request is passed without a move because each further attempt sends it again.
        HttpOutcome outcome = HttpExchange::Perform(request);
        // Any non-empty body without an exchange error ends the loop. It is not parsed, so a reply
        // stating a failure is returned too and the caller has to judge it.
        if (outcome.error.empty() && !outcome.body.empty()) return outcome.body;
        // The pause follows each failed attempt, the last included: 3 attempts with a 500 ms pause
        // spend 1.5 s asleep on top of the requests.
        std::this_thread::sleep_for(config.blockingRetryPause);
    }
    // Empty text means that no attempt brought a usable body, or that the configured number of
    // attempts is zero.
    return {};
}
