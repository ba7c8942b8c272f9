/*
 * Categories live in one vector and are found by name with a linear search; batches nest by
 * counting, and the labels are remade when the count is back at zero.
 */
#include "ui/widgets/ChartBase.h"

namespace chart {

void ChartBase::EndBatch() {
    if (batchDepth_ > 0) --batchDepth_;
    if (batchDepth_ == 0) RefreshLabels();
}

// A known name is reset to defaults in place, so its old values go but its position stays. The
// returned reference holds only until a new category is added, which may move the vector's
// storage.
ChartCategory& ChartBase::AddCategory(const std::string& name, std::shared_ptr<render::Material> material) {
    if (ChartCategory* existing = Find(name)) {
        *existing = ChartCategory{};
        existing->name = name;
        existing->material = std::move(material);
        return *existing;
    }
    ChartCategory& c = categories.emplace_back();
    c.name = name;
    c.material = std::move(material);
    return c;
}

ChartCategory* ChartBase::Find(const std::string& name) {
    for (ChartCategory& c : categories)
        if (c.name == name) return &c;
    return nullptr;
}

Color ChartBase::ColourOf(const std::shared_ptr<render::Material>& material) {
    return material && material->HasProperty("_Color") ? material->color() : Color{1, 1, 1, 1};
}

Color ChartBase::Tinted(const Color& c) const {
    const Color t = DrawColor();
    return {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
}

void ChartBase::SetCategoryVisible(const std::string& name, bool visible) {
    if (ChartCategory* c = Find(name)) c->visible = visible;
}

}  // namespace chart
