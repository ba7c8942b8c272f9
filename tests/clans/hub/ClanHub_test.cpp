// The clan hub's records, rules and its handling of what the chat service
// delivers: whom a notice or a line is trusted from, what it changes, and
// what the app bus is told.
#include "clans/chat/NatsChatService.h"
#include "clans/hub/ClanController.h"
#include "clans/hub/ClanEventRules.h"
#include "clans/hub/ClanEvents.h"

#include <gtest/gtest.h>

using nlohmann::json;
using namespace GVX;

namespace {

// What the app bus was told, by kind.
struct Heard {
    // One list takes these five kinds in the order they arrive, so a test can check the order
    // between kinds as well as the number: a join must give "join" and then "line".
    std::vector<std::string> kinds;
    // Joined friendlies are kept apart from kinds, so a test that compares the whole of kinds is
    // not disturbed by them, and the ticket itself can be checked.
    std::vector<std::string> tickets;
    void join(const OnClanMemberJoin&) { kinds.push_back("join"); }
    void leave(const OnClanMemberLeave&) { kinds.push_back("leave"); }
    void removed(const OnClanMemberRemoved&) { kinds.push_back("removed"); }
    void rank(const OnClanMemberRankChange&) { kinds.push_back("rank"); }
    void line(const CreateChatMessageEvent&) { kinds.push_back("line"); }
    void joined(const OnFriendlyMatchJoined& e) { tickets.push_back(e.TicketId); }
};

// A clan of three (admin "a1", manager "m1", member "p1") held by the user
// "p1"; its chat service is never connected, so only what the hub does on
// its own shows.
struct Hub {
    // The hub is built from chat and events and is declared after both. Members are destroyed in
    // reverse order, so the hub goes first, while what it was built from still exists.
    clans::NatsChatService chat{"nats://127.0.0.1:1"};
    EventManager events;
    std::vector<std::string> toasts;
    Heard bus;
    // This is another name for bus.kinds, not a copy. Clearing heard empties the recorder's own
    // list, and bus has to be declared above it so that the reference binds to a constructed
    // object.
    std::vector<std::string>& heard = bus.kinds;
    std::unique_ptr<ClanController> hub;

    explicit Hub(std::string user = "p1") {
        // A braced list of pairs that each begin with a string becomes a JSON object, and other
        // lists become arrays. Members is therefore an array of three objects, and the thresholds
        // are a plain array of numbers.
        json clan = {{"ClanID", 7}, {"ClanName", "Rovers"}, {"eventGoalThresholds", {10, 25, 50, 100}},
                     {"Members", {{{"Uid", "a1"}, {"Role", 1}, {"GVX_Club", {{"Name", "Alpha"}}}},
                                  {{"Uid", "m1"}, {"Role", 2}, {"GVX_Club", {{"Name", "Mid"}}}},
                                  {{"Uid", "p1"}, {"Role", 3}, {"GVX_Club", {{"Name", "Plain <b>FC</b>"}}}}}}};
        std::vector<ClanMemberRole> roles;
        for (const json& r : json::array({{{"Name", "Admin"}, {"ID", 1}}, {{"Name", "Manager"}, {"ID", 2}},
                                          {{"Name", "Member"}, {"ID", 3}}}))
            roles.push_back(ClanMemberRole::FromJson(r));
        ClanController::Services services;
        services.plainUid = user;
        services.serverNowMs = [] { return std::int64_t{1'800'000'000'000}; };
        // The lambda keeps a pointer to this Hub, so the struct has to stay where it was
        // constructed for as long as the controller may show a toast.
        services.toast = [this](const std::string& key) { toasts.push_back(key); };
        hub = std::make_unique<ClanController>(ClanData::FromJson(clan), roles, chat, events, services);
        // Listening begins once the controller exists, so the recorder starts empty and holds
        // nothing from the construction.
        events.AddListener(&bus, &Heard::join);
        events.AddListener(&bus, &Heard::leave);
        events.AddListener(&bus, &Heard::removed);
        events.AddListener(&bus, &Heard::rank);
        events.AddListener(&bus, &Heard::line);
        events.AddListener(&bus, &Heard::joined);
    }
    // The publisher is the sender as the chat service reports it, apart from the payload. Leaving
    // it out makes a notice from the backend; naming a member gives the same payload from the
    // wrong sender. The club name is built from the id, so "z9" brings "z9 FC".
    clans::ChatMessage notice(const std::string& keyword, const std::string& uid, std::string publisher = "_backend") {
        return {"clan7.events", keyword, json{{"Uid", uid}, {"GVX_Club", {{"Name", uid + " FC"}}}}, 1, publisher, {}};
    }
    // Gives 0 for someone who is not in the clan. The roles used here begin at 1, so 0 cannot be
    // mistaken for a rank.
    std::int32_t role(const std::string& uid) { return hub->GetMemberByUID(uid) ? hub->GetMemberByUID(uid)->RoleID : 0; }
};

} // namespace

