/*
 * Drives buttons, toggles, sliders, scroll views, drop-downs and input fields with pointer and
 * typing frames, and checks the state, notifications and visuals that follow. The helpers of the
 * scene hand each frame to the event system, and listeners added by the tests record what the
 * widgets report. Each test is one running story: counts and lists of changes carry over from step
 * to step unless cleared, so a step put in the middle can shift the numbers expected after it.
 * Scroll views get their time only from explicit Step calls.
 */
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiTestScene.h"

using namespace ui;
using ui::test::UiTestScene;

// The canvas keeps the scale it was made with, so a rectangle given to Make is also the area in
// screen pixels where a test has to press.
class Widgets : public UiTestScene {
protected:
    void SetUp() override {
        // Has to come first: it resets the frame loop and makes the event system, and the canvas
        // belongs to that fresh scene.
        UiTestScene::SetUp();
        canvas = MakeCanvas("Canvas");
    }
    template <class T>
    T* Make(const std::string& name, Rect r) {
        // The widget shares its object with an Image, which gives the pointer something to hit and
        // the widget something to tint.
        Image* img = MakeImage(canvas, name, r);
        return img->gameObject()->AddComponent<T>();
    }
    Canvas* canvas = nullptr;
};

TEST_F(Widgets, ButtonsClickOnlyWhileInteractableAndTintByState) {
    auto* button = Make<Button>("Button", {0, 0, 100, 50});
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Click({10, 10});
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(false);
    Click({10, 10});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->state(), Selectable::State::Disabled);
    EXPECT_EQ(button->GetComponent<Image>()->tint, button->colors.disabledColor);

    // A group above that is not interactable locks it too.
    button->SetInteractable(true);
    // The group sits on the canvas object, an ancestor of the button, while the button's own flag
    // is on again; the click is refused because of the group alone.
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->interactable = false;
    Click({10, 10});
    EXPECT_EQ(clicks, 1);
    group->interactable = true;

    // Hover and press tints.
    Mouse({10, 10}, false);
    EXPECT_EQ(button->state(), Selectable::State::Highlighted);
    Mouse({10, 10}, true);
    EXPECT_EQ(button->GetComponent<Image>()->tint, button->colors.pressedColor);
    Mouse({10, 10}, false);
    // The release leaves the pointer over the button. Moving to a point outside its 100 x 50 area
    // is what brings back the normal colour.
    Mouse({300, 300}, false);
    EXPECT_EQ(button->GetComponent<Image>()->tint, button->colors.normalColor);
    // One click came from the start and one from the press and release just above; the two tries
    // while locked added none.
    EXPECT_EQ(clicks, 2);
}

TEST_F(Widgets, AToggleGroupKeepsOneOn) {
    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        auto* t = Make<Toggle>("T" + std::to_string(i), {100.0f * i, 0, 50, 50});
        // The first toggle is switched on before it joins the group and before its listener
        // exists, so `changes` starts empty.
        t->SetIsOnWithoutNotify(i == 0);
        t->SetGroup(group);
        // `i` is captured by value because the listener is called after the loop has ended;
        // `changes` is shared by reference.
        t->onValueChanged.AddListener([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    Click({110, 10});
    // The old toggle reports off before the new one reports on, and the order is part of the
    // check.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "1+"}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[1]}));
    // Clicking the one that is on keeps it on, unless switching off is allowed.
    changes.clear();
    Click({110, 10});
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_TRUE(changes.empty());
    group->allowSwitchOff = true;
    Click({110, 10});
    EXPECT_FALSE(group->AnyTogglesOn());
    // Setting one on in code switches the others off too.
    toggles[2]->SetIsOn(true);
    toggles[0]->SetIsOn(true);
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[0]}));
    group->SetAllTogglesOff();
    EXPECT_FALSE(group->AnyTogglesOn());

    // The check mark shows only while on; without a group a click flips it.
    auto* lone = Make<Toggle>("Lone", {400, 0, 50, 50});
    Image* check = MakeImage(lone, "Check", {0, 0, 10, 10});
    // The mark reaches from 400 to 410, right up to the click point below. Out of the raycast, it
    // leaves the click to the toggle's own image.
    check->raycastTarget = false;
    lone->graphic = check;
    lone->SetIsOn(false);
    EXPECT_EQ(check->alphaMultiplier, 0);
    Click({410, 10});
    EXPECT_TRUE(lone->isOn());
    EXPECT_EQ(check->alphaMultiplier, 1);
}

