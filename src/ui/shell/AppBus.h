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

// Adds (add) or removes an owner's listener methods on the app bus, once
// each way: `listening` keeps which way they last went.
template <class Owner, class... Methods>
void ListenOnAppBus(Owner* owner, bool add, bool& listening, Methods... methods) {
    EventManager* bus = AppBus();
    if (!bus || listening == add) return;
    listening = add;
    if (add) (bus->AddListener(owner, methods), ...);
    else (bus->RemoveListener(owner, methods), ...);
}

}  // namespace GVX
