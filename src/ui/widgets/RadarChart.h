#pragma once
// The kit's radar chart: one spoke per group (clockwise from the top), each
// category a closed line through its values along the spokes, scaled to
// the highest value of all; a category marked filled is drawn as an area.
// Categories draw in the order of their render queue.
#include "ui/widgets/ChartBase.h"

#include <string>
#include <vector>

namespace chart {

class RadarChart : public ChartBase {
public:
    std::vector<std::string> groups;
    Color spokeColour{0.5f, 0.5f, 0.55f, 1};

    void ClearGroups() { groups.clear(); }
    void AddGroup(const std::string& name) { groups.push_back(name); }
    void SetValue(const std::string& category, const std::string& group, double value);
    // Where a value of a group falls, in canvas units.
    ui::Vec2 PointAt(std::size_t group, double value) const;
    double Scale() const;

    void Populate(std::vector<ui::UiQuad>& out, ui::GlyphAtlas& atlas) override;
};

}  // namespace chart
