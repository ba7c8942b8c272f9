/*
 * Ties the app bus to the toast: Awake finds the toast and subscribes, and an UpdateObjectives
 * event then reaches its ShowToast. listening_ records that the subscription was made, so
 * OnDestroy removes just what Awake added.
 */
#include "ui/shell/ObjectiveToastController.h"

#include "platform/scene/Transform.h"
#include "ui/shell/AppBus.h"
#include "ui/shell/ObjectiveToast.h"

namespace GVX {

void ObjectiveToastController::Awake() {
    if (Transform* t = transform()->Find("ObjectiveToast")) toast = t->gameObject()->GetComponent<ObjectiveToast>();
    if (EventManager* bus = AppBus()) {
        bus->AddListener(this, &ObjectiveToastController::ShowToast);
        listening_ = true;
    }
}

void ObjectiveToastController::OnDestroy() {
    if (!listening_) return;
    if (EventManager* bus = AppBus()) bus->RemoveListener(this, &ObjectiveToastController::ShowToast);
    listening_ = false;
}

void ObjectiveToastController::ShowToast(const UpdateObjectives&) {
    if (toast) toast->ShowToast();
}

}  // namespace GVX
