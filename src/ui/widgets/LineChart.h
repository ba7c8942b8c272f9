#pragma once
// The kit's line chart: series of points over a horizontal view (days) and
// a vertical view (values), each drawn as a stroke of its thickness with a
// dot at every point, and value labels up the left edge (five, from the
// origin to the top; a value's label can be replaced, the origin's by an
// empty text for instance).
#include "ui/widgets/ChartBase.h"

#include <map>

namespace chart {

class LineChart : public ChartBase {
public:
    static constexpr int LabelCount = 5;

    double horizontalOrigin = 0, horizontalSize = 1;
    double verticalOrigin = 0, verticalSize = 1;
    Color axisColour{0.6f, 0.6f, 0.65f, 1};
    Color labelColour{0.85f, 0.85f, 0.9f, 1};
    float labelFontSize = 12;

    void AddPoint(const std::string& category, double x, double y);
    void SetVerticalLabel(double value, std::string text) { labelOverrides_[value] = std::move(text); }
    void ClearVerticalLabels() { labelOverrides_.clear(); }
    // The label text at a value (its override, else the whole number).
    std::string VerticalLabelText(double value) const;
    // Where a data point falls in canvas units.
    ui::Vec2 ToCanvas(double x, double y) const;

    void Populate(std::vector<ui::UiQuad>& out, ui::GlyphAtlas& atlas) override;

protected:
    void RefreshLabels() override;

private:
    std::map<double, std::string> labelOverrides_;
};

}  // namespace chart
