#pragma once
// Builds the default part trees of the widgets in code: a rectangle under a
// parent, placed by anchors, with an image or a text on it. The widgets'
// default templates (the card sizes, the statistics row, the chart) are made
// with it, so that a screen without layout data of its own still gets a
// widget with every part its component looks for.
#include "platform/Color.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/Vec2.h"

#include <string>

class GameObject;
class Transform;

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace widgets {

// Where a rectangle sits in its parent: anchors (0..1 of the parent), the
// pivot, the position of the pivot from the anchors and the size beyond
// the anchors' span.
struct Place {
    ui::Vec2 anchorMin{0.5f, 0.5f};
    ui::Vec2 anchorMax{0.5f, 0.5f};
    ui::Vec2 position{0, 0};
    ui::Vec2 size{100, 100};
    ui::Vec2 pivot{0.5f, 0.5f};

    // The whole parent, less a margin on every side.
    static Place Fill(float margin = 0);
    // A box of the size centred at a point of the parent given in 0..1.
    static Place At(ui::Vec2 anchor, ui::Vec2 size, ui::Vec2 offset = {0, 0});
    // A band of the parent between two fractions of its height, less a
    // margin left and right.
    static Place Row(float bottom, float top, float margin = 0);
};

// A new object with a rectangle under the parent (a root without one).
GameObject* MakeRect(Transform* parent, const std::string& name, const Place& place);
// The same with a plain image of the colour.
ui::Image* MakeImage(Transform* parent, const std::string& name, const Place& place, Color colour);
// The same with a text: size, colour, alignment; bold as asked.
ui::Text* MakeText(Transform* parent, const std::string& name, const Place& place, const std::string& text,
                   float fontSize, Color colour, ui::TextAnchor alignment = ui::TextAnchor::MiddleCenter,
                   bool bold = false);

}  // namespace widgets
