// The menus' buttons as a user hears and works them: a button made from a
// layout clicks with the sound its name calls for when pressed through the
// event system, a switched-off one and a game with effects off stay
// silent; a layout's "VexoButton" takes one click of two quick taps and is
// back after half a second.
#include "platform/ui/UiTestScene.h"

#include "app/launch/AudioController.h"
#include "app/launch/ButtonPrimarySoundsController.h"
#include "app/launch/VexoButton.h"
#include "platform/Preferences.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/ui/Button.h"
#include "ui/layout/UiLayoutTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace GVX;
using Sound = ButtonPrimarySoundsController::Sound;

struct ButtonSounds : ui::test::UiTestScene {
    std::vector<std::string> played;
    ui::Canvas* canvas = nullptr;

    void SetUp() override {
        UiTestScene::SetUp();
        Preferences::Install(std::make_shared<SqlitePreferenceStore>(":memory:"));
        UiLayoutTypes::Register();
        AudioController::output.play = [this](const std::string& clip, float, bool) { played.push_back(clip); };
        GameObject::Create("AudioController")->AddComponent<AudioController>();
        canvas = MakeCanvas("Menus");
    }
    void TearDown() override {
        AudioController::output = {};
        UiTestScene::TearDown();
    }
    // A button of that layout type and name at a place of the screen.
    ui::Button* button(const char* type, const std::string& name, ui::Rect r) {
        ui::Image* plate = MakeImage(canvas, name, r);
        ComponentTypes::Add(*plate->gameObject(), type, nlohmann::json::object());
        return plate->GetComponent<ui::Button>();
    }
};

TEST_F(ButtonSounds, AnObjectsNameChoosesItsClickSound) {
    const struct {
        const char* name;
        Sound sound;
    } cases[] = {{"ButtonPrimary", Sound::ButtonClick}, {"ButtonRed", Sound::PlayerDrop},
                 {"CrossButton", Sound::PlayerDrop},     {"CloseBtn", Sound::PlayerDrop},
                 {"CloseButton", Sound::PlayerDrop},     {"DropDownButton", Sound::DropDownClick},
                 {"PlayButton", Sound::ButtonClick},     {"", Sound::ButtonClick}};
    for (const auto& c : cases) EXPECT_EQ(ButtonPrimarySoundsController::SoundFor(c.name), c.sound) << c.name;
}

TEST_F(ButtonSounds, ALayoutsButtonsClickWhenPressedUnlessSwitchedOffOrEffectsAreOff) {
    button("Button", "PlayButton", {0, 0, 100, 50});
    button("Button", "CloseButton", {200, 0, 100, 50});
    button("Button", "DropDownButton", {400, 0, 100, 50});
    ui::Button* off = button("Button", "ButtonRed", {600, 0, 100, 50});
    off->SetInteractable(false);
    played.clear();  // the loading music of the controller's start

    Click({50, 25});
    Click({250, 25});
    Click({450, 25});
    Click({650, 25});
    EXPECT_EQ(played, (std::vector<std::string>{"Sounds/ButtonClick", "Sounds/PlayerDrop", "Sounds/DropDownClick"}));

    played.clear();
    Preferences::SetInt("SFX", 1);
    Click({50, 25});
    EXPECT_TRUE(played.empty()) << "effects switched off";
}

TEST_F(ButtonSounds, AVexoButtonTakesOneClickOfTwoQuickTapsAndIsBackAfterHalfASecond) {
    ui::Button* vexo = button("VexoButton", "ContinueButton", {0, 0, 100, 50});
    ASSERT_NE(dynamic_cast<VexoButton*>(vexo), nullptr);
    EXPECT_EQ(vexo->gameObject()->GetComponent<ButtonPrimarySoundsController>(), nullptr)
        << "it plays its own click, once";
    int clicks = 0;
    vexo->onClick.AddListener([&clicks] { ++clicks; });
    played.clear();

    Click({50, 25});
    Click({50, 25});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(played, (std::vector<std::string>{"Sounds/ButtonClick", "Sounds/ButtonClick"}))
        << "each press sounds, the second taking no click";
    for (int i = 0; i < 24; ++i) RunFrame();  // 0.4 s
    Click({50, 25});
    EXPECT_EQ(clicks, 1) << "still locked";
    for (int i = 0; i < 9; ++i) RunFrame();
    Click({50, 25});
    EXPECT_EQ(clicks, 2);
}

}  // namespace
