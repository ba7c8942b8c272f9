/*
 * Keeps one profiler in force across scene loads and serves its text to readers that hold no
 * pointer to it.
 */
#include "devtools/MemoryProfiler.h"

#include "platform/scene/GameObject.h"

namespace game::dev {

std::string MemoryProfiler::GetStatsText() {
    const MemoryProfiler* profiler = Instance();
    return profiler ? profiler->_statsText : std::string();
}

void MemoryProfiler::Awake() {
    if (instance_ && instance_.get() != this) {
        Object::Destroy(gameObject());
        // Returning here keeps the duplicate from taking over the handle.
        return;
    }
    instance_ = this;
    Object::DontDestroyOnLoad(gameObject());
}

}  // namespace game::dev
