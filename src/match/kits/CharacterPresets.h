#pragma once
// The authoring component of the face presets: the list of presets being
// edited, which one the preview shows, and the export that rebuilds the
// presets asset from the list. The first one made is the instance; a later
// one removes its own object.
#include "app/data/CharacterPreset.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <cstddef>
#include <vector>

class PresetEditorReferences;

class CharacterPresets : public Component {
public:
    static inline Handle<CharacterPresets> instance;

    Handle<PresetEditorReferences> editorReferences;
    std::vector<CharacterPreset> presets;
    int previewIndex = 0;

    // Appends an empty preset (the Default ID, no weights).
    void CreateNewPreset();
    // Removes the preset at that list position; a position outside the list
    // is logged and changes nothing.
    void DeletePreset(std::size_t presetIndex);
    // Rebuilds the references' presets asset from the list; logged and
    // skipped without references or asset.
    void ExportPresets();

protected:
    void Awake() override;
};
