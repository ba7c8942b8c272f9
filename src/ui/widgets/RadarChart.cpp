/*
 * Turns category values into lines, dots and areas around a centre. SetValue stores a value at its
 * group's index, Scale finds the largest stored value, and PointAt uses both the group count and
 * that scale to place a point. Populate draws the spokes first and then the categories over them,
 * taking every position from PointAt.
 */
#include "ui/widgets/RadarChart.h"

#include "platform/ui/RectTransform.h"
#include "ui/widgets/ChartPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace chart {

void RadarChart::SetValue(const std::string& category, const std::string& group, double value) {
    ChartCategory* c = Find(category);
    auto it = std::find(groups.begin(), groups.end(), group);
    // An unknown category or group is ignored; groups must therefore be added before their values
    // are set.
    if (!c || it == groups.end()) return;
    const auto index = static_cast<std::size_t>(it - groups.begin());
    if (c->values.size() < groups.size()) c->values.resize(groups.size(), 0.0);
    c->values[index] = value;
}

double RadarChart::Scale() const {
    double top = 0;
    for (const ChartCategory& c : categories)
        for (double v : c.values) top = std::max(top, v);
    // The fallback of 1 keeps PointAt from dividing by zero when no value is above zero.
    return top > 0 ? top : 1;
}

ui::Vec2 RadarChart::PointAt(std::size_t group, double value) const {
    const ui::Rect r = rectTransform() ? rectTransform()->canvasRect() : ui::Rect{};
    const ui::Vec2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    const float radius = std::min(r.width, r.height) * 0.5f;
    const std::size_t n = std::max<std::size_t>(1, groups.size());
    // Group 0 points straight up and the angle falls from there: with four groups, group 1 is at
    // pi/2 - pi/2 = 0, to the right.
    const double angle = std::numbers::pi / 2 - 2 * std::numbers::pi * static_cast<double>(group) / static_cast<double>(n);
    // Clamping puts a negative value at the centre and keeps a larger one from passing the rim.
    const float length = radius * static_cast<float>(std::clamp(value / Scale(), 0.0, 1.0));
    return {centre.x + length * static_cast<float>(std::cos(angle)), centre.y + length * static_cast<float>(std::sin(angle))};
}

void RadarChart::Populate(std::vector<ui::UiQuad>& out, ui::GlyphAtlas&) {
    if (!rectTransform() || groups.size() < 3) return;
    for (std::size_t g = 0; g < groups.size(); ++g)
        ChartPainter::Stroke(out, PointAt(g, 0), PointAt(g, Scale()), 1, Tinted(spokeColour));
    std::vector<const ChartCategory*> order;
    for (const ChartCategory& c : categories) order.push_back(&c);
    // A stable sort keeps categories of equal render queue in the order they are stored.
    std::stable_sort(order.begin(), order.end(),
                     [](const ChartCategory* a, const ChartCategory* b) { return a->renderQueue < b->renderQueue; });
    for (const ChartCategory* c : order) {
        if (!c->visible) continue;
        std::vector<ui::Vec2> points;
        // A category with fewer values than there are groups counts as 0 on the remaining spokes.
        for (std::size_t g = 0; g < groups.size(); ++g) points.push_back(PointAt(g, g < c->values.size() ? c->values[g] : 0));
        const Color colour = Tinted(ColourOf(c->material));
        if (c->filled) {
            ChartPainter::FillPolygon(out, points, colour);
            continue;
        }
        for (std::size_t g = 0; g < points.size(); ++g)
            ChartPainter::Stroke(out, points[g], points[(g + 1) % points.size()], static_cast<float>(c->lineThickness), colour);
        for (const ui::Vec2& p : points) ChartPainter::Dot(out, p, static_cast<float>(c->pointSize), colour);
    }
}

}  // namespace chart
