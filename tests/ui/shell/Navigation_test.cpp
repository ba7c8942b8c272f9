// The screen controller and the modal stack on the menu shell made from its
// layout: screen changes and the back stack, the shop group's tabs and
// swipes, the bars each screen asks for, and the modal stack's sorting
// orders, blockers, taps outside and spinner.
#include "support/MenuShellScene.h"

#include "app/backend/ServerCallServices.h"
#include "app/core/AppControllerServices.h"
#include "app/core/UIRoot.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"
#include "ui/modals/BaseModalUI.h"
#include "ui/modals/ModalRecords.h"
#include "ui/shell/ScreenGroup.h"

#include "ui/widgets/ParticlesController.h"

#include <gtest/gtest.h>

using namespace GVX;
using S = UIConstants::Screen;
using M = UIConstants::Modal;

namespace {

// The fixture listens on the event bus for the shell's notice that a screen was selected other
// than by its button, and keeps each one in order. The helpers read the live shell, so what a test
// checks is the state the controllers hold, not a copy.
struct Navigation : shelltest::MenuShellScene {
    std::vector<S> selections;
    void OnSelected(const ScreenSelectedOutsideOfButton& e) { selections.push_back(e.screenName); }
    Navigation() { bus().AddListener(this, &Navigation::OnSelected); }
    // The bus was given this object's address, so the listener goes before the object does. The
    // derived destructor runs while the base scene still exists, so bus() can still be used here.
    ~Navigation() override { bus().RemoveListener(this, &Navigation::OnSelected); }

    // The count check comes first because operator[] on the map would insert an empty entry for a
    // screen that was never made, and the question alone would change the shell's state.
    GameObject* screenObject(S s) { return shell().ScreensDict.count(s) ? shell().ScreensDict[s].get() : nullptr; }
    bool shown(S s) {
        GameObject* go = screenObject(s);
        // activeInHierarchy also takes the parents into account, so a screen left active under a
        // hidden parent counts as not shown. A screen never made is not shown either.
        return go && go->activeInHierarchy();
    }
    // The canvas sorting orders of the open modals in opening order, then the panel's.
    std::vector<int> orders() {
        // The panel's order stands last in the result even when it lies below the top modal: {1,
        // 2, 4, 3} means modals at 1, 2 and 4 with the panel at 3.
        std::vector<int> out;
        for (int i = 0; i < modals().ModalCount(); ++i) out.push_back(modals().SortingOrderOf(i));
        out.push_back(modals().PanelSortingOrder());
        return out;
    }
    // The event is handed straight to the modal with the named child as its raycast target. No hit
    // testing takes place, so a lower modal can be tapped even where another would cover it, and
    // the modal's own decision is what gets tested.
    void tapOn(GameObject* modal, const char* childName) {
        ui::PointerEventData e;
        e.pointerCurrentRaycast = shelltest::MenuShellScene::Find(modal, childName);
        modal->GetComponent<BaseModalUI>()->OnPointerClick(e);
    }
};

}  // namespace

