#pragma once
// The kit's pie chart: one slice per category, clockwise from the top,
// each its value's share of the sum, in the largest circle the rectangle
// holds.
#include "ui/widgets/ChartBase.h"

namespace chart {

class PieChart : public ChartBase {
public:
    void SetValue(const std::string& category, double value);
    // The slice's start and end as fractions of the full turn.
    std::pair<double, double> SliceSpan(std::size_t index) const;

    void Populate(std::vector<ui::UiQuad>& out, ui::GlyphAtlas& atlas) override;
};

}  // namespace chart
