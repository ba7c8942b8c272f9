// The generic confirmation modal's buttons for each kind of record, the
// server-failure modal's retry (closed first, then retried) and the
// connection-lost warning.
#include "support/MenuShellScene.h"

#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/modals/GenericModalOpts.h"
#include "ui/modals/ModalRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace GVX;
using M = UIConstants::Modal;

namespace {

// The smallest record the modal can be opened with: it overrides only the text step, so a title of
// "Sure?" shows that the record's own InitModalData ran. The flags and callbacks are inherited and
// set case by case.
struct Confirm : GenericModalOpts {
    void InitModalData() const override { SetText(Title, "Sure?"); }
};

struct GenericModalTest : shelltest::MenuShellScene {
    // Names of the callbacks in the order they ran, so a missing, doubled or swapped call each
    // gives a different list.
    std::vector<std::string> log;
    // Looked up anew at each call, because the modal is closed and opened again between cases and
    // a kept pointer would go stale.
    GameObject* modal() { return Find(shell().ModalPanel.get(), "GenericModal"); }
    GameObject* button(const std::string& name) { return Find(modal(), "Modal_Template/Buttons/" + name); }
    // Joins the active buttons in this loop's order, not the layout's, so an expected string must
    // follow it: "ConfirmButton Cancel", not the reverse. Only a button's own active flag is read,
    // not its parents'.
    std::string visible() {
        std::string out;
        for (const char* b : {"ConfirmButton", "ConfirmButton2", "Cancel", "ShopButton", "x_Button_Cash"})
            if (button(b)->activeSelf()) out += std::string(out.empty() ? "" : " ") + b;
        return out;
    }
    void click(const std::string& name) { button(name)->GetComponent<ui::Button>()->onClick.Invoke(); }
};

}  // namespace

TEST_F(GenericModalTest, EachKindOfRecordShowsItsButtonsAndTheirActionsRunInOrder) {
    struct Case {
        const char* name;
        bool cancel, shop, purchase, freeCurrency, second;
        const char* visible;
        const char* press;
        std::vector<std::string> log;
        bool closed;
    };
    // The five flags run cancel, shop, purchase, freeCurrency, second. With a second button,
    // ConfirmButton logs "confirm" then "secondary" and stays open, while ConfirmButton2 logs
    // "confirm" twice and closes. The other cancel rows stay open whichever button is pressed.
    const Case cases[] = {
        {"defaults", false, false, true, false, false, "ConfirmButton", "ConfirmButton", {"confirm"}, true},
        {"free currency", false, false, true, true, false, "x_Button_Cash", "x_Button_Cash", {"confirm"}, true},
        {"not a purchase", false, false, false, false, false, "ConfirmButton2", "ConfirmButton2", {"confirm"}, true},
        {"cancel: proceed", true, false, true, false, false, "ConfirmButton Cancel", "ConfirmButton", {"confirm"}, false},
        {"cancel: cancel", true, false, true, false, false, "ConfirmButton Cancel", "Cancel", {"cancel"}, false},
        {"shop only", false, true, false, false, false, "ShopButton", "ShopButton", {"shop"}, true},
        {"shop and proceed", false, true, true, false, false, "ConfirmButton ShopButton", "ConfirmButton", {"confirm"}, true},
        {"second: proceed", true, false, true, false, true, "ConfirmButton ConfirmButton2 Cancel", "ConfirmButton",
         {"confirm", "secondary"}, false},
        {"second: second", true, false, true, false, true, "ConfirmButton ConfirmButton2 Cancel", "ConfirmButton2",
         {"confirm", "confirm"}, true},
    };
    for (const Case& c : cases) {
        log.clear();
        // Declared inside the loop so no flag carries over from the last case. It outlives the
        // click that runs its callbacks, and the modal is closed before it goes.
        Confirm record;
        record.cancelButtonEnabled = c.cancel;
        record.shopButtonEnabled = c.shop;
        record.isPurchase = c.purchase;
        record.freecurrencyPurchase = c.freeCurrency;
        record.confirmSecondButtonEnabled = c.second;
        // All four callbacks are set in every case, so one that runs when it should not shows up
        // in the log.
        record.OnConfirm = [this] { log.push_back("confirm"); };
        record.OnCancel = [this] { log.push_back("cancel"); };
        record.OnShop = [this] { log.push_back("shop"); };
        record.OnSecondaryAction = [this] { log.push_back("secondary"); };
        modals().ShowModal(M::Generic, &record);
        EXPECT_EQ(Find(modal(), "Modal_Template/TopPanel/Text")->GetComponent<ui::Text>()->text, "Sure?") << c.name;
        // Read before the click, since in most rows the click closes the modal.
        EXPECT_EQ(visible(), c.visible) << c.name;
        click(c.press);
        EXPECT_EQ(log, c.log) << c.name;
        EXPECT_EQ(modals().ModalCount(), c.closed ? 0 : 1) << c.name;
        // The rows that stay open would otherwise add to the next case's ModalCount.
        modals().CloseAllModal();
        frame();
    }
}

