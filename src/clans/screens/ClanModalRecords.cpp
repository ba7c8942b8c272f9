/*
 * Builds the two confirmation records that need more than a constructor in the header. Each
 * constructor sets up the generic modal and gathers its data, and InitModalData later writes the
 * title and content from that data. The report record also prepares its own confirm action.
 */
#include "clans/screens/ClanModalRecords.h"

#include "app/analytics/FirebaseEventLogger.h"
#include "app/backend/ServerCallServices.h"
#include "app/backend/requests/ReportUserServerCall.h"
#include "app/core/Translation.h"
#include "clans/screens/ClanScreenParts.h"
#include "clans/screens/ClanScreens.h"

namespace GVX {

namespace {
// Replaces the first occurrence only, and returns the text unchanged when the placeholder is
// missing.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    if (const auto at = text.find(from); at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}
}  // namespace

ReportClanMemberModalOpts::ReportClanMemberModalOpts(ClanChatMessage message) : chatMessageData(std::move(message)) {
    ModalID = UIConstants::Modal::Generic;
    isPurchase = false;
    cancelButtonEnabled = true;
    ClanController* hub = ClanScreenParts::Hub();
    // The member's club name is preferred to the name stored in the chat line, which serves when
    // the lookup gives nothing.
    if (hub)
        if (auto member = hub->GetMemberByUID(chatMessageData.senderUID))
            if (member->Club.is_object() && member->Club.value("Name", nlohmann::json()).is_string())
                messageSenderName = member->Club["Name"].get<std::string>();
    if (messageSenderName.empty()) messageSenderName = chatMessageData.senderName; // a former member
    // The report takes the sender's id in plain form; without a hub to convert it, the id goes out
    // as it is.
    const std::string offender = hub ? hub->FormatPubNubUIDToPlainFormat(chatMessageData.senderUID) : chatMessageData.senderUID;
    const std::string content = chatMessageData.messageData.messageContent;
    const std::int32_t clanId = hub && hub->Clan() ? hub->Clan()->ClanID : 0;
    // Captures copies and not this, so the action does not depend on the record still existing.
    // The event is logged right after the request is handed over, without waiting for a reply.
    OnConfirm = [offender, content, clanId] {
        ClanScreens::Request(std::make_shared<ReportUserServerCall>(offender, content, clanId));
        FirebaseEventLogger::LogEvent("clanReportMember", "clanID", std::to_string(clanId), false);
    };
    // An empty action instead of an unset one, because calling an unset std::function throws.
    OnCancel = [] {};
}

// The texts are translated when this is called, not when the record is made.
void ReportClanMemberModalOpts::InitModalData() const {
    SetText(Title, replaced(Translation::GetText("gvx-report-confirmation"), "{ClanMember}", messageSenderName));
    SetText(Content, replaced(Translation::GetText("gvx-report-confirmation-description"), "{ClanMember}", messageSenderName));
}

// Unlike the report record, this one assigns no OnConfirm of its own.
ConfirmLeaveClanModalOpts::ConfirmLeaveClanModalOpts(std::string name) : clanName(std::move(name)) {
    ModalID = UIConstants::Modal::Generic;
    isPurchase = false;
    cancelButtonEnabled = true;
    OnCancel = [] {};
}

void ConfirmLeaveClanModalOpts::InitModalData() const {
    SetText(Title, clanName);
    SetText(Content, Translation::GetText("gvx-about-to-leave-clan") + " " + clanName);
}

}  // namespace GVX
