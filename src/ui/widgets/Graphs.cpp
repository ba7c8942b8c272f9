/*
 * Turns named series and single values into the categories, points and axis ranges of the chart
 * component on the given object. Each drawing function returns early if the object or its chart is
 * missing, then opens a batch, clears the old categories, adds one per entry with the preset's
 * colour for its position, and closes the batch so that the labels are made once. Line and bar
 * charts also derive a rounded top from their highest value, and line and pie charts can build a
 * legend from a template.
 */
#include "ui/widgets/Graphs.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/widgets/BarChart.h"
#include "ui/widgets/ChartScale.h"
#include "ui/widgets/GraphPreset.h"
#include "ui/widgets/LineChart.h"
#include "ui/widgets/PieChart.h"
#include "ui/widgets/RadarChart.h"
#include "ui/widgets/TimeDateHelpers.h"
#include "ui/widgets/WidgetParts.h"

#include <algorithm>

namespace {

// The chart's preset; a default one when the template gave none.
const GraphPreset& PresetOf(GameObject* chartObject) {
    // One default preset serves all charts without their own; it is handed out as const, so no
    // chart can alter it for the others.
    static GraphPreset fallback;
    const GraphPreset* preset = chartObject->GetComponent<GraphPreset>();
    return preset ? *preset : fallback;
}

GameObject* LegendTemplate(GameObject* chartObject, const char* path) {
    // The path starts at the chart's parent, so the legend has to stand beside the chart object
    // and not under it.
    Transform* parent = chartObject->transform()->parent();
    return widgets::PartObject(parent, path);
}

// A copy of the legend template beside it, in the colour with the name.
GameObject* LegendItem(GameObject* legendTemplate, const Color& colour, const std::string& name) {
    GameObject* item = Object::Instantiate(legendTemplate, legendTemplate->transform()->parent(), false);
    item->name = name;
    // The copy is switched on explicitly because the template may already be hidden, as the
    // drawing functions hide it when they finish.
    item->SetActive(true);
    if (auto* image = item->GetComponent<ui::Image>()) image->color = colour;
    if (auto* text = widgets::Part<ui::Text>(item->transform(), "Text")) text->text = name;
    return item;
}

}  // namespace

std::shared_ptr<render::Material> Graphs::SeriesMaterial(const std::shared_ptr<render::Material>& base,
                                                        const Color& colour) {
    // The base is copied before its shader and colour are set. Changing it directly would recolour
    // the preset's material and with it every series that shares it.
    auto material = base ? std::make_shared<render::Material>(*base) : std::make_shared<render::Material>();
    material->SetShader(SeriesShader);
    material->SetColor("_Color", colour);
    return material;
}

// Days since the Unix epoch, with the time of day as a fraction: noon on 2 January 1970 is 1.5.
// The axis origin, its size and the points all go through this, so they share one unit.
double Graphs::Days(const DateTime& date) {
    return static_cast<double>(date.Ticks() - DateTime::UnixEpochTicks) / static_cast<double>(TimeSpan::TicksPerDay);
}

void Graphs::DrawLineGraph(GameObject* chartObject, const Series& series, const DateTime& start, const DateTime& end,
                           bool monthly, bool legend) {
    auto* chart = chartObject ? chartObject->GetComponent<chart::LineChart>() : nullptr;
    if (!chart) return;
    const GraphPreset& preset = PresetOf(chartObject);
    // Opened only after the early return, so that every StartBatch has its EndBatch; a missed one
    // would hold the labels back for good.
    chart->StartBatch();
    chart->ClearCategories();
    chart->ClearVerticalLabels();
    chart->horizontalOrigin = Days(start);
    chart->horizontalSize = Days(end) - Days(start);
    GameObject* legendTemplate = legend ? LegendTemplate(chartObject, "GraphLegend/Item") : nullptr;
    // Starting both from 0 keeps zero within the range, so a chart of purely positive values has
    // its origin at 0.
    double lowest = 0, highest = 0;
    std::size_t i = 0;
    for (const auto& [name, values] : series) {
        const Color colour = GraphPreset::ColourAt(preset.lineGraphColours, i);
        // The reference is used only within this pass, since adding the next category may move the
        // stored ones.
        chart::ChartCategory& category = chart->AddCategory(name, SeriesMaterial(preset.l_lineMaterial, colour));
        category.materialName = "GraphLine" + std::to_string(i);
        category.lineThickness = preset.l_lineThickness;
        category.pointMaterial = SeriesMaterial(preset.l_pointMaterial, colour);
        category.pointSize = preset.l_pointSize;
        for (std::size_t k = 0; k < values.size(); ++k) {
            // Value k lies k months or k weeks after the start, counted from the start itself and
            // not from the point before: on a weekly chart the third value is at day 14.
            const DateTime at = monthly ? TimeDateHelpers::AddMonths(start, static_cast<int>(k))
                                        : start + TimeSpan::FromDays(7 * static_cast<std::int64_t>(k));
            chart->AddPoint(name, Days(at), values[k]);
            lowest = std::min(lowest, values[k]);
            highest = std::max(highest, values[k]);
        }
        if (legendTemplate) {
            GameObject* item = LegendItem(legendTemplate, colour, name);
            if (auto* button = item->GetComponent<ui::Button>()) {
                // The listener can outlive the chart, so it holds a handle, tested on each tap,
                // and its own copy of the name in place of the loop's reference.
                Handle<chart::LineChart> target(chart);
                button->onClick.AddListener([target, name] {
                    if (target) target->SetCategoryVisible(name, false);
                });
            }
        }
        ++i;
    }
    // Hidden only after the loop, once all copies have been made from it.
    widgets::SetShown(legendTemplate, false);
    chart->verticalOrigin = 0.95 * lowest;
    // The size is measured from the origin and not from zero. With a highest value of 200 and the
    // origin at 0, the 5 percent headroom gives 210, which rounds up to 250.
    chart->verticalSize = static_cast<double>(ChartScale::NiceSize(1.05 * highest - chart->verticalOrigin));
    // An axis starting at zero gets an empty label there. ClearVerticalLabels above removes it
    // again on the next drawing, when the origin may differ.
    if (chart->verticalOrigin == 0) chart->SetVerticalLabel(0, "");
    chart->EndBatch();
}

