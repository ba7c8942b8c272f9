#pragma once
// A weak handle to a scene object or component. It reads as missing (null)
// once the object it names has been destroyed, so a field that refers to
// another object can be tested before use ("a destroyed instance counts as
// none") without owning it.
#include "platform/scene/GameObject.h"

#include <cstddef>
#include <memory>

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : life_(object ? static_cast<const Object*>(object)->life_ : nullptr) {}

    T* get() const { return life_ && *life_ ? static_cast<T*>(*life_) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    std::shared_ptr<Object*> life_;
};
