#pragma once
// The privacy and account modals reached from the settings modal's data tab
// and side panel: the account deletion (or its cancellation), the personal
// data request, the tracking consent (withdraw and reinstate), the help
// modal, and the two moderation modals (a banned account, a banned word).
#include "app/backend/ServerCallBase.h"
#include "app/events/AppEvents.h"
#include "platform/scene/Handle.h"
#include "ui/modals/BaseModalUI.h"

#include <memory>
#include <string>

namespace ui {
class InputField;
class Toggle;
}  // namespace ui

namespace GVX {

class GDPRRemoveTrackingConsent;

class AccountDeletionModal : public BaseModalUI {
public:
    Handle<GameObject> deleteAccountPanel, cancelDeleteAccountPanel;
    Handle<ui::Button> submitBtn;
    Handle<ui::Toggle> confirmDeletionToggle;
    Handle<ui::InputField> emailInputField;
    bool deleteAccountToggleFlag = false;
    std::string emailEntered;

    void InitModal(const EventBase* record) override;
    void ToggleView();
    void DrawDeleteAccountPanel();
    void DrawCancelDeleteAccountPanel();
    void OnEmailEntered(const std::string& email) { emailEntered = email; }
    void OnToggle(bool toggled);
    void OnConfirmDeletion();
    void OnConfirmCancel();
    // The failure of this modal's own request: the reason shown, the field emptied.
    void OnRequestFailed(const ServerCallError& e);
    const std::shared_ptr<ServerCallBase>& pendingRequest() const { return pending_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<ServerCallBase> pending_;
};

class DataRequestModal : public BaseModalUI {
public:
    Handle<GameObject> preSubmitPanel, postSubmitPanel;
    Handle<ui::Button> submitRequestBtn;
    Handle<ui::InputField> emailInputField;
    std::string emailEntered;

    void InitModal(const EventBase* record) override;
    void Draw();
    void Submit();

protected:
    void Awake() override;
};

class RemoveTrackingConsentModal : public BaseModalUI {
public:
    Handle<ui::Button> submitBtn;
    Handle<ui::Text> contentText;

    void InitModal(const EventBase* record) override;
    void DrawRequest();
    void DrawRequested();
    // Sends the request: a withdrawal sends "reinstate" false, a
    // reinstatement true.
    void Send(bool reinstate);
    const std::shared_ptr<GDPRRemoveTrackingConsent>& lastRequest() const { return last_; }

protected:
    void Awake() override;

private:
    std::shared_ptr<GDPRRemoveTrackingConsent> last_;
};

class GetHelpModal : public BaseModalUI {
public:
    Handle<ui::Button> faqButton, supportBotButton;
    // The support desk's messenger (its owner installs it): shows its
    // conversation and calls back when that ends, or reports that it could
    // not start.
    static inline std::function<void(std::function<void()> done, std::function<void()> failed)> ShowMessenger;

    void InitModal(const EventBase* record) override;
    void InitSupportMessenger();
    void OnInitFailure();

protected:
    void Awake() override;
};

class BannedModal : public BaseModalUI {
protected:
    void Awake() override;
};

class BannedWordModal : public BaseModalUI {
public:
    void InitModal(const EventBase* record) override;

protected:
    void Awake() override { SetUpModalNew(); }
};

}  // namespace GVX