TEST_F(GenericModalTest, OpenedWithoutARecordItClosesOnItsConfirmButtons) {
    modals().ShowModal(M::Generic);
    EXPECT_EQ(Find(button("ConfirmButton"), "ButtonText")->GetComponent<ui::Text>()->text, "CONFIRM");
    click("ConfirmButton");
    EXPECT_EQ(modals().ModalCount(), 0);
}

TEST_F(GenericModalTest, RetryClosesTheFailureModalBeforeTheRequestRunsAgain) {
    // Starts true, so the test also fails if the retry never runs.
    bool openWhenRetried = true;
    // The record is a temporary, gone when this statement ends, yet its retry runs at the later
    // press: the callback has to outlast the record. No frame passes before the lookup, so the
    // modal must open during Emit.
    bus().Emit(ServerFailModalOpts([&] { openWhenRetried = modals().CheckModalActive(M::ServerFail); }, "The server did not answer"));
    GameObject* fail = Find(shell().ModalPanel.get(), "ServerFailModal");
    EXPECT_EQ(Find(fail, "Modal_Template/Content/ContentText")->GetComponent<ui::Text>()->text, "The server did not answer");
    Find(fail, "Modal_Template/Buttons/RetryBtn")->GetComponent<ui::Button>()->onClick.Invoke();
    EXPECT_FALSE(openWhenRetried);
    EXPECT_EQ(modals().ModalCount(), 0);
}

TEST_F(GenericModalTest, TheConnectionLostWarningShowsItsStatusAndOnlyCloses) {
    // The body is two translated lines joined by a line break, so it depends on the loaded texts
    // for both keys.
    DisconnectedWarningModalOpts warning(Translation::GetText("settings-disconnected") + "\n" +
                                    Translation::GetText("attempting-match-reconnect"));
    modals().ShowModal(M::Generic, &warning);
    EXPECT_EQ(Find(modal(), "Modal_Template/TopPanel/Text")->GetComponent<ui::Text>()->text, "Disconnected");
    EXPECT_EQ(Find(modal(), "Modal_Template/Content/ContentText")->GetComponent<ui::Text>()->text,
              "Disconnected\nAttempting to reconnect to the match...");
    // The same single button as the "defaults" row: this record turns on neither cancel nor shop.
    EXPECT_EQ(visible(), "ConfirmButton");
    click("ConfirmButton");
    EXPECT_EQ(modals().ModalCount(), 0);
}

TEST_F(GenericModalTest, TheAppCoresLostConnectionEventOpensTheWarning) {
    // Here only the event is sent, with its text already translated; a listener has to turn it
    // into the generic modal.
    bus().Emit(DisconnectedWarningOpts("Disconnected\nAttempting to reconnect to the match..."));
    ASSERT_TRUE(modals().CheckModalActive(M::Generic));
    EXPECT_EQ(Find(modal(), "Modal_Template/Content/ContentText")->GetComponent<ui::Text>()->text,
              "Disconnected\nAttempting to reconnect to the match...");
    click("ConfirmButton");
    EXPECT_EQ(modals().ModalCount(), 0);
}
