// The self-running widgets: the segmented fill bar's eased fill and its
// frame floor, the round toggle, the pulse, particles flying to their
// target, the spinner, the rolling number, and the widget type names that
// layout data uses.
#include "WidgetScene.h"

#include "platform/Quaternion.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/scene/TemplateReader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/widgets/GenerateRandomNum.h"
#include "ui/widgets/PageUI.h"
#include "ui/widgets/ParticlesController.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/PulseImage.h"
#include "ui/widgets/RadialButton.h"
#include "ui/widgets/RotateSeeker.h"
#include "ui/widgets/StatisticsRow.h"
#include "ui/widgets/WidgetBuilder.h"
#include "ui/widgets/WidgetTypes.h"

#include <cmath>

using widgets::MakeImage;
using widgets::MakeRect;
using widgets::Place;

namespace {

struct AnimatedWidgets : widgettest::WidgetScene {
    ProgressBar* Bar() {
        GameObject* go = MakeRect(canvas->transform(), "Bar", Place::At({0.5f, 0.5f}, {200, 20}));
        // The object stays inactive while its children and the component are added, so the bar
        // starts with both images in place. Fill must be made first: the bar resizes its first
        // child, here from 10 to the container's 200.
        go->SetActive(false);
        MakeImage(go->transform(), "Fill", Place::At({0, 0}, {10, 10}), {1, 1, 1, 1});
        MakeImage(go->transform(), "Shine", Place::Fill(), {1, 1, 1, 0.5f});
        auto* bar = go->AddComponent<ProgressBar>();
        go->SetActive(true);
        return bar;
    }
};

}  // namespace

TEST_F(AnimatedWidgets, TheFillBarEasesToItsTargetWithAFrameFloor) {
    ProgressBar* bar = Bar();
    ASSERT_EQ(bar->barFillImage.size(), 2u);
    EXPECT_EQ(bar->containerWidth, 200);
    EXPECT_EQ(bar->progBarRectTrans->sizeDelta().x, 200);  // the first child takes the container's size
    EXPECT_EQ(bar->barFillImage[0]->fillAmount(), 0);
    // The target is counted in units of maxAmount, while currentAmount and the fill are shares
    // from 0 to 1: 80 of 100 ends at 0.8.
    bar->maxAmount = 100;
    bar->targetAmount = 80;
    int advancing = 0;
    float last = 0;
    // The filling flag is not relied on before the first frame, so that frame runs in any case.
    // The cap of 100 ends the loop if the bar never finishes.
    for (int i = 0; i < 100 && (advancing == 0 || bar->progBarFilling); ++i) {
        frame();
        ++advancing;
        EXPECT_GE(bar->currentAmount, last);  // never back
        last = bar->currentAmount;
        // 23 frames at 0.032 s are 0.736 s, just under half of 1.5 s; half of the way to 0.8 is
        // 0.4.
        if (advancing == 23) {
            EXPECT_NEAR(bar->currentAmount, 0.4f, 0.03f);  // half way, half the way
        }
    }
    // 1.5 / 0.032 is 46.9, hence 47 frames. Without the floor, frames of 1/60 s would need about
    // 90.
    EXPECT_EQ(advancing, 47);  // 1.5 s at no less than 0.032 s a frame
    EXPECT_FLOAT_EQ(bar->barFillImage[1]->fillAmount(), 0.8f);
    // Frames longer than the floor count as they are; no time to complete shows the target at once.
    bar->timeToComplete = 0;
    // The target is now below the amount shown, so this also covers a bar that goes down, from 0.8
    // to 0.2.
    bar->targetAmount = 20;
    frame();
    EXPECT_FLOAT_EQ(bar->currentAmount, 0.2f);
    bar->SetBarColor({1, 0, 0, 1});
    EXPECT_EQ(bar->barFillImage[0]->color, (Color{1, 0, 0, 1}));
    bar->InstantUnfill();
    EXPECT_EQ(bar->barFillImage[0]->fillAmount(), 0);
    // The target is cleared along with the fill; left at 20, it would no longer agree with the
    // empty bar.
    EXPECT_EQ(bar->targetAmount, 0);
}

