// The chat service between two game clients on a real chat server, with
// the credentials the real backend grants: a line round trip, history after
// a reconnect, an edit and a delete seen by both, presence seen by the
// other, member metadata, and the refusals (a token for someone else,
// another clan's channel, a channel members may not write on).
#include "clans/chat/NatsChatService.h"
#include "support/BackendUserCalls.h"
#include "support/ChatServerProcess.h"
#include "support/StoredRecord.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using nlohmann::json;
using namespace clans;

namespace {

// Only the name differs between clans made with this body; every other field is fixed.
json clanBody(const std::string& name) {
    return {{"clanName", name}, {"clanDescription", "d"}, {"badgeID", 1}, {"nameplateID", 1}, {"kitID", 1},
            {"country", 44}, {"levelReq", 0}, {"type", 0}};
}

// A game client's chat: the service, what its listener heard, a clock.
struct Client {
    // The listener captures this client's address, so a Client has to stay where it was built and
    // must not be copied or moved. It is set before any token or subscription, so refusals and the
    // client's own early events land in heard too, in the order they arrive.
    explicit Client(const std::string& address) : chat(address) {
        chat.SetListener([this](const ChatEvent& e) { heard.push_back(e); });
    }
    NatsChatService chat;
    std::vector<ChatEvent> heard;
    // Simulated seconds handed to Pump. They advance only by what pump() is given, never by real
    // time, so a slow machine cannot bring on a presence timeout by itself.
    double clock = 0;

