#pragma once
// The kit's bar chart: one bar per category in its group, side by side
// from the left with a gap between, each as high as its value's share of
// the chart's maximum (a value above the maximum is cut at the top).
#include "ui/widgets/ChartBase.h"

namespace chart {

class BarChart : public ChartBase {
public:
    double maximum = 1;
    float gap = 8;
    Color axisColour{0.6f, 0.6f, 0.65f, 1};

    // Sets the category's value in the group (this chart draws one group).
    void SetValue(const std::string& category, const std::string& group, double value);
    // Where bar i stands, in canvas units.
    ui::Rect BarRect(std::size_t index) const;

    void Populate(std::vector<ui::UiQuad>& out, ui::GlyphAtlas& atlas) override;
};

}  // namespace chart
