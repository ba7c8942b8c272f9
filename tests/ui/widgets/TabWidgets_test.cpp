// The tab widgets: single and multiple selection strips, the colour strip
// with its "IGNORE" child, the tab systems' id registry and generated
// buttons, the settings option's colours, and the pop-out tab's slide.
#include "WidgetScene.h"

#include "platform/Quaternion.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/LogCapture.h"
#include "ui/widgets/PopoutTab.h"
#include "ui/widgets/TabSelection.h"
#include "ui/widgets/TabSystem.h"
#include "ui/widgets/TabsBlue.h"
#include "ui/widgets/WidgetBuilder.h"
#include "ui/widgets/WidgetParts.h"

using namespace GVX;
using widgets::MakeImage;
using widgets::MakeRect;
using widgets::MakeText;
using widgets::Place;

namespace {

// These differ from each other and from the white the captions are created with, so a caption that
// was never painted matches neither.
constexpr Color Selected{0, 1, 0, 1}, Deselected{0.5f, 0.5f, 0.5f, 1};

struct TabWidgets : widgettest::WidgetScene {
    // Builds a strip with one button per name. The sprite names end in "-on" and "-off", which is
    // what Look reads back. The strip component is added after its children, and the tests run a
    // frame before they use its tabButtons.
    TabSelection* Strip(bool multiple, std::vector<std::string> names) {
        GameObject* go = MakeRect(canvas->transform(), "Strip", Place::Fill());
        for (const std::string& name : names) {
            ui::Image* image = MakeImage(go->transform(), name, Place::Fill(), {1, 1, 1, 1});
            image->gameObject()->AddComponent<ui::Button>();
            auto* sprites = image->gameObject()->AddComponent<TabSprites>();
            sprites->selectedSprite = name + "-on";
            sprites->disabledSprite = name + "-off";
            MakeText(image->transform(), "ButtonText", Place::Fill(), name, 12, {1, 1, 1, 1});
        }
        auto* strip = go->AddComponent<TabSelection>();
        strip->canClickOnMultipleTabs = multiple;
        strip->selectedTextColour = Selected;
        strip->deselectedTextColour = Deselected;
        return strip;
    }
    // Describes the strip with one mark per tab, in tabButtons order: + selected, - deselected, ?
    // not painted yet. An added ! means caption and sprite disagree, so "+-+" also vouches for the
    // text colours.
    static std::string Look(const TabSelection* strip) {
        std::string out;
        for (const ui::Button* tab : strip->tabButtons) {
            const std::string& sprite = tab->gameObject()->GetComponent<ui::Image>()->sprite;
            const Color c = widgets::Part<ui::Text>(tab->transform(), "ButtonText")->color;
            const bool on = sprite.ends_with("-on"), off = sprite.ends_with("-off");
            out += on ? "+" : off ? "-" : "?";
            // A repainted tab's caption matches its sprite.
            if ((on && c != Selected) || (off && c != Deselected)) out += "!";
        }
        return out;
    }
};

}  // namespace

TEST_F(TabWidgets, AMultipleSelectionStripTogglesAndAnInitialButtonIsPressedOnce) {
    TabSelection* strip = Strip(true, {"All", "GK", "DEF"});
    auto* gk = widgets::Part<ui::Button>(*strip, "GK");
    // Given before the first frame, the button is only noted, and set-up presses it. That press
    // paints GK alone, which is why its neighbours still read as "?" below.
    strip->SetInitialButton(gk);
    frame();  // set-up: the initial button is toggled once (out of the list)
    ASSERT_EQ(strip->tabButtons.size(), 3u);
    EXPECT_EQ(Look(strip), "?-?");
    EXPECT_TRUE(strip->selectedButton.empty());
    strip->tabButtons[2]->onClick.Invoke();
    strip->tabButtons[0]->onClick.Invoke();
    EXPECT_EQ(Look(strip), "+-+");
    // The list keeps the order of the presses, not that of the strip: DEF was pressed before All.
    EXPECT_EQ(strip->selectedButton, (std::vector<ui::Button*>{strip->tabButtons[2], strip->tabButtons[0]}));
    strip->tabButtons[2]->onClick.Invoke();  // a press on a selected tab deselects it
    EXPECT_EQ(Look(strip), "+--");
    EXPECT_EQ(strip->selectedButton, (std::vector<ui::Button*>{strip->tabButtons[0]}));
    // Clearing paints every tab as deselected, as well as emptying the list.
    strip->ClearAllTabs();
    EXPECT_EQ(Look(strip), "---");
    EXPECT_TRUE(strip->selectedButton.empty());
}

