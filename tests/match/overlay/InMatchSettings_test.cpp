/*
 * Builds the in-match settings screen from small templates, generates its option rows and presses
 * their buttons by label. Each press should reach the scene controller and the stored preferences,
 * and both are read back. Rows are made from the speed table in use at that moment, so whether
 * generation happens before or after the kick-off decides which speeds exist. The second test also
 * plays the match to its end to show that no setting changes its course.
 */
#include "app/core/Translation.h"
#include "match/day/MatchdayConstants.h"
#include "match/overlay/InMatchSettings.h"
#include "match/overlay/SettingsOptionRow.h"
#include "match/overlay/UpperCaseText.h"
#include "match/stats/views/ViewParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/ControllerScene.h"


using namespace overlay;
using C = ME::MatchdayConstants;

namespace {

// Rows and buttons are addressed by translation key and visible label, the way a user finds them,
// so the tests do not depend on their positions.
struct SettingsTab : testsupport::ControllerScene {
    InMatchSettings* settings = nullptr;
    GameObject* rowTemplate = nullptr;
    GameObject* buttonTemplate = nullptr;

    // The templates are made from the inside out: the row template needs the button template, and
    // the settings component needs the row template before any options are generated. The Text and
    // Title children hold the button label and the row heading.
    void SetUp() override {
        buttonTemplate = GameObject::CreateTemplate("OptionButton", false);
        buttonTemplate->AddComponent<ui::RectTransform>();
        buttonTemplate->AddComponent<ui::Image>();
        buttonTemplate->AddComponent<ui::Button>();
        stats::MakeText(buttonTemplate->transform(), "Text", "", 12);
        rowTemplate = GameObject::CreateTemplate("OptionRow", false);
        rowTemplate->AddComponent<ui::RectTransform>();
        auto* row = rowTemplate->AddComponent<SettingsOptionRow>();
        stats::MakeText(rowTemplate->transform(), "Title", "", 12);
        row->buttonPrefab = buttonTemplate;
        GameObject* screen = GameObject::Create("Settings");
        screen->AddComponent<ui::RectTransform>();
        settings = screen->AddComponent<InMatchSettings>();
        settings->rowPrefab = rowTemplate;
    }
    // The map is keyed by the translated title, so the key is translated first. Using at() makes a
    // missing row fail with an exception instead of adding an empty entry.
    SettingsOptionRow* Row(const char* key) { return settings->optionsRows.at(Translation::GetText(key)); }
    std::vector<std::string> Labels(const char* key) {
        std::vector<std::string> labels;
        for (const auto& o : Row(key)->options()) labels.push_back(o.label);
        return labels;
    }
    // Calls the click handler directly. A label that matches no button does nothing here, so a
    // misspelt one shows up only in the expectations after the press.
    void Press(const char* row, const std::string& label) {
        for (const auto& o : Row(row)->options())
            if (o.label == label) o.button->onClick.Invoke();
    }
};

}  // namespace

// The rows in order with their buttons; before the kick-off the speed row
// has the pre-kick-off table's five distinct speeds, a second generation
// makes nothing, and a button for a missing row is not made.
TEST_F(SettingsTab, TheRowsAndButtonsAreMadeOnceFromTheSpeedTableInUse) {
    startMatch(7, 3, 1);
    // Called before any frame is run, so the table in use is the one for the time before the
    // kick-off, without the 9999x entry.
    settings->GenerateVexo22Options();
    EXPECT_EQ(settings->optionsRows.size(), 8u);
    EXPECT_EQ(settings->transform()->childCount(), 8);
    EXPECT_EQ(Row("speed")->title->text, Translation::GetText("speed"));
    // The player-name labels are expected in upper case, whereas the match-view labels below are
    // the translations as they stand.
    const std::vector<std::string> names = {UpperTranslation("off"), UpperTranslation("menu-players-on-ball"),
                                            UpperTranslation("menu-all-players")};
    EXPECT_EQ(Labels("menu-show-player-names"), names);
    EXPECT_EQ(Labels("match-view"), (std::vector<std::string>{Translation::GetText("3d"), Translation::GetText("2d")}));
    EXPECT_EQ(Labels("speed"), (std::vector<std::string>{"1x", "4x", "10x", "30x", "90x"}));
    EXPECT_EQ(Labels("camera-mode").back(), "Stand");
    settings->GenerateVexo22Options();
    EXPECT_EQ(settings->transform()->childCount(), 8);
    EXPECT_EQ(Row("speed")->options().size(), 5u);
    // The action reports a failure if it is ever run, and the call itself must simply be ignored.
    // In the same way a second row with an existing title is refused with a null pointer.
    settings->AddButtonToOptionRow("no such row", "X", [] { ADD_FAILURE(); });
    EXPECT_EQ(settings->AddOptionRow(Translation::GetText("speed")), nullptr);
}