TEST_F(AnimatedWidgets, TheRoundToggleFlipsOnPressAndAnOwnerSetsOnlyItsLook) {
    GameObject* go = MakeRect(canvas->transform(), "Toggle", Place::Fill());
    auto* toggle = go->AddComponent<RadialButton>();
    toggle->button = MakeImage(go->transform(), "Ring", Place::Fill(), {1, 1, 1, 1})->gameObject()->AddComponent<ui::Button>();
    toggle->icon = MakeImage(go->transform(), "Icon", Place::Fill(), {1, 1, 1, 1});
    widgets::MakeText(go->transform(), "Label", Place::Fill(), "", 12, {1, 1, 1, 1});
    int on = 0, off = 0;
    // The last argument is the starting value. Setting up runs neither action: the count of "on"
    // is still 1 after the owner's first call below.
    toggle->InitRadialButton("Passes", [&] { ++on; }, [&] { ++off; }, {0, 1, 0, 1}, true);
    auto* label = go->GetComponentInChildren<ui::Text>();
    EXPECT_EQ(label->text, "Passes");
    EXPECT_EQ(label->color, (Color{0, 1, 0, 1}));
    toggle->button->onClick.Invoke();  // true -> false
    EXPECT_FALSE(toggle->buttonValue);
    EXPECT_EQ(off, 1);
    // The off look is an icon with zero alpha; the icon object itself is not checked for being
    // hidden.
    EXPECT_EQ(toggle->icon->color.a, 0);
    toggle->SetButtonState(true);  // the owner: look and action, value kept
    EXPECT_EQ(on, 1);
    EXPECT_FALSE(toggle->buttonValue);
    EXPECT_EQ(toggle->icon->color, (Color{0, 1, 0, 1}));
    toggle->button->onClick.Invoke();  // flips from the kept value: false -> true
    EXPECT_TRUE(toggle->buttonValue);
    EXPECT_EQ(on, 2);
    toggle->AppendExtraText("(4)");
    EXPECT_EQ(label->text, "Passes (4)");
}

TEST_F(AnimatedWidgets, APulseSwingsBetweenItsLimitsAndStopsWhereItStarted) {
    GameObject* go = MakeRect(canvas->transform(), "Pulse", Place::Fill());
    auto* pulse = go->AddComponent<PulseImage>();
    pulse->StartPulsing();
    EXPECT_TRUE(pulse->IsPulsing());
    // Six frames of 1/60 s take the scale from 1 to 1.5, about 0.083 a frame. There the direction
    // in mod turns to -1.
    frames(6);
    EXPECT_NEAR(go->transform()->localScale().x, 1.5f, 1e-4f);
    EXPECT_EQ(pulse->mod, -1);
    float low = 10, high = 0;
    for (int i = 0; i < 60; ++i) {
        frame();
        low = std::min(low, go->transform()->localScale().x);
        high = std::max(high, go->transform()->localScale().x);
    }
    // The tolerance is a little more than one frame's step of 0.083, since a turn may fall between
    // two frames.
    EXPECT_NEAR(low, 0.5f, 0.09f);
    EXPECT_NEAR(high, 1.5f, 0.09f);
    pulse->StopPulsing();
    // The scale is back at 1 at once, without waiting for a frame, and the frame after it must not
    // move it again.
    EXPECT_EQ(go->transform()->localScale().x, 1);
    frame();
    EXPECT_EQ(go->transform()->localScale().x, 1);
}

