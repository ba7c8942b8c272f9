/*
 * Stores the points of each series, maps them to canvas units and emits the quads for axes,
 * strokes and dots. Populate and RefreshLabels share the same vertical origin and size, which
 * keeps the value labels level with the plotted points. Points are joined in the order they were
 * added, without sorting.
 */
#include "ui/widgets/LineChart.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/widgets/ChartPainter.h"
#include "ui/widgets/WidgetBuilder.h"

#include <cmath>

namespace chart {

// Appends to both lists together, because Populate reads xs with the indices of values. A category
// that does not exist is ignored.
void LineChart::AddPoint(const std::string& category, double x, double y) {
    if (ChartCategory* c = Find(category)) {
        c->xs.push_back(x);
        c->values.push_back(y);
    }
}

// The override is found by exact comparison of doubles, so its key must equal the value
// RefreshLabels computes. Otherwise the value is rounded, halves away from zero: 12.5 gives "13".
std::string LineChart::VerticalLabelText(double value) const {
    if (auto it = labelOverrides_.find(value); it != labelOverrides_.end()) return it->second;
    return std::to_string(static_cast<long long>(std::llround(value)));
}

// Scales linearly and does not clamp, so a point outside the view lands outside the rectangle.
// With origin 0 and size 200, the value 50 falls a quarter of the way up. A view of size zero puts
// its points on the origin edge instead of dividing by zero.
ui::Vec2 LineChart::ToCanvas(double x, double y) const {
    const ui::Rect r = rectTransform() ? rectTransform()->canvasRect() : ui::Rect{};
    const double hx = horizontalSize != 0 ? (x - horizontalOrigin) / horizontalSize : 0;
    const double vy = verticalSize != 0 ? (y - verticalOrigin) / verticalSize : 0;
    return {r.x + static_cast<float>(hx) * r.width, r.y + static_cast<float>(vy) * r.height};
}

void LineChart::Populate(std::vector<ui::UiQuad>& out, ui::GlyphAtlas&) {
    ui::RectTransform* rt = rectTransform();
    if (!rt) return;
    const ui::Rect r = rt->canvasRect();
    ChartPainter::Box(out, r.x, r.y, r.width, 1, Tinted(axisColour));
    ChartPainter::Box(out, r.x, r.y, 1, r.height, Tinted(axisColour));
    for (const ChartCategory& c : categories) {
        if (!c.visible) continue;
        const Color line = Tinted(ColourOf(c.material));
        const Color point = Tinted(c.pointMaterial ? ColourOf(c.pointMaterial) : ColourOf(c.material));
        // Writing the test as i + 1 keeps an empty series from wrapping the unsigned size. A
        // single point gets a dot but no stroke.
        for (std::size_t i = 0; i + 1 < c.values.size(); ++i)
            ChartPainter::Stroke(out, ToCanvas(c.xs[i], c.values[i]), ToCanvas(c.xs[i + 1], c.values[i + 1]),
                                 static_cast<float>(c.lineThickness), line);
        for (std::size_t i = 0; i < c.values.size(); ++i)
            ChartPainter::Dot(out, ToCanvas(c.xs[i], c.values[i]), static_cast<float>(c.pointSize), point);
    }
}

void LineChart::RefreshLabels() {
    for (int i = 0; i < LabelCount; ++i) {
        const std::string name = "VerticalLabel" + std::to_string(i);
        // Labels are found again by name, so a refresh rewrites the text of existing ones and
        // creates just those not there yet.
        Transform* existing = transform()->Find(name);
        // Runs from 0 to 1 in quarters: origin 0 and size 200 give labels at 0, 50, 100, 150 and
        // 200.
        const float at = static_cast<float>(i) / (LabelCount - 1);
        ui::Text* text = existing ? existing->gameObject()->GetComponent<ui::Text>()
                                  : widgets::MakeText(transform(), name,
                                                      widgets::Place{{0, at}, {0, at}, {-6, 0}, {60, 16}, {1, 0.5f}},
                                                      "", labelFontSize, labelColour, ui::TextAnchor::MiddleRight);
        if (text) text->text = VerticalLabelText(verticalOrigin + verticalSize * at);
    }
}

}  // namespace chart
