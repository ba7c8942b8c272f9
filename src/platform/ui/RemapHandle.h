#pragma once
// Moves a control's reference onto the copy when the object it names was
// copied with it (a button copied with its image targets the copied image).
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

namespace ui {

template <class T>
void RemapHandle(Handle<T>& h, const CloneMap& map) {
    h = map.Remap(h.get());
}

}  // namespace ui
