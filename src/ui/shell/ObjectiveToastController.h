#pragma once
// Shows the objective toast under its child "ObjectiveToast" whenever the
// objectives' progress changes (the app bus's UpdateObjectives).
#include "app/events/AppEvents.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

namespace GVX {

class ObjectiveToast;

class ObjectiveToastController : public Component {
public:
    Handle<ObjectiveToast> toast;

    void ShowToast(const UpdateObjectives&);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool listening_ = false;
};

}  // namespace GVX
