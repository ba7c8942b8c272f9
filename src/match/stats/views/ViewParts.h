#pragma once
// The small pieces the statistics views are built of with the UI toolkit: a
// rectangle placed in its parent, an image, a text and a clickable label.
// The views lay themselves out from these; their look is this project's own.
#include "platform/Color.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Vec2.h"

#include <string>

class GameObject;
class Transform;

namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui

namespace stats {

// A child rectangle of `size` whose pivot sits at `pos` from the point of
// the parent that `anchor` names (0..1 on each axis); pivot = anchor.
ui::RectTransform* MakeRect(Transform* parent, const std::string& name, ui::Vec2 anchor, ui::Vec2 pos, ui::Vec2 size);
// A child rectangle filling its parent, inset by `inset` on every side.
ui::RectTransform* FillRect(Transform* parent, const std::string& name, float inset = 0.0f);
ui::Image* MakeImage(Transform* parent, const std::string& name, ui::Vec2 anchor, ui::Vec2 pos, ui::Vec2 size,
                     Color colour);
// A number in the general form ("2.5", "1.001", "12"), as the views write them.
std::string DecimalText(double value);
ui::Text* MakeText(Transform* parent, const std::string& name, const std::string& text, int fontSize,
                   Color colour = {1, 1, 1, 1});

}  // namespace stats
