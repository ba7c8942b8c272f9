#pragma once
// Hit tests of UI rectangles against the pointer, for screens that react to
// a press on an element without a button on it.
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"

class RectUtil {
public:
    // The element's rectangle in world units: its size times its world
    // scale, centred on its position.
    static ui::Rect WorldRect(const ui::RectTransform& element);
    // Whether the pointer position, times the local scale of the element's
    // root, lies inside the element's world rectangle (edges included).
    static bool MouseClickHit(const ui::RectTransform& element);
    // The same test for a given pointer position.
    static bool MouseClickHit(const ui::RectTransform& element, ui::Vec2 pointer);
    // The rectangle from the element's bottom-left to its top-right world
    // corner (its own rectangle about its pivot, world scale applied).
    static ui::Rect GetScreenCoordinatesOfCorners(const ui::RectTransform& element);
};