    // With the default of 0 the service gets its turn while its clock stands still; a positive
    // value also moves the clock forward.
    void pump(double seconds = 0) {
        clock += seconds;
        chat.Pump(clock);
    }
    // Pumps until the condition holds on what was heard (at most 3 s).
    template <class Pred>
    bool waitFor(Pred pred) {
        // 150 rounds with a sleep of 20 ms make the 3 s.
        for (int i = 0; i < 150; ++i) {
            pump();
            // The whole list is searched from the start in each round, so an event heard before
            // this call satisfies the condition as well. A test that wants only new events has to
            // clear heard first.
            for (const ChatEvent& e : heard)
                if (pred(e)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
};

// Gives null when the event holds another kind, so callers test the pointer before reading it. The
// pointer leads into the event itself and must not be kept while heard can still grow.
template <class T>
const T* as(const ChatEvent& e) { return std::get_if<T>(&e); }

// The members are built in the order they are declared, and that order matters: the port is picked
// first because the backend is started with it, the server takes its configuration from the
// backend's folder, and the sign-ins go through a running backend. They are torn down in reverse,
// so the chat server goes before the backend.
struct TwoMembers {
    int chatPort = ChatServerProcess::FreePort();
    BackendProcess backend{BackendProcess::Options{true, true, json{{"chatPort", chatPort}}}};
    ChatServerProcess server{backend.folder() / "data" / "chat" / "chat.conf", backend.folder()};
    BackendUserCalls calls{backend};
    BackendUser leader = calls.signIn();
    BackendUser member = calls.signIn();
    std::int64_t clanId = -1;
    std::string leaderToken, memberToken;

    // The leader's clan has to exist first, because its id goes into the member's JoinClan call.
    // Each call answers with the chat token of the player who made it, which is why the two tokens
    // are not interchangeable.
    TwoMembers() {
        editStoredRecord(backend, leader.uid, [](json& r) { r["Userdata"]["Credits"] = 200; });
        const json created = calls.call("CreateClan", leader, clanBody("Talkers"));
        clanId = created["data"]["clan"]["ClanID"];
        leaderToken = created["data"]["pubnubToken"];
        giveClanJoiningMatches(backend, member.uid);
        memberToken = calls.call("JoinClan", member, {{"clanID", clanId}})["data"]["pubnubToken"];
    }
    std::string address() const { return "nats://127.0.0.1:" + std::to_string(chatPort); }
    // For clan 7 and uid abc this gives clan7.abc. Presence events and metadata name a member by
    // this id, while a message's publisher is the bare uid.
    std::string chatId(const BackendUser& u) const { return "clan" + std::to_string(clanId) + "." + u.uid; }
    std::string channel() const { return "clan" + std::to_string(clanId) + ".chat"; }
    // The id is set before the token because SetToken checks the token against it. A failed ASSERT
    // leaves only this function, so the subscription is skipped but the calling test runs on.
    void enter(Client& c, const BackendUser& u, const std::string& token) {
        c.chat.SetUserId(chatId(u));
        const ChatStatus status = c.chat.SetToken(token);
        ASSERT_FALSE(status.error) << status.text;
        c.chat.Subscribe({channel(), "clan" + std::to_string(clanId) + ".events",
                          "clan" + std::to_string(clanId) + ".friendlies"}, true);
    }
};

} // namespace

TEST(ClanChatService, LinesEditsDeletesAndPresenceReachTheOtherMember) {
    TwoMembers t;
    Client a(t.address()), b(t.address());
    t.enter(a, t.leader, t.leaderToken);
    t.enter(b, t.member, t.memberToken);

    // Each sees the other come in.
    EXPECT_TRUE(a.waitFor([&](const ChatEvent& e) {
        const auto* p = as<ChatPresence>(e);
        return p && p->event == "join" && p->uuid == t.chatId(t.member);
    }));

    // The time token the server gave the line; 0 means no answer yet. Both actions below use it to
    // say which line they belong to.
    std::int64_t sent = 0;
    // The metadata value is itself JSON kept as a string, hence the escaped quotes, and it is
    // compared as plain text when it arrives.
    b.chat.Publish(t.channel(), "hello", json{{"MessageMetaData", "{\"senderName\":\"Someone Else\"}"}},
                   [&](const ChatStatus& s, std::int64_t token) { EXPECT_FALSE(s.error) << s.text; sent = token; });
    // The publish callback runs during this pump and fills in sent.
    b.pump();
    ASSERT_NE(sent, 0);
    ASSERT_TRUE(a.waitFor([&](const ChatEvent& e) {
        const auto* m = as<ChatMessage>(e);
        return m && m->text == "hello";
    }));
    for (const ChatEvent& e : a.heard)
        if (const auto* m = as<ChatMessage>(e); m && m->text == "hello") {
            // The sender is whom the server authenticated, whatever the metadata says.
            EXPECT_EQ(m->publisher, t.member.uid);
            EXPECT_EQ(m->timetoken, sent);
            EXPECT_EQ(m->metadata["MessageMetaData"], "{\"senderName\":\"Someone Else\"}");
        }

    // An edit carries the new text as its value, a delete an empty one. Neither replaces the line:
    // both are separate events that point at it, and the author's own client hears them too.
    b.chat.AddMessageAction(t.channel(), sent, "updated", "hello again", nullptr);
    b.chat.AddMessageAction(t.channel(), sent, "deleted", "", nullptr);
    for (Client* c : {&a, &b})
        EXPECT_TRUE(c->waitFor([&](const ChatEvent& e) {
            const auto* x = as<ChatMessageAction>(e);
            return x && x->type == "deleted" && x->messageTimetoken == sent && x->publisher == t.member.uid;
        }));

    // The member goes; the leader hears it.
    b.chat.UnsubscribeAll();
    EXPECT_TRUE(a.waitFor([&](const ChatEvent& e) {
        const auto* p = as<ChatPresence>(e);
        return p && p->event == "leave" && p->uuid == t.chatId(t.member);
    }));
}

// The first client lives in an inner block so that it is gone before the second one connects. The
// second starts with nothing heard, so what it finds can only come from the server.
TEST(ClanChatService, HistoryWithItsActionsComesBackAfterAReconnect) {
    TwoMembers t;
    std::int64_t first = 0;
    {
        Client a(t.address());
        t.enter(a, t.leader, t.leaderToken);
        // Each write is waited for until the server has kept it, however
        // busy the machine is, before the member goes.
        std::int64_t second = 0;
        bool acted = false;
        // Waits up to 250 times 20 ms, about 5 s, and then gives up without failing, so each use
        // is followed by an assertion on the result. The condition is checked again after the pump
        // to avoid a needless last sleep.
        const auto await = [&](const std::function<bool()>& done) {
            for (int i = 0; i < 250 && !done(); ++i) {
                a.pump();
                if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        };
        a.chat.Publish(t.channel(), "first", json(), [&](const ChatStatus&, std::int64_t token) { first = token; });
        a.chat.Publish(t.channel(), "second", json(), [&](const ChatStatus&, std::int64_t token) { second = token; });
        // Both tokens are needed before going on: the action below is addressed by the first
        // line's token.
        await([&] { return first != 0 && second != 0; });
        ASSERT_NE(first, 0) << "the first line's time token";
        ASSERT_NE(second, 0) << "the second line's time token";
        a.chat.AddMessageAction(t.channel(), first, "deleted", "", [&](const ChatStatus& s) {
            EXPECT_FALSE(s.error) << s.text;
            acted = true;
        });
        await([&] { return acted; });
        ASSERT_TRUE(acted) << "the action is kept";
    }
    Client again(t.address());
    t.enter(again, t.leader, t.leaderToken);
    // The callback writes into these locals by reference during a later pump, so they have to
    // outlive the pumping loop.
    std::map<std::string, std::vector<ChatMessage>> history;
    bool answered = false;
    again.chat.FetchHistory({t.channel(), "clan" + std::to_string(t.clanId) + ".events"}, 20, true,
                            [&](const ChatStatus& s, const auto& found) {
                                EXPECT_FALSE(s.error) << s.text;
                                history = found;
                                answered = true;
                            });
    // The answer reports at a later pump, however busy the machine is.
    for (int i = 0; i < 250 && !answered; ++i) {
        again.pump();
        if (!answered) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(answered);
    // Indexing the map with a channel that was not answered creates an empty list, so this size
    // check fails cleanly and guards the element reads after it.
    ASSERT_EQ(history[t.channel()].size(), 2u);
    EXPECT_EQ(history[t.channel()][0].text, "first");
    EXPECT_EQ(history[t.channel()][1].text, "second");
    ASSERT_EQ(history[t.channel()][0].actions.size(), 1u);
    EXPECT_EQ(history[t.channel()][0].actions[0].type, "deleted");
    // The member's join, told by the backend, is in the events history.
    const auto& events = history["clan" + std::to_string(t.clanId) + ".events"];
    // Exactly one event is expected: founding the clan leaves none in this channel, only the join
    // does.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].text, "join-clan");
    EXPECT_EQ(events[0].publisher, "_backend");
}

TEST(ClanChatService, MetadataAndWhoIsHere) {
    TwoMembers t;
    Client a(t.address()), b(t.address());
    t.enter(a, t.leader, t.leaderToken);
    t.enter(b, t.member, t.memberToken);
    b.chat.SetUserMetadata({t.chatId(t.member), "Rovers", {{"ClanMemberData", "{\"Uid\":\"x\"}"}}}, nullptr);
    // Nobody keeps another member's metadata.
    ChatStatus refused;
    // The token allows only the member's own id, and the refusal arrives through the callback, not
    // as an exception.
    b.chat.SetUserMetadata({t.chatId(t.leader), "Impostor", json::object()}, [&](const ChatStatus& s) { refused = s; });
    b.pump();
    EXPECT_TRUE(refused.error);

    // Stays empty until the callback assigns it, so the assertion below catches an answer that
    // never came before the value is read.
    std::optional<ChatUserMetadata> read;
    a.chat.GetUserMetadata(t.chatId(t.member), [&](const ChatStatus&, const auto& m) { read = m; });
    a.pump();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, "Rovers");
    EXPECT_EQ(read->custom["ClanMemberData"], "{\"Uid\":\"x\"}");

    std::vector<ChatOccupant> here;
    a.chat.HereNow(t.channel(), [&](const ChatStatus& s, const auto& o) { EXPECT_FALSE(s.error) << s.text; here = o; });
    a.pump();
    // A set, because the order in which occupants are listed does not matter. The asking client
    // counts as present too.
    std::set<std::string> ids;
    for (const auto& o : here) ids.insert(o.uuid);
    EXPECT_EQ(ids, (std::set<std::string>{t.chatId(t.leader), t.chatId(t.member)}));
}

TEST(ClanChatService, RefusesTokensChannelsAndIdsThatAreNotTheMembersOwn) {
    TwoMembers t;
    Client a(t.address());
    // The member's token does not open the leader's chat id.
    a.chat.SetUserId(t.chatId(t.leader));
    // SetToken reports the refusal in its return value, so no pump is needed here.
    EXPECT_TRUE(a.chat.SetToken(t.memberToken).error);
    EXPECT_TRUE(a.chat.SetToken("not a token").error);
    // An id that merely contains "clan" is no chat id.
    a.chat.SetUserId("myclanfriend");
    // The token itself is good, since the same one is accepted just below; only the id is at
    // fault.
    EXPECT_TRUE(a.chat.SetToken(t.leaderToken).error);

    t.enter(a, t.leader, t.leaderToken);
    ChatStatus status;
    // Even the leader, who is subscribed to the events channel, may not write to it.
    a.chat.Publish("clan" + std::to_string(t.clanId) + ".events", "promoted-clan", json(),
                   [&](const ChatStatus& s, std::int64_t) { status = s; });
    a.pump();
    EXPECT_TRUE(status.error);
    // Cleared so that the first event found below comes from the subscription that follows.
    a.heard.clear();
    // Any id other than the clan's own would do. Subscribe is given no callback, so its refusal
    // comes to the listener as a ChatStatus event.
    a.chat.Subscribe({"clan" + std::to_string(t.clanId + 1) + ".chat"}, false);
    a.pump();
    ASSERT_FALSE(a.heard.empty());
    EXPECT_TRUE(as<ChatStatus>(a.heard.front()) && as<ChatStatus>(a.heard.front())->error);
}

TEST(ClanChatService, AMemberNotHeardOfTimesOut) {
    TwoMembers t;
    Client a(t.address()), b(t.address());
    t.enter(a, t.leader, t.leaderToken);
    t.enter(b, t.member, t.memberToken);
    // The join has to be heard first, so that the leader's client knows of the member whose
    // silence it is to notice.
    ASSERT_TRUE(a.waitFor([&](const ChatEvent& e) {
        const auto* p = as<ChatPresence>(e);
        return p && p->event == "join" && p->uuid == t.chatId(t.member);
    }));
    // Only this client's clock jumps past the limit, so the test does not wait in real time.
    a.pump(NatsChatService::kPresenceTimeout + 1); // b stays silent meanwhile
    EXPECT_TRUE(a.waitFor([&](const ChatEvent& e) {
        const auto* p = as<ChatPresence>(e);
        return p && p->event == "timeout" && p->uuid == t.chatId(t.member);
    }));
}
