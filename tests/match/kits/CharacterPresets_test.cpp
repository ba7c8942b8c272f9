/*
 * Takes the preset editor from an empty list to an exported asset. Presets are created, edited and
 * deleted by position, then exported twice: first without an asset, which logs an error, then with
 * one that is read back by ID. The components live on the shared frame loop, so the fixture runs
 * and resets it after the test.
 */
#include "match/kits/CharacterPresets.h"
#include "match/kits/PresetEditorReferences.h"

#include "platform/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

class CharacterPresetsTest : public ::testing::Test {
protected:
    // Gives the loop one more frame after the test's closing Destroy, before its state is dropped.
    void TearDown() override {
        FrameLoop::Instance().RunFrame();
        FrameLoop::Instance().Reset();
    }
};

// The first component is the instance and a second removes its own object;
// presets are added, removed by position and exported into the asset the
// references name, which then serves every preset ID.
TEST_F(CharacterPresetsTest, EditsAndExportsTheListIntoTheAsset) {
    GameObject* editor = GameObject::Create("PresetEditor");
    auto* presets = editor->AddComponent<CharacterPresets>();
    GameObject* second = GameObject::Create("SecondEditor");
    second->AddComponent<CharacterPresets>();
    FrameLoop::Instance().RunFrame();
    EXPECT_EQ(CharacterPresets::instance.get(), presets);
    EXPECT_FALSE(GameObject::Find("SecondEditor"));

    presets->CreateNewPreset();
    presets->CreateNewPreset();
    presets->CreateNewPreset();
    presets->presets[0].blendshapeValues = {0.25f, 0.75f};
    presets->presets[1].ID = CharacterPreset::PresetID::Broad;
    presets->presets[2].ID = CharacterPreset::PresetID::Long;
    presets->presets[2].blendshapeValues = {0.5f};
    // Removes the Broad preset, leaving the first one and Long, which moves to position 1.
    presets->DeletePreset(1);
    {
        ErrorLog log;
        // Position 7 lies past the end of a list of two, and the list stays as it is.
        presets->DeletePreset(7);
        EXPECT_EQ(presets->presets.size(), 2u);
        presets->ExportPresets();
        EXPECT_TRUE(log.mentions("no presets asset"));
    }
    auto* references = editor->AddComponent<PresetEditorReferences>();
    references->presetsData = std::make_shared<CharacterPresetsData>();
    presets->editorReferences = references;
    QuietLog quiet;
    presets->ExportPresets();
    // Two presets fill ten entries. ID 4 returns Long's values and ID 2 those of the first preset.
    ASSERT_EQ(references->presetsData->SavedPresets().size(), 10u);
    EXPECT_EQ(references->presetsData->GetPreset(4).values, std::vector<float>{0.5f});
    EXPECT_EQ(references->presetsData->GetPreset(2).values, (std::vector<float>{0.25f, 0.75f}));
    Object::Destroy(editor);
}

}  // namespace