TEST_F(Widgets, ASliderTakesItsValueFromPressAndDrag) {
    auto* slider = Make<Slider>("Slider", {100, 0, 200, 20});
    RectTransform* fillArea = MakeRect(slider, "Fill Area", {0, 0, 200, 20});
    GameObject* fill = GameObject::Create("Fill", fillArea->transform());
    auto* fillRt = fill->AddComponent<RectTransform>();
    // With no size of its own the fill takes just what its anchors span, so its width is a share
    // of the 200 wide fill area.
    fillRt->SetSizeDelta({0, 0});
    slider->fillRect = fillRt;
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });

    Mouse({150, 10}, true);  // a quarter along
    // The slider spans x 100 ... 300, so the press gives (150 - 100) / 200 = 0.25 of the range 0
    // ... 10.
    EXPECT_NEAR(slider->value(), 2.5f, 1e-4);
    Mouse({250, 10}, true);
    Mouse({350, 10}, true);  // past the end
    Mouse({350, 10}, false);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    // One report each for 2.5, 7.5 and 10; the release at the same point changes nothing and
    // reports nothing.
    EXPECT_EQ(values.size(), 3u);
    Canvas::UpdateAllLayouts();
    EXPECT_NEAR(fillRt->canvasRect().width, 200, 1e-3) << "the fill follows the value";

    slider->SetWholeNumbers(true);
    slider->direction = Slider::Direction::RightToLeft;
    // The value now counts from the right end at 300: the drag ends at (300 - 160) / 200 = 0.7 of
    // the range.
    MouseDrag({290, 10}, {160, 10});
    EXPECT_FLOAT_EQ(slider->value(), 7);  // 0.7 from the right end
    Canvas::UpdateAllLayouts();
    // The fill hangs on the right end and covers 0.7 of the width, so its left edge is at 160.
    EXPECT_NEAR(fillRt->canvasRect().x, 100 + 200 * 0.3f, 1e-3);
    slider->SetValue(-4);
    EXPECT_FLOAT_EQ(slider->value(), 0);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0);
}

// Content 1000 high in a view 200 high leaves 800 to scroll. Top() is 200 with the list at its top
// (normalized 1) and 1000 at its bottom (normalized 0); the expected numbers in the tests follow
// from this.
class ScrollViews : public Widgets {
protected:
    // A vertical list: a viewport 200 high over content 1000 high, at the top.
    void SetUp() override {
        Widgets::SetUp();
        scroll = Make<ScrollRect>("Scroll View", {0, 0, 200, 200});
        scroll->horizontal = false;
        RectTransform* viewport = MakeRect(scroll, "Viewport", {0, 0, 200, 200});
        GameObject* content = GameObject::Create("Content", viewport->transform());
        contentRt = content->AddComponent<RectTransform>();
        // Anchored along the viewport's top edge with the pivot on its own top edge, the content
        // keeps its width from the viewport and extends its 1000 units downwards.
        contentRt->SetAnchors({0, 1}, {1, 1});
        contentRt->SetPivot({0.5f, 1});
        contentRt->SetSizeDelta({0, 1000});
        scroll->viewport = viewport;
        scroll->content = contentRt;
        // Works out the rectangles once, so that the tests start from a laid-out list.
        Canvas::UpdateAllLayouts();
    }
    float Top() { return contentRt->canvasRect().yMax(); }
    ScrollRect* scroll = nullptr;
    RectTransform* contentRt = nullptr;
};