TEST_F(AnimatedWidgets, XpParticlesFlyToTheirTargetAfterTwoSecondsAndTheirObjectGoes) {
    GameObject* target = GameObject::Create("xpImage");
    target->transform()->SetPosition({10, 0, 0});
    GVX::ParticlesController::FindXpImage = [target] { return target->transform(); };
    GameObject* go = GameObject::Create("XP");
    go->transform()->SetPosition({3, 3, 3});
    auto* system = go->AddComponent<ParticleSystem>();
    system->loop = false;
    // With no speed, no looping and no further emission, the five particles stay put by
    // themselves, so any movement seen later comes from the controller.
    system->startSpeed = 0;
    system->startLifetime = 4;
    system->rateOverTime = 0;
    auto* controller = go->AddComponent<GVX::ParticlesController>();
    controller->isXP = true;
    system->Emit(5);
    frame();
    EXPECT_EQ(go->transform()->position(), (Vector3{0, 0, 0}));  // moved to the world origin
    frames(100);  // 1.67 s: still where they were made
    ASSERT_FALSE(system->GetParticles().empty());
    // About 1.68 s have passed here, before the two seconds are up. The second distance is taken
    // at about 2.68 s, when the flight is under way but the lifetime of 4 s has not run out.
    const float before = (system->GetParticles()[0].position - target->transform()->position()).magnitude();
    frames(60);
    ASSERT_FALSE(system->GetParticles().empty());
    const float after = (system->GetParticles()[0].position - target->transform()->position()).magnitude();
    EXPECT_LT(after, before);
    // The handle turns false when its object is destroyed, whereas the raw pointer would dangle.
    // The 200 frames bring the total to about 6 s, past the particles' lifetime.
    Handle<GameObject> handle(go);
    frames(200);
    EXPECT_FALSE(handle);  // particles gone, system dead: the object is destroyed
    // The hook holds a pointer to this test's target, so it must not outlive the test.
    GVX::ParticlesController::FindXpImage = {};
}

TEST_F(AnimatedWidgets, TheSpinnerTurnsAndTheRollingNumberStaysInItsRange) {
    GameObject* go = GameObject::Create("Seeker");
    go->AddComponent<RotateSeeker>();
    frames(30, 0.1);
    // 30 frames of 0.1 s are 3 s, so 60 degrees about the y axis means 20 degrees a second.
    EXPECT_NEAR(Quaternion::Angle(go->transform()->rotation(), Quaternion::Euler(0, 60, 0)), 0, 0.1f);

    GameObject* roll = MakeRect(canvas->transform(), "Roll", Place::Fill());
    auto* number = roll->AddComponent<GenerateRandomNum>();
    number->text = widgets::MakeText(roll->transform(), "Shown", Place::Fill(), "", 12, {1, 1, 1, 1});
    number->currentStatText = widgets::MakeText(roll->transform(), "Stat", Place::Fill(), "90", 12, {1, 1, 1, 1});
    // The number is random, so it is sampled 40 times. With a stat of 90 it may run from 90 to 94;
    // stoi throws if the text is not a number.
    for (int i = 0; i < 40; ++i) {
        frame();
        const int shown = std::stoi(number->text->text);
        EXPECT_GE(shown, 90);
        EXPECT_LE(shown, 94);
    }
}

TEST_F(AnimatedWidgets, LayoutDataNamesTheWidgetsAndTheirSettings) {
    widgets::RegisterWidgetTypes();
    widgets::RegisterWidgetTypes();  // twice: no harm
    std::string error;
    // Settings in the layout data carry the names of the widgets' fields. The row has none and is
    // only checked for having been made.
    GameObject* made = TemplateReader::Parse(R"({"name": "Squad", "children": [
        {"name": "Pager", "components": [{"type": "PageUI", "maxItemsPerPage": 15}]},
        {"name": "Row", "components": [{"type": "StatisticsRow"}]},
        {"name": "Bar", "components": [{"type": "ProgressBar", "timeToComplete": 0.5, "maxAmount": 100}]}]})",
                                             error);
    ASSERT_NE(made, nullptr) << error;
    EXPECT_EQ(made->transform()->Find("Pager")->gameObject()->GetComponent<PageUI>()->maxItemsPerPage, 15);
    EXPECT_NE(made->transform()->Find("Row")->gameObject()->GetComponent<GVX::StatisticsRow>(), nullptr);
    auto* bar = made->transform()->Find("Bar")->gameObject()->GetComponent<ProgressBar>();
    EXPECT_EQ(bar->timeToComplete, 0.5f);
    EXPECT_EQ(bar->maxAmount, 100);
    GameObject::DestroyTemplate(made);
}