TEST(ClanIds, TheChatFormIsParsedByItsExactPrefix) {
    Hub h;
    EXPECT_EQ(h.hub->FormatPlainUIDToPubNubFormat("abc"), "clan7.abc");
    // Formatting an id twice must not double the prefix, because callers may hold either form.
    EXPECT_EQ(h.hub->FormatPlainUIDToPubNubFormat("clan7.abc"), "clan7.abc");
    EXPECT_EQ(h.hub->FormatPubNubUIDToPlainFormat("clan7.abc"), "abc");
    // A plain id that happens to hold "clan" is still a plain id.
    EXPECT_FALSE(ClanController::IsUIDInClanFormat("myclanfriend"));
    EXPECT_EQ(h.hub->FormatPlainUIDToPubNubFormat("myclanfriend"), "clan7.myclanfriend");
    EXPECT_EQ(h.hub->FormatPubNubUIDToPlainFormat("clan8.abc"), "clan8.abc"); // another clan's id is left alone
    EXPECT_EQ(h.hub->GetMemberByUID("clan7.m1"), h.hub->GetMemberByUID("m1"));
    EXPECT_EQ(h.hub->GetAllMemberUIDs(), (std::vector<std::string>{"clan7.a1", "clan7.m1", "clan7.p1"}));
}

TEST(ClanRecords, FieldsReadWithoutRegardToCaseAndCountsFollowTheList) {
    const ClanData clan = ClanData::FromJson({{"clanid", 3}, {"XP", 40}, {"NextLevelXp", 60},
                                              {"members", {{{"uid", "x"}, {"role", 2}}}}}, "token");
    // The keys above differ from the field names in case, such as "clanid" for ClanID and
    // "NextLevelXp" for NextLevelXP, and each value must still arrive.
    EXPECT_EQ(clan.ClanID, 3);
    EXPECT_EQ(clan.XP, 40);
    EXPECT_EQ(clan.NextLevelXP, 60);
    ASSERT_EQ(clan.Members.size(), 1u);
    EXPECT_EQ(clan.Members[0]->RoleID, 2);
    EXPECT_EQ(clan.PubnubToken, "token");
    ClanData fresh;
    // An empty clan already counts one member. The first one added therefore leaves the count at
    // 1, and the second makes it 2.
    EXPECT_EQ(fresh.MemberCount, 1);
    fresh.AddClanMember(std::make_shared<ClanMember>());
    EXPECT_EQ(fresh.MemberCount, 1);
    fresh.AddClanMember(std::make_shared<ClanMember>());
    EXPECT_EQ(fresh.MemberCount, 2);
    fresh.ClearMembers();
    // Clearing empties the list but leaves the count as it was, so MemberCount must not be used to
    // tell whether Members is empty.
    EXPECT_EQ(fresh.MemberCount, 2);
    const json written = ClanMember::FromJson({{"Uid", "u"}, {"Role", 2}}).ToJson();
    // The input held just Uid and Role, yet all seven keys must be written.
    for (const char* key : {"Uid", "GVX_Club", "GVX_Tactics", "GVX_Division", "Role", "PlayerData", "ClanMemberUID"})
        EXPECT_TRUE(written.contains(key)) << key;
}

