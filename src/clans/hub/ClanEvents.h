#pragma once
// The clan events of the app bus: a message for the chat view, a redrawn
// challenge, members joining, leaving, removed, changing rank or profile,
// logging in and out, an edited clan, a started clan event, an accepted
// friendly and a challenge to send.
#include "app/events/EventBase.h"
#include "app/records/ClanMessages.h"
#include "clans/hub/ClanRecords.h"

#include <memory>
#include <string>

namespace GVX {

struct CreateChatMessageEvent : EventBase {
    CreateChatMessageEvent(std::shared_ptr<ClanMessages> message, bool isNew)
        : ClanMessage(std::move(message)), IsNewMessage(isNew) {}
    std::shared_ptr<ClanMessages> ClanMessage;
    bool IsNewMessage;
};

struct UpdateFriendlyMessageEvent : EventBase {
    explicit UpdateFriendlyMessageEvent(std::shared_ptr<ClanMessages> message) : ClanMessage(std::move(message)) {}
    std::shared_ptr<ClanMessages> ClanMessage;
};

// A member event: who it is about.
struct ClanMemberEvent : EventBase {
    explicit ClanMemberEvent(std::shared_ptr<ClanMember> member) : Member(std::move(member)) {}
    std::shared_ptr<ClanMember> Member;

protected:
    void DescribeFields(FieldList& f) const override { f("ClanMember", Member ? Member->UID : std::string()); }
};
struct OnClanMemberJoin : ClanMemberEvent { using ClanMemberEvent::ClanMemberEvent; };
struct OnClanMemberLeave : ClanMemberEvent { using ClanMemberEvent::ClanMemberEvent; };
struct OnClanMemberRemoved : ClanMemberEvent { using ClanMemberEvent::ClanMemberEvent; };
struct OnClanMemberRankChange : ClanMemberEvent { using ClanMemberEvent::ClanMemberEvent; };
struct OnClanMemberpdateProfile : ClanMemberEvent { using ClanMemberEvent::ClanMemberEvent; };

struct OnClanMemberLogIn : EventBase {
    explicit OnClanMemberLogIn(std::string id) : ClamMemberUID(std::move(id)) {}
    std::string ClamMemberUID; // chat id
};
struct OnClanMemberLogOut : EventBase {
    explicit OnClanMemberLogOut(std::string id) : ClanMemberUID(std::move(id)) {}
    std::string ClanMemberUID; // chat id
};

struct OnEditClan : EventBase {
    explicit OnEditClan(::GVX::EditClanData data) : EditClanData(std::move(data)) {}
    ::GVX::EditClanData EditClanData;
};

struct OnTriggerEvent : EventBase {};

struct OnFriendlyMatchJoined : EventBase {
    explicit OnFriendlyMatchJoined(std::string ticket) : TicketId(std::move(ticket)) {}
    std::string TicketId;
};

struct SendClanChallenge : EventBase {
    explicit SendClanChallenge(std::int32_t tier) : wagerTier(tier) {}
    std::int32_t wagerTier;
};

} // namespace GVX
