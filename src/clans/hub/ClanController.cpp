/*
 * Keeps one clan's state in step with its chat channels and passes what changes on to the rest of
 * the game as events. Live traffic enters through Dispatch, which sorts it by kind, channel and
 * publisher; fetched history goes through fromHistory, which fills Messages without emitting
 * events. Members are known by a plain uid and by a chat id built from the clan's id, so clan_ has
 * to be set before a chat id is formed. Joining therefore runs in a fixed order: clan, user id,
 * token check, token, subscriptions. Replies from the chat service arrive in callbacks, by which
 * time the clan or a member may be gone.
 */
#include "clans/hub/ClanController.h"

#include "clans/credentials/ChatSubjects.h"
#include "clans/hub/ClanEvents.h"
#include "platform/Debug.h"
#include "platform/DateTime.h"
#include "platform/ui/RichText.h"

#include <algorithm>

namespace GVX {

using nlohmann::json;
namespace CC = ClanConstants;

namespace {

// The publisher that notices, challenges and friendly updates must come from; Dispatch and
// fromHistory drop those of others.
constexpr std::string_view kBackend = clans::kBackendSender;

// Keeps whole seconds and drops the fraction, so dividing the result back gives the same second as
// TimetokenSeconds. Deletes and friendly updates find their line by that equality.
DateTime FromTimetoken(std::int64_t token) {
    return DateTime::FromTicks(DateTime::UnixEpochTicks + TimetokenSeconds(token) * TimeSpan::TicksPerSecond,
                               DateTimeKind::Utc);
}

// Gives an empty string for metadata that is no object, a missing key or a value that is not text,
// so callers have one case to test.
std::string MetadataText(const json& metadata, const char* key) {
    if (!metadata.is_object()) return {};
    const auto it = metadata.find(key);
    return it != metadata.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The search goes on behind the inserted text, so a replacement that contains the placeholder is
// not expanded again. The placeholder must not be empty, as an empty one is found at every
// position and the loop would not end.
void Replace(std::string& text, const std::string& what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

} // namespace

// A time token counts units of 100 nanoseconds: 17'000'000'001'234'567 becomes second
// 1'700'000'000, with the rest cut off.
std::int64_t TimetokenSeconds(std::int64_t timetoken) { return timetoken / 10'000'000; }

// Gives the members their chat ids at once, so lookups in that form work before Initialise.
// Nothing is subscribed or listened to yet.
ClanController::ClanController(std::optional<ClanData> clan, std::vector<ClanMemberRole> roles, clans::ChatService& chat,
                               EventManager& events, Services services)
    : lastTokenGrantedTime(std::chrono::system_clock::now()), clan_(std::move(clan)), roles_(std::move(roles)),
      chat_(chat), events_(events), services_(std::move(services)) {
    ConvertClanMemberUIDsToPubnubFormatForClan();
}

// The listener captures this, so it must go before the object does. A controller that did not
// register one leaves the service's listener alone.
ClanController::~ClanController() {
    if (listening_) chat_.SetListener(nullptr);
}

// Without a clan the name is empty, which is why the callers that subscribe check for a clan
// first.
std::string ClanController::channel(const char* suffix) const {
    return clan_ ? std::string(CC::ClanChannelPrefix) + std::to_string(clan_->ClanID) + suffix : std::string();
}

// The user id is set before the token because the token is checked against that id; a mismatch
// throws before anything is subscribed. An error from SetToken is logged and the start goes on.
void ClanController::Initialise() {
    if (!clan_) return;
    chat_.SetUserId(ClanMemberUUIDPattern());
    ValidatePubnubToken(clan_->PubnubToken);
    const clans::ChatStatus status = chat_.SetToken(clan_->PubnubToken);
    if (status.error) Debug::LogError("###ClanController.Initialise() --- " + status.text);
    SubscribeToChannels(false);
    // The copy of the shared pointers keeps the members alive while the clan's own list is emptied
    // and then refilled through AddClanMember with fresh chat ids.
    std::vector<std::shared_ptr<ClanMember>> members = clan_->Members;
    clan_->ClearMembers();
    chat_.SetListener([this](const clans::ChatEvent& e) { Dispatch(e); });
    listening_ = true;
    for (auto& member : members) {
        member->ClanMemberUID = FormatPlainUIDToPubNubFormat(member->UID);
        clan_->AddClanMember(member);
    }
}

// A mismatch is reported by the exception, not by the return value, so callers may ignore the
// result. The comparison uses the current clan's chat id, so clan_ has to be the clan the token
// belongs to.
bool ClanController::ValidatePubnubToken(const std::string& token) const {
    if (chat_.TokenAuthorisedId(token) != ClanMemberUUIDPattern())
        throw ClanException("The UUID saved in this Pubnub configuration does not match the one on the server");
    return true;
}

void ClanController::SubscribeToChannels(bool joinEvent) {
    if (!clan_) return;
    // Remembered so that HandOverToken can subscribe again with the same value.
    isJoinEvent = joinEvent;
    chat_.Subscribe({channel(CC::ChatChannelSuffix)}, true);
    chat_.Subscribe({channel(CC::EventsChannelSuffix)}, false);
    chat_.Subscribe({channel(CC::FriendliesChannelSuffix)}, false);
}

void ClanController::UnsubscribeAll() {
    const clans::ChatStatus status = chat_.UnsubscribeAll();
    if (status.error) Debug::LogError("###ClanController.UnsubscribeAll() --- True " + status.text);
}

// Replaces the clan first, since the user's chat id, the token check and the channel names are all
// derived from it. It serves both a founder and someone who joins; the role tells them apart.
void ClanController::EnterClan(ClanData clan, CC::ClanRoleType role) {
    clan_ = std::move(clan);
    ConvertClanMemberUIDsToPubnubFormatForClan();
    // Built after the clan is set, because the chat id it carries contains the clan's id.
    auto own = std::make_shared<ClanMember>(CreateClanMember(static_cast<std::int32_t>(role)));
    chat_.SetUserId(ClanMemberUUIDPattern());
    ValidatePubnubToken(clan_->PubnubToken);
    const clans::ChatStatus status = chat_.SetToken(clan_->PubnubToken);
    if (status.error) Debug::LogError("###ClanController.EnterClan() --- " + status.text);
    // The clan record may already list the user; a second entry is then avoided, while the
    // metadata below is still sent from the member built here.
    if (!GetMemberByUID(services_.plainUid)) clan_->AddClanMember(own);
    SetUserMetaData(*own);
    // An Admin entering has founded the clan or holds it already, so it does not count as a join;
    // any other role does.
    SubscribeToChannels(role != CC::ClanRoleType::Admin);
    // A controller that had a clan before may still be registered, so the listener is set just
    // once.
    if (!listening_) {
        chat_.SetListener([this](const clans::ChatEvent& e) { Dispatch(e); });
        listening_ = true;
    }
    refreshClanScreen = true;
}

// Swaps in a new token while the clan stays the same. The check comes first: a token for another
// id throws and leaves the stored one as it was.
void ClanController::HandOverToken(const std::string& token) {
    if (!clan_) return;
    ValidatePubnubToken(token);
    clan_->PubnubToken = token;
    const clans::ChatStatus status = chat_.SetToken(token);
    if (status.error) Debug::LogError("###ClanController.HandOverToken() --- " + status.text);
    SubscribeToChannels(isJoinEvent);
}

// The clan is dropped before the service is told, so an event that still arrives meanwhile ends at
// the first check in Dispatch. Afterwards clan_ is empty and the user's chat id falls back to the
// plain uid, so callers must take what they need from the clan beforehand.
void ClanController::OnLeaveClan() {
    chatMessagesDict.clear();
    Messages.clear();
    activeChallengeMessage.reset();
    clan_.reset();
    UnsubscribeAll();
    chat_.SetListener(nullptr);
    listening_ = false;
}

// The account supplies the club details; the identity and role are then overwritten, whatever the
// account's member held in them.
ClanMember ClanController::CreateClanMember(std::int32_t roleId) const {
    ClanMember member = services_.accountMember();
    member.UID = services_.plainUid;
    member.RoleID = roleId;
    member.ClanMemberUID = ClanMemberUUIDPattern();
    return member;
}

void ClanController::AddClanMember(std::shared_ptr<ClanMember> member) {
    if (clan_) clan_->AddClanMember(std::move(member));
}

void ClanController::RemoveClanMember(const std::shared_ptr<ClanMember>& member) {
    if (clan_) clan_->RemoveClanMember(member);
}

// Accepts either form of id: one that parses as a chat id is compared with ClanMemberUID, anything
// else with the plain UID. Gives null without a clan or a match.
std::shared_ptr<ClanMember> ClanController::GetMemberByUID(const std::string& id) const {
    if (!clan_) return nullptr;
    const bool chatId = IsUIDInClanFormat(id);
    for (const auto& member : clan_->Members)
        if (chatId ? member->ClanMemberUID == id : member->UID == id) return member;
    return nullptr;
}

// These are chat ids, not plain uids, and the list is empty without a clan.
std::vector<std::string> ClanController::GetAllMemberUIDs() const {
    std::vector<std::string> ids;
    if (clan_)
        for (const auto& member : clan_->Members) ids.push_back(member->ClanMemberUID);
    return ids;
}

// The pointer leads into roles_ and is good as long as that vector is not changed; an unknown id
// gives null.
const ClanMemberRole* ClanController::GetRoleFromRoleID(std::int32_t roleId) const {
    for (const auto& role : roles_)
        if (role.RoleID == roleId) return &role;
    return nullptr;
}

// Takes the first member with the Admin role, so a handover of that role must look up the old
// admin before it raises the new one.
std::shared_ptr<ClanMember> ClanController::GetClanAdmin() const {
    if (!clan_) return nullptr;
    for (const auto& member : clan_->Members)
        if (member->RoleID == static_cast<std::int32_t>(CC::ClanRoleType::Admin)) return member;
    return nullptr;
}

// Expects the chat form of the id, because it compares the text as it stands.
bool ClanController::IsCurrentUserByUID(const std::string& chatId) const { return chatId == ClanMemberUUIDPattern(); }

bool ClanController::IsUIDInClanFormat(const std::string& id) { return clans::ParseChatId(id).has_value(); }

// May be applied twice without harm: an id already in chat form comes back unchanged, even one of
// another clan. In clan 42 the uid "abc" becomes the prefix followed by "42.abc". Without a clan
// the plain id is returned.
std::string ClanController::FormatPlainUIDToPubNubFormat(const std::string& id) const {
    if (IsUIDInClanFormat(id) || !clan_) return id;
    return std::string(CC::ClanChannelPrefix) + std::to_string(clan_->ClanID) + "." + id;
}

// Strips the clan part just for this clan's ids. An id of another clan stays whole, so its uid is
// not taken for that of a member here.
std::string ClanController::FormatPubNubUIDToPlainFormat(const std::string& id) const {
    const auto parsed = clans::ParseChatId(id);
    if (!parsed || !clan_ || parsed->clanId != clan_->ClanID) return id;
    return parsed->uid;
}

// The result depends on clan_ and changes when a clan is entered or left, so it should not be
// stored across either.
std::string ClanController::ClanMemberUUIDPattern() const { return FormatPlainUIDToPubNubFormat(services_.plainUid); }

// Has to run whenever clan_ is replaced, since lookups by chat id compare the stored
// ClanMemberUID.
void ClanController::ConvertClanMemberUIDsToPubnubFormatForClan() {
    if (!clan_) return;
    for (auto& member : clan_->Members) member->ClanMemberUID = FormatPlainUIDToPubNubFormat(member->UID);
}

// The member travels as JSON text inside the "ClanMemberData" field, which profile parses on the
// other side. The callback done runs on success only; a failure is just logged.
void ClanController::SetUserMetaData(const ClanMember& member, std::function<void()> done) {
    clans::ChatUserMetadata metadata{member.ClanMemberUID, member.ClubName(), {{"ClanMemberData", member.ToJson().dump()}}};
    chat_.SetUserMetadata(metadata, [done](const clans::ChatStatus& status) {
        if (status.error) {
            Debug::LogError("Set user metadata error: " + status.text);
            return;
        }
        if (done) done();
    });
}

void ClanController::RemoveUserMetaData(std::function<void()> done) {
    // The id is formed at the time of the call, so this belongs before OnLeaveClan: without a clan
    // it would name the plain uid instead of the chat id.
    chat_.RemoveUserMetadata(ClanMemberUUIDPattern(), [done](const clans::ChatStatus& status) {
        if (status.error) {
            Debug::LogError(status.text);
            return;
        }
        if (done) done();
    });
}

// The action hears nothing when the query fails or nobody is there, so a caller must not wait for
// it. It is called without a check and must not be empty.
void ClanController::GetOnlineUsersForChannel(std::function<void(const std::vector<std::string>&)> action) {
    chat_.HereNow(channel(CC::ChatChannelSuffix),
                  [action](const clans::ChatStatus& status, const std::vector<clans::ChatOccupant>& occupants) {
                      if (status.error) {
                          Debug::LogError(status.text);
                          return;
                      }
                      std::vector<std::string> ids;
                      for (const auto& o : occupants) ids.push_back(o.uuid);
                      if (!ids.empty()) action(ids);
                  });
}

// Needs exactly 16 entries, none of them -1: 15 filled slots fail, and so do 16 with a single -1
// among them.
bool ClanController::IsLineupValid() const {
    const std::vector<std::int32_t> lineUp = services_.lineUp();
    return lineUp.size() == 16 && std::find(lineUp.begin(), lineUp.end(), -1) == lineUp.end();
}

// Gives 0 when the user is not in the member list or there is no clan.
std::int32_t ClanController::OwnRoleID() const {
    const auto own = GetMemberByUID(services_.plainUid);
    return own ? own->RoleID : 0;
}

bool ClanController::MayRemove() const {
    const std::int32_t role = OwnRoleID();
    return role == static_cast<std::int32_t>(CC::ClanRoleType::Admin) ||
           role == static_cast<std::int32_t>(CC::ClanRoleType::Manager);
}

// The text is published as the message itself and the rest as JSON text under "MessageMetaData",
// the key chatLine reads. No line is added to Messages here.
void ClanController::CreateClanMessage(const std::string& text, const std::string& channelName) {
    // The user may not be in the member list; the name is then empty and the id is formed from the
    // plain uid.
    const auto own = GetMemberByUID(services_.plainUid);
    json message = {{"messageData", {{"messageContent", text}}},
                    {"senderName", own ? own->ClubName() : std::string()},
                    {"senderUID", own ? own->ClanMemberUID : ClanMemberUUIDPattern()},
                    {"messageID", 0},
                    {"messageType", 0},
                    {"dateTimeSent", DateTime::UtcNow().ToIso8601()},
                    {"channel", channelName}};
    chat_.Publish(channelName, text, json{{"MessageMetaData", message.dump()}},
                  [](const clans::ChatStatus& status, std::int64_t) {
                      if (status.error) Debug::LogError("###ClanChannel.CreateClanMessage() --- True " + status.text);
                  });
}

void ClanController::DeleteChatMessage(std::int64_t timetoken) {
    const std::int64_t second = TimetokenSeconds(timetoken);
    for (auto it = chatMessagesDict.begin(); it != chatMessagesDict.end(); ++it) {
        const DateTime sent = it->first->dateTimeSent;
        // Line times hold whole seconds, so the token is compared at that precision. The loop ends
        // right after the erase, which makes the iterator invalid.
        if ((sent.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond == second) {
            chatMessagesDict.erase(it);
            return;
        }
    }
    Debug::LogError("Error deleting message: not found");
}

// Builds the shown text of an update from a translated template. A type without an entry falls
// back to a key made of "gvx-clan-event-error" and the type's number.
std::string ClanController::UpdateMessageText(const ClanUpdateMessage& message,
                                              const std::function<std::string(const std::string&)>& translate) {
    const auto& keys = ClanUpdateMessage::clanActionText();
    const auto key = keys.find(message.messageType);
    std::string text = key != keys.end() ? translate(key->second)
                                         : translate("gvx-clan-event-error" +
                                                     std::to_string(static_cast<int>(message.messageType)));
    // Names are escaped before the bold tags go round them, so markup inside a club name appears
    // as plain text while the tags still work. An Event line has no subject.
    if (message.messageType != ClanMessageType::Event)
        Replace(text, "{Subject Name}", "<b>" + ui::EscapeRichText(message.subjectName) + "</b>");
    if (message.messageType == ClanMessageType::Promotion || message.messageType == ClanMessageType::Demotion ||
        message.messageType == ClanMessageType::Removal)
        Replace(text, "{Rank Name}", "<b>" + ui::EscapeRichText(message.rank) + "</b>");
    return text;
}

// --- What arrives ---------------------------------------------------------

void ClanController::Dispatch(const clans::ChatEvent& event) {
    // Without a clan each channel name would be empty and no chat id could be matched, so late
    // events are dropped here.
    if (!clan_) return;
    // The kinds are tried one after another and each branch returns, so an event is handled once.
    if (const auto* action = std::get_if<clans::ChatMessageAction>(&event)) {
        if (action->type == CC::DeletedMessage) {
            // A line is deleted by the backend or by its own sender.
            bool allowed = action->publisher == kBackend;
            const std::int64_t second = TimetokenSeconds(action->messageTimetoken);
            // The publisher is compared in chat form with the sender of a chat line from the same
            // second. The cast leaves out updates and challenges, so those can be deleted by the
            // backend alone, as can a line that is not in Messages.
            for (const auto& m : Messages) {
                const auto* line = dynamic_cast<const ClanChatMessage*>(m.get());
                if (line && (m->dateTimeSent.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond == second &&
                    line->senderUID == FormatPlainUIDToPubNubFormat(action->publisher))
                    allowed = true;
            }
            if (allowed) DeleteChatMessage(action->messageTimetoken);
            else Debug::LogWarning("###ClanEventReceived.HandleFriendlyMessages() --- a delete by someone else's hand ignored");
            return;
        }
        // Other actions matter on the friendlies channel alone, and just from the backend; the
        // rest end here silently.
        if (action->channel == channel(CC::FriendliesChannelSuffix) && action->publisher == kBackend) friendlyAction(*action);
        return;
    }
    if (const auto* message = std::get_if<clans::ChatMessage>(&event)) {
        const bool fromBackend = message->publisher == kBackend;
        if (message->channel == channel(CC::ChatChannelSuffix)) {
            // This text is a signal and not a chat line. When a member types it, it is neither
            // obeyed nor shown.
            if (message->text == CC::TriggerClanEventMessage) {
                if (fromBackend) clanEventStarted(message->text);
            } else {
                chatLine(*message, true);
            }
        } else if (message->channel == channel(CC::FriendliesChannelSuffix)) {
            if (fromBackend) newChallenge(*message);
        } else if (message->channel == channel(CC::EventsChannelSuffix)) {
            if (fromBackend) eventsMessage(*message);
            else Debug::LogWarning("###ClanEventReceived.HandleEventMessage() --- a notice not from the backend ignored");
        }
        return;
    }
    if (const auto* p = std::get_if<clans::ChatPresence>(&event)) {
        if (p->channel == channel(CC::ChatChannelSuffix)) presence(*p);
        return;
    }
    if (const auto* m = std::get_if<clans::ChatUserMetadata>(&event)) profile(*m);
}

// Turns a chat message into a stored line. Identity comes from the publisher and the member list,
// while the metadata supplies the remaining fields. Messages from non-members, without metadata or
// with metadata that does not parse are dropped, so one bad message does not stop the rest of a
// history.
void ClanController::chatLine(const clans::ChatMessage& message, bool isNew) {
    const auto sender = GetMemberByUID(message.publisher);
    if (!sender) {
        Debug::LogWarning("###ChatMessageReceivedEvent.Initialise() --- a line from someone not in the clan ignored");
        return;
    }
    const std::string meta = MetadataText(message.metadata, "MessageMetaData");
    if (meta.empty()) return;
    auto line = std::make_shared<ClanChatMessage>();
    try {
        line->ReadJson(json::parse(meta));
    } catch (const std::exception& e) {
        Debug::LogWarning(std::string("###ChatMessageReceivedEvent.Initialise() --- ") + e.what());
        return;
    }
    // The published text replaces whatever content the metadata carries, so the two cannot differ
    // in what is shown.
    line->messageData.messageContent = message.text;
    // The line's time is its time token: the sender's clock, as in the
    // metadata, and the key its actions name it by.
    if (message.timetoken != 0) line->dateTimeSent = FromTimetoken(message.timetoken);
    // Sender id and name are overwritten from the member record; a message that claims another
    // name in its metadata still appears under its publisher's.
    line->senderUID = sender->ClanMemberUID;
    line->senderName = sender->ClubName();
    line->channel = message.channel;
    Messages.push_back(line);
    // History lines are stored without an event, since the caller learns through its done callback
    // that they are there.
    if (isNew) events_.Emit(CreateChatMessageEvent(line, true));
}

// The line is stamped with the local clock and goes out as an event; it is not put into Messages.
void ClanController::eventLine(ClanMessageType kind, const std::string& subject, const std::string& rank) {
    auto line = std::make_shared<ClanUpdateMessage>();
    line->messageType = kind;
    line->subjectName = subject;
    line->rank = rank;
    line->dateTimeSent = DateTime::UtcNow();
    events_.Emit(CreateChatMessageEvent(line, true));
}

// A text containing "eventID" is taken as a clan event's JSON. Any other must equal one of the
// five keywords exactly, and what matches none is ignored.
void ClanController::eventsMessage(const clans::ChatMessage& message) {
    if (message.text.find("eventID") != std::string::npos) {
        clanEventStarted(message.text);
        return;
    }
    for (const char* keyword : {CC::JoinClanMessage, CC::LeaveMessage, CC::RemovedMessage, CC::PromotedMessage,
                                CC::DemotedMessage})
        if (message.text == keyword) {
            membershipNotice(keyword, message.metadata);
            return;
        }
}

// On the admin's own client the record is neither stored nor announced with OnTriggerEvent; the
// line is shown to everyone.
void ClanController::clanEventStarted(const std::string& payload) {
    const auto admin = GetClanAdmin();
    if (!admin || admin->UID != services_.plainUid) {
        // Parsing with exceptions off gives a discarded value for bad input, which is no object.
        // Such a payload stores nothing, yet the line still appears.
        const json record = json::parse(payload, nullptr, false);
        if (record.is_object()) {
            services_.storeClanEvent(ClanEventData::FromJson(record));
            events_.Emit(OnTriggerEvent());
        }
    }
    eventLine(ClanMessageType::Event, std::string(), std::string());
}

// Reads who a notice is about, checks it against the clan record where that can be reloaded, and
// leaves the change itself to applyMembership.
void ClanController::membershipNotice(const std::string& keyword, const json& metadata) {
    if (!metadata.is_object()) return;
    ClanMember told;
    told.UID = metadata.value("Uid", std::string());
    // The uid is checked before it is built into a chat id.
    if (!clans::IsSubjectSafeId(told.UID)) return;
    told.ClanMemberUID = FormatPlainUIDToPubNubFormat(told.UID);
    // The notice may carry the whole club or just its name; the name alone is wrapped into the
    // same shape, so later code reads both alike.
    if (metadata.contains("GVX_Club") && metadata["GVX_Club"].is_object()) told.Club = metadata["GVX_Club"];
    else if (metadata.contains("Name") && metadata["Name"].is_string()) told.Club = {{"Name", metadata["Name"]}};
    // Stands for a newcomer's role. On a promotion or demotion the role held in the member list is
    // used instead.
    told.RoleID = static_cast<std::int32_t>(CC::ClanRoleType::Member);
    // With no way to reload the list, the notice is applied as it stands.
    if (!services_.reloadMembers) {
        applyMembership(keyword, told);
        return;
    }
    // The backend's member list decides; the notice only says what to look at.
    services_.reloadMembers([this, keyword, told](std::vector<ClanMember> members) {
        // The user may have left the clan while the list was on its way.
        if (!clan_) return;
        const bool listed = std::any_of(members.begin(), members.end(), [&](const ClanMember& m) { return m.UID == told.UID; });
        const bool joined = keyword == CC::JoinClanMessage;
        const bool gone = keyword == CC::LeaveMessage || keyword == CC::RemovedMessage;
        // A join needs the member in the list, a leave or removal needs him out of it. Promotions
        // and demotions pass without this test, so the list does not confirm their direction.
        if ((joined && !listed) || (gone && listed)) {
            Debug::LogWarning("###ClanEventReceived.GetEventType() --- \"" + keyword + "\" for " + told.UID +
                              " does not match the clan record; ignored");
            return;
        }
        ClanMember checked = told;
        // The club from the record wins over the one in the notice, unless its name is empty.
        for (const ClanMember& m : members)
            if (m.UID == told.UID && !m.ClubName().empty()) checked.Club = m.Club;
        applyMembership(keyword, checked);
    });
}

// Changes the member list and announces it. It reads clan_ without a check, so callers must have
// made sure there is one.
void ClanController::applyMembership(const std::string& keyword, const ClanMember& told) {
    // Worked out first, because OnLeaveClan below drops the clan and with it the user's chat id.
    const bool self = told.ClanMemberUID == ClanMemberUUIDPattern();
    if (keyword == CC::JoinClanMessage) {
        // A repeated join finds the member already there and changes nothing; the user's own entry
        // is added by EnterClan.
        if (self || GetMemberByUID(told.UID)) return;
        auto member = std::make_shared<ClanMember>(told);
        events_.Emit(OnClanMemberJoin(member));
        clan_->AddClanMember(member);
        eventLine(ClanMessageType::Joined, member->ClubName(), std::string());
    } else if (keyword == CC::LeaveMessage) {
        if (self) return;
        const auto member = GetMemberByUID(told.ClanMemberUID);
        if (!member) return;
        // Emitted while the member is still in the list, so a handler can find him there.
        events_.Emit(OnClanMemberLeave(member));
        clan_->RemoveClanMember(member);
        eventLine(ClanMessageType::Left, member->ClubName(), std::string());
    } else if (keyword == CC::RemovedMessage) {
        const auto member = GetMemberByUID(told.ClanMemberUID);
        // Someone not in the list is still announced as removed, with the details from the notice.
        // The shared pointer also keeps the member alive once the list or the whole clan is gone.
        auto shown = member ? member : std::make_shared<ClanMember>(told);
        if (self) {
            OnLeaveClan();
            services_.toast("gvx-kicked-alert");
        } else if (member) {
            clan_->RemoveClanMember(member);
            eventLine(ClanMessageType::Removal, shown->ClubName(), std::string());
        }
        events_.Emit(OnClanMemberRemoved(shown));
    } else if (keyword == CC::PromotedMessage || keyword == CC::DemotedMessage) {
        const auto member = GetMemberByUID(told.ClanMemberUID);
        if (!member) return;
        // Lower ids rank higher, so a promotion takes one off and a demotion adds one. Read before
        // any role is touched.
        const std::int32_t r = member->RoleID;
        const bool promote = keyword == CC::PromotedMessage;
        if (promote && r <= static_cast<std::int32_t>(CC::ClanRoleType::Admin)) return;
        // When a Manager becomes Admin, the present admin steps down to Manager. This must come
        // before the member's own update: GetClanAdmin returns the first admin it meets, which
        // could then be the new one.
        if (promote && r == static_cast<std::int32_t>(CC::ClanRoleType::Manager)) {
            if (const auto admin = GetClanAdmin()) {
                admin->UpdateRole(static_cast<std::int32_t>(CC::ClanRoleType::Manager));
                events_.Emit(OnClanMemberRankChange(admin));
            }
        }
        member->UpdateRole(promote ? r - 1 : r + 1);
        // When the change concerns the user himself, his metadata is sent again with the updated
        // member and he is told by a toast.
        if (member->ClanMemberUID == ClanMemberUUIDPattern()) {
            SetUserMetaData(*member);
            services_.toast(promote ? "gvx-promoted-notification" : "gvx-demoted-notification");
        }
        events_.Emit(OnClanMemberRankChange(member));
        const ClanMemberRole* role = GetRoleFromRoleID(member->RoleID);
        eventLine(promote ? ClanMessageType::Promotion : ClanMessageType::Demotion, member->ClubName(),
                  role ? role->RoleName : std::string());
    }
}

// Brings a stored challenge up to date from a backend action. The action names its message by time
// token, so the challenge is found by the second in which it was sent.
void ClanController::friendlyAction(const clans::ChatMessageAction& action) {
    const auto record = ClanFriendlyMatchData::FromJsonText(action.value);
    if (!record) return;
    const std::int64_t second = TimetokenSeconds(action.messageTimetoken);
    for (const auto& m : Messages) {
        if ((m->dateTimeSent.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond != second) continue;
        auto challenge = std::dynamic_pointer_cast<ClanFriendlyChallenge>(m);
        if (!challenge) break;
        // The record is replaced whole, so its time token has to be set again from the action.
        challenge->friendlyMatchData = *record;
        challenge->friendlyMatchData.MessageTimeToken = action.messageTimetoken;
        events_.Emit(UpdateFriendlyMessageEvent(challenge));
        // An acceptance concerns just the two players; other members get the updated line and
        // nothing more.
        if (record->matchState == 1 && (record->homeUID == services_.plainUid || record->awayUID == services_.plainUid))
            friendlyAccepted(*record);
        // A played friendly of the user's is over: he may post another.
        if (record->matchState == 2 && activeChallengeMessage &&
            activeChallengeMessage->friendlyMatchData.ticketID == record->ticketID)
            activeChallengeMessage.reset();
        return;
    }
    Debug::Log("Message already deleted");
}

// The user's friendly was accepted: it is his to play once his opponent is
// on the clan's chat channel now. Otherwise (no such member, or not there)
// the user is told and his active challenge is cancelled. A presence query
// that fails counts as nobody there, with an error line.
void ClanController::friendlyAccepted(const ClanFriendlyMatchData& record) {
    FriendlyTicketID = record.ticketID;
    const std::string ticket = record.ticketID;
    // The user is one side of the match, so the opponent is the other one.
    const bool home = record.homeUID == services_.plainUid;
    const std::string opponentId = home ? record.awayUID : record.homeUID;
    // An empty id counts as no opponent, which leads to the cancel below.
    const auto opponent = opponentId.empty() ? nullptr : GetMemberByUID(opponentId);
    // The friendly accepted is cancelled (either player may, until a match
    // server holds it), whether or not the accept's reply has made it the
    // user's active challenge yet.
    auto cancel = [this, ticket](const char* toast) {
        services_.toast(toast);
        services_.cancelFriendly(ticket);
        // Compared by ticket so that a different challenge the user has active meanwhile stays
        // untouched.
        if (activeChallengeMessage && activeChallengeMessage->friendlyMatchData.ticketID == ticket)
            activeChallengeMessage.reset();
    };
    if (!opponent) {
        cancel("gvx-opponent-not-found");
        return;
    }
    const std::string wanted = FormatPlainUIDToPubNubFormat(opponent->UID);
    chat_.HereNow(channel(CC::ChatChannelSuffix),
                  [this, alive = std::weak_ptr<int>(alive_), wanted, ticket,
                   cancel](const clans::ChatStatus& status, const std::vector<clans::ChatOccupant>& occupants) {
                      // The query answers later, when the controller may be gone. The weak pointer
                      // shows that, and it has to be tested before anything else, since cancel
                      // uses this as well.
                      if (alive.expired()) return;
                      if (status.error)
                          Debug::LogError("###AcceptFriendlyMatchMessageReceivedEvent.Initialise() --- who is online "
                                          "could not be read: " + status.text);
                      bool online = false;
                      // Occupants may be listed by either form of id; bringing them to chat form
                      // makes both match.
                      for (const auto& o : occupants)
                          if (FormatPlainUIDToPubNubFormat(o.uuid) == wanted) online = true;
                      if (!online) {
                          cancel("gvx-opponent-not-online");
                          return;
                      }
                      services_.toast("gvx-accepted-your-challenge");
                      events_.Emit(OnFriendlyMatchJoined(ticket));
                  });
}

// Stores a challenge that has just been posted and announces it. Its time is taken from the token
// because friendlyAction looks for it by that second later. A text that is no valid record is
// ignored.
void ClanController::newChallenge(const clans::ChatMessage& message) {
    auto record = ClanFriendlyMatchData::FromJsonText(message.text);
    if (!record) return;
    record->MessageTimeToken = message.timetoken;
    auto challenge = std::make_shared<ClanFriendlyChallenge>();
    challenge->messageType = ClanMessageType::Challenge;
    challenge->dateTimeSent = FromTimetoken(message.timetoken);
    challenge->channel = message.channel;
    challenge->friendlyMatchData = *record;
    challenge->challenge = json::parse(message.text, nullptr, false);
    challenge->wagerTier = record->wager;
    challenge->wagerCost = WagerTierAmount(record->wager);
    // The home side is the one who posted. The user's own challenge thus becomes his active one
    // when it comes back over the channel, and its ticket is remembered.
    if (record->homeUID == services_.plainUid) {
        FriendlyTicketID = record->ticketID;
        activeChallengeMessage = challenge;
    }
    Messages.push_back(challenge);
    events_.Emit(CreateChatMessageEvent(challenge, true));
}

// Announces other members going on and off line; the user's own presence and that of non-members
// are dropped.
void ClanController::presence(const clans::ChatPresence& p) {
    if (p.uuid == ClanMemberUUIDPattern()) return;
    if (!GetMemberByUID(p.uuid)) {
        Debug::LogWarning("###PresenceMessageEvent.Initialise() --- presence of " + p.uuid + ", who is no member, ignored");
        return;
    }
    const CC::PresenceEventType type = CC::PresenceFromName(p.event);
    // The event goes out only if the member's metadata can be read. Type and id are copied into
    // the callback, since the presence object is a reference that may be gone by then.
    chat_.GetUserMetadata(p.uuid, [this, type, id = p.uuid](const clans::ChatStatus& status,
                                                           const std::optional<clans::ChatUserMetadata>& metadata) {
        if (status.error || !metadata) {
            Debug::LogError("UserMeta is not set");
            return;
        }
        if (type == CC::PresenceEventType::None) {
            Debug::LogError("Presence Event is empty");
            return;
        }
        if (type == CC::PresenceEventType::Leave) events_.Emit(OnClanMemberLogOut(id));
        if (type == CC::PresenceEventType::Join) events_.Emit(OnClanMemberLogIn(id));
    });
}

// The notice serves just as a trigger: the stored metadata is fetched again and its content used
// instead of what the notice carried.
void ClanController::profile(const clans::ChatUserMetadata& metadata) {
    if (metadata.uuid == ClanMemberUUIDPattern()) return;
    if (!GetMemberByUID(metadata.uuid)) return;
    chat_.GetUserMetadata(metadata.uuid, [this, id = metadata.uuid](const clans::ChatStatus& status,
                                                                   const std::optional<clans::ChatUserMetadata>& stored) {
        if (status.error || !stored) {
            Debug::LogError(status.text);
            return;
        }
        // Looked up again here because the member may have left while the reply was under way.
        const auto member = GetMemberByUID(id);
        if (!member) return;
        const std::string text = stored->custom.value("ClanMemberData", std::string());
        // A missing field gives empty text, which parses to no object and ends the update.
        const json fields = json::parse(text, nullptr, false);
        if (!fields.is_object()) return;
        const ClanMember fetched = ClanMember::FromJson(fields);
        // Club, tactics and division are all that is taken over. A role written in the metadata
        // has no effect, as roles change through the backend's notices.
        member->UpdateMember(fetched.Club, fetched.Tactics, fetched.Division);
        events_.Emit(OnClanMemberpdateProfile(member));
    });
}

// --- History ----------------------------------------------------------------

void ClanController::fromHistory(const clans::ChatMessage& message) {
    // Sorts one fetched message by channel, much like Dispatch, but stores lines without emitting
    // events and without changing the member list.
    if (message.channel == channel(CC::ChatChannelSuffix)) {
        // Notice texts that were sent on the chat channel are signals and would otherwise show up
        // as chat lines.
        const auto& skipped = CC::ClanEventMessages();
        if (std::find(skipped.begin(), skipped.end(), message.text) != skipped.end()) return;
        chatLine(message, false);
    } else if (message.channel == channel(CC::EventsChannelSuffix)) {
        if (message.publisher != kBackend) return;
        auto line = std::make_shared<ClanUpdateMessage>();
        line->dateTimeSent = FromTimetoken(message.timetoken);
        const std::string& p = message.text;
        // Mirrors the keywords of the live path, but only makes a line of them: an old join or
        // removal must not be applied to the present member list. A text that matches none gets
        // the type Chat.
        line->messageType = p.find("eventID") != std::string::npos ? ClanMessageType::Event
                            : p == CC::JoinClanMessage           ? ClanMessageType::Joined
                            : p == CC::LeaveMessage              ? ClanMessageType::Left
                            : p == CC::PromotedMessage           ? ClanMessageType::Promotion
                            : p == CC::DemotedMessage            ? ClanMessageType::Demotion
                            : p == CC::TriggerClanEventMessage   ? ClanMessageType::Event
                            : p == CC::RemovedMessage            ? ClanMessageType::Removal
                                                                 : ClanMessageType::Chat;
        const json& meta = message.metadata;
        if (meta.is_object()) {
            if (meta.contains("GVX_Club") && meta["GVX_Club"].is_object())
                line->subjectName = meta["GVX_Club"].value("Name", std::string());
            else if (meta.contains("Name") && meta["Name"].is_string())
                line->subjectName = meta["Name"].get<std::string>();
            // The rank's name is looked up in the role table; an unknown id leaves the rank empty.
            if (meta.contains("RoleID") && meta["RoleID"].is_number_integer())
                if (const ClanMemberRole* role = GetRoleFromRoleID(meta["RoleID"].get<std::int32_t>()))
                    line->rank = role->RoleName;
        }
        Messages.push_back(line);
    } else if (message.channel == channel(CC::FriendliesChannelSuffix)) {
        if (message.publisher != kBackend) return;
        const auto isBackend = [](const clans::ChatMessageAction& a) { return a.publisher == kBackend; };
        // A deletion by the backend drops the challenge whatever its other actions say.
        for (const auto& a : message.actions)
            if (isBackend(a) && a.type == CC::DeletedMessage) return;
        const std::int64_t sent = TimetokenSeconds(message.timetoken);
        const std::int64_t now = services_.serverNowMs() / 1000;
        std::optional<ClanFriendlyMatchData> record;
        bool updated = false;
        for (const auto& a : message.actions) {
            if (!isBackend(a) || a.type != "updated") continue;
            updated = true;
            const auto value = ClanFriendlyMatchData::FromJsonText(a.value);
            // Keeps the furthest state, and among equals the one listed later, so the order of the
            // actions matters only for ties: states 1, 2, 1 leave the record with 2.
            if (value && (!record || value->matchState >= record->matchState)) record = value;
        }
        if (updated) {
            // Updates were there but none could be read, so the state is unknown and the original
            // text is not used in their place.
            if (!record) return;
            // An accepted friendly lapses after 15 minutes: sent at second 1000 it still stands at
            // 1900 and is cancelled at 1901. One in state 2 without an away player is cancelled
            // regardless of its age.
            if ((record->matchState == 1 && sent + 15 * 60 < now) || (record->matchState == 2 && record->awayUID.empty())) {
                services_.cancelFriendly(record->ticketID);
                return;
            }
        } else {
            // A challenge without updates is shown for 60 seconds by the server's clock: sent at
            // second 1000 it is kept at 1059 and dropped at 1060.
            if (sent + 60 <= now) return;
            record = ClanFriendlyMatchData::FromJsonText(message.text);
            if (!record) return;
        }
        auto challenge = std::make_shared<ClanFriendlyChallenge>();
        challenge->messageType = ClanMessageType::Challenge;
        challenge->dateTimeSent = FromTimetoken(message.timetoken);
        challenge->friendlyMatchData = *record;
        challenge->friendlyMatchData.MessageTimeToken = message.timetoken;
        challenge->wagerTier = record->wager;
        challenge->wagerCost = WagerTierAmount(record->wager);
        Messages.push_back(challenge);
    }
}

// Asks for the friendlies channel alone; chat lines come with FetchEventsChannelMessages. On an
// error nothing is added and done gets false. The callback may be empty.
void ClanController::FetchChatAndFriendliesChannelMessages(std::function<void(bool)> done) {
    chat_.FetchHistory({channel(CC::FriendliesChannelSuffix)}, kHistoryCount, true,
                       [this, done](const clans::ChatStatus& status, const auto& found) {
                           if (status.error) {
                               Debug::LogError(" FetchMessages Error: " + status.text);
                               if (done) done(false);
                               return;
                           }
                           for (const auto& [name, list] : found)
                               for (const auto& m : list) fromHistory(m);
                           if (done) done(true);
                       });
}

// Fetches the chat and events channels together. Lines are appended channel by channel, so
// Messages is not in order of time across them.
void ClanController::FetchEventsChannelMessages(std::function<void(bool)> done) {
    chat_.FetchHistory({channel(CC::ChatChannelSuffix), channel(CC::EventsChannelSuffix)}, kHistoryCount, false,
                       [this, done](const clans::ChatStatus& status, const auto& found) {
                           if (status.error) {
                               Debug::LogError(" FetchMessages Error: " + status.text);
                               if (done) done(false);
                               return;
                           }
                           for (const auto& [name, list] : found)
                               for (const auto& m : list) fromHistory(m);
                           if (done) done(true);
                       });
}

} // namespace GVX
