/*
 * Turns clan message JSON into objects. MessagesConverter::Create picks the class from
 * "messageType", and that class's ReadJson calls the base version first for the ID, type, channel
 * and time that all messages share, then reads what is its own.
 */
#include "app/records/ClanMessages.h"

#include "app/json/JsonFields.h"

namespace GVX {

using Json::FieldReader;

void ClanMessages::ReadJson(const nlohmann::json& object) {
    FieldReader r(object);
    r("messageID", messageID);
    r("messageType", messageType);
    r("channel", channel);
    std::string sent;
    r("dateTimeSent", sent);
    // Empty text leaves dateTimeSent as it was; text that is there but does not parse fails the
    // whole read with FormatError.
    if (!sent.empty()) {
        std::optional<DateTime> when = DateTime::ParseIso8601(sent);
        if (!when) throw Json::FormatError("dateTimeSent", "not an ISO 8601 date-time: " + sent);
        dateTimeSent = *when;
    }
}

void ClanChatMessage::ReadJson(const nlohmann::json& object) {
    ClanMessages::ReadJson(object);
    FieldReader r(object);
    nlohmann::json data;
    r("messageData", data);
    // Content is read only from an object; any other messageData, such as null, leaves
    // messageContent unchanged.
    if (data.is_object()) FieldReader{data}("messageContent", messageData.messageContent);
    r("senderName", senderName);
    r("senderUID", senderUID);
}

const std::map<ClanMessageType, std::string>& ClanUpdateMessage::clanActionText() {
    static const std::map<ClanMessageType, std::string> keys = {
        {ClanMessageType::Promotion, "gvx-promoted-event"}, {ClanMessageType::Demotion, "gvx-demoted-event"},
        {ClanMessageType::Removal, "gvx-removed-event"},    {ClanMessageType::Joined, "gvx-joined-event"},
        {ClanMessageType::Left, "gvx-left-event"},          {ClanMessageType::Event, "gvx-clan-event-started"},
    };
    return keys;
}

void ClanUpdateMessage::ReadJson(const nlohmann::json& object) {
    ClanMessages::ReadJson(object);
    FieldReader r(object);
    r("rank", rank);
    r("subjectName", subjectName);
}

void ClanChallengeMessage::ReadJson(const nlohmann::json& object) {
    ClanMessages::ReadJson(object);
    // Keeps the whole object, shared members included.
    challenge = object;
}

const MessagesConverter MessagesConverter::Instance;

std::shared_ptr<ClanMessages> MessagesConverter::Create(std::type_index, const nlohmann::json& object) const {
    std::int32_t type = -1;
    FieldReader{object}("messageType", type);
    switch (type) {
        case 0: return std::make_shared<ClanChatMessage>();
        case 1: return std::make_shared<ClanChallengeMessage>();
        // These five types share one class and differ by the messageType the base reads. 6 has no
        // case, so it gives null, as the starting -1 does.
        case 2:
        case 3:
        case 4:
        case 5:
        case 7: return std::make_shared<ClanUpdateMessage>();
        default: return nullptr;
    }
}

}  // namespace GVX