// After the kick-off: each choice reaches the scene controller at once and
// is stored; the pressed button turns green and the others grey; the name
// choice shows the players on the ball for 0.2 s first; the match view
// leaves the highlight view alone; and the match stays the runner's.
TEST_F(SettingsTab, ChoicesReachTheSceneAndAreStored) {
    const testsupport::RunnerMatch match = startMatchWithAGoal();
    // Without a match that has a goal, the hash comparison at the end would mean nothing, so the
    // test stops here.
    ASSERT_NE(match.seed, 0);
    // These frames take the match past the kick-off before the rows are generated, which is why
    // the sixth speed, 9999x, is now offered.
    for (int n = 0; n < 600; ++n) frame();
    settings->GenerateVexo22Options();
    EXPECT_EQ(Labels("speed"), (std::vector<std::string>{"1x", "4x", "10x", "30x", "90x", "9999x"}));
    // What is stored is the position in the speed table, not the factor: 1x is 0, 4x is 1, 10x is
    // 2 and 30x is 3. The 9999x pressed below is therefore 5.
    Press("speed", "30x");
    EXPECT_EQ(Preferences::GetInt(C::PREFS_MATCH_SPEED, -1), 3);
    EXPECT_EQ(controller->speedLevel(), 3);
    const auto& speedOptions = Row("speed")->options();
    for (const auto& o : speedOptions) {
        // Comparing the green channel is enough to tell which button is marked as selected.
        const Color c = o.button->gameObject()->GetComponent<ui::Image>()->color;
        const Color want = o.label == "30x" ? SettingsOptionRow::kSelected : SettingsOptionRow::kUnselected;
        EXPECT_FLOAT_EQ(c.g, want.g) << o.label;
    }
    Press("speed", "9999x");
    EXPECT_EQ(Preferences::GetInt(C::PREFS_MATCH_SPEED, -1), 5);
    Press("speed", "4x");

    // The preference takes the final value 2 at once, while the controller passes through 1. It
    // must still be 1 after four frames and 2 after eight, so the 0.2 s switch has to fall between
    // them. Choosing "off" below takes effect without that step.
    Press("menu-show-player-names", UpperTranslation("menu-all-players"));
    EXPECT_EQ(controller->showPlayerNames, 1);
    EXPECT_EQ(Preferences::GetInt(C::PREFS_SHOW_PLAYER_NAMES, -1), 2);
    for (int n = 0; n < 4; ++n) frame();
    EXPECT_EQ(controller->showPlayerNames, 1);
    for (int n = 0; n < 4; ++n) frame();
    EXPECT_EQ(controller->showPlayerNames, 2);
    Press("menu-show-player-names", UpperTranslation("off"));
    EXPECT_EQ(controller->showPlayerNames, 0);

    Press("match-view", Translation::GetText("2d"));
    // The view choice changes the match view alone; the highlight view stays 1 both in the
    // controller and in the preferences.
    EXPECT_EQ(controller->matchViewType, 2);
    EXPECT_EQ(controller->highlightViewType, 1);
    EXPECT_EQ(Preferences::GetInt(C::PREFS_MATCH_VIEW, -1), 2);
    EXPECT_EQ(Preferences::GetInt(C::PREFS_HIGHLIGHT_VIEW, -1), 1);
    Press("menu-show-player-fitness", UpperTranslation("off"));
    EXPECT_EQ(controller->showPlayerFitness, 0);
    EXPECT_EQ(Preferences::GetInt(C::PREFS_SHOW_FITNESS, -1), 0);
    // "Off" is not the same number everywhere: for replays it is stored as 2, for the fitness and
    // name rows as 0.
    Press("replay", UpperTranslation("off"));
    EXPECT_EQ(controller->replaysEnabled, 2);
    EXPECT_EQ(Preferences::GetInt(C::PREFS_REPLAYS_ENABLED, -1), 2);
    Press("highlights", UpperTranslation("extended"));
    EXPECT_EQ(controller->highlightMode(), 2);
    EXPECT_EQ(Preferences::GetInt(C::PREFS_HIGHLIGHT_MODE, -1), 2);
    Press("camera-mode", "Stand");
    EXPECT_EQ(controller->cameraMode, 3);
    EXPECT_EQ(Preferences::GetInt(C::PREFS_MATCH_CAMERA_MODE, -1), 3);

    // The hash is compared only once the match has really finished. Equal hashes mean that speed,
    // camera, replay and the other choices left the simulation untouched.
    ASSERT_TRUE(playToEnd(1.0 / 30.0, 500'000));
    EXPECT_EQ(controller->TraceHash(), match.hash);
}
