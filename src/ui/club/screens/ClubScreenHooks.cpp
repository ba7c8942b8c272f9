/*
 * Passes what club screens ask for to functions installed in one shared object. Without a hook, a
 * match start is logged and a camera move is dropped, while a request tries the app's server-call
 * controller before logging an error.
 */
#include "ui/club/screens/ClubScreenHooks.h"

#include "app/backend/ServerCallBase.h"
#include "app/backend/ServerCallController.h"
#include "app/core/GVXController.h"
#include "platform/Debug.h"

namespace GVX {

ClubScreenHooks& ClubScreenHooks::Current() {
    static ClubScreenHooks hooks;
    return hooks;
}

// Empties the hooks in place, so references from Current stay valid.
void ClubScreenHooks::Reset() { Current() = ClubScreenHooks{}; }

void ClubScreenHooks::StartMatchFlow(GVXConstants::MatchType type) const {
    if (startMatchFlow) startMatchFlow(type);
    else Debug::Log("no match-day entry installed: match type " + std::to_string(static_cast<int>(type)));
}

void ClubScreenHooks::MoveCameraToArea(int area) const {
    if (moveCameraToArea) moveCameraToArea(area);
}

void ClubScreenHooks::Request(std::shared_ptr<ServerCallBase> call) const {
    // A null call is dropped before it reaches a hook.
    if (!call) return;
    if (requestServerCall) requestServerCall(std::move(call));
    else if (GVXController::Instance && GVXController::Instance->ServerCallController)
        GVXController::Instance->ServerCallController->RequestServerCall(call);
    else
        Debug::LogError("no backend connection for a club request");
}

}  // namespace GVX