// The stack ends with the current screen: Landing, the starting point, is not on it, and after two
// moves it reads Squad, Tactics. Going back drops the last entry and shows the one before it, or
// Landing once none is left.
TEST_F(Navigation, ForwardMovesAreRecordedAndBackMovesWalkTheStackToTheLandingScreen) {
    shell().ChangeScreen(S::Squad);
    shell().ChangeScreen(S::Tactics);
    EXPECT_EQ(UIController::VisitedScreens, (std::vector<S>{S::Squad, S::Tactics}));
    EXPECT_TRUE(shown(S::Tactics));
    EXPECT_FALSE(shown(S::Squad));
    // The tactics screen goes back to the previous screen.
    shell().BackButtonPressed(UIController::CurrentScreen);
    EXPECT_EQ(UIController::CurrentScreen, S::Squad);
    EXPECT_EQ(UIController::VisitedScreens, (std::vector<S>{S::Squad}));
    shell().BackButtonPressed(UIController::CurrentScreen);
    EXPECT_EQ(UIController::CurrentScreen, S::Landing);
    EXPECT_TRUE(UIController::VisitedScreens.empty());
    EXPECT_TRUE(shown(S::Landing));
    // A, B, A records three visits; a back-flagged move records none.
    shell().ChangeScreen(S::Squad);
    shell().ChangeScreen(S::Tactics);
    shell().ChangeScreen(S::Squad);
    // The second argument marks a move back. Landing becomes the current screen, yet the three
    // earlier visits stay as they were, with Squad still at the end.
    shell().ChangeScreen(S::Landing, true);
    EXPECT_EQ(UIController::VisitedScreens, (std::vector<S>{S::Squad, S::Tactics, S::Squad}));
    // Each screen object is made once and kept.
    EXPECT_EQ(Find(shell().ScreenContainer.get(), "SquadScreen"), screenObject(S::Squad));
}

// A change to the screen already shown ends early: it emits the selection event, but adds no
// second visit and does not run the callback, so a caller can't count on that callback for work
// that must happen.
TEST_F(Navigation, ChangingToTheCurrentScreenOnlyTellsTheBottomBar) {
    shell().ChangeScreen(S::Squad);
    // The first change may have sent events of its own; clearing them leaves just those of the
    // repeated change.
    selections.clear();
    int called = 0;
    shell().ChangeScreen(S::Squad, false, [&] { ++called; });
    EXPECT_EQ(selections, (std::vector<S>{S::Squad}));
    EXPECT_EQ(called, 0);
    EXPECT_EQ(UIController::VisitedScreens, (std::vector<S>{S::Squad}));
}

TEST_F(Navigation, BarsFollowTheScreensFlagsAndTheBottomButtonOfTheScreenIsSelected) {
    // The layout has to be written before the first change to PreMatch, since the screen and the
    // flags for its bars are read from it. The two false values ask for neither bar.
    data.write("Screens/PreMatchScreen", shelltest::ScreenLayout("PreMatch", "#101010", 2, false, false));
    shell().ChangeScreen(S::Squad);
    EXPECT_TRUE(shell().TopBar->activeSelf());
    EXPECT_TRUE(shell().BottomBar->activeSelf());
    auto* squadButton = Find(shell().BottomBar.get(), "SquadButton")->GetComponent<ui::Button>();
    auto* tacticsButton = Find(shell().BottomBar.get(), "TacticsButton")->GetComponent<ui::Button>();
    // Being selected is expressed by making the button not interactable, so moving on to Tactics
    // has to give the squad button back its interactable state as well as take it from the other.
    EXPECT_FALSE(squadButton->interactable()) << "the squad button marks the squad screen";
    shell().ChangeScreen(S::Tactics);
    EXPECT_TRUE(squadButton->interactable());
    EXPECT_FALSE(tacticsButton->interactable());
    shell().ChangeScreen(S::PreMatch);
    EXPECT_FALSE(shell().TopBar->activeSelf());
    EXPECT_FALSE(shell().BottomBar->activeSelf());
}

