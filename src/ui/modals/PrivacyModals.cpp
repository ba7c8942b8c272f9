/*
 * Runs the account deletion, data request, tracking consent, help and moderation modals. Awake
 * looks up the scene parts and InitModal fills them from the shared account state, except for the
 * banned modal, which sets its texts in Awake alone. The deletion, data and consent modals send a
 * request through one helper; its success callback toasts, updates the account and then redraws
 * the modal if it still exists. The account's flags therefore decide which view is drawn, both on
 * opening and after an answer. Scene parts that are not found are skipped.
 */
#include "ui/modals/PrivacyModals.h"

#include "app/account/CustomerDataController.h"
#include "app/backend/ServerCallBase.h"
#include "app/backend/requests/GDPRRemoveTrackingConsent.h"
#include "app/backend/requests/GDPRRequestAccountData.h"
#include "app/backend/requests/GDPRRequestAccountDeletion.h"
#include "app/core/GVXController.h"
#include "app/core/Helpers.h"
#include "app/core/Translation.h"
#include "platform/Debug.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "ui/modals/ModalRecords.h"
#include "ui/shell/AppBus.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/TextCase.h"
#include "ui/shell/UIController.h"

namespace GVX {

namespace {
// Without a UIController the message is dropped silently, so callbacks that outlive the scene's UI
// can still call this.
void toast(const std::string& text) {
    if (UIController::Instance) UIController::Instance->ShowToast(text, true);
}
// Sends a request through the app's request framework; false (with the
// refusal's reason toasted) when the request refuses itself.
bool send(const std::shared_ptr<ServerCallBase>& call, const char* refusedKey) {
    // A missing framework is only logged, with no toast; a refusal, below, is only toasted, with
    // no log entry.
    if (!GVXController::Instance || !GVXController::Instance->ServerCallController) {
        Debug::LogError("A privacy request was asked for before the request framework started");
        return false;
    }
    try {
        GVXController::Instance->ServerCallController->RequestServerCall(call);
    } catch (const ServerCallException&) {
        toast(Translation::GetText(refusedKey));
        return false;
    }
    // True means only that the framework took the call without throwing. The outcome comes later,
    // through the request's own callback or error event.
    return true;
}
// Also false while there is no controller, so a failure at that point is reported as a lost
// connection.
bool connected() { return GVXController::Instance && GVXController::Instance->Internet.pingSentResult; }
// Returns a reference to the one shared account, so a flag set in a callback is seen by the next
// modal that reads it.
GVXAccount& account() { return GVXController::GVXaccount; }
// An address field shows its text in its child "Text" and its hint in "Placeholder".
ui::InputField* bindInput(ui::InputField* input) {
    // Null passes straight through, so a lookup that found nothing can be wrapped directly.
    // References already set are kept; only unset ones are filled from the children.
    if (!input) return nullptr;
    if (!input->textComponent)
        if (Transform* t = input->transform()->Find("Text")) input->textComponent = t->gameObject()->GetComponent<ui::Text>();
    if (!input->placeholder)
        if (Transform* t = input->transform()->Find("Placeholder")) input->placeholder = t->gameObject()->GetComponent<ui::Text>();
    return input;
}
}  // namespace

// Account deletion.

void AccountDeletionModal::Awake() {
    SetUpModalNew();
    deleteAccountPanel = Part("Content/DeleteAccountPanel");
    cancelDeleteAccountPanel = Part("Content/CancelDeleteAccountPanel");
    submitBtn = PartComponent<ui::Button>("Buttons/SubmitButton");
    confirmDeletionToggle = PartComponent<ui::Toggle>("Content/DeleteAccountPanel/DeletionToggle");
    emailInputField = bindInput(PartComponent<ui::InputField>("Content/DeleteAccountPanel/EmailInputField"));
}

void AccountDeletionModal::OnDestroy() {
    // The listener was registered with a raw pointer to this modal, so it has to leave the bus
    // before the modal goes. The kept request supplies the delegate to remove.
    if (pending_ && pending_->ServerErrorDelegate)
        if (EventManager* bus = AppBus()) bus->RemoveListener(*pending_->ServerErrorDelegate);
}

void AccountDeletionModal::InitModal(const EventBase*) {
    SetModalTitle(ToUpperText(Translation::GetText("delete-account")));
    ToggleView();
}

// Runs on opening and again after a successful deletion or cancellation, so both draw methods must
// be repeatable on the same widgets. The two panels are exclusive: one flag shows one and hides
// the other.
void AccountDeletionModal::ToggleView() {
    const bool requested = account().HasUserRequestedDeletion();
    if (deleteAccountPanel) deleteAccountPanel->SetActive(!requested);
    if (cancelDeleteAccountPanel) cancelDeleteAccountPanel->SetActive(requested);
    if (requested)
        DrawCancelDeleteAccountPanel();
    else
        DrawDeleteAccountPanel();
}

void AccountDeletionModal::DrawDeleteAccountPanel() {
    // The button appears only once the confirmation toggle is on. On a fresh modal the flag is
    // false, so the button starts hidden; switching the toggle on calls OnToggle(true), which
    // shows it.
    if (submitBtn) submitBtn->gameObject()->SetActive(deleteAccountToggleFlag);
    if (confirmDeletionToggle) {
        confirmDeletionToggle->onValueChanged.RemoveAllListeners();
        confirmDeletionToggle->onValueChanged.AddListener([this](bool on) { OnToggle(on); });
        confirmDeletionToggle->SetIsOn(deleteAccountToggleFlag);
    }
    if (emailInputField) {
        emailInputField->onEndEdit.RemoveAllListeners();
        emailInputField->onEndEdit.AddListener([this](const std::string& text) { OnEmailEntered(text); });
    }
    if (submitBtn) {
        if (Transform* t = submitBtn->transform()->Find("ButtonText"))
            if (auto* text = t->gameObject()->GetComponent<ui::Text>()) text->text = ToUpperText(Translation::GetText("confirm"));
        // Both panels share this button. Clearing first removes the other panel's handler;
        // otherwise one press could both cancel and request a deletion.
        submitBtn->onClick.RemoveAllListeners();
        submitBtn->onClick.AddListener([this] { OnConfirmDeletion(); });
    }
}

void AccountDeletionModal::DrawCancelDeleteAccountPanel() {
    if (!submitBtn) return;
    // This panel has no toggle, so the button must be shown here in case the deletion panel had
    // hidden it.
    submitBtn->gameObject()->SetActive(true);
    if (Transform* t = submitBtn->transform()->Find("ButtonText"))
        if (auto* text = t->gameObject()->GetComponent<ui::Text>()) text->text = ToUpperText(Translation::GetText("gvx-cancel"));
    if (auto* content = PartComponent<ui::Text>("Content/CancelDeleteAccountPanel/ContentText"))
        content->text = ToUpperText(Translation::GetText("cancel-account-delete-text"));
    submitBtn->onClick.RemoveAllListeners();
    submitBtn->onClick.AddListener([this] { OnConfirmCancel(); });
}

void AccountDeletionModal::OnToggle(bool toggled) {
    deleteAccountToggleFlag = toggled;
    if (submitBtn) submitBtn->gameObject()->SetActive(toggled);
}

void AccountDeletionModal::OnConfirmDeletion() {
    // Only an empty address is stopped here. A request that refuses itself when sent gets the
    // invalid-address toast from send.
    if (emailEntered.empty()) {
        toast(Translation::GetText("gvx-account-delete-enter-email"));
        return;
    }
    // The answer may arrive after the modal is closed, so the callback holds a handle and tests
    // it. The account flag is set before that test, so the result is recorded either way.
    Handle<AccountDeletionModal> self = this;
    auto request = std::make_shared<GDPRRequestAccountDeletion>(emailEntered, false, [self](const std::any&) {
        toast(ToUpperText(Translation::GetText("gvx-account-delete-request")));
        account().SetHasUserRequestedDeletion(true);
        if (self) self->ToggleView();
    });
    // Stored and listened to before sending, so that a failure raised during the send already
    // finds its listener and matches in OnRequestFailed.
    pending_ = request;
    if (EventManager* bus = AppBus()) request->AddServerErrorListener(*bus, EventDelegate<ServerCallError>(this, &AccountDeletionModal::OnRequestFailed));
    send(request, "gvx-datarequest-email-invalid");
}

void AccountDeletionModal::OnRequestFailed(const ServerCallError& e) {
    // The event carries the request that failed; comparing it with the kept one ignores failures
    // of other requests.
    if (e.ServerCall != pending_) return;
    // The reason the request failed: no connection, or the server refused it.
    toast(Translation::GetText(connected() ? "gvx-account-delete-failed" : "gvx-no-connection"));
    if (emailInputField) emailInputField->SetText("");
}

void AccountDeletionModal::OnConfirmCancel() {
    Handle<AccountDeletionModal> self = this;
    // The same request type serves both directions: an address with false asks for deletion, an
    // empty address with true withdraws it.
    send(std::make_shared<GDPRRequestAccountDeletion>("", true, [self](const std::any&) {
             toast(Translation::GetText("gvx-account-delete-cancelled"));
             account().SetHasUserRequestedDeletion(false);
             if (!self) return;
             // Reset before ToggleView, because DrawDeleteAccountPanel reads this flag. The
             // deletion panel then comes back with its toggle off and its button hidden, and a new
             // deletion has to be confirmed again.
             self->deleteAccountToggleFlag = false;
             if (self->emailInputField) self->emailInputField->SetText("");
             self->ToggleView();
         }),
         "gvx-datarequest-email-invalid");
}

// Personal data request.

void DataRequestModal::Awake() {
    SetUpModalNew();
    preSubmitPanel = Part("Content/PreSubmitPanel");
    postSubmitPanel = Part("Content/PostSubmitPanel");
    submitRequestBtn = PartComponent<ui::Button>("Buttons/SubmitButton");
    emailInputField = bindInput(PartComponent<ui::InputField>("Content/PreSubmitPanel/EmailInputField"));
}

void DataRequestModal::InitModal(const EventBase*) {
    CustomerDataController::Instance().GetCustomerData();
    Draw();
}

void DataRequestModal::Draw() {
    const bool requested = account().HasUserRequestedData();
    if (requested) {
        if (auto* text = PartComponent<ui::Text>("Content/PostSubmitPanel/ContentText")) {
            // The address the request went to, when this modal sent it; the
            // confirmation never shows an empty address in its place.
            const std::string key = emailEntered.empty() ? "gvx-datarequest-confirmation-sent" : "gvx-datarequest-confirmation";
            text->text = Translation::TemplateReplace(Translation::GetText(key), {{"Email", emailEntered}});
        }
    } else if (emailInputField) {
        emailInputField->onEndEdit.RemoveAllListeners();
        // Finishing an edit reveals the submit button whatever was typed; the address is checked
        // in Submit.
        emailInputField->onEndEdit.AddListener([this](const std::string& text) {
            emailEntered = text;
            if (submitRequestBtn) submitRequestBtn->gameObject()->SetActive(true);
        });
        if (submitRequestBtn) {
            submitRequestBtn->onClick.RemoveAllListeners();
            submitRequestBtn->onClick.AddListener([this] { Submit(); });
        }
    }
    if (postSubmitPanel) postSubmitPanel->SetActive(requested);
    if (preSubmitPanel) preSubmitPanel->SetActive(!requested);
    // Hidden in both states: before a request it waits for the end of an edit, and afterwards
    // there is nothing left to submit.
    if (submitRequestBtn) submitRequestBtn->gameObject()->SetActive(false);
}

void DataRequestModal::Submit() {
    // An address that fails the check never reaches the framework; the field is emptied for
    // another try.
    if (!Helpers::EmailValidation(emailEntered)) {
        toast(Translation::GetText("gvx-datarequest-email-invalid"));
        if (emailInputField) emailInputField->SetText("");
        return;
    }
    Handle<DataRequestModal> self = this;
    send(std::make_shared<GDPRRequestAccountData>(emailEntered, [self](const std::any&) {
             toast(Translation::GetText("gvx-data-requested"));
             account().SetHasUserRequestedData(true);
             if (self) self->Draw();
         }),
         "gvx-datarequest-email-invalid");
}

// Tracking consent.

void RemoveTrackingConsentModal::Awake() {
    SetUpModalNew();
    submitBtn = PartComponent<ui::Button>("Buttons/SubmitButton");
    contentText = PartComponent<ui::Text>("Content/ContentText");
}

void RemoveTrackingConsentModal::InitModal(const EventBase*) {
    SetModalTitle(ToUpperText(Translation::GetText("tracking-consent")));
    // Any value below 1 means consent stands, so 0 draws the withdrawal view; 1 or more draws the
    // view that offers reinstatement.
    if (account().UserTrackingConsentRemovedDate() < 1)
        DrawRequest();
    else
        DrawRequested();
}

void RemoveTrackingConsentModal::DrawRequest() {
    if (contentText) contentText->text = ToUpperText(Translation::GetText("remove-tracking-text"));
    if (!submitBtn) return;
    submitBtn->onClick.RemoveAllListeners();
    submitBtn->onClick.AddListener([this] { Send(false); });
}

void RemoveTrackingConsentModal::DrawRequested() {
    if (contentText) contentText->text = ToUpperText(Translation::GetText("tracking-consent-removed-text"));
    if (!submitBtn) return;
    submitBtn->onClick.RemoveAllListeners();
    submitBtn->onClick.AddListener([this] { Send(true); });
}

// Each success flips the view: Send(false) stores 1 and draws the reinstatement view, Send(true)
// stores 0 and draws the withdrawal view. The stored 1 is just a marker that InitModal's test
// reads as withdrawn, not a real date.
void RemoveTrackingConsentModal::Send(bool reinstate) {
    Handle<RemoveTrackingConsentModal> self = this;
    last_ = std::make_shared<GDPRRemoveTrackingConsent>(reinstate, [self, reinstate](const std::any&) {
             toast(Translation::GetText(reinstate ? "gvx-tracking-consent-reinstated" : "gvx-tracking-consent-removed"));
             account().SetUserTrackingConsentRemovedDate(reinstate ? 0 : 1);
             if (!self) return;
             if (reinstate)
                 self->DrawRequest();
             else
                 self->DrawRequested();
         });
    send(last_, "gvx-support-failed");
}

// Help.

void GetHelpModal::Awake() {
    SetUpModalNew();
    faqButton = PartComponent<ui::Button>("Content/Buttons/FAQButton");
    supportBotButton = PartComponent<ui::Button>("Content/Buttons/SupportBotButton");
}

void GetHelpModal::InitModal(const EventBase*) {
    if (faqButton) faqButton->onClick.AddListener([] { ShellServices::OpenURL(ShellServices::helpDeskHost + "/hc/en-us"); });
    if (supportBotButton) supportBotButton->onClick.AddListener([this] { InitSupportMessenger(); });
}

void GetHelpModal::InitSupportMessenger() {
    // Calling an empty std::function would throw, so a messenger that was never installed is
    // handled like one that failed to start.
    if (!ShowMessenger) {
        OnInitFailure();
        return;
    }
    // The messenger may call back after this modal is gone, so both callbacks test the handle
    // first.
    Handle<GetHelpModal> self = this;
    ShowMessenger([self] { if (self) self->CloseModalSafely(); }, [self] { if (self) self->OnInitFailure(); });
}

void GetHelpModal::OnInitFailure() { toast(Translation::GetText("gvx-support-failed")); }

// Moderation.

void BannedModal::Awake() {
    // Searches by full path from the modal's own root and needs no option record, so the texts are
    // set as soon as the object wakes.
    if (Transform* t = transform()->Find("Modal_Template/TopPanel/Text"))
        if (auto* text = t->gameObject()->GetComponent<ui::Text>()) text->text = ToUpperText(Translation::GetText("banned"));
    if (Transform* t = transform()->Find("Modal_Template/Content/ContentText"))
        if (auto* text = t->gameObject()->GetComponent<ui::Text>())
            text->text = ToUpperText(Translation::GetText("you-are-banned"));
}

void BannedWordModal::InitModal(const EventBase* record) {
    // The cast gives null for a null record as well as for one of another type; the text then
    // stays as it was.
    const auto* opts = dynamic_cast<const BannedWordModalOpts*>(record);
    if (!opts) return;
    // The record carries a translation key, not the word itself, so it is translated first and
    // then put in the message's "name" slot.
    if (auto* text = PartComponent<ui::Text>("Content/ContentText"))
        text->text = Translation::TemplateReplace(Translation::GetText("gvx-banned-word"),
                                                  {{"name", Translation::GetText(opts->InputTranslationID)}});
}

}  // namespace GVX