void Graphs::DrawRadarChart(GameObject* chartObject, const Series& series, const std::vector<std::string>& axes) {
    auto* chart = chartObject ? chartObject->GetComponent<chart::RadarChart>() : nullptr;
    if (!chart) return;
    const GraphPreset& preset = PresetOf(chartObject);
    chart->StartBatch();
    chart->ClearGroups();
    chart->ClearCategories();
    // The axes are added before any series because SetValue below refers to them by name.
    for (const std::string& axis : axes) chart->AddGroup(axis);
    std::size_t i = 0;
    for (const auto& [name, values] : series) {
        const Color colour = GraphPreset::ColourAt(preset.RadarChartColours, i);
        // The first series is the filled area, without outline thickness or points; the later ones
        // are lines with points. The order of the series therefore decides how each one looks.
        const bool area = i == 0;
        chart::ChartCategory& category =
            chart->AddCategory(name, SeriesMaterial(area ? preset.r_fillMaterial : preset.r_lineMaterial, colour));
        category.materialName = "ChartLine" + std::to_string(i);
        category.renderQueue = 3000;
        category.filled = area;
        category.lineThickness = area ? 0 : preset.r_lineThickness;
        category.pointSize = area ? 0 : preset.r_pointSize;
        category.pointMaterial = SeriesMaterial(preset.r_pointMaterial, colour);
        // Stops at the shorter of the two lists, so surplus values are ignored and surplus axes
        // get no value from this series.
        for (std::size_t g = 0; g < axes.size() && g < values.size(); ++g) chart->SetValue(name, axes[g], values[g]);
        ++i;
    }
    chart->EndBatch();
}

void Graphs::DrawPieChart(GameObject* chartObject, const Values& slices, bool legend) {
    auto* chart = chartObject ? chartObject->GetComponent<chart::PieChart>() : nullptr;
    if (!chart) return;
    const GraphPreset& preset = PresetOf(chartObject);
    chart->StartBatch();
    chart->ClearCategories();
    GameObject* legendTemplate = legend ? LegendTemplate(chartObject, "LegendPanel/item") : nullptr;
    std::size_t i = 0;
    for (const auto& [name, value] : slices) {
        const Color colour = GraphPreset::ColourAt(preset.PieChartColours, i);
        chart->AddCategory(name, SeriesMaterial(preset.pieChartMaterial, colour)).materialName =
            "PieMaterial" + std::to_string(i);
        chart->SetValue(name, value);
        if (legendTemplate) {
            GameObject* item = LegendItem(legendTemplate, colour, name);
            // Pie legend entries only explain the colours, so a button on the template is disabled
            // in each copy.
            if (auto* button = item->GetComponent<ui::Button>()) button->SetInteractable(false);
        }
        ++i;
    }
    widgets::SetShown(legendTemplate, false);
    chart->EndBatch();
}

void Graphs::DrawBarChart(GameObject* chartObject, const Values& bars) {
    auto* chart = chartObject ? chartObject->GetComponent<chart::BarChart>() : nullptr;
    if (!chart) return;
    const GraphPreset& preset = PresetOf(chartObject);
    chart->StartBatch();
    chart->ClearCategories();
    double highest = 0;
    std::size_t i = 0;
    for (const auto& [name, value] : bars) {
        const Color colour = GraphPreset::ColourAt(preset.BarChartColours, i);
        chart->AddCategory(name, SeriesMaterial(preset.barChartMaterial, colour)).materialName =
            "BarMaterial" + std::to_string(i);
        // Each bar is a category of its own with a single value, all under the one group "All".
        chart->SetValue(name, "All", value);
        // The top comes from this maximum, which starts at 0: a highest bar of 80 gives 84 with
        // headroom, and a step of 5 takes it to 85.
        highest = std::max(highest, value);
        ++i;
    }
    // Rounded up, as the line chart's top: the highest bar always fits.
    chart->maximum = static_cast<double>(ChartScale::NiceSize(1.05 * highest));
    chart->EndBatch();
}
