#pragma once
// Starts request objects: the connectivity check, the object's own checks,
// its body and its exchange. It queues nothing, so requests run side by
// side. One exists for the run, owned by the app controller with the app
// event bus and the connectivity check it uses.
#include "app/backend/ServerCallFlavours.h"

#include <exception>
#include <functional>
#include <memory>

namespace GVX {

class InternetHandler;

class ServerCallController {
public:
    ServerCallController(EventManager& events, InternetHandler& internet) : events_(events), internet_(internet) {}

    // Returns once the exchange has been sent or refused; a
    // ServerCallException from Validate reaches the caller.
    void RequestServerCall(const std::shared_ptr<ServerCallBase>& serverCall);
    // An awaitable request: ended() runs once, when the first exchange has
    // ended, with the refusal when Validate refused (else null).
    void RequestServerCallAsync(const std::shared_ptr<ServerCallTask>& serverCall,
                                std::function<void(std::exception_ptr)> ended = {});

    EventManager& Events() const { return events_; }
    InternetHandler& Internet() const { return internet_; }

private:
    EventManager& events_;
    InternetHandler& internet_;
};

}  // namespace GVX
