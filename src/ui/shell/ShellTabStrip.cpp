/*
 * Colours the images of the strip's child buttons so that the one given to Select stands out;
 * Start applies initialButton unless something was selected earlier.
 */
#include "ui/shell/ShellTabStrip.h"

#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "ui/layout/LayoutFields.h"

namespace GVX {

void ShellTabStrip::ReadFields(const nlohmann::json& f) {
    selectedColor = LayoutFields::Field(f, "selectedColor", selectedColor, LayoutFields::ColorOf);
    normalColor = LayoutFields::Field(f, "normalColor", normalColor, LayoutFields::ColorOf);
}

void ShellTabStrip::Start() {
    if (!selected && initialButton) Select(initialButton.get());
}

void ShellTabStrip::Select(GameObject* button) {
    selected = button;
    // All children are visited, so the earlier choice needs no separate reset; a child without an
    // image is passed over.
    for (int i = 0; i < transform()->childCount(); ++i) {
        GameObject* child = transform()->GetChild(i)->gameObject();
        if (auto* image = child->GetComponent<ui::Image>()) image->color = child == button ? selectedColor : normalColor;
    }
}

}  // namespace GVX