// The group is one object holding seven member screens, of which one is active at a time. The
// pointer taken here stays good for the whole test because the shell keeps the group when another
// screen is shown.
TEST_F(Navigation, TheShopGroupIsMadeOnceAndItsTabsSwitchMembersWithoutBackStackEntries) {
    shell().ChangeScreen(S::Coins);
    ASSERT_EQ(shell().ScreenGroups.size(), 1u);
    ScreenGroup* shop = shell().ScreenGroups[0].get();
    EXPECT_EQ(shop->ScreenOrder.size(), 7u);
    EXPECT_EQ(shop->CurrentViewed, S::Coins);
    EXPECT_TRUE(shop->Screens[S::Coins]->activeInHierarchy());
    EXPECT_FALSE(shop->Screens[S::Pack]->activeInHierarchy());
    // A tab press: the member changes, the back stack does not.
    Find(shop->gameObject(), "Tabs/Cash")->GetComponent<ui::Button>()->onClick.Invoke();
    EXPECT_EQ(UIController::CurrentScreen, S::Cash);
    EXPECT_TRUE(shop->Screens[S::Cash]->activeInHierarchy());
    EXPECT_FALSE(shop->Screens[S::Coins]->activeInHierarchy());
    // The back stack keeps the member through which the group was entered. Here the current screen
    // is Cash while the last entry still reads Coins, so the two may differ inside a group.
    EXPECT_EQ(UIController::VisitedScreens, (std::vector<S>{S::Coins}));
    // Leaving and coming back to another member reuses the one group.
    shell().ChangeScreen(S::Squad);
    // Leaving switches off the group's own object, which hides its members with it; coming back
    // must switch on both the group and the member asked for.
    EXPECT_FALSE(shop->gameObject()->activeSelf());
    shell().ChangeScreen(S::Pack);
    EXPECT_EQ(shell().ScreenGroups.size(), 1u);
    EXPECT_TRUE(shop->gameObject()->activeSelf());
    EXPECT_TRUE(shop->Screens[S::Pack]->activeInHierarchy());
    EXPECT_EQ(Find(shop->gameObject(), "Tabs/Pack/ButtonText")->GetComponent<ui::Text>()->text, "PACKS");
}

// Swipe takes a begin flag, an end flag and the pointer position. The outcome is decided by the
// distance between the start and the release, measured against the width, and a drag to the left
// leads to the next member.
TEST_F(Navigation, SwipesMoveToTheNeighbourPastAFifthOfTheWidthAndNeverWhileAModalIsOpen) {
    shell().ChangeScreen(S::Cash);  // the third member
    ScreenGroup* shop = shell().ScreenGroups[0].get();
    struct Case {
        float dragLeft;
        bool modalOpen;
        S expected;
    };
    const Case cases[] = {
        {400, false, S::ClubItems},  // about -20.8 %: next member
        {300, false, S::Cash},       // about -15.6 %: stays
        {-400, false, S::Coins},     // to the right: previous member
        {400, true, S::Cash},        // a modal blocks swiping
    };
    StandInModal("DailyLogin");
    for (const Case& c : cases) {
        // Going by way of Squad makes each case enter the group afresh on Cash, whatever member
        // the previous swipe ended on. A direct change would do nothing but send the event when
        // Cash is already current.
        shell().ChangeScreen(S::Squad);
        shell().ChangeScreen(S::Cash);
        if (c.modalOpen) modals().ShowModal(M::DailyLogin);
        const ui::Vec2 start{900, 300};
        shop->Swipe(true, false, start);
        // For a drag of 400 the pointer starts at x 900 and passes 800, 700, 600 and 500 before it
        // is released at 500. A negative drag of 400 ends at 1300 instead.
        for (int step = 1; step <= 4; ++step) shop->Swipe(false, false, {start.x - c.dragLeft * step / 4.0f, 300});
        shop->Swipe(false, true, {start.x - c.dragLeft, 300});
        EXPECT_EQ(UIController::CurrentScreen, c.expected) << "drag " << c.dragLeft << " modal " << c.modalOpen;
        // This also runs when nothing is open, and keeps a modal of one case from blocking the
        // swipe of another.
        modals().CloseAllModal();
    }
}

