#pragma once
// The look of a chart, set by the screen's template: the base materials of
// line, radar, pie and bar series, line thicknesses and point sizes, and
// the colour of each series by its number. Sits on the chart object.
#include "platform/Color.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

struct GraphColour {
    Color colour{1, 1, 1, 1};
};

class GraphPreset : public Component {
public:
    using MaterialPtr = std::shared_ptr<render::Material>;

    MaterialPtr l_lineMaterial = std::make_shared<render::Material>("Unlit");
    double l_lineThickness = 2;
    MaterialPtr l_pointMaterial = std::make_shared<render::Material>("Unlit");
    double l_pointSize = 6;
    std::vector<GraphColour> lineGraphColours;
    MaterialPtr r_lineMaterial = std::make_shared<render::Material>("Unlit");
    float r_lineThickness = 2;
    MaterialPtr r_pointMaterial = std::make_shared<render::Material>("Unlit");
    float r_pointSize = 5;
    MaterialPtr r_fillMaterial = std::make_shared<render::Material>("Unlit");
    std::vector<GraphColour> RadarChartColours;
    MaterialPtr pieChartMaterial = std::make_shared<render::Material>("Unlit");
    std::vector<GraphColour> PieChartColours;
    MaterialPtr barChartMaterial = std::make_shared<render::Material>("Unlit");
    std::vector<GraphColour> BarChartColours;

    // The colour of series i of a list; white past its end.
    static Color ColourAt(const std::vector<GraphColour>& list, std::size_t i);

    // Layout data: the thicknesses and sizes as numbers, the colour lists
    // as arrays of "RRGGBB" or "RRGGBBAA" texts.
    void ReadFields(const nlohmann::json& fields);
};
