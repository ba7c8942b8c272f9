#pragma once
// A backend request object: one class per endpoint, derived from one of the
// five reply flavours (ServerCallFlavours.h), all derived from this base. A
// feature builds the object and hands it to the ServerCallController, which
// checks connectivity, lets the object validate itself and fill its body,
// sends it, and has the object apply the reply. A failed exchange opens the
// server-failure modal (its option record on the app bus) whose retry
// starts the same object again with a fresh client and body. Request
// objects are shared: the running exchange keeps its object alive.
#include "app/backend/AjaxRequest.h"
#include "app/events/EventBase.h"
#include "app/events/EventManager.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace GVX {

class ServerCallBase;
class ServerCallController;

// The request whose exchange failed or found no connection.
class ServerCallError : public EventBase {
public:
    std::shared_ptr<ServerCallBase> ServerCall;
    explicit ServerCallError(std::shared_ptr<ServerCallBase> call) : ServerCall(std::move(call)) {}
};

// Refuses a request before anything is sent.
class ServerCallException : public std::runtime_error {
public:
    explicit ServerCallException(const std::string& reason);
    const std::string& Reason() const { return reason_; }

private:
    std::string reason_;
};

class ServerCallBase : public std::enable_shared_from_this<ServerCallBase> {
public:
    enum class FirebaseParamType : std::int32_t { NOPARAMS = 0, STRING = 1, INT = 2, DOUBLE = 3, LONG = 4, PARAMS = 5, NONE = 6 };
    using json = nlohmann::json;

    virtual ~ServerCallBase() = default;

    std::shared_ptr<AjaxRequest> ajaxRequest;
    std::shared_ptr<PostData> postData;
    AjaxRequest::DataTitles dataTitle = AjaxRequest::DataTitles::None;
    bool showLoadingSpinner = true;
    std::optional<std::string> firebaseEventName;
    std::optional<std::string> firebaseParameterName;
    std::optional<std::string> firebaseStringVal;
    double firebaseDoubleVal = 0;
    std::int64_t firebaseLongVal = 0;
    std::map<std::string, std::string> firebaseParamsVal;
    std::int32_t firebaseIntVal = 0;
    bool allowedInMaintenanceMode = false;
    FirebaseParamType firebaseParamType = FirebaseParamType::NONE;
    bool attributionEventTrigger = false;
    std::optional<EventDelegate<ServerCallError>> ServerErrorDelegate;

    // Checks before sending; throws ServerCallException to refuse.
    virtual void Validate();
    // Fills postData, then starts the exchange.
    virtual void SetupServerCall();
    virtual void MakeAjaxRequest() = 0;

    // Registers del for ServerCallError on the bus and keeps it.
    void AddServerErrorListener(EventManager& events, EventDelegate<ServerCallError> del);
    void EmitServerErrorDel(const std::string& errorMsg);
    void OnServerFailureCallback(const std::string& failMessage, std::function<void()> retryEvent);

    void SetFireBaseEventParams(std::string eventName, bool fireAttributionEvent = false);
    void SetFireBaseEventParams(std::string eventName, std::string paramName, std::string value, bool fireAttributionEvent = false);
    void SetFireBaseEventParams(std::string eventName, std::string paramName, std::int32_t value, bool fireAttributionEvent = false);
    void SetFireBaseEventParams(std::string eventName, std::string paramName, double value, bool fireAttributionEvent = false);
    void SetFireBaseEventParams(std::string eventName, std::string paramName, std::int64_t value, bool fireAttributionEvent = false);
    void SetFireBaseEventParams(std::string eventName, std::map<std::string, std::string> params, bool fireAttributionEvent = false);
    void OnFirebaseEvent();
    void Initialise();

    // The controller that started this request; retries go through it.
    ServerCallController* Controller() const { return controller_; }
    void SetController(ServerCallController* controller) { controller_ = controller; }
    EventManager& Events() const;
    // Starts this same object again (the failure modal's retry).
    std::function<void()> RetryAction();

protected:
    ServerCallBase() { Initialise(); }
    // Ends a request whose reply handler threw: no delivery, no modal.
    void EndWithoutDelivery();

private:
    ServerCallController* controller_ = nullptr;
};

}  // namespace GVX