TEST(ClanRecords, AnEventEndsAtItsInstantExactly) {
    const UserClanEvents events = UserClanEvents::FromJson({{"EndTime", 1000}, {"Participating", true}}, {{"endtime", 1000}});
    EXPECT_TRUE(events.HasCurrentActiveClanEvent(999));
    // At 1000 the event is neither active nor finished: active needs a time below the end,
    // finished a time above it. Code that treats one as the opposite of the other goes wrong for
    // that one instant.
    EXPECT_FALSE(events.HasCurrentActiveClanEvent(1000));
    EXPECT_FALSE(events.HasCurrentEventFinished(1000));
    EXPECT_TRUE(events.HasCurrentEventFinished(1001));
    EXPECT_TRUE(events.HasPreviousClanEvent(1000));
    EXPECT_TRUE(events.CanClaimClanEventReward());
    // The result is the given time less the end, 400 - 1000 = -600, so it is negative while the
    // event still runs.
    EXPECT_EQ(events.GetClanEventEndTime(400), -600);
}

TEST(ClanEventRules, ThresholdsAndTiersRewardTheBestResultWithTheBestPack) {
    const std::vector<std::int32_t> four{10, 25, 50, 100};
    struct Case { std::int32_t goals; std::vector<std::int32_t> list; std::int32_t threshold; const char* tier; };
    // The threshold is the first one not below the goals, and its position picks the tier. With 11
    // goals, 10 is passed and 25 is next, at position 1, hence silver. In {10, 10, 30}, 12 goals
    // lead to position 2, gold. Positions after the fourth stay diamond, and an empty list gives
    // 50 and bronze.
    for (const Case& c : {Case{0, four, 10, "bronze"}, Case{10, four, 10, "bronze"}, Case{11, four, 25, "silver"},
                          Case{50, four, 50, "gold"}, Case{51, four, 100, "diamond"},
                          Case{500, four, 100, "diamond"},                           // past the last: the top
                          Case{0, {}, 50, "bronze"}, Case{99, {}, 50, "bronze"},
                          Case{12, {10, 10, 30}, 30, "gold"}, Case{5, {10, 10, 30}, 10, "bronze"}, // first occurrence
                          Case{65, {10, 20, 30, 40, 50, 60, 70}, 70, "diamond"}}) {        // the seventh
        EXPECT_EQ(ClanEventRules::CurrentThreshold(c.goals, c.list), c.threshold) << c.goals;
        EXPECT_EQ(ClanEventRules::PackType(c.goals, c.list), c.tier) << c.goals;
    }
    EXPECT_EQ(ClanEventRules::PackSpriteType(51, four), 10);
    EXPECT_EQ(ClanEventRules::PackSpriteType(0, {}), 7);
}

TEST(ClanTraffic, MembershipNoticesCountOnlyFromTheBackend) {
    Hub h;
    h.hub->Dispatch(h.notice("join-clan", "z9", "m1")); // a member writing as the backend would
    EXPECT_FALSE(h.hub->GetMemberByUID("z9"));
    // "a1" is the clan's administrator, and even his rank does not let him send a membership
    // notice himself.
    h.hub->Dispatch(h.notice("removed-from-clan", "p1", "a1"));
    EXPECT_TRUE(h.hub->UserHasClan());
    EXPECT_TRUE(h.heard.empty());

    h.hub->Dispatch(h.notice("join-clan", "z9"));
    ASSERT_TRUE(h.hub->GetMemberByUID("z9"));
    EXPECT_EQ(h.role("z9"), 3);
    EXPECT_EQ(h.hub->Clan()->MemberCount, 4);
    // The two refused notices left nothing here. The accepted one tells of the member first and
    // then of the chat line about him.
    EXPECT_EQ(h.heard, (std::vector<std::string>{"join", "line"}));
    h.hub->Dispatch(h.notice("join-clan", "p1")); // the user's own join changes nothing
    EXPECT_EQ(h.hub->Clan()->MemberCount, 4);
    h.hub->Dispatch(h.notice("left-clan", "z9"));
    EXPECT_FALSE(h.hub->GetMemberByUID("z9"));
}

