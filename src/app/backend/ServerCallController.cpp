/*
 * Starts requests in a fixed order: the controller is attached first, because retries go through
 * it, then come the checks, then the body and the exchange. The plain start lets a refusal reach
 * its caller, while the awaitable one hands it to ended.
 */
#include "app/backend/ServerCallController.h"

#include "app/analytics/FirebaseEventLogger.h"
#include "app/backend/InternetHandler.h"

namespace GVX {

void ServerCallController::RequestServerCall(const std::shared_ptr<ServerCallBase>& serverCall) {
    serverCall->SetController(this);
    internet_.SyncPing();
    if (!internet_.pingSentResult) {
        FirebaseEventLogger::LogEvent("internetModalShown", false);
        serverCall->EmitServerErrorDel("No Internet Connection");
        return;
    }
    serverCall->Validate();
    serverCall->SetupServerCall();
}

void ServerCallController::RequestServerCallAsync(const std::shared_ptr<ServerCallTask>& serverCall,
                                                  std::function<void(std::exception_ptr)> ended) {
    serverCall->SetController(this);
    try {
        serverCall->Validate();
    } catch (const ServerCallException&) {
        if (ended) ended(std::current_exception());
        return;
    }
    // Set after Validate has passed, so a refusal is not reported twice.
    if (ended) serverCall->FirstExchangeEnded = [ended] { ended(nullptr); };
    serverCall->SetupServerCall();
}

}  // namespace GVX