TEST_F(ScrollViews, NormalizedPositionAndClampedDrags) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-5) << "at the top";
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(contentRt->canvasRect().yMin(), 0, 1e-3) << "at the bottom";
    scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(Top(), 200 + 400, 1e-3);

    // Clamped: a drag past the end stops at it.
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->SetVerticalNormalizedPosition(1);
    MouseDrag({100, 100}, {100, 20});  // pulls the top down into the view
    // Followed freely, the drag would bring the top edge below 200 and open a gap above the list.
    EXPECT_NEAR(Top(), 200, 1e-3);
    // The content follows the pointer from where the drag began (40 up, past the threshold).
    MouseDrag({100, 20}, {100, 180});
    // The pointer goes through 60, 100, 140 and 180. The first step passes the threshold and
    // starts the drag at 60, so 180 - 60 = 120 of the 160 units count.
    EXPECT_NEAR(Top(), 200 + 120, 1e-3);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 120.0f / 800, 1e-4);
    // The wheel moves it as well, within the ends.
    Mouse({100, 100}, false, {0, 500});
    EXPECT_NEAR(Top(), 200, 1e-3);
}

TEST_F(ScrollViews, ElasticPullSpringsBackAndInertiaGlides) {
    scroll->movementType = ScrollRect::MovementType::Elastic;
    // Off for now, so that the spring alone moves the content after the release.
    scroll->inertia = false;
    Mouse({100, 100}, true);
    Mouse({100, 60}, true);
    Mouse({100, 20}, true);  // 80 down past the top: shows less than that
    // The gap between the view's upper edge at 200 and the content's top edge, which the pull has
    // opened.
    float pulled = 200 - Top();
    EXPECT_GT(pulled, 0);
    EXPECT_LT(pulled, 80);
    Mouse({100, 20}, false);
    // Two seconds in steps of 1/30, time enough for the spring to settle within half a unit.
    for (int i = 0; i < 60; ++i) scroll->Step(1 / 30.0f);
    EXPECT_NEAR(Top(), 200, 0.5f) << "back at the edge";

    // With inertia the content keeps moving after the release and slows down.
    scroll->inertia = true;
    // Halfway, the content has 400 units left either way, so neither end disturbs the glide.
    scroll->SetVerticalNormalizedPosition(0.5f);
    Mouse({100, 50}, true);
    for (int i = 1; i <= 5; ++i) {
        Mouse({100, 50 + 20.0f * i}, true);
        // Time has to pass between the moves for the drag to have a speed: 20 units in each 1/60
        // of a second.
        scroll->Step(1 / 60.0f);
    }
    Mouse({100, 150}, false);
    float atRelease = Top();
    float v0 = scroll->velocity().y;
    EXPECT_GT(v0, 0);
    scroll->Step(1 / 60.0f);
    float after = Top();
    EXPECT_GT(after, atRelease);
    for (int i = 0; i < 30; ++i) scroll->Step(1 / 60.0f);
    EXPECT_LT(scroll->velocity().y, v0);
    scroll->StopMovement();
    EXPECT_EQ(scroll->velocity().y, 0);
}

TEST_F(Widgets, ADropDownOpensItsListAndTakesTheChosenOption) {
    auto* dropdown = Make<Dropdown>("Dropdown", {100, 400, 200, 40});
    GameObject* label = GameObject::Create("Label", dropdown->transform());
    label->AddComponent<RectTransform>()->Stretch();
    Text* caption = label->AddComponent<Text>();
    // Keeps the label, which covers the whole drop-down, from taking the clicks meant for it.
    caption->raycastTarget = false;
    dropdown->captionText = caption;
    dropdown->AddOptions({"Any", "Goalkeeper", "Centre back"});
    EXPECT_EQ(caption->text, "Any");
    std::vector<int> changes;
    dropdown->onValueChanged.AddListener([&](int v) { changes.push_back(v); });

    Click({150, 420});
    ASSERT_TRUE(dropdown->IsExpanded());
    GameObject* list = dropdown->list();
    ASSERT_EQ(list->transform()->childCount(), 3);
    EXPECT_EQ(list->transform()->GetChild(2)->gameObject()->name, "Item 2: Centre back");
    EXPECT_NE(GameObject::Find("Canvas/Blocker"), nullptr);
    // The items hang below the drop-down, 40 units each: the third at 280 ... 320.
    Click({150, 300});
    // The list starts at the drop-down's lower edge, 400: the items cover 360 ... 400, 320 ... 360
    // and 280 ... 320, so y = 300 picks index 2.
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(caption->text, "Centre back");
    EXPECT_EQ(changes, (std::vector<int>{2}));

    // A click beside the list closes it unchanged; choosing the same option tells nobody.
    Click({150, 420});
    ASSERT_TRUE(dropdown->IsExpanded());
    // This point is outside both the drop-down and its list, where the blocker found above covers
    // the canvas.
    Click({600, 100});
    EXPECT_FALSE(dropdown->IsExpanded());
    Click({150, 420});
    Click({150, 300});
    EXPECT_EQ(changes, (std::vector<int>{2}));

    // 7 is cut to the last index, 2, which is the value already, so the last check of `changes`
    // still finds a single entry.
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->value(), 2) << "kept within the options";
    dropdown->SetValueWithoutNotify(0);
    EXPECT_EQ(caption->text, "Any");
    EXPECT_EQ(changes, (std::vector<int>{2}));
}

