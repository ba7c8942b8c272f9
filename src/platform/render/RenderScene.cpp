/*
 * Keeps three lists of borrowed pointers and works out the camera draw order from them afresh on
 * each call.
 */
#include "platform/render/RenderScene.h"

#include <algorithm>

namespace render {

namespace {
template <typename T>
void addOnce(std::vector<T*>& list, T* p) {
    // Null and repeated adds are ignored, so one Remove always undoes any number of Adds.
    if (p && std::find(list.begin(), list.end(), p) == list.end()) list.push_back(p);
}
template <typename T>
void removeFrom(std::vector<T*>& list, T* p) {
    list.erase(std::remove(list.begin(), list.end(), p), list.end());
}
}  // namespace

void RenderScene::Add(Camera* c) { addOnce(cameras_, c); }
void RenderScene::Remove(Camera* c) {
    removeFrom(cameras_, c);
    // The removed camera may be about to be destroyed, so the remaining cameras' stacks must not
    // keep its pointer.
    for (Camera* other : cameras_) removeFrom(other->cameraStack, c);
}
void RenderScene::Add(Light* l) { addOnce(lights_, l); }
void RenderScene::Remove(Light* l) { removeFrom(lights_, l); }
void RenderScene::Add(Renderer* r) { addOnce(renderers_, r); }
void RenderScene::Remove(Renderer* r) { removeFrom(renderers_, r); }

std::vector<Camera*> RenderScene::BaseCamerasInDrawOrder() const {
    std::vector<Camera*> out;
    for (Camera* c : cameras_) {
        if (!c->enabled) continue;
        // A camera counts as stacked even when the one listing it is disabled; listing itself does
        // not count.
        const bool stacked = std::any_of(cameras_.begin(), cameras_.end(), [c](const Camera* o) {
            return o != c && std::find(o->cameraStack.begin(), o->cameraStack.end(), c) != o->cameraStack.end();
        });
        if (!stacked) out.push_back(c);
    }
    // The stable sort keeps equal depths in the order added.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

}  // namespace render