TEST(ClanTraffic, RanksChangeFromTheLocalRoleAndAPromotedManagerTakesOverTheLead) {
    Hub h;
    // The notice carries no rank. The new one is worked out from the role the hub holds, here 3 to
    // 2, and the toast appears because "p1" is the hub's own user.
    h.hub->Dispatch(h.notice("promoted-clan", "p1"));
    EXPECT_EQ(h.role("p1"), 2);
    EXPECT_EQ(h.toasts, (std::vector<std::string>{"gvx-promoted-notification"}));
    h.heard.clear();
    h.hub->Dispatch(h.notice("promoted-clan", "m1"));
    EXPECT_EQ(h.role("m1"), 1);
    EXPECT_EQ(h.role("a1"), 2);
    // One notice changes two members: "m1" goes from 2 to 1 and the former lead "a1" from 1 to 2.
    // That gives two rank events but a single chat line.
    EXPECT_EQ(h.heard, (std::vector<std::string>{"rank", "rank", "line"}));
    h.hub->Dispatch(h.notice("demoted-clan", "a1"));
    EXPECT_EQ(h.role("a1"), 3);
    // A notice about an unknown id must not add a member.
    h.hub->Dispatch(h.notice("promoted-clan", "nobody"));
    EXPECT_EQ(h.hub->Clan()->Members.size(), 3u);
}

TEST(ClanTraffic, BeingRemovedLeavesTheClanLocally) {
    Hub h;
    // A message is put in by hand so that the emptied list below shows the removal cleared it.
    h.hub->Messages.push_back(std::make_shared<ClanChatMessage>());
    h.hub->Dispatch(h.notice("removed-from-clan", "p1"));
    EXPECT_FALSE(h.hub->UserHasClan());
    EXPECT_TRUE(h.hub->Messages.empty());
    EXPECT_EQ(h.toasts, (std::vector<std::string>{"gvx-kicked-alert"}));
    EXPECT_EQ(h.heard, (std::vector<std::string>{"removed"}));
}

