#pragma once
// The common part of the chart kit's charts (line, bar, pie, radar): named
// categories, each with its material (its "_Color" is what is drawn), line
// thickness, point material and size and its values, and batches that
// group changes so that the labels are made once at the end. A chart is a
// graphic: it draws its data into its own rectangle.
#include "platform/render/Material.h"
#include "platform/ui/Graphic.h"

#include <memory>
#include <string>
#include <vector>

namespace chart {

struct ChartCategory {
    std::string name;
    std::shared_ptr<render::Material> material;
    std::string materialName;
    double lineThickness = 2;
    std::shared_ptr<render::Material> pointMaterial;
    double pointSize = 0;
    bool filled = false;
    int renderQueue = 0;
    bool visible = true;
    // Line charts: (x, y) pairs; bar and pie charts: one value; radar
    // charts: one value per group.
    std::vector<double> xs, values;
};

class ChartBase : public ui::Graphic {
public:
    std::vector<ChartCategory> categories;

    void StartBatch() { ++batchDepth_; }
    // Ends a batch; the outermost end brings the labels up to date.
    void EndBatch();
    void ClearCategories() { categories.clear(); }
    ChartCategory& AddCategory(const std::string& name, std::shared_ptr<render::Material> material);
    ChartCategory* Find(const std::string& name);
    // The drawn colour of a material: its "_Color"; white without one.
    static Color ColourOf(const std::shared_ptr<render::Material>& material);
    // A colour as this chart draws it: times its own colour, tint and groups.
    Color Tinted(const Color& c) const;
    // Shows or hides a category (a legend tap).
    void SetCategoryVisible(const std::string& name, bool visible);

protected:
    // Labels the chart shows as child texts, made again after a batch.
    virtual void RefreshLabels() {}

private:
    int batchDepth_ = 0;
};

}  // namespace chart
