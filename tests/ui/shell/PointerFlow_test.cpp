// Flows driven as a user drives them: mouse presses at the places the parts
// are laid out, through the event system, from the top bar's settings cog
// to a new language, and through the rating sliders by dragging.
#include "support/MenuShellScene.h"

#include "app/events/AppEvents.h"
#include "platform/Preferences.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiInput.h"
#include "ui/modals/FilterSelectModal.h"
#include "ui/modals/ModalRecords.h"
#include "ui/modals/RatingSliderModal.h"
#include "ui/modals/settings/GeneralSettings.h"
#include "ui/modals/settings/SettingsModal.h"

#include <gtest/gtest.h>

using namespace GVX;
using S = UIConstants::Screen;
using M = UIConstants::Modal;

namespace {

struct PointerFlow : shelltest::MenuShellScene {
    std::vector<std::pair<float, float>> ranges;
    void onRange(const RatingSliderCriteraSet& e) { ranges.emplace_back(e.LowerSliderVal, e.UpperSliderVal); }
    PointerFlow() {
        bus().AddListener(this, &PointerFlow::onRange);
        useScriptedMouse();
    }
    ~PointerFlow() override {
        bus().RemoveListener(this, &PointerFlow::onRange);
        if (ui::EventSystem* events = ui::EventSystem::current()) events->inputSource = nullptr;
    }

    // A point of a part on the screen, in pixels: (0.5, 0.5) its centre.
    static ui::Vec2 At(GameObject* go, float u = 0.5f, float v = 0.5f) {
        auto* rt = go->GetComponent<ui::RectTransform>();
        const float k = go->GetComponentInParent<ui::Canvas>()->rootCanvas()->scaleFactor();
        const ui::Rect r = rt->canvasRect();
        return {(r.x + r.width * u) * k, (r.y + r.height * v) * k};
    }
    // The mouse the event system reads each frame: where it is, whether pressed.
    ui::PointerSample pointer{ui::PointerEventData::kMouseId, {0, 0}, false, false};
    void useScriptedMouse() {
        ui::EventSystem::current()->inputSource = [this] {
            ui::UiInputFrame f;
            f.pointers.push_back(pointer);
            return f;
        };
    }
    // The mouse at a point, pressed or not, for one frame.
    void mouse(ui::Vec2 at, bool down) {
        pointer.position = at;
        pointer.down = down;
        frame();
    }
    // A press and release on the part.
    void click(GameObject* go) {
        ASSERT_NE(go, nullptr);
        ASSERT_TRUE(go->activeInHierarchy()) << go->name;
        const ui::Vec2 p = At(go);
        mouse(p, false);
        mouse(p, true);
        mouse(p, false);
    }
    void drag(GameObject* go, float fromU, float toU) {
        mouse(At(go, fromU), false);
        for (int i = 0; i <= 4; ++i) mouse(At(go, fromU + (toU - fromU) * static_cast<float>(i) / 4), true);
        mouse(At(go, toU), false);
    }
    GameObject* open(const char* name) { return Find(shell().ModalPanel.get(), name); }
};

}  // namespace

TEST_F(PointerFlow, FromTheSettingsCogToANewLanguageByMousePresses) {
    data.write("Translation_File_es_ES", R"({ "settings": "Ajustes", "music": "Música" })");
    shell().ChangeScreen(S::Squad);
    frame();
    click(Find(shell().TopBar.get(), "Bottom/SettingsButton"));
    GameObject* settings = open("SettingsModal");
    ASSERT_NE(settings, nullptr);
    auto* general = settings->GetComponent<SettingsModal>()->Panel(SettingsModal::SettingsTab::General);
    frame();
    click(general->rows[GeneralSettings::Language].RowButtons[0]->gameObject());
    GameObject* list = open("LanguageSelectModal");
    ASSERT_NE(list, nullptr);
    frame();
    auto* languages = list->GetComponent<LanguageSelectModal>();
    click(languages->filterButtons[1]->gameObject());
    EXPECT_EQ(languages->selectedItem, 65);
    click(languages->confirmBtn->gameObject());
    EXPECT_EQ(Preferences::GetString("PrefLang"), "es_ES");
    EXPECT_EQ(modals().ActiveModals(), (std::vector<M>{M::Settings}));
    EXPECT_EQ(Find(settings, "Modal_Template/TopPanel/Text")->GetComponent<ui::Text>()->text, "AJUSTES");
    // A click beside the settings modal, on the dimmed screen, closes it.
    mouse({20, 360}, false);
    mouse({20, 360}, true);
    mouse({20, 360}, false);
    EXPECT_EQ(modals().ModalCount(), 0);
}

TEST_F(PointerFlow, DraggingTheUpperRatingBelowTheLowerTakesItDownAndTheConfirmSendsThem) {
    shell().ChangeScreen(S::Squad);
    bus().Emit(RatingSliderModalOpts(70, 90));
    frame();
    auto* modal = open("RatingSliderModal")->GetComponent<RatingSliderModal>();
    GameObject* upper = modal->secondSlider->gameObject();
    // From its value (90 of 50 ... 99) to about a fifth of the track (60).
    drag(upper, 40.0f / 49, 10.0f / 49);
    EXPECT_NEAR(modal->secondSlider->value(), 60, 1);
    EXPECT_EQ(modal->firstSlider->value(), modal->secondSlider->value()) << "the lower follows the upper down";
    click(modal->confirmBtn->gameObject());
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_EQ(ranges[0].first, ranges[0].second);
    EXPECT_FALSE(modals().CheckModalActive(M::RatingSlider));
}