TEST_F(Navigation, ChangesScreensGoesBackOpensThreeModalsAndClosesOne) {
    StandInModal("DailyLogin");
    StandInModal("SeasonPass");
    // Marked as a move back, this sets the starting screen without leaving a visit, so the stack
    // checked below begins with Squad.
    shell().ChangeScreen(S::Landing, true);
    shell().ChangeScreen(S::Squad);
    shell().ChangeScreen(S::Tactics);
    shell().BackButtonPressed(S::Tactics);
    EXPECT_EQ(UIController::CurrentScreen, S::Squad);
    EXPECT_EQ(UIController::VisitedScreens, (std::vector<S>{S::Squad}));

    modals().ShowModal(M::DailyLogin);
    // This modal is opened by a record on the bus, the ones around it by a direct call. Both ways
    // must end on the same stack, in the order of opening.
    bus().Emit(ServerFailModalOpts([] {}, "lost"));
    modals().ShowModal(M::SeasonPass);
    EXPECT_EQ(modals().ActiveModals(), (std::vector<M>{M::DailyLogin, M::ServerFail, M::SeasonPass}));
    // A 1, B 2, panel 3, C 4.
    EXPECT_EQ(orders(), (std::vector<int>{1, 2, 4, 3}));
    // Each modal stands on its two blockers: the full-screen one first.
    GameObject* top = Find(shell().ModalPanel.get(), "SeasonPassModal");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->transform()->GetChild(0)->gameObject()->name, "BaseImage1");
    EXPECT_EQ(top->transform()->GetChild(1)->gameObject()->name, "BaseImage0");
    EXPECT_EQ(top->transform()->GetChild(2)->gameObject()->name, "Modal_Template");

    // The panel stands directly under the top modal. With three open, the panel has 3 and the top
    // 4; after this close ServerFail becomes the top, so it rises from 2 to 3 while the panel
    // drops to 2.
    modals().CloseModal(M::SeasonPass);
    EXPECT_EQ(modals().ActiveModals(), (std::vector<M>{M::DailyLogin, M::ServerFail}));
    EXPECT_EQ(orders(), (std::vector<int>{1, 3, 2}));
    modals().CloseModal(M::ServerFail);
    EXPECT_EQ(orders(), (std::vector<int>{2, 1}));
    modals().CloseModal(M::DailyLogin);
    // With the last modal gone the panel is switched off as well, so it no longer lies over the
    // screen.
    EXPECT_FALSE(shell().ModalPanel->activeSelf());
    EXPECT_EQ(modals().ModalCount(), 0);
    EXPECT_EQ(UIController::CurrentScreen, S::Squad) << "modals leave the screen alone";
}

TEST_F(Navigation, ClosingALowerModalLeavesTheOthersOrdersAsTheyWere) {
    StandInModal("DailyLogin");
    StandInModal("SeasonPass");
    StandInModal("UnopenedPacks");
    modals().ShowModal(M::DailyLogin);
    modals().ShowModal(M::SeasonPass);
    modals().ShowModal(M::UnopenedPacks);
    // Before this the modals stand at 1, 2 and 4 and the panel at 3. The close renumbers the panel
    // and the top modal and nothing between, so the middle modal and the panel now share order 2.
    modals().CloseModal(M::DailyLogin);
    // B keeps 2, the panel takes 2, C 3.
    EXPECT_EQ(orders(), (std::vector<int>{2, 3, 2}));
}

TEST_F(Navigation, ATapOnTheFullScreenBlockerClosesOnlyTheTopModal) {
    StandInModal("DailyLogin");
    StandInModal("SeasonPass");
    modals().ShowModal(M::DailyLogin);
    modals().ShowModal(M::SeasonPass);
    GameObject* lower = Find(shell().ModalPanel.get(), "DailyLoginModal");
    GameObject* top = Find(shell().ModalPanel.get(), "SeasonPassModal");
    // The same child closes the top modal further down, so here it is the position in the stack
    // alone that makes the tap count for nothing.
    tapOn(lower, "BaseImage1");
    EXPECT_EQ(modals().ModalCount(), 2) << "a lower modal ignores taps";
    tapOn(top, "BaseImage0");
    EXPECT_EQ(modals().ModalCount(), 2) << "the modal-sized blocker never closes";
    tapOn(top, "BaseImage1");
    EXPECT_EQ(modals().ActiveModals(), (std::vector<M>{M::DailyLogin}));
    // A modal that may not be closed from outside stays.
    lower->GetComponent<BaseModalUI>()->CanClick = false;
    tapOn(lower, "BaseImage1");
    EXPECT_EQ(modals().ModalCount(), 1);
}