TEST(ClanTraffic, AChatLineNamesItsAuthenticatedSenderWhateverItsMetadataClaims) {
    Hub h;
    // The metadata claims another sender, another name and another text. It travels as a JSON
    // string inside the JSON payload, which is why it is dumped again below.
    const json forged = {{"messageData", {{"messageContent", "x"}}}, {"senderName", "Alpha"}, {"senderUID", "clan7.a1"},
                         {"messageType", 0}, {"dateTimeSent", "2027-01-01T10:00:00Z"}};
    h.hub->Dispatch(clans::ChatMessage{"clan7.chat", "I am the admin", json{{"MessageMetaData", forged.dump()}},
                                       17'000'000'000'000'000, "m1", {}});
    ASSERT_EQ(h.hub->Messages.size(), 1u);
    const auto* line = dynamic_cast<const ClanChatMessage*>(h.hub->Messages[0].get());
    ASSERT_TRUE(line);
    EXPECT_EQ(line->senderUID, "clan7.m1");
    // The name is looked up in the member list by the publisher's id, and the text comes from the
    // message body, not from the "x" in the metadata.
    EXPECT_EQ(line->senderName, "Mid");
    EXPECT_EQ(line->messageData.messageContent, "I am the admin");

    // Someone outside the clan, and a line with no metadata, show nothing.
    h.hub->Dispatch(clans::ChatMessage{"clan7.chat", "hi", json{{"MessageMetaData", forged.dump()}}, 1, "stranger", {}});
    h.hub->Dispatch(clans::ChatMessage{"clan7.chat", "hi", json(), 1, "a1", {}});
    EXPECT_EQ(h.hub->Messages.size(), 1u);

    // Only its own sender (or the backend) deletes a shown line.
    h.hub->chatMessagesDict[h.hub->Messages[0]] = "0";
    h.hub->Dispatch(clans::ChatMessageAction{"clan7.chat", "deleted", "", 17'000'000'000'000'000, "a1"});
    EXPECT_EQ(h.hub->chatMessagesDict.size(), 1u);
    // This token is 4'000'000 above the line's own, and the entry must still go, so a deletion
    // does not need an equal token. Before it, the administrator's attempt on the same line had no
    // effect.
    h.hub->Dispatch(clans::ChatMessageAction{"clan7.chat", "deleted", "", 17'000'000'004'000'000, "m1"});
    EXPECT_TRUE(h.hub->chatMessagesDict.empty());
}

TEST(ClanTraffic, UpdateLinesEscapeTheClubNameBeforeItMeetsMarkup) {
    ClanUpdateMessage line;
    line.messageType = ClanMessageType::Promotion;
    line.subjectName = "Plain <b>FC</b>";
    line.rank = "<color=red>Boss";
    const std::string text = ClanController::UpdateMessageText(line, [](const std::string&) {
        return std::string("{Subject Name} is now {Rank Name}");
    });
    // Each "<" of the names becomes "<lt>" while ">" stays. The bold tags are added afterwards;
    // escaping the finished text would break them too.
    EXPECT_EQ(text, "<b>Plain <lt>b>FC<lt>/b></b> is now <b><lt>color=red>Boss</b>");
    line.messageType = static_cast<ClanMessageType>(9);
    // A type with no text of its own falls back to a key ending in its number. The lookup returns
    // the key unchanged here, which makes it visible.
    EXPECT_EQ(ClanController::UpdateMessageText(line, [](const std::string& key) { return key; }), "gvx-clan-event-error9");
}

TEST(ClanTraffic, ChallengesAndTheirUpdatesComeFromTheBackendOnly) {
    Hub h;
    const json record = {{"ticketID", "t1"}, {"homeUID", "p1"}, {"matchState", 0}, {"wager", 2}};
    h.hub->Dispatch(clans::ChatMessage{"clan7.friendlies", record.dump(), json(), 17'000'000'000'000'000, "a1", {}});
    EXPECT_TRUE(h.hub->Messages.empty());
    h.hub->Dispatch(clans::ChatMessage{"clan7.friendlies", record.dump(), json(), 17'000'000'000'000'000, "_backend", {}});
    ASSERT_EQ(h.hub->Messages.size(), 1u);
    ASSERT_TRUE(h.hub->activeChallengeMessage);
    EXPECT_EQ(h.hub->FriendlyTicketID, "t1");
    // The record's wager is not the cost itself: 2 becomes a cost of 100.
    EXPECT_EQ(h.hub->activeChallengeMessage->wagerCost, 100);

    const std::vector<std::string>& joined = h.bus.tickets;
    json accepted = record;
    accepted["matchState"] = 1;
    accepted["awayUID"] = "m1";
    // "m1" is the very player who accepts, but his own word for it changes nothing; the same
    // update counts when the backend publishes it.
    h.hub->Dispatch(clans::ChatMessageAction{"clan7.friendlies", "updated", accepted.dump(), 17'000'000'000'000'000, "m1"});
    EXPECT_TRUE(joined.empty());
    EXPECT_TRUE(h.toasts.empty());
    h.hub->Dispatch(clans::ChatMessageAction{"clan7.friendlies", "updated", accepted.dump(), 17'000'000'000'000'000, "_backend"});
    ASSERT_TRUE(h.hub->activeChallengeMessage);
    EXPECT_EQ(h.hub->activeChallengeMessage->friendlyMatchData.awayUID, "m1");
    EXPECT_EQ(h.hub->FriendlyTicketID, "t1");
    // The backend's notice asks who is on the chat channel; without a chat
    // server nobody is, so the friendly is not played (FriendlyAcceptance
    // plays it with the opponent there).
    h.chat.Pump(1.0);
    EXPECT_TRUE(joined.empty());
    EXPECT_EQ(h.toasts, (std::vector<std::string>{"gvx-opponent-not-online"}));
    EXPECT_FALSE(h.hub->activeChallengeMessage);
}

TEST(ClanHub, RightsFollowTheViewersOwnRole) {
    // Three hubs hold the same clan and differ in their user alone, so each answer below comes
    // from that user's role.
    Hub member("p1"), admin("a1"), manager("m1");
    EXPECT_FALSE(member.hub->MayTriggerClanEvent());
    EXPECT_FALSE(member.hub->MayRemove());
    EXPECT_TRUE(manager.hub->MayRemove());
    EXPECT_FALSE(manager.hub->MayPromote());
    EXPECT_TRUE(admin.hub->MayPromote());
    EXPECT_TRUE(admin.hub->MayTriggerClanEvent());
}
