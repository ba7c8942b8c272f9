#pragma once
// The shapes the charts draw, as the UI's axis-aligned quads in canvas
// units: boxes, strokes of a thickness between two points (a run of small
// squares), and filled polygons as horizontal spans, so pie slices and
// radar areas come out of the same quads as everything else the UI draws.
#include "platform/Color.h"
#include "platform/ui/UiDrawData.h"
#include "platform/ui/Vec2.h"

#include <vector>

namespace ChartPainter {

void Box(std::vector<ui::UiQuad>& out, float x, float y, float width, float height, const Color& colour);
// A square of the size centred on the point.
void Dot(std::vector<ui::UiQuad>& out, ui::Vec2 at, float size, const Color& colour);
void Stroke(std::vector<ui::UiQuad>& out, ui::Vec2 from, ui::Vec2 to, float thickness, const Color& colour);
// Even-odd fill of a closed polygon, one span per `step` of height.
void FillPolygon(std::vector<ui::UiQuad>& out, const std::vector<ui::Vec2>& points, const Color& colour,
                 float step = 1.0f);

}  // namespace ChartPainter
