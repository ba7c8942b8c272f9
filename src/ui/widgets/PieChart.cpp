/*
 * Turns category values into shares of their sum and draws each visible share as a polygon fanned
 * out from the centre. SliceSpan works over all categories, hidden ones included, so hiding a
 * slice leaves a gap and does not move the others.
 */
#include "ui/widgets/PieChart.h"

#include "platform/ui/RectTransform.h"
#include "ui/widgets/ChartPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace chart {

void PieChart::SetValue(const std::string& category, double value) {
    if (ChartCategory* c = Find(category)) c->values = {value};
}

// Adds up the values before the slice and the whole sum, counting missing and negative values as
// 0. Values 1 and 3 give spans 0 to 0.25 and 0.25 to 1. A sum of zero or an index out of range
// gives an empty span, which Populate skips.
std::pair<double, double> PieChart::SliceSpan(std::size_t index) const {
    double sum = 0, before = 0;
    for (std::size_t i = 0; i < categories.size(); ++i) {
        const double v = categories[i].values.empty() ? 0 : std::max(0.0, categories[i].values[0]);
        if (i < index) before += v;
        sum += v;
    }
    if (!(sum > 0) || index >= categories.size()) return {0, 0};
    const double own = categories[index].values.empty() ? 0 : std::max(0.0, categories[index].values[0]);
    return {before / sum, (before + own) / sum};
}

void PieChart::Populate(std::vector<ui::UiQuad>& out, ui::GlyphAtlas&) {
    ui::RectTransform* rt = rectTransform();
    if (!rt) return;
    const ui::Rect r = rt->canvasRect();
    const ui::Vec2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    const float radius = std::min(r.width, r.height) * 0.5f;
    for (std::size_t i = 0; i < categories.size(); ++i) {
        if (!categories[i].visible) continue;
        const auto [from, to] = SliceSpan(i);
        if (!(to > from)) continue;
        std::vector<ui::Vec2> points{centre};
        // The arc is cut finely in proportion to its share: a quarter takes 24 steps, and a tiny
        // slice still gets 2.
        const int steps = std::max(2, static_cast<int>(std::ceil((to - from) * 96)));
        for (int s = 0; s <= steps; ++s) {
            const double turn = from + (to - from) * s / steps;
            // Starts at the top and subtracts to go clockwise: a turn of 0.25 gives angle 0, the
            // right-hand side.
            const double angle = std::numbers::pi / 2 - turn * 2 * std::numbers::pi;
            points.push_back({centre.x + radius * static_cast<float>(std::cos(angle)),
                              centre.y + radius * static_cast<float>(std::sin(angle))});
        }
        ChartPainter::FillPolygon(out, points, Tinted(ColourOf(categories[i].material)));
    }
}

}  // namespace chart
