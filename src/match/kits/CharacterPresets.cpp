/*
 * Edits a list of face presets in memory; additions and deletions reach the presets asset only
 * when ExportPresets hands over the whole list.
 */
#include "match/kits/CharacterPresets.h"

#include "match/kits/PresetEditorReferences.h"
#include "platform/Debug.h"
#include "platform/scene/GameObject.h"

#include <string>

void CharacterPresets::Awake() {
    if (instance && instance.get() != this) {
        Object::Destroy(gameObject());
        // Without this return the duplicate would go on to replace the first instance.
        return;
    }
    instance = this;
}

void CharacterPresets::CreateNewPreset() { presets.push_back(CharacterPreset{}); }

void CharacterPresets::DeletePreset(std::size_t presetIndex) {
    if (presetIndex >= presets.size()) {
        Debug::LogError("CharacterPresets.DeletePreset(): no preset at " + std::to_string(presetIndex));
        return;
    }
    // Later presets move down one place: after deleting position 1, the preset at 2 is found at 1.
    presets.erase(presets.begin() + static_cast<std::ptrdiff_t>(presetIndex));
}

void CharacterPresets::ExportPresets() {
    PresetEditorReferences* references = editorReferences.get();
    if (!references || !references->presetsData) {
        Debug::LogError("CharacterPresets.ExportPresets(): no presets asset to export to");
        return;
    }
    references->presetsData->SavePresets(presets);
}
