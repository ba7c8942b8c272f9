#pragma once
// The app event bus the menus listen and emit on: the app controller's. Null
// while no app controller lives (a component then neither listens nor emits).
#include "app/core/GVXController.h"
#include "app/events/EventManager.h"

namespace GVX {

inline EventManager* AppBus() { return GVXController::Instance ? &GVXController::Instance->Events : nullptr; }

inline void EmitOnAppBus(const EventBase& e) {
    if (EventManager* bus = AppBus()) bus->Emit(e);
}

}  // namespace GVX