TEST_F(Navigation, RecordsOpenTheirModalAndTheCloseCallbackRunsOnceAfterTheNextRelease) {
    StandInModal("DailyLogin");
    StandInModal("Settings");
    bus().Emit(DefaultModal(M::DailyLogin));
    EXPECT_EQ(modals().ActiveModals(), (std::vector<M>{M::DailyLogin}));
    int calls = 0;
    // The callback is not tied to Settings: it waits for the next modal to be released, whichever
    // that is, and is dropped once it has run. Closing DailyLogin raises the count to 1, and
    // closing Settings itself leaves it there.
    modals().ShowModal(M::Settings, [&] { ++calls; });
    modals().CloseModal(M::DailyLogin);  // another modal's release still runs it
    EXPECT_EQ(calls, 1);
    modals().CloseModal(M::Settings);
    EXPECT_EQ(calls, 1);
    // Closing what is not open changes nothing.
    modals().CloseModal(M::Settings);
    modals().CloseModal();
    EXPECT_EQ(modals().ModalCount(), 0);
    // Two records for the same number open two modals; closing by number takes the first.
    bus().Emit(DefaultModal(M::DailyLogin));
    bus().Emit(DefaultModal(M::DailyLogin));
    EXPECT_EQ(modals().ModalCount(), 2);
    // Closing by number removes one entry even when several match, so each opening needs its own
    // close.
    modals().CloseModal(M::DailyLogin);
    EXPECT_EQ(modals().ModalCount(), 1);
    // The spinner's own record opens it as a modal of the stack, not as the cover beside it.
    bus().Emit(LoadSpinnerModalOpts());
    EXPECT_EQ(modals().ActiveModals().back(), M::LoadSpinner);
    EXPECT_EQ(modals().SpinnerCount(), 0);
    // DailyLogin and the spinner are on the stack at this point. The spinner opened this way is
    // closed like any modal, by its number, and not through the spinner count.
    modals().CloseModal(M::LoadSpinner);
    EXPECT_EQ(modals().ModalCount(), 1);
}

TEST_F(Navigation, TheSpinnerCoversEverythingOutsideTheStackAndNeverOnTheLaunchScreen) {
    struct Case {
        S screen;
        int spinners;
    };
    for (const Case c : {Case{S::Squad, 1}, Case{S::LaunchLoading, 0}}) {
        // The current screen is set directly, because the spinner's rule depends on that value
        // alone and no screen object is needed for it.
        UIController::CurrentScreen = c.screen;
        ServerCallServices::ShowSpinner();
        EXPECT_EQ(modals().SpinnerCount(), c.spinners);
        EXPECT_EQ(modals().ModalCount(), 0) << "spinners are not modals";
        auto* panelButton = shell().ModalPanel->GetComponent<ui::Button>();
        if (c.spinners) {
            // The panel's button is blocked while a spinner is up and must be released when it
            // goes, otherwise the panel would stay dead afterwards.
            EXPECT_FALSE(panelButton->interactable());
            GameObject* spinner = Find(shell().ModalPanel->transform()->parent()->gameObject(), "LoadSpinnerModal");
            // Order 100 puts the cover far above the modals, which are numbered upwards from 1.
            EXPECT_EQ(spinner->GetComponent<ui::Canvas>()->sortingOrder, 100);
        }
        // In the launch case no spinner was made, and hiding one must then leave the count at 0
        // and not take it below.
        ServerCallServices::HideSpinner();
        EXPECT_EQ(modals().SpinnerCount(), 0);
        EXPECT_TRUE(panelButton->interactable());
    }
    // A task's spinner goes when the task completes.
    UIController::CurrentScreen = S::Squad;
    AsyncOperation task;
    modals().ShowSpinnerModalForTask(task);
    GameObject* spinner = Find(shell().ModalPanel->transform()->parent()->gameObject(), "LoadSpinnerModal");
    EXPECT_EQ(Find(spinner, "LoadingPanel/Text")->GetComponent<ui::Text>()->text, "Loading...");
    frame();
    EXPECT_EQ(modals().SpinnerCount(), 1);
    task.Complete();
    // One frame with the task unfinished left the spinner up; after completion two frames are
    // given for it to notice and go.
    frame();
    frame();
    EXPECT_EQ(modals().SpinnerCount(), 0);
}

