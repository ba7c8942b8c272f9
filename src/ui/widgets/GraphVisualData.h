#pragma once
// Line styles a chart template may carry (material, colour, thickness,
// tiling, fills, points); the drawing layer does not read them. GraphUI is
// the empty data asset type of the chart templates.
#include "platform/Color.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

struct GraphLineStyle {
    std::shared_ptr<render::Material> lineMaterial;
    Color lineColor{1, 1, 1, 1};
    double lineThickness = 2;
    double lineTiling = 1;
    bool innerFill = false;
    bool strechFill = false;
    std::shared_ptr<render::Material> pointMaterial;
    double pointSize = 0;
};

class GraphVisualData : public Component {
public:
    std::vector<GraphLineStyle> lineGraphdata;
};

struct GraphUI {};
