#pragma once
// The five reply flavours of request objects. They differ in the client
// operation they use and in how the caller learns of success:
// - ServerCall: POST; PostSerCallDel runs.
// - ServerCallEvent: POST; PostCallbackEvent is emitted on the app bus.
// - ServerCallDelegate: POST whose handler runs only when the reply's
//   success test holds; UpdateUICallback gets the handler's value.
// - ServerCallDelegateString: as the delegate, with a text for the callback.
// - ServerCallTask: GET with postData as the query, awaitable; a failed
//   exchange is retried after a growing pause, up to a limit, then reported.
// A reply stating "success": false is a failure in every flavour.
#include "app/backend/ServerCallBase.h"

#include <any>
#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace GVX {

class ServerCall : public ServerCallBase {
public:
    std::function<void()> PostSerCallDel;
    void MakeAjaxRequest() override;
    virtual void ServerCallBack(const json&) {}
};

class ServerCallEvent : public ServerCallBase {
public:
    std::shared_ptr<EventBase> PostCallbackEvent;
    void MakeAjaxRequest() override;
    virtual void ServerCallBack(const json&) {}
};

class ServerCallDelegate : public ServerCallBase {
public:
    std::function<void(const std::any&)> UpdateUICallback;
    void MakeAjaxRequest() override;
    // The value for the callback; empty (null) ends the request quietly.
    virtual std::any ServerCallBack(const json&) { return {}; }

protected:
    // The delegate flavour's steps for a finished post.
    void DeliverDelegateResult(const std::any& result);
    // MakeAjaxRequest for a request whose caller must hear its end: a reply
    // that reports no success is a failure like a failed exchange (the
    // failure modal with its retry, and ServerCallError for the request's
    // error listener), with the reply's "error" as the message.
    void PostReportingRefusals();
};

class ServerCallDelegateString : public ServerCallBase {
public:
    std::function<void(const std::any&, const std::string&)> UpdateUICallback;
    std::string ServerCallData;
    void MakeAjaxRequest() override;
    virtual std::any ServerCallBack(const json&) { return {}; }
};

class ServerCallTask : public ServerCallBase {
public:
    bool taskInitialised = false;
    std::function<void(const std::any&)> OnPostServerCall;
    void MakeAjaxRequest() override;
    // The reply itself by default.
    virtual std::any ServerCallBack(const json& reply) { return reply; }

    // Set by the awaitable start: runs once, when the first exchange ends.
    std::function<void()> FirstExchangeEnded;
    // Failed exchanges so far in a row.
    int FailedAttempts() const { return failedAttempts_; }

protected:
    // Handles a finished exchange of this task (GET or a posting variant).
    void OnTaskResult(const std::any& result);
    void EndFirstExchange();

private:
    int failedAttempts_ = 0;
};

}  // namespace GVX
