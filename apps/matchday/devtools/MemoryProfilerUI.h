#pragma once
// The display of the developer memory statistics: every frame it copies
// the profiler's text (MemoryProfiler) into its text element, and its hide
// button shows and hides the element's parent (the display's box).
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace ui {
class Button;
class Text;
}  // namespace ui

namespace game::dev {

class MemoryProfilerUI : public Component {
public:
    Handle<ui::Text> memoryDisp;
    Handle<ui::Button> hide;

    // What the hide button does.
    void ToggleDisplay();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game::dev
