/*
 * Sends a request's body through its client and turns the outcome into a callback, an event or
 * failure handling. The flavours that learn just success or failure share postForSuccess; the two
 * value flavours share postForValue and recognise a failure by the type held in the std::any. The
 * callbacks hold the request, its client and its body, so these outlive the exchange even when a
 * retry gives the object new ones. The task flavour uses the GET and schedules its own retries
 * through the controller.
 */
#include "app/backend/ServerCallFlavours.h"

#include "app/backend/BackendConfig.h"
#include "app/backend/MainLoop.h"
#include "app/backend/ServerCallController.h"
#include "app/backend/ServerCallServices.h"
#include "platform/Debug.h"

namespace GVX {

namespace {

// An empty any reports the type void, so it is no failure here and callers test has_value
// separately.
bool isFailure(const std::any& result) { return result.type() == typeid(ServerFailObject); }

// The POST flavours whose result says success or failure: a failure opens
// the failure modal with a retry; a success hides the spinner, tells the
// caller (delivered) and logs the analytics event.
void postForSuccess(const std::shared_ptr<ServerCallBase>& self, std::function<void(const nlohmann::json&)> handler,
                    std::function<void()> delivered) {
    auto ajax = self->ajaxRequest;
    auto body = self->postData;
    if (self->showLoadingSpinner) ServerCallServices::ShowSpinner();
    ajax->PostAsyncGVXData(
        *body, self->dataTitle, std::move(handler), nullptr,
        [self, ajax, body, delivered = std::move(delivered)](DataFromServerOpts result) {
            if (!result.Success) {
                self->OnServerFailureCallback(result.ErrorMessage.value_or(""), self->RetryAction());
                return;
            }
            if (self->showLoadingSpinner) ServerCallServices::HideSpinner();
            delivered();
            self->OnFirebaseEvent();
        },
        [self, ajax, body](std::exception_ptr) {
            // Closes the spinner opened above and does nothing else: no delivery, no modal, no
            // analytics event.
            if (self->showLoadingSpinner) ServerCallServices::HideSpinner();
        });
}

// The value-returning POST flavours.
void postForValue(const std::shared_ptr<ServerCallBase>& self, std::function<std::any(const nlohmann::json&)> handler,
                  std::function<void(std::any)> finished) {
    auto ajax = self->ajaxRequest;
    auto body = self->postData;
    // On the normal path hiding the spinner is left to finished, which first has to tell failure
    // from success.
    if (self->showLoadingSpinner) ServerCallServices::ShowSpinner();
    ajax->PostAsyncGVXDataCallback(
        *body, self->dataTitle, std::move(handler),
        [ajax, body, finished = std::move(finished)](std::any result) { finished(std::move(result)); },
        [self, ajax, body](std::exception_ptr) {
            if (self->showLoadingSpinner) ServerCallServices::HideSpinner();
        });
}

}  // namespace

void ServerCall::MakeAjaxRequest() {
    // The object must already be owned by a shared_ptr, or shared_from_this throws
    // std::bad_weak_ptr. The cast is needed because the base class has no ServerCallBack.
    auto self = std::static_pointer_cast<ServerCall>(shared_from_this());
    postForSuccess(self, [self](const json& reply) { self->ServerCallBack(reply); }, [self] {
        if (self->PostSerCallDel) self->PostSerCallDel();
    });
}

void ServerCallEvent::MakeAjaxRequest() {
    auto self = std::static_pointer_cast<ServerCallEvent>(shared_from_this());
    postForSuccess(self, [self](const json& reply) { self->ServerCallBack(reply); }, [self] {
        if (self->PostCallbackEvent) self->Events().Emit(*self->PostCallbackEvent);
    });
}

void ServerCallDelegate::DeliverDelegateResult(const std::any& result) {
    if (isFailure(result)) {
        const auto& fail = std::any_cast<const ServerFailObject&>(result);
        // With a listener set the failure goes through EmitServerErrorDel so that the listener
        // hears it; otherwise the modal is opened directly.
        if (ServerErrorDelegate)
            EmitServerErrorDel(fail.ErrorMsg);
        else
            OnServerFailureCallback(fail.ErrorMsg, RetryAction());
        return;
    }
    // Hidden before the empty check, so a handler that returned no value still closes the spinner,
    // though no callback or analytics event follows.
    if (showLoadingSpinner) ServerCallServices::HideSpinner();
    if (!result.has_value()) return;
    if (UpdateUICallback) UpdateUICallback(result);
    OnFirebaseEvent();
}

// Reports a reply handler that threw as "Failed Server Call" too, where MakeAjaxRequest would just
// close the spinner.
void ServerCallDelegate::PostReportingRefusals() {
    auto self = std::static_pointer_cast<ServerCallDelegate>(shared_from_this());
    auto ajax = ajaxRequest;
    auto body = postData;
    // This post's handler returns nothing, so the value travels in a shared slot from the reply
    // handler to the outcome handler.
    auto result = std::make_shared<std::any>();
    if (showLoadingSpinner) ServerCallServices::ShowSpinner();
    ajax->PostAsyncGVXData(
        *body, dataTitle, [self, result](const json& reply) { *result = self->ServerCallBack(reply); }, {},
        [self, ajax, body, result](const DataFromServerOpts& outcome) {
            if (!outcome.Success) {
                self->EmitServerErrorDel(outcome.ErrorMessage.value_or("Failed Server Call"));
                return;
            }
            if (self->showLoadingSpinner) ServerCallServices::HideSpinner();
            // Unlike DeliverDelegateResult, this passes on an empty value as well, so the caller
            // still hears the end.
            if (self->UpdateUICallback) self->UpdateUICallback(*result);
            self->OnFirebaseEvent();
        },
        [self, ajax, body](std::exception_ptr) { self->EmitServerErrorDel("Failed Server Call"); });
}

void ServerCallDelegate::MakeAjaxRequest() {
    auto self = std::static_pointer_cast<ServerCallDelegate>(shared_from_this());
    postForValue(self, [self](const json& reply) { return self->ServerCallBack(reply); },
                 [self](std::any result) { self->DeliverDelegateResult(result); });
}

void ServerCallDelegateString::MakeAjaxRequest() {
    auto self = std::static_pointer_cast<ServerCallDelegateString>(shared_from_this());
    postForValue(self, [self](const json& reply) { return self->ServerCallBack(reply); }, [self](std::any result) {
        if (isFailure(result)) {
            self->OnServerFailureCallback(std::any_cast<const ServerFailObject&>(result).ErrorMsg, self->RetryAction());
            return;
        }
        if (self->showLoadingSpinner) ServerCallServices::HideSpinner();
        if (!result.has_value()) return;
        // Tested after the empty check, so the callback is required just when there is a value to
        // deliver.
        if (!self->UpdateUICallback) throw std::logic_error("a text-delegate request needs its callback");
        self->UpdateUICallback(result, self->ServerCallData);
        self->OnFirebaseEvent();
    });
}

// Runs after retries too, where it closes the spinner but finds no one left to tell.
void ServerCallTask::EndFirstExchange() {
    if (showLoadingSpinner) ServerCallServices::HideSpinner();
    if (auto ended = std::move(FirstExchangeEnded)) {
        // A moved-from std::function has an unspecified state, so the field is emptied by hand,
        // and before the call, so that ended cannot be run a second time.
        FirstExchangeEnded = nullptr;
        ended();
    }
}

// Releases the waiting caller after the first exchange whatever its result; later attempts go on
// without it.
void ServerCallTask::OnTaskResult(const std::any& result) {
    if (isFailure(result)) {
        const std::string message = std::any_cast<const ServerFailObject&>(result).ErrorMsg;
        // The retry fills the body again in SetupServerCall, so the object is initialised anew
        // first.
        Initialise();
        ++failedAttempts_;
        const auto config = BackendConfig::Get();
        EndFirstExchange();
        // With a limit of 3, failures 1 and 2 each schedule a retry, and failure 3 reports and
        // stops.
        if (failedAttempts_ >= config.loadRetryAttempts) {
            // Given up: reported once, as any request whose exchange failed.
            Debug::LogError("ServerCall Task Failed : " + message + " - giving up after " +
                            std::to_string(failedAttempts_) + " attempts");
            // Reset before the event goes out, so a listener that starts this task again gets the
            // full number of attempts.
            failedAttempts_ = 0;
            Events().Emit(ServerCallError(shared_from_this()));
            return;
        }
        Debug::LogError("ServerCall Task Failed : " + message + " - retrying...");
        // The pause doubles each time: a first delay of 2 gives 2, 4 and 8 after failures 1, 2 and
        // 3. The shift is capped at 20, which limits the factor to 1,048,576.
        const auto pause = config.loadRetryFirstDelay * (1LL << std::min(failedAttempts_ - 1, 20));
        auto self = std::static_pointer_cast<ServerCallTask>(shared_from_this());
        MainLoop::Instance().PostAfter(pause, [self] {
            // No ended is passed, so a refusal by Validate at this point ends the retries quietly.
            if (self->Controller()) self->Controller()->RequestServerCallAsync(self);
        });
        return;
    }
    failedAttempts_ = 0;
    if (result.has_value()) {
        if (OnPostServerCall) OnPostServerCall(result);
        OnFirebaseEvent();
    }
    // On success the waiting caller is released last, once OnPostServerCall has had the value.
    EndFirstExchange();
}

void ServerCallTask::MakeAjaxRequest() {
    auto self = std::static_pointer_cast<ServerCallTask>(shared_from_this());
    auto ajax = ajaxRequest;
    auto body = postData;
    taskInitialised = true;
    if (showLoadingSpinner) ServerCallServices::ShowSpinner();
    // The client gets the body as a raw pointer, so the callbacks capture the shared pointer to
    // keep it alive.
    ajax->GetAsyncGVXDataCallback(
        dataTitle, body.get(), [self](const json& reply) { return self->ServerCallBack(reply); },
        [self, ajax, body](std::any result) { self->OnTaskResult(result); },
        [self, ajax, body](std::exception_ptr) {
            self->EndWithoutDelivery();
            // Still needed after a handler that threw, or the awaiting caller would never be
            // released.
            self->EndFirstExchange();
        });
}

}  // namespace GVX
