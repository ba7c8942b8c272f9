/*
 * Carries the shared state and steps of one backend request: creating its transport and body
 * objects, checking it before sending, and handling failure. On failure it emits the error, drops
 * its own listener, renews the request objects and opens a modal whose retry hands the same
 * request back to the controller. It also stores one analytics event, set in advance and logged
 * later by its parameter type. A controller must be attached before anything here reaches the
 * event bus.
 */
#include "app/backend/ServerCallBase.h"

#include "app/account/CustomerDataController.h"
#include "app/analytics/FirebaseEventLogger.h"
#include "app/backend/RequestModalOptions.h"
#include "app/backend/ServerCallController.h"
#include "app/backend/ServerCallServices.h"
#include "platform/Debug.h"

namespace GVX {

namespace {
// Called while the base class is being initialised, so constructing the exception writes the log
// entry, whether or not it is caught quietly. The prefix goes into what(), while reason_ keeps the
// bare text.
std::string logged(const std::string& reason) {
    Debug::LogError("Server call not started. Error: " + reason);
    return "Server Call Exception: " + reason;
}
}  // namespace

ServerCallException::ServerCallException(const std::string& reason) : std::runtime_error(logged(reason)), reason_(reason) {}

// Replaces both objects instead of clearing them. A retry needs a new body because PostData throws
// when a key is added a second time.
void ServerCallBase::Initialise() {
    ajaxRequest = std::make_shared<AjaxRequest>();
    postData = std::make_shared<PostData>();
}

EventManager& ServerCallBase::Events() const {
    if (!controller_) throw std::logic_error("request object used before a controller started it");
    return controller_->Events();
}

// Throws at the first failed check. Maintenance comes first, so the player is moved to that screen
// even if the request is incomplete; allowedInMaintenanceMode exempts a request from it.
void ServerCallBase::Validate() {
    if (CustomerDataController::Instance().HasSeasonFinishedNotEnded() && !allowedInMaintenanceMode) {
        ServerCallServices::ChangeScreen(UIConstants::Screen::MaintenanceMode);
        throw ServerCallException("Server is in maintenence mode.");
    }
    if (!ajaxRequest || !postData) throw ServerCallException("Server initialisation objects have not been created.");
    if (dataTitle == AjaxRequest::DataTitles::None) throw ServerCallException("Data title has not been set.");
}

void ServerCallBase::SetupServerCall() { MakeAjaxRequest(); }

// A copy of the delegate is kept so that EmitServerErrorDel can remove the same one from the bus.
void ServerCallBase::AddServerErrorListener(EventManager& events, EventDelegate<ServerCallError> del) {
    ServerErrorDelegate = del;
    events.AddListener(del);
}

// The callback owns a reference to the request, keeping it alive while a modal waits for the
// player. The request must itself be held by a shared_ptr, or shared_from_this throws. The
// controller is checked when the retry runs, not when it is created.
std::function<void()> ServerCallBase::RetryAction() {
    auto self = shared_from_this();
    return [self] {
        if (self->controller_) self->controller_->RequestServerCall(self);
    };
}

// The error is emitted before the listener is removed, otherwise the request's own listener would
// miss it.
void ServerCallBase::EmitServerErrorDel(const std::string& errorMsg) {
    Events().Emit(ServerCallError(shared_from_this()));
    if (ServerErrorDelegate) Events().RemoveListener(*ServerErrorDelegate);
    OnServerFailureCallback(errorMsg, RetryAction());
}

// Renews the request objects before the modal opens, since its retry may run as soon as the record
// is emitted. The spinner is hidden whatever showLoadingSpinner says.
void ServerCallBase::OnServerFailureCallback(const std::string& failMessage, std::function<void()> retryEvent) {
    Initialise();
    ServerCallServices::HideSpinner();
    Events().Emit(ServerFailModalOpts(std::move(retryEvent), failMessage));
}

// Ends the request with no error event and no modal.
void ServerCallBase::EndWithoutDelivery() {
    if (showLoadingSpinner) ServerCallServices::HideSpinner();
}

// Each overload writes its own value field and the type tag. Values left by an earlier call stay
// in the other fields but are ignored, because OnFirebaseEvent picks the field by the tag.
void ServerCallBase::SetFireBaseEventParams(std::string eventName, bool fireAttributionEvent) {
    firebaseEventName = std::move(eventName);
    firebaseParamType = FirebaseParamType::NOPARAMS;
    attributionEventTrigger = fireAttributionEvent;
}

void ServerCallBase::SetFireBaseEventParams(std::string eventName, std::string paramName, std::string value,
                                            bool fireAttributionEvent) {
    firebaseEventName = std::move(eventName);
    firebaseParameterName = std::move(paramName);
    firebaseStringVal = std::move(value);
    firebaseParamType = FirebaseParamType::STRING;
    attributionEventTrigger = fireAttributionEvent;
}

void ServerCallBase::SetFireBaseEventParams(std::string eventName, std::string paramName, std::int32_t value,
                                            bool fireAttributionEvent) {
    firebaseEventName = std::move(eventName);
    firebaseParameterName = std::move(paramName);
    firebaseIntVal = value;
    firebaseParamType = FirebaseParamType::INT;
    attributionEventTrigger = fireAttributionEvent;
}

void ServerCallBase::SetFireBaseEventParams(std::string eventName, std::string paramName, double value,
                                            bool fireAttributionEvent) {
    firebaseEventName = std::move(eventName);
    firebaseParameterName = std::move(paramName);
    firebaseDoubleVal = value;
    firebaseParamType = FirebaseParamType::DOUBLE;
    attributionEventTrigger = fireAttributionEvent;
}

void ServerCallBase::SetFireBaseEventParams(std::string eventName, std::string paramName, std::int64_t value,
                                            bool fireAttributionEvent) {
    firebaseEventName = std::move(eventName);
    firebaseParameterName = std::move(paramName);
    firebaseLongVal = value;
    firebaseParamType = FirebaseParamType::LONG;
    attributionEventTrigger = fireAttributionEvent;
}

// The map carries its own parameter names, so firebaseParameterName is left alone and not read for
// this type.
void ServerCallBase::SetFireBaseEventParams(std::string eventName, std::map<std::string, std::string> params,
                                            bool fireAttributionEvent) {
    firebaseEventName = std::move(eventName);
    firebaseParamsVal = std::move(params);
    firebaseParamType = FirebaseParamType::PARAMS;
    attributionEventTrigger = fireAttributionEvent;
}

// A name or string that was never set is sent as empty text. The stored event is not cleared, so a
// second call logs it again; NONE logs nothing.
void ServerCallBase::OnFirebaseEvent() {
    const std::string name = firebaseEventName.value_or("");
    const std::string param = firebaseParameterName.value_or("");
    switch (firebaseParamType) {
        case FirebaseParamType::NOPARAMS: FirebaseEventLogger::LogEvent(name, attributionEventTrigger); break;
        case FirebaseParamType::STRING:
            FirebaseEventLogger::LogEvent(name, param, firebaseStringVal.value_or(""), attributionEventTrigger);
            break;
        case FirebaseParamType::INT: FirebaseEventLogger::LogEvent(name, param, static_cast<int>(firebaseIntVal), attributionEventTrigger); break;
        case FirebaseParamType::DOUBLE: FirebaseEventLogger::LogEvent(name, param, firebaseDoubleVal, attributionEventTrigger); break;
        case FirebaseParamType::LONG: FirebaseEventLogger::LogEvent(name, param, firebaseLongVal, attributionEventTrigger); break;
        case FirebaseParamType::PARAMS: FirebaseEventLogger::LogEvent(name, firebaseParamsVal, attributionEventTrigger); break;
        case FirebaseParamType::NONE: break;
    }
}

}  // namespace GVX
