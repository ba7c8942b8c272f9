#pragma once
// What the face-preset authoring component works on: the preview head or
// body whose blend shapes show a preset, the label naming the selection, and
// the presets asset that an export rewrites.
#include "app/data/CharacterPresetsData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <memory>

namespace render {
class SkinnedMeshRenderer;
}
namespace ui {
class Text;
}

class PresetEditorReferences : public Component {
public:
    Handle<render::SkinnedMeshRenderer> playerBody;
    Handle<ui::Text> selection;
    std::shared_ptr<CharacterPresetsData> presetsData;
};
