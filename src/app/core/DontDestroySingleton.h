#pragma once
// The base of the app's persistent singleton components (the scene
// controller among them). The first component of a kind to wake becomes
// the one live instance and its object is kept across scene loads; one of
// the same kind that wakes later, on another object (a copy in a newly
// loaded scene), destroys its own object, so the first instance's settings
// stay in force. T is the concrete component type.
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"

namespace GVX {

template <class T>
class DontDestroySingleton : public Component {
public:
    // The live instance; none before the first wakes (or once it is gone).
    static T* Instance() { return instance_.get(); }

protected:
    void Awake() override { ClaimInstance(); }

    // The rule above; true when this component is the live instance now.
    bool ClaimInstance() {
        T* self = static_cast<T*>(this);
        if (!instance_) {
            instance_ = self;
            Object::DontDestroyOnLoad(gameObject());
            return true;
        }
        if (instance_.get() != self && instance_->gameObject() != gameObject()) {
            Object::Destroy(gameObject());
            return false;
        }
        return instance_.get() == self;
    }

private:
    static inline Handle<T> instance_;
};

}  // namespace GVX
