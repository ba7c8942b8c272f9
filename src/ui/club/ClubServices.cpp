/*
 * Resolves the account, bus and toast at each call, an installed one before the app's own, so a
 * later installation takes effect without fetching the services again.
 */
#include "ui/club/ClubServices.h"

#include "app/core/GVXController.h"
#include "ui/shell/UIController.h"

namespace GVX {
namespace {

EventManager& fallbackBus() {
    static EventManager bus;
    return bus;
}

ClubServices& installed() {
    static ClubServices services;
    return services;
}

}  // namespace

ClubServices& ClubServices::Current() { return installed(); }

// Assigns into the one static object, so references from Current() stay valid and see the new
// services.
void ClubServices::Install(ClubServices services) { installed() = std::move(services); }

void ClubServices::Toast(const std::string& text) const {
    if (showToast) showToast(text);
    else if (UIController::Instance) UIController::Instance->ShowToast(text, false);
}

GVXAccount& ClubServices::Account() const { return account ? *account : GVXController::GVXaccount; }

EventManager& ClubServices::Events() const {
    if (events) return *events;
    if (GVXController::Instance) return GVXController::Instance->Events;
    return fallbackBus();
}

}  // namespace GVX