TEST_F(Widgets, AnInputFieldEditsWithinItsLimitAndEndsItsEdit) {
    auto* field = Make<InputField>("Name", {0, 0, 300, 40});
    GameObject* textObject = GameObject::Create("Text", field->transform());
    textObject->AddComponent<RectTransform>()->Stretch();
    Text* shown = textObject->AddComponent<Text>();
    shown->raycastTarget = false;
    field->textComponent = shown;
    // The limit counts characters, not bytes: the accented letter typed below is two bytes in
    // UTF-8 but uses up one of the six.
    field->SetCharacterLimit(6);
    std::vector<std::string> ended, submitted, changed;
    field->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
    field->onSubmit.AddListener([&](const std::string& t) { submitted.push_back(t); });
    field->onValueChanged.AddListener([&](const std::string& t) { changed.push_back(t); });

    Type("ignored");
    EXPECT_EQ(field->text(), "") << "not focused yet";
    Click({10, 10});
    EXPECT_TRUE(field->isFocused());
    Type("\xC3\x89mile Z");  // "Émile Z": seven characters, one over the limit
    EXPECT_EQ(field->text(), "\xC3\x89mile ");
    // Takes off the space and the "e", and removes whole characters; four remain, leaving room for
    // two of the three typed next.
    Type("", 2);
    EXPECT_EQ(field->text(), "\xC3\x89mil");
    Type("<b>", 0, true);  // one character over the limit again
    EXPECT_EQ(field->text(), "\xC3\x89mil<b");
    EXPECT_EQ(shown->text, "\xC3\x89mil<b");
    EXPECT_FALSE(shown->supportRichText) << "typed markup shows as typed";
    // The frame's text goes in before its submit, so the listeners get the new text, and
    // submitting also ends the edit.
    EXPECT_EQ(submitted, (std::vector<std::string>{"\xC3\x89mil<b"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"\xC3\x89mil<b"}));
    EXPECT_FALSE(field->isFocused());
    // One report for each frame that changed the text, not for each character or backspace.
    EXPECT_EQ(changed.size(), 3u);

    // A press elsewhere ends the edit too.
    Click({10, 10});
    // Nine backspaces on six characters: the surplus is ignored and the text is empty.
    Type("", 9);
    Click({500, 500});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended.back(), "");

    // Content types drop what they refuse; a password shows stars.
    struct Case {
        InputField::ContentType type;
        const char* typed;
        const char* kept;
    };
    // A minus counts only at the start and a decimal point only once; letters, spaces,
    // underscores, line breaks and tabs go where the type refuses them.
    const Case cases[] = {
        {InputField::ContentType::IntegerNumber, "-12a-3", "-123"},
        {InputField::ContentType::DecimalNumber, "1.5.2x", "1.52"},
        {InputField::ContentType::Alphanumeric, "ab c_9", "abc9"},
        {InputField::ContentType::Standard, "a\nb\tc", "abc"},
    };
    // Zero means no limit rather than no characters, as the texts kept below show.
    field->SetCharacterLimit(0);
    for (const auto& c : cases) {
        // The type is set before the text because the text is filtered as it goes in.
        field->contentType = c.type;
        field->SetText(c.typed);
        EXPECT_EQ(field->text(), c.kept) << c.typed;
    }
    field->contentType = InputField::ContentType::Password;
    // The literal is split because "c" is a hexadecimal digit and would be read as part of the
    // escape. The word has six characters in seven bytes, and gives six stars.
    field->SetText("s\xC3\xA9""cret");
    EXPECT_EQ(shown->text, "******");
}