// Code outside the shell reaches it through static services. These calls must act on the same
// screen and modal state that the shell's own methods use.
TEST_F(Navigation, TheAppCoresHooksReachTheShell) {
    StandInModal("Banned");
    ServerCallServices::ChangeScreen(S::Squad);
    EXPECT_EQ(UIController::CurrentScreen, S::Squad);
    AppControllerServices::OpenModal(M::Banned);
    EXPECT_EQ(modals().ActiveModals(), (std::vector<M>{M::Banned}));
    AppControllerServices::CloseAllModals();
    EXPECT_EQ(modals().ModalCount(), 0);

    // The UI root's template loaders make a template under its part, or
    // nothing when there is no such template.
    GameObject* squad = UIRoot::LoadScreen(S::Squad);
    ASSERT_NE(squad, nullptr);
    EXPECT_EQ(squad->transform()->parent()->gameObject(), shell().ScreenContainer.get());
    GameObject* banned = UIRoot::LoadModal(M::Banned);
    ASSERT_NE(banned, nullptr);
    EXPECT_EQ(banned->transform()->parent()->gameObject(), shell().ModalPanel.get());
    GameObject* byName = UIRoot::LoadModalByName("BannedModal");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->transform()->parent()->gameObject(), shell().ModalPanel.get());
    EXPECT_EQ(UIRoot::LoadModal(M::DailyLogin), nullptr) << "no such layout";
    EXPECT_EQ(UIRoot::LoadModalByName("NoSuchModal"), nullptr);

    // XP particles find the top bar's XP image.
    ASSERT_TRUE(ParticlesController::FindXpImage);
    Transform* xp = ParticlesController::FindXpImage();
    ASSERT_NE(xp, nullptr);
    EXPECT_EQ(xp->gameObject()->name, "xpImage");
    EXPECT_EQ(xp->parent()->gameObject()->name, "XPBarImage");
}

TEST_F(Navigation, DeepLinkNumbersOutsideTheAllowedScreensAndModalsAreRefused) {
    struct Case {
        // The numbers are wider than the enums so that values such as -1 or 999 can reach the
        // check as they are, before anything is turned into a screen or modal.
        std::int64_t screen, modal;
        bool accepted;
        S screenAfter;
        M modalAfter;
    };
    const Case cases[] = {
        {7, 25, true, S::Squad, M::SeasonPass},
        {35, 17, false, S::Landing, M::Generic},   // the launch screen may not be asked for
        {999, 48, false, S::Landing, M::Generic},  // out of range; the developer modal is never a target
        {-1, 62, false, S::Landing, M::Generic},
        {0, 17, true, S::Landing, M::Generic},     // nothing asked
    };
    for (const Case& c : cases) {
        // Both targets are static and keep their values between cases. Without the reset, the
        // Squad and SeasonPass stored by the first case would still be there when the second
        // checks that a refusal stored nothing.
        UIController::DeepLinkInitialScreen = S::Landing;
        ModalController::DeepLinkModal = M::Generic;
        EXPECT_EQ(ModalController::SetDeepLinkTargets(c.screen, c.modal), c.accepted) << c.screen << "/" << c.modal;
        EXPECT_EQ(UIController::DeepLinkInitialScreen, c.screenAfter);
        EXPECT_EQ(ModalController::DeepLinkModal, c.modalAfter);
    }
}