// In single mode a press repaints the whole strip, even tabs never painted before, but leaves
// selectedButton alone.
TEST_F(TabWidgets, ASingleSelectionStripRepaintsButKeepsItsList) {
    TabSelection* strip = Strip(false, {"General", "Match", "Data"});
    strip->ClearAllTabs();  // not set up yet: nothing
    frame();
    strip->SetInitialButton(strip->tabButtons[0]);
    strip->tabButtons[1]->onClick.Invoke();
    EXPECT_EQ(Look(strip), "-+-");
    strip->tabButtons[2]->onClick.Invoke();
    EXPECT_EQ(Look(strip), "--+");
    // Still the initial button, although the third tab is the one painted as selected. In this
    // mode the list does not tell which tab is current.
    EXPECT_EQ(strip->selectedButton, (std::vector<ui::Button*>{strip->tabButtons[0]}));
    const Color caption = widgets::Part<ui::Text>(strip->tabButtons[2]->transform(), "ButtonText")->color;
    EXPECT_EQ(caption, Selected);
}

TEST_F(TabWidgets, TheColourStripColoursTabsAndChildrenButIgnoresIgnore) {
    GameObject* a = MakeImage(canvas->transform(), "A", Place::Fill(), {1, 1, 1, 1})->gameObject();
    MakeText(a->transform(), "Label", Place::Fill(), "A", 12, {1, 1, 1, 1});
    // Its colour equals neither of the strip's two, so any repainting of this child would show.
    MakeImage(a->transform(), "IGNORE", Place::Fill(), {0.1f, 0.2f, 0.3f, 1});
    GameObject* b = MakeRect(canvas->transform(), "B", Place::Fill());  // no image of its own
    MakeText(b->transform(), "Label", Place::Fill(), "B", 12, {1, 1, 1, 1});
    auto* strip = canvas->AddComponent<TabsBlue>();
    strip->tabSelectedColour = {1, 0, 0, 1};
    strip->unSelectedColour = {0, 0, 1, 1};
    strip->AddTab(a);
    strip->AddTab(b);
    // Adding a tab twice has no effect on the count, which stays at 2.
    strip->AddTab(a);
    ASSERT_EQ(strip->tabs.size(), 2u);
    // Selection by object accepts B even without an image: its label is still coloured, and A is
    // painted as unselected.
    strip->TabSelected(b);
    EXPECT_EQ(a->GetComponent<ui::Image>()->color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(widgets::Part<ui::Text>(a->transform(), "Label")->color, TabsBlue::DefaultUnselectedText());
    EXPECT_NEAR(TabsBlue::DefaultUnselectedText().a, 85 / 255.0f, 1e-6f);
    EXPECT_EQ(widgets::Part<ui::Image>(a->transform(), "IGNORE")->color, (Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_EQ(widgets::Part<ui::Text>(b->transform(), "Label")->color, TabsBlue::DefaultSelectedText());
    // With the default switched off, the selected caption takes textSelectedColour, here yellow,
    // instead of DefaultSelectedText.
    strip->useDefaultSelectedTextCol = false;
    strip->textSelectedColour = {1, 1, 0, 1};
    strip->defaultTab = a;
    strip->SetToDefaultTab();
    EXPECT_EQ(a->GetComponent<ui::Image>()->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(widgets::Part<ui::Text>(a->transform(), "Label")->color, (Color{1, 1, 0, 1}));
    EXPECT_THROW(strip->TabSelectedIndex(5), std::out_of_range);
    // Selection by index is stricter than TabSelected and throws while a tab without an image is
    // in the strip. Once B is removed, the same call goes through.
    EXPECT_THROW(strip->TabSelectedIndex(0), std::logic_error);  // B has no image
    strip->RemoveTab(b);
    EXPECT_NO_THROW(strip->TabSelectedIndex(0));
}

namespace {

// A tab system with a button template (a template object, never woken).
template <class System>
System* MakeSystem(Transform* parent, const std::string& id) {
    // Makes a system with its id, a parent for the buttons and a template to clone. The template
    // is not part of the scene, so each caller has to destroy it, or keep a pointer to it if the
    // system goes first.
    GameObject* go = MakeRect(parent, "System " + id, Place::Fill());
    auto* system = go->AddComponent<System>();
    system->tabSystemID = id;
    system->ButtonParent = MakeRect(go->transform(), "Buttons", Place::Fill())->transform();
    GameObject* button = GameObject::CreateTemplate("TabButton");
    button->AddComponent<ui::RectTransform>();
    button->AddComponent<ui::Image>();
    button->AddComponent<ui::Button>();
    button->AddComponent<TabSystemButton>();
    // The caption is a child of the template, so each generated button brings its own Text for the
    // label.
    GameObject* caption = GameObject::Create("Caption", button->transform());
    caption->AddComponent<ui::RectTransform>();
    caption->AddComponent<ui::Text>();
    system->ButtonTemplate = button;
    return system;
}

}  // namespace

TEST_F(TabWidgets, TabSystemsRegisterOncePerIdAndTheirButtonsOpenOneTab) {
    TabSystem* first = MakeSystem<TabSystem>(canvas->transform(), "overview");
    TabSystem* second = MakeSystem<TabSystem>(canvas->transform(), "overview");
    LogLines log;
    // Both systems claim "overview". The first keeps the id, and the second is refused with a log
    // line rather than replacing it.
    TabSystem::InitTabSystems();
    EXPECT_EQ(TabSystem::Find("overview"), first);
    EXPECT_TRUE(log.mentions("TAB SYSTEM ID overview ALREADY EXISTS"));
    // The templates outlive the systems: each is taken before its system goes.
    auto* secondTemplate = second->ButtonTemplate;
    Object::Destroy(second->gameObject());
    // The frame lets the destruction finish, so the lookup after it sees the registry as the
    // second system leaves it.
    frame();
    EXPECT_EQ(TabSystem::Find("overview"), first);  // the refused one's end leaves the first

    std::vector<std::string> events;
    // Each callback writes to a shared list, which records the order of openings and closings as
    // well as their number.
    TabSystemButton* stats = first->GenerateButton(ButtonContent("Stats"), [&] { events.push_back("open stats"); });
    TabSystemButton* events_ = first->GenerateButton(ButtonContent("Events"), [&] { events.push_back("open events"); });
    ASSERT_NE(stats, nullptr);
    ASSERT_NE(events_, nullptr);
    EXPECT_EQ(first->GenerateButton(ButtonContent("Stats"), {}), nullptr);  // the name is taken
    // Three children: Stats, Events and the clone made for the refused second Stats. A null result
    // therefore does not mean that nothing was added to the parent.
    EXPECT_EQ(first->ButtonParent->childCount(), 3);                        // the refused clone stays
    EXPECT_EQ(stats->MySystem, first);
    stats->OnTabClose.AddListener([&] { events.push_back("close stats"); });
    events_->OnTabClose.AddListener([&] { events.push_back("close events"); });
    // A press first closes the other button, then opens its own tab. This holds for the very first
    // press too, so "close events" appears although Events was never opened. The pressed button's
    // own close event stays silent.
    stats->GetButton()->onClick.Invoke();
    events_->GetButton()->onClick.Invoke();
    EXPECT_EQ(events, (std::vector<std::string>{"close events", "open stats", "close stats", "open events"}));

    // The pointer is read while the system still exists, because the template has to be destroyed
    // after it.
    auto* firstTemplate = first->ButtonTemplate;
    Object::Destroy(first->gameObject());
    frame();
    // When the registered system ends, its id is released and the lookup gives null.
    EXPECT_EQ(TabSystem::Find("overview"), nullptr);
    GameObject::DestroyTemplate(firstTemplate);
    GameObject::DestroyTemplate(secondTemplate);
}

TEST_F(TabWidgets, ASettingsOptionIsTitledByItsIdAndColoursTheChosenButton) {
    auto* option = MakeSystem<TabSystem_SettingsOption>(canvas->transform(), "");
    option->settingTitle = MakeText(option->transform(), "Title", Place::Fill(), "", 12, {1, 1, 1, 1});
    // One call sets both the id and the visible title, so the two cannot differ afterwards.
    option->SetTitle("Camera");
    EXPECT_EQ(option->TabSystemID(), "Camera");
    EXPECT_EQ(option->settingTitle->text, "Camera");
    // The options are given empty callbacks. A press must cope with that and still colour the
    // buttons.
    TabSystemButton* near = option->GenerateButton(ButtonContent("Near"), {});
    TabSystemButton* far = option->GenerateButton(ButtonContent("Far"), {});
    EXPECT_EQ(near->gameObject()->GetComponentInChildren<ui::Text>()->text, "Near");
    far->GetButton()->onClick.Invoke();
    EXPECT_EQ(far->gameObject()->GetComponent<ui::Image>()->color, TabSystem_SettingsOption::Chosen);
    // The press colours the buttons that were not chosen as well, so Near is painted although
    // nobody touched it.
    EXPECT_EQ(near->gameObject()->GetComponent<ui::Image>()->color, TabSystem_SettingsOption::NotChosen);
    GameObject::DestroyTemplate(option->ButtonTemplate);
}

TEST_F(TabWidgets, APopoutTabSlidesItsPanelInAQuarterSecondAndTurnsItsArrow) {
    struct Case {
        PopoutTab::PopoutDirection direction;
        ui::Vec2 out;  // the panel's position once popped out
    };
    using D = PopoutTab::PopoutDirection;
    // The panel is 300 by 200, and the slide covers its full size along one axis: 300 to the
    // right, or 200 down, which is negative y. The other two directions are expected at the origin
    // when out, so there the time and the arrow show that the slide ran.
    const Case cases[] = {
        {D::LEFT_TO_RIGHT, {300, 0}}, {D::TOP_TO_BOTTOM, {0, -200}}, {D::BOTTOM_TO_TOP, {0, 0}}, {D::RIGHT_TO_LEFT, {0, 0}},
    };
    for (const Case& c : cases) {
        GameObject* panel = MakeRect(canvas->transform(), "Panel", Place{{0, 0}, {0, 0}, {0, 0}, {300, 200}, {0, 0}});
        ui::Image* tab = MakeImage(panel->transform(), "Tab", Place::At({1, 0.5f}, {40, 40}), {1, 1, 1, 1});
        // This listener fails the test if it ever runs. The pop-out tab has to clear what the
        // button held before adding its own action.
        tab->gameObject()->AddComponent<ui::Button>()->onClick.AddListener([] { FAIL() << "replaced"; });
        auto* popout = tab->gameObject()->AddComponent<PopoutTab>();
        popout->direction = c.direction;
        popout->arrow = MakeRect(tab->transform(), "Arrow", Place::Fill())->GetComponent<ui::RectTransform>();
        // Direction and arrow are set before this first frame, in which the component does its
        // set-up.
        frame();
        auto* rt = panel->GetComponent<ui::RectTransform>();
        tab->gameObject()->GetComponent<ui::Button>()->onClick.Invoke();
        EXPECT_TRUE(popout->poppedOut);
        // About 0.117 s of the 0.25 s slide, so the panel must be strictly between its two ends.
        frames(7);  // 7 / 60 s: under way
        if (c.direction == D::LEFT_TO_RIGHT) {
            EXPECT_GT(rt->anchoredPosition().x, 0);
            EXPECT_LT(rt->anchoredPosition().x, 300);
        }
        // Sixteen frames in all, about 0.267 s. Fifteen would be exactly a quarter second, so the
        // extra one leaves room for rounding.
        frames(9);  // past a quarter second: at rest
        // The time is a fraction of the slide, not seconds: it stops at 1 when the panel arrives.
        EXPECT_FLOAT_EQ(popout->time, 1);
        EXPECT_NEAR(rt->anchoredPosition().x, c.out.x, 1e-3f);
        EXPECT_NEAR(rt->anchoredPosition().y, c.out.y, 1e-3f);
        EXPECT_FLOAT_EQ(popout->arrowAngle, 180);
        // Popout is a toggle. Called directly, it brings the panel back and the arrow to 0, just
        // as a second press would.
        popout->Popout();
        frames(16);
        EXPECT_FALSE(popout->poppedOut);
        EXPECT_FLOAT_EQ(popout->arrowAngle, 0);
        // For BOTTOM_TO_TOP the position after sliding back is left unchecked; the other three
        // must be back at the origin.
        if (c.direction != D::BOTTOM_TO_TOP) {
            EXPECT_NEAR(rt->anchoredPosition().x, 0, 1e-3f);
            EXPECT_NEAR(rt->anchoredPosition().y, 0, 1e-3f);
        }
        // Removes the panel along with its tab and arrow before the next direction builds its own.
        Object::Destroy(panel);
        frame();
    }
}
