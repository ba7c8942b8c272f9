#pragma once
// The option records of the clan modals: the edit-clan modal, a member's
// profile, the report confirmation of a chat line and the leave
// confirmation (the last two are generic confirmations).
#include "app/records/ClanMessages.h"
#include "clans/hub/ClanRecords.h"
#include "ui/modals/BaseModalEvent.h"
#include "ui/modals/GenericModalOpts.h"

#include <memory>
#include <string>

namespace GVX {

class EditClanModalOpts : public BaseModalEvent {
public:
    EditClanModalOpts() : BaseModalEvent(UIConstants::Modal::EditClan) {}
};

class ClanMemberProfileModalOpts : public BaseModalEvent {
public:
    explicit ClanMemberProfileModalOpts(std::shared_ptr<::GVX::ClanMember> member)
        : BaseModalEvent(UIConstants::Modal::ClanMemberProfile), ClanMember(std::move(member)) {}
    std::shared_ptr<::GVX::ClanMember> ClanMember; // NOLINT: named as the record names it
};

// Asks to report another member's chat line for profanity; the sender is
// named by the club of the member the line's sender id finds.
class ReportClanMemberModalOpts : public GenericModalOpts {
public:
    explicit ReportClanMemberModalOpts(ClanChatMessage message);
    ClanChatMessage chatMessageData;
    std::string messageSenderName;
    void InitModalData() const override;
};

class ConfirmLeaveClanModalOpts : public GenericModalOpts {
public:
    explicit ConfirmLeaveClanModalOpts(std::string clanName);
    std::string clanName;
    void InitModalData() const override;
};

}  // namespace GVX
