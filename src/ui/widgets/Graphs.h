#pragma once
// Fills the club statistics charts from plain maps: a line chart of series
// over weeks or months, a radar chart, a pie chart and a bar chart, each
// series coloured from the chart object's preset, with an optional legend
// made from a template beside the chart. An object without the matching
// chart is left alone. Series are numbered in the order of the map's keys.
#include "platform/Color.h"
#include "platform/DateTime.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class GameObject;
class GraphPreset;

namespace render {
class Material;
}

class Graphs {
public:
    using Series = std::map<std::string, std::vector<double>>;
    using Values = std::map<std::string, double>;

    // The shader every series material is given.
    static constexpr const char* SeriesShader = "Chart/Canvas/Solid";

    static void DrawLineGraph(GameObject* chartObject, const Series& series, const DateTime& start,
                              const DateTime& end, bool monthly, bool legend);
    static void DrawRadarChart(GameObject* chartObject, const Series& series, const std::vector<std::string>& axes);
    static void DrawPieChart(GameObject* chartObject, const Values& slices, bool legend);
    static void DrawBarChart(GameObject* chartObject, const Values& bars);

    // A copy of the base material with the series shader and colour.
    static std::shared_ptr<render::Material> SeriesMaterial(const std::shared_ptr<render::Material>& base,
                                                           const Color& colour);
    // Days since the Unix epoch: the line chart's horizontal unit.
    static double Days(const DateTime& date);
};
