#pragma once
// The developer memory statistics text: one persistent component holding
// the text that the memory viewer's statistics display shows
// (MemoryProfilerUI). The first profiler made is the one; a later one
// removes its own object. It lives across scene loads. In the game the
// memory viewer is the scene that gives the text its content: the
// allocator's totals, written as it refreshes.
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <string>

namespace game::dev {

class MemoryProfiler : public Component {
public:
    // The profiler in force; null before the first is made.
    static MemoryProfiler* Instance() { return instance_.get(); }
    // Its text; empty without a profiler.
    static std::string GetStatsText();

    std::string _statsText;

protected:
    void Awake() override;

private:
    static inline Handle<MemoryProfiler> instance_;
};

}  // namespace game::dev
