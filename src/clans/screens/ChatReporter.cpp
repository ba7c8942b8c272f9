/*
 * Shows a report button beside a chat line after a long press. OnPointerDown starts a timed
 * routine that Update advances one frame at a time: first the hold, then the time the pop-up
 * stays. routine_ says whether a press is being timed, and its waitFrom tells the two phases
 * apart. Releasing the pointer drops the routine, so a press let go before the hold is over shows
 * nothing.
 */
#include "clans/screens/ChatReporter.h"

#include "app/core/Translation.h"
#include "clans/screens/ClanModalRecords.h"
#include "clans/screens/ClanScreenParts.h"
#include "platform/Time.h"
#include "ui/shell/AppBus.h"

namespace GVX {

using namespace ClanScreenParts;

void ChatReporter::Awake() {
    ReportUIParent = Child(gameObject(), "MessageContainer/ReportHolder");
    if (!reportPopupTemplate) reportPopupTemplate = Child(gameObject(), "MessageContainer/ReportHolder/ReportPopup");
    if (reportPopupTemplate) reportPopupTemplate->SetActive(false);
}

void ChatReporter::OnPointerDown(ui::PointerEventData&) {
    IsHolding = true;
    HoldForDuration(kHoldSeconds);
}

void ChatReporter::HoldForDuration(float duration) { routine_ = Routine{Time::time(), duration, std::nullopt}; }

void ChatReporter::Update() {
    if (!routine_) return;
    const float now = Time::time();
    // An empty waitFrom means the hold is still being timed. With a press at 10.0 the pop-up comes
    // in the first frame at 11.0 or later.
    if (!routine_->waitFrom) {
        if (IsHolding && now - routine_->start < routine_->duration) return;
        if (IsHolding) SetupReportPopup();
        routine_->waitFrom = now;
        return;
    }
    if (now - *routine_->waitFrom < kShownSeconds) return;
    destroyPopup();
    routine_.reset();
}

void ChatReporter::SetupReportPopup() {
    destroyPopup();
    if (!reportPopupTemplate || !ReportUIParent) return;
    GameObject* popup = Object::Instantiate(reportPopupTemplate.get(), ReportUIParent->transform());
    popup->SetActive(true);
    popup->transform()->SetLocalPosition({0, 0, 0});
    ReportPopupObjectInstance = popup;
    SetText(popup, "ButtonText", Translation::GetText("gvx-report"));
    // The tap handler keeps its own shared copy, so a later SetMessageData cannot change which
    // message this pop-up reports.
    const std::shared_ptr<ClanChatMessage> message = ChatMessageData;
    OnClick(popup, "", [message] {
        if (message) EmitOnAppBus(ReportClanMemberModalOpts(*message));
    });
}

void ChatReporter::ClearReportObjects() {
    IsHolding = false;
    routine_.reset();
}

void ChatReporter::OnDisable() {
    IsHolding = false;
    routine_.reset();
    destroyPopup();
}

void ChatReporter::destroyPopup() {
    if (ReportPopupObjectInstance) Object::Destroy(ReportPopupObjectInstance.get());
    ReportPopupObjectInstance = nullptr;
}

}  // namespace GVX
