#include "ui/club/ClubServices.h"

#include "app/core/GVXController.h"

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

void ClubServices::Install(ClubServices services) { installed() = std::move(services); }

GVXAccount& ClubServices::Account() const { return account ? *account : GVXController::GVXaccount; }

EventManager& ClubServices::Events() const { return events ? *events : fallbackBus(); }

}  // namespace GVX
