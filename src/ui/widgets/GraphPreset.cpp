/*
 * Supplies series colours by position and overlays layout data on the preset's defaults. Materials
 * are not read from the data.
 */
#include "ui/widgets/GraphPreset.h"

#include "app/core/Helpers.h"

Color GraphPreset::ColourAt(const std::vector<GraphColour>& list, std::size_t i) {
    return i < list.size() ? list[i].colour : Color{1, 1, 1, 1};
}

void GraphPreset::ReadFields(const nlohmann::json& fields) {
    // A missing key keeps the current value, so a layout need name only what differs.
    l_lineThickness = fields.value("l_lineThickness", l_lineThickness);
    l_pointSize = fields.value("l_pointSize", l_pointSize);
    r_lineThickness = fields.value("r_lineThickness", r_lineThickness);
    r_pointSize = fields.value("r_pointSize", r_pointSize);
    // A list that is present replaces the old one whole, so an empty array leaves each series
    // white.
    auto colours = [&](const char* name, std::vector<GraphColour>& list) {
        if (!fields.contains(name)) return;
        list.clear();
        for (const auto& hex : fields.at(name)) list.push_back({Helpers::HexToColour(hex.get<std::string>())});
    };
    colours("lineGraphColours", lineGraphColours);
    colours("RadarChartColours", RadarChartColours);
    colours("PieChartColours", PieChartColours);
    colours("BarChartColours", BarChartColours);
}
