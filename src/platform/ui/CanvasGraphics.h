#pragma once
// The graphics a canvas draws itself, in drawing order: its tree depth first,
// parents before children, siblings in order; inactive, disabled and
// destroyed ones left out, and subtrees under a canvas that draws separately
// left to that canvas. The draw builder and the hit test share this order.
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace ui {

std::vector<Graphic*> CanvasGraphics(const Canvas& canvas);

}  // namespace ui
