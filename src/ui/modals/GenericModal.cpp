/*
 * Wires the buttons of the generic confirmation modal and the server failure modal from the
 * records they are opened with. Awake finds the parts and adds the closing listeners, and
 * InitModal then adds the record's actions, so it depends on Awake having run. In GenericModal the
 * blocks of InitModal overlap on purpose of their order: a later block can override the visibility
 * set by an earlier one. A record of an unexpected type leaves the modal as Awake set it up.
 */
#include "ui/modals/GenericModal.h"

#include "app/core/Translation.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/modals/GenericModalOpts.h"
#include "ui/modals/ModalRecords.h"
#include "ui/shell/TextCase.h"

namespace GVX {

namespace {
void show(const Handle<ui::Button>& b, bool on) {
    if (b) b->gameObject()->SetActive(on);
}
GameObject* circleOf(const Handle<ui::Button>& b) {
    if (!b) return nullptr;
    Transform* t = b->transform()->Find("Circle");
    return t ? t->gameObject() : nullptr;
}
}  // namespace

void GenericModal::Awake() {
    SetUpModalNew();
    proceedBtn = PartComponent<ui::Button>("Buttons/ConfirmButton");
    confirmButton = PartComponent<ui::Button>("Buttons/ConfirmButton2");
    cancelBtn = PartComponent<ui::Button>("Buttons/Cancel");
    shopButton = PartComponent<ui::Button>("Buttons/ShopButton");
    cashButton = PartComponent<ui::Button>("Buttons/x_Button_Cash");
    contentContainer = Part("Content");
    // The positions must match GenericModalOpts::TextIndex, through which records write their
    // texts. Index 4, for example, is the cash button's caption and index 6 the image caption.
    static constexpr const char* kTexts[7] = {"TopPanel/Text",
                                              "Content/ContentText",
                                              "Buttons/ConfirmButton/ButtonText",
                                              "Buttons/Cancel/ButtonText",
                                              "Buttons/x_Button_Cash/ButtonText",
                                              "Buttons/ConfirmButton2/ButtonText",
                                              "Content/Image/InfoText"};
    for (std::size_t i = 0; i < 7; ++i) modalTexts[i] = PartComponent<ui::Text>(kTexts[i]);
    // These captions are defaults. PopulateModal runs later, so a record can replace them.
    const std::string confirm = ToUpperText(Translation::GetText("confirm"));
    if (modalTexts[2]) modalTexts[2]->text = confirm;
    if (modalTexts[3]) modalTexts[3]->text = ToUpperText(Translation::GetText("gvx-cancel"));
    if (modalTexts[5]) modalTexts[5]->text = confirm;
    // The closing listener is added ahead of the record's action on these three buttons. Cancel
    // and shop get none here.
    for (auto* b : {proceedBtn.get(), confirmButton.get(), cashButton.get()})
        if (b) b->onClick.AddListener([this] { CloseModalSafely(); });
}

void GenericModal::InitModal(const EventBase* record) {
    const auto* opts = dynamic_cast<const GenericModalOpts*>(record);
    if (!opts) return;
    // The record's button image belongs on the button a purchase shows: cash for a free currency
    // purchase, otherwise proceed. A button without a "Circle" child yields null, and the record
    // then skips the image.
    const Handle<ui::Button>& imageButton = opts->freecurrencyPurchase ? cashButton : proceedBtn;
    buttonImageConatainer = circleOf(imageButton);
    opts->PopulateModal(modalTexts, buttonImageConatainer.get(), contentContainer.get());
    // The record outlives the emit only as long as its sender keeps it, so
    // the buttons hold copies of its actions.
    const auto onConfirm = opts->OnConfirm, onCancel = opts->OnCancel, onShop = opts->OnShop,
               onSecondary = opts->OnSecondaryAction;
    // Wraps a copy of an action for a button. An empty action is not ignored: it throws when the
    // button is pressed, so a record that enables a button through this wrapper has to supply its
    // action.
    auto run = [](const std::function<void()>& f) {
        return [f] {
            if (!f) throw std::bad_function_call();
            f();
        };
    };
    if (onConfirm)
        for (auto* b : {proceedBtn.get(), confirmButton.get(), cashButton.get()})
            if (b) b->onClick.AddListener(run(onConfirm));
    if (opts->cancelButtonEnabled) {
        if (proceedBtn) {
            // This also removes the closing listener from Awake. With cancel enabled, proceed runs
            // OnConfirm without closing the modal first, so an action that should close it has to
            // do so itself; GenericModalOpts::CloseModal serves for that.
            proceedBtn->onClick.RemoveAllListeners();
            proceedBtn->onClick.AddListener(run(onConfirm));
        }
        show(cancelBtn, true);
        if (cancelBtn) cancelBtn->onClick.AddListener(run(onCancel));
    }
    if (opts->shopButtonEnabled) {
        if (shopButton) {
            // Leaves the shop button with exactly two listeners, the record's action and the
            // close.
            shopButton->onClick.RemoveAllListeners();
            shopButton->gameObject()->SetActive(true);
            shopButton->onClick.AddListener(run(onShop));
            shopButton->onClick.AddListener([this] { CloseModalSafely(); });
        }
        show(confirmButton, false);
        show(proceedBtn, false);
        show(cashButton, false);
    }
    if (opts->isPurchase) {
        show(cashButton, opts->freecurrencyPurchase);
        show(proceedBtn, !opts->freecurrencyPurchase);
    } else {
        // Looks at the shop button's actual state. With shopButtonEnabled set and isPurchase
        // false, the shop button is already active, so confirm, cash and proceed all stay hidden;
        // without it, confirm is the one shown of the three.
        show(confirmButton, !(shopButton && shopButton->gameObject()->activeSelf()));
        show(cashButton, false);
        show(proceedBtn, false);
    }
    if (opts->confirmSecondButtonEnabled) {
        // Comes last because it shows both buttons again, whatever the blocks above decided.
        show(confirmButton, true);
        if (confirmButton) confirmButton->onClick.AddListener(run(onConfirm));
        show(proceedBtn, true);
        if (proceedBtn) proceedBtn->onClick.AddListener(run(onSecondary));
    }
}

void ServerFailModal::Awake() {
    SetUpModalNew();
    messageText = PartComponent<ui::Text>("Content/ContentText");
    retryBtn = PartComponent<ui::Button>("Buttons/RetryBtn");
    if (retryBtn) retryBtn->onClick.AddListener([this] { CloseModalSafely(); });
}

void ServerFailModal::InitModal(const EventBase* record) {
    const auto* opts = dynamic_cast<const ServerFailModalOpts*>(record);
    if (!opts) return;
    if (retryBtn) {
        // The listener keeps its own copy of the action, since the record may be gone by the time
        // of the press. An empty action is skipped, and the press then just closes the modal.
        auto retry = opts->CallRetry;
        retryBtn->onClick.AddListener([retry] {
            if (retry) retry();
        });
    }
    if (messageText) messageText->text = opts->FailMessage;
}

}  // namespace GVX
