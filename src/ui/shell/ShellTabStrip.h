#pragma once
// A strip of tab buttons that paints the chosen one: its image takes the
// selected colour, the others the normal colour. The shell's groups and the
// settings modal mark their tabs with it until the shared tab widgets are in.
#include "platform/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <nlohmann/json.hpp>

namespace GVX {

class ShellTabStrip : public Component {
public:
    Color selectedColor{1.0f, 0.78f, 0.2f, 1};
    Color normalColor{0.22f, 0.25f, 0.32f, 1};
    Handle<GameObject> initialButton;
    Handle<GameObject> selected;

    void ReadFields(const nlohmann::json& f);
    // Paints the button (a child of the strip) as chosen.
    void Select(GameObject* button);

protected:
    void Start() override;
};

}  // namespace GVX
