#pragma once
// Messages of a clan's channels: chat lines, friendly challenges and
// membership updates. The concrete kind is chosen by the JSON member
// "messageType" when a message is read (MessagesConverter).
//
// Only the records are here; their views and handlers belong to the clan
// features, which are not built yet.
#include "app/json/JsonCreationConverter.h"
#include "platform/DateTime.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace GVX {

enum class ClanMessageType : std::int32_t {
    Chat = 0, Challenge = 1, Promotion = 2, Demotion = 3, Removal = 4, Joined = 5, Left = 6, Event = 7,
};

class ClanMessages {
public:
    std::int32_t messageID = 0;
    ClanMessageType messageType = ClanMessageType::Chat;
    DateTime dateTimeSent;
    std::string channel;

    virtual ~ClanMessages() = default;
    // Fills the members from the message's JSON object; "dateTimeSent" is an
    // ISO 8601 date-time.
    virtual void ReadJson(const nlohmann::json& object);
};

struct ClanMessageData {
    std::string messageContent;
};

class ClanChatMessage : public ClanMessages {
public:
    ClanMessageData messageData;
    std::string senderName;  // the sender's club name
    std::string senderUID;
    void ReadJson(const nlohmann::json& object) override;
};

class ClanUpdateMessage : public ClanMessages {
public:
    std::string rank;
    std::string subjectName;
    // Translation key of each kind of update.
    static const std::map<ClanMessageType, std::string>& clanActionText();
    void ReadJson(const nlohmann::json& object) override;
};

class ClanChallengeMessage : public ClanMessages {
public:
    // The friendly-challenge record, as sent, until the clan features give
    // it its record.
    nlohmann::json challenge;
    void ReadJson(const nlohmann::json& object) override;
};

// Makes the message kind of the object's "messageType": 0 chat, 1 challenge,
// 2 to 5 and 7 update; nothing for any other number.
class MessagesConverter : public JsonCreationConverter<ClanMessages> {
public:
    static const MessagesConverter Instance;

protected:
    std::shared_ptr<ClanMessages> Create(std::type_index type, const nlohmann::json& object) const override;
};

}  // namespace GVX
