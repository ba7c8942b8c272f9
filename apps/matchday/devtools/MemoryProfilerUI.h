#pragma once
// The display of the developer memory statistics: every frame it copies
// the profiler's text (MemoryProfiler) into the text its box shows, and
// its hide button shows and hides the box. The memory viewer's window
// draws the box from it.
#include "platform/scene/Component.h"

#include <string>

namespace game::dev {

class MemoryProfilerUI : public Component {
public:
    // The text the box shows, and whether the box is shown.
    std::string memoryDisp;
    bool boxShown = true;

    // What the hide button does.
    void ToggleDisplay();

protected:
    void Update() override;
};

}  // namespace game::dev
