// The menu chrome's timing and buttons: the toast's fade, hold and
// override; the currency count-up (from its start, each time); the top bar's
// shortcuts and counters; the navigation dots; the landing bar's back button.
#include "support/MenuShellScene.h"

#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/shell/MenuBars.h"
#include "ui/shell/Toast.h"
#include "ui/shell/TopBar.h"

#include <gtest/gtest.h>

using namespace GVX;
using S = UIConstants::Screen;
using M = UIConstants::Modal;

namespace {

// Gives each test a fresh menu shell and reads the toast through its own components, so the alpha
// checks see what is on the toast at that moment and not a copy.
struct Chrome : shelltest::MenuShellScene {
    GVX::Toast& toast() { return *shell().Toast(); }
    float textAlpha() { return toast().messageText->color.a; }
    float plateAlpha() { return toast().toastImage->color.a; }
    // The path is relative to the top bar. The result of Find is used without a check, so the path
    // must name an existing object with a Button. Invoking onClick runs the listeners the bar has
    // attached, which is what the shortcut tests are after.
    void press(const std::string& path) {
        Find(shell().TopBar.get(), path)->GetComponent<ui::Button>()->onClick.Invoke();
    }
};

}  // namespace

TEST_F(Chrome, AToastFadesInHoldsTwoSecondsAndFadesOutWithThePlateFirst) {
    toast().ShowToast("Saved", false);
    EXPECT_TRUE(toast().toastShowing);
    // No frame has run yet: the text starts transparent while the plate already has its 0.85
    // alpha.
    EXPECT_FLOAT_EQ(textAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(plateAlpha(), 0.85f);
    EXPECT_EQ(toast().messageText->text, "Saved");
    // Frames of 0.05 s: 0.3 s of fade in, 2 s of hold, then the fade out.
    struct Check {
        // Seconds since ShowToast, not since the previous row. The rows must ascend because t
        // carries on from one to the next.
        double at;
        GVX::Toast::Phase phase;
        bool showing;
    };
    // With the fade in ending at 0.3 s and the hold at 2.3 s, 2.25 s is the last frame inside the
    // hold and 2.45 s is 0.15 s into the fade out. The times keep clear of the exact phase
    // changes, where float rounding could tip the result either way.
    const Check checks[] = {{0.15, GVX::Toast::Phase::FadeIn, true},
                            {0.5, GVX::Toast::Phase::Hold, true},
                            {2.25, GVX::Toast::Phase::Hold, true},
                            {2.45, GVX::Toast::Phase::FadeOut, true},
                            {2.75, GVX::Toast::Phase::Hidden, false}};
    double t = 0;
    for (const Check& c : checks) {
        // Adding 0.05 repeatedly can leave t a hair below the target, which would run one frame
        // too many. The 1e-9 absorbs that, so 0.15 takes 3 frames and 0.5 takes 10 in total.
        while (t + 1e-9 < c.at) {
            frame(0.05);
            t += 0.05;
        }
        EXPECT_EQ(toast().phase(), c.phase) << "at " << c.at;
        EXPECT_EQ(toast().toastShowing, c.showing) << "at " << c.at;
    }
    // Reaching Hidden also switches the toast's object off.
    EXPECT_FALSE(toast().gameObject()->activeSelf());
}

TEST_F(Chrome, ASecondToastIsDroppedUnlessItOverridesAndThenStartsOver) {
    toast().ShowToast("First", false);
    // Ten frames make 0.5 s, which is past the fade in. The zero alpha after the override
    // therefore has to come from a restart.
    for (int i = 0; i < 10; ++i) frame(0.05);
    toast().ShowToast("Second", false);
    EXPECT_EQ(toast().messageText->text, "First");
    toast().ShowToast("Third", true);
    EXPECT_EQ(toast().messageText->text, "Third");
    EXPECT_FLOAT_EQ(textAlpha(), 0.0f) << "the override starts from a transparent text";
    EXPECT_EQ(toast().phase(), GVX::Toast::Phase::FadeIn);
    // Through the controller, lower on the screen.
    shell().ShowToastLowerOnScreen("Lower", true);
    // Read straight after the call, so the lower position must be set when the toast is shown and
    // not by a later frame.
    EXPECT_FLOAT_EQ(toast().transform()->localPosition().y, -300.0f);
}

TEST_F(Chrome, TheCountUpRunsFromTheBalanceBeforeTheRewardEachTime) {
    GameObject* credits = Find(shell().TopBar.get(), "CurrencyBar/Credits");
    auto* counter = credits->AddComponent<CurrencyCounterEffect>();
    // stoll stops at the first character that is not a digit, so a balance written as "4,007"
    // would read as 4 and fail the lower bound. The counter's text has to be plain digits.
    auto shown = [&] { return std::stoll(counter->userBalance->text); };
    // Both rounds use the same component, so anything left over from the first count would show up
    // in the second.
    for (int round = 0; round < 2; ++round) {
        // originalBalance is the balance with the reward already in it: 5000 with a pack of 1000
        // counts from 4000 to 5000, and the second round from 5000 to 6000.
        counter->originalBalance = 5000 + round * 1000;
        counter->currencyFromPack = 1000;
        counter->BeginTheCountEffect();
        const std::int64_t start = 4000 + round * 1000;
        // A tiny first step: an even count over 1.5 s would have added about 7 of the 1000, well
        // under the limit of 50.
        counter->Step(0.01f);
        EXPECT_LT(shown(), start + 50) << "round " << round << ": it starts at the start";
        EXPECT_GE(shown(), start);
        std::int64_t last = shown();
        float elapsed = 0.01f;
        // Step must clear startCountDown when the count ends, or this loop never finishes.
        while (counter->startCountDown) {
            counter->Step(0.05f);
            elapsed += 0.05f;
            // Equal values are allowed, as the shown number may stand still for a step but must
            // not drop.
            EXPECT_GE(shown(), last);
            last = shown();
        }
        EXPECT_EQ(shown(), start + 1000);
        // Time passes as 0.01 plus steps of 0.05, so a count of 1.5 s is seen to end at 1.51. The
        // tolerance is a little more than one step.
        EXPECT_NEAR(elapsed, 1.5f, 0.06f);
    }
}

TEST_F(Chrome, TopBarShortcutsChangeScreensAsBackMovesAndOpenTheirModals) {
    // The last three rows expect these modals, so they are set up before any button is pressed.
    StandInModal("Settings");
    StandInModal("EditClub");
    StandInModal("DraftPointInfo");
    shell().ChangeScreen(S::Squad);
    struct Case {
        const char* path;
        S screen;
        M modal;
    };
    // The rows share one shell and their order matters: Home brings the screen to Landing, and the
    // modal rows after it must leave it there.
    const Case cases[] = {{"CurrencyBar/Credits", S::Coins, M::None},
                          {"CurrencyBar/Cash", S::Cash, M::None},
                          {"Bottom/ShopButton", S::Pack, M::None},
                          {"Home", S::Landing, M::None},
                          {"Bottom/SettingsButton", S::Landing, M::Settings},
                          {"EditClub", S::Landing, M::EditClub},
                          {"CurrencyBar/DraftPoints", S::Landing, M::DraftPointInfo}};
    for (const Case& c : cases) {
        press(c.path);
        EXPECT_EQ(UIController::CurrentScreen, c.screen) << c.path;
        if (c.modal != M::None) {
            EXPECT_EQ(modals().ActiveModals(), (std::vector<M>{c.modal})) << c.path;
            // Without this the next row would find the earlier modal still in the list and its
            // one-element comparison would fail.
            modals().CloseAllModal();
        }
    }
    // Squad was recorded by the ordinary ChangeScreen above; Coins, Cash, Pack and Landing must
    // not follow it.
    EXPECT_EQ(UIController::VisitedScreens, (std::vector<S>{S::Squad})) << "shortcuts record no visits";
    press("CurrencyBar/BetaFeedback");
    EXPECT_EQ(ShellServices::lastOpenedUrl, ShellServices::feedbackUrl);
    // The club panel opens its modal once per click after a refresh.
    bus().Emit(UpdateDivisionInfo());
    // If each refresh added another click listener, the single press below would run the opening
    // twice.
    bus().Emit(UpdateDivisionInfo());
    press("EditClub");
    EXPECT_EQ(modals().ModalCount(), 1);
}

TEST_F(Chrome, TheCountersFollowTheAccount) {
    // The account is changed first and the event sent after it, since the event carries no amount.
    GVXController::GVXaccount.UpdateFreeCurrency(1234567);
    bus().Emit(CurrencyValueChanged());
    EXPECT_EQ(Find(shell().TopBar.get(), "CurrencyBar/Cash/Left/Amount")->GetComponent<ui::Text>()->text, "1,234,567");
    EXPECT_EQ(Find(shell().TopBar.get(), "EditClub/Records/Won/Number")->GetComponent<ui::Text>()->text, "4");
}

TEST_F(Chrome, TheNavigationDotsFollowTheShopGroup) {
    GameObject* bar = GameObject::Create("NavBar", shell().OverlayCanvas->transform());
    bar->AddComponent<ui::RectTransform>();
    // One dot more than the Shop group needs, so that the last can be seen to stay off.
    for (int i = 0; i < 8; ++i) GameObject::Create("Dot" + std::to_string(i), bar->transform())->AddComponent<ui::RectTransform>();
    GameObject::Create("Slider", bar->transform())->AddComponent<ui::RectTransform>();
    auto* nav = bar->AddComponent<NavBar>();
    frame();
    EXPECT_FALSE(bar->activeSelf()) << "hidden until a screen asks for it";
    // The bar is inactive here and must still receive the event, so hiding it may not end its
    // subscription.
    bus().Emit(UpdateNavBar(S::Cash));
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_EQ(nav->currentScreenGroup, UIConstants::ScreenGroups::Shop);
    EXPECT_TRUE(nav->nodeDots[6]->activeSelf());
    EXPECT_FALSE(nav->nodeDots[7]->activeSelf()) << "seven members, seven dots";
    auto pivotX = [&] { return nav->highlightDot->GetComponent<ui::RectTransform>()->pivot().x; };
    // The pivot is the index divided by the number of members less one. Cash has index 2 among
    // seven, which gives 2/6.
    EXPECT_FLOAT_EQ(pivotX(), 2.0f / 6.0f);
    struct Case {
        int index;
        float pivot;
    };
    // The same rule at both ends and in the middle: 0/6 is 0, 3/6 is 0.5 and 6/6 is 1.
    for (const Case c : {Case{0, 0.0f}, Case{3, 0.5f}, Case{6, 1.0f}}) {
        bus().Emit(NavbarScreenSwipe(c.index, UIConstants::ScreenGroups::Shop));
        EXPECT_FLOAT_EQ(pivotX(), c.pivot);
    }
    bus().Emit(UpdateNavBar(S::Squad));
    EXPECT_FALSE(bar->activeSelf());
}

TEST_F(Chrome, TheLandingBarsBackButtonRunsTheCurrentScreensBackBehaviour) {
    shell().ChangeScreen(S::Squad);
    // Two changes give the back button a screen to return to.
    shell().ChangeScreen(S::Tactics);
    Find(shell().BottomBar.get(), "BackBtn")->GetComponent<ui::Button>()->onClick.Invoke();
    EXPECT_EQ(UIController::CurrentScreen, S::Squad);
    EXPECT_EQ(Find(shell().BottomBar.get(), "BackBtn/ButtonText")->GetComponent<ui::Text>()->text, "Back");
}

TEST_F(Chrome, TheConnectionIconShowsEachLevelInItsOwnColourButNotOnTheLaunchScreen) {
    using T = InternetHandler::ConnectionType;
    shell().ChangeScreen(S::Landing);
    GameObject* icon = shell().WifiIcon.get();
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->activeSelf()) << "hidden until the check has told a level";
    struct Case {
        T type;
        const char* sprite;
        // Whether each channel is above 0.8. The middle level has both, the two below it only red
        // and the two above it only green.
        bool red, green;
    };
    for (const Case c : {Case{T::NoConnection, "ConnectionIcon_1", true, false},
                         Case{T::BadConnection, "ConnectionIcon_2", true, false},
                         Case{T::ModerateConnection, "ConnectionIcon_3", true, true},
                         Case{T::DecentConnection, "ConnectionIcon_4", false, true},
                         Case{T::GoodConnection, "ConnectionIcon_5", false, true}}) {
        bus().Emit(WifiConnectionStatusChanged(c.type));
        EXPECT_TRUE(icon->activeSelf());
        const auto* image = icon->GetComponent<ui::Image>();
        EXPECT_EQ(image->sprite, c.sprite);
        EXPECT_EQ(image->color.r > 0.8f, c.red) << c.sprite;
        EXPECT_EQ(image->color.g > 0.8f, c.green) << c.sprite;
    }
    // A lost connection is never shown in the colour of a good one.
    const Color lost = icon->GetComponent<ui::Image>()->color;
    // At this point lost holds the colour left by the table's last row, GoodConnection. The event
    // must change its green channel.
    bus().Emit(WifiConnectionStatusChanged(T::NoConnection));
    EXPECT_NE(icon->GetComponent<ui::Image>()->color.g, lost.g);
    shell().ChangeScreen(S::LaunchLoading);
    bus().Emit(WifiConnectionStatusChanged(T::GoodConnection));
    // The icon still has the NoConnection sprite from before the screen change, so an unchanged
    // name proves the last event was ignored.
    EXPECT_EQ(icon->GetComponent<ui::Image>()->sprite, "ConnectionIcon_1") << "nothing changes on the launch screen";
}
