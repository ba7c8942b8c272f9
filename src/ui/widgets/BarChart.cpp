/*
 * Paints an axis line and one bar per visible category. Populate takes each bar's place from
 * BarRect, which works it out afresh from the canvas rectangle, the gap, the maximum and the
 * category's first value.
 */
#include "ui/widgets/BarChart.h"

#include "platform/ui/RectTransform.h"
#include "ui/widgets/ChartPainter.h"

#include <algorithm>

namespace chart {

// Replaces the whole value list, as BarRect reads only its first entry. An unknown category
// changes nothing.
void BarChart::SetValue(const std::string& category, const std::string&, double value) {
    if (ChartCategory* c = Find(category)) c->values = {value};
}

ui::Rect BarChart::BarRect(std::size_t index) const {
    const ui::Rect r = rectTransform() ? rectTransform()->canvasRect() : ui::Rect{};
    const std::size_t n = std::max<std::size_t>(1, categories.size());
    // The n bars share what n + 1 gaps leave. With a width of 122, a gap of 8 and 3 categories,
    // each bar is (122 - 32) / 3 = 30 wide.
    const float width = (r.width - gap * static_cast<float>(n + 1)) / static_cast<float>(n);
    const double value = index < categories.size() && !categories[index].values.empty() ? categories[index].values[0] : 0;
    // A maximum of zero or less gives a flat bar instead of a division by it, and negative values
    // clamp to 0.
    const double share = maximum > 0 ? std::clamp(value / maximum, 0.0, 1.0) : 0.0;
    return {r.x + gap + static_cast<float>(index) * (width + gap), r.y, width, static_cast<float>(share) * r.height};
}

void BarChart::Populate(std::vector<ui::UiQuad>& out, ui::GlyphAtlas&) {
    ui::RectTransform* rt = rectTransform();
    if (!rt) return;
    const ui::Rect r = rt->canvasRect();
    ChartPainter::Box(out, r.x, r.y, r.width, 1, Tinted(axisColour));
    for (std::size_t i = 0; i < categories.size(); ++i) {
        // A hidden category is not drawn but keeps its slot, because BarRect counts it too.
        if (!categories[i].visible) continue;
        const ui::Rect bar = BarRect(i);
        ChartPainter::Box(out, bar.x, bar.y, bar.width, bar.height, Tinted(ColourOf(categories[i].material)));
    }
}

}  // namespace chart
