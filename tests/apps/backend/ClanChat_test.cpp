// The clan chat on a real chat server (Debian's nats-server) with the
// configuration the backend writes: the backend's credentials let a member
// speak only as himself and only in his own clan, the backend alone sends
// the membership notices, history survives a reconnect, and a credential
// that has expired is refused.
#include "BackendCalls.h"

#include "ChatAuthority.h"
#include "clans/credentials/ChatCredential.h"
#include "clans/credentials/ChatSubjects.h"
#include "clans/nats/NatsConnection.h"
#include "support/ChatServerProcess.h"
#include "support/StoredRecord.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

using nlohmann::json;
using clans::ChatCredential;
using clans::NatsConnection;
using clans::NatsMessage;

namespace {

// The tests run a backend and a chat server side by side and check what reaches a subscriber.
// ChatClan starts both, creates a clan and keeps the chat tokens that CreateClan and JoinClan
// answer with; connect() turns such a token into a connection, and an Inbox collects what its
// subscriptions deliver. Where a message is expected, a test subscribes and flushes first, then
// triggers it through the backend or a second connection, and waits on the Inbox. Silence is
// tested the same way, with a short wait that must run out.
json clanBody(const std::string& name) {
    return {{"clanName", name}, {"clanDescription", "d"}, {"badgeID", 1}, {"nameplateID", 1}, {"kitID", 1},
            {"country", 44}, {"levelReq", 0}, {"type", 0}};
}

// What a subscription received, waited for.
class Inbox {
public:
    // Messages may arrive on the connection's own thread while the test waits in next(), so the
    // queue is changed only under the lock.
    NatsConnection::Handler handler() {
        return [this](const NatsMessage& m) {
            std::lock_guard<std::mutex> guard(lock_);
            messages_.push_back(m);
            arrived_.notify_all();
        };
    }
    // Hands out the oldest message and removes it, so successive calls walk through the arrivals
    // in order. The predicate is checked before waiting, so a message that came earlier is
    // returned at once. An empty result means the limit passed, which tests also use to show that
    // nothing was delivered.
    std::optional<NatsMessage> next(std::chrono::milliseconds limit = std::chrono::milliseconds(3000)) {
        std::unique_lock<std::mutex> guard(lock_);
        if (!arrived_.wait_for(guard, limit, [this] { return !messages_.empty(); })) return std::nullopt;
        NatsMessage m = messages_.front();
        messages_.pop_front();
        return m;
    }

private:
    std::mutex lock_;
    std::condition_variable arrived_;
    std::deque<NatsMessage> messages_;
};

// The order of the members matters, as they are initialised from top to bottom: the port is chosen
// before the backend is told of it, and the backend runs before the chat server is given the
// chat.conf in its data folder. The users sign in after that, and the constructor's body creates
// the clan last.
struct ChatClan {
    int chatPort = ChatServerProcess::FreePort();
    BackendProcess backend{BackendProcess::Options{true, true, json{{"chatPort", chatPort}}}};
    ChatServerProcess chat{backend.folder() / "data" / "chat" / "chat.conf", backend.folder()};
    BackendCalls calls{backend};
    SignedInUser leader = calls.signIn();
    SignedInUser member = calls.signIn();
    std::int64_t clanId = -1;
    std::string leaderToken, memberToken;

    ChatClan() {
        // Creating a clan costs 200 credits and a new user has 100.
        editStoredRecord(backend, leader.uid, [](json& r) { r["Userdata"]["Credits"] = 200; });
        const auto created = calls.call("CreateClan", leader, clanBody("Chatters"));
        clanId = created.body["data"]["clan"]["ClanID"];
        leaderToken = created.body["data"]["pubnubToken"];
    }
    std::string address() const { return "nats://127.0.0.1:" + std::to_string(chatPort); }
    // Gives null both for a token that does not parse and for a refused connection, but only the
    // second records a test failure with its reason, so callers assert the result before using it.
    // The clan and uid must be those the token was made for, since they also shape the inbox
    // prefix that replies come back on.
    std::unique_ptr<NatsConnection> connect(const std::string& token, const std::string& uid, std::int64_t clan) {
        const auto credential = ChatCredential::Parse(token);
        if (!credential) return nullptr;
        std::string error;
        auto nc = NatsConnection::Connect(address(), *credential, clans::ChatSubjects(clan, uid).inboxPrefix(), error);
        EXPECT_TRUE(nc) << error;
        return nc;
    }
    // The backend refuses a joiner whose club has played fewer than ten matches, so these are put
    // in his record first. memberToken is empty until this has run.
    void join() {
        giveClanJoiningMatches(backend, member.uid);
        const auto joined = calls.call("JoinClan", member, {{"clanID", clanId}});
        memberToken = joined.body["data"]["pubnubToken"];
    }
};

} // namespace

TEST(ClanChat, MembersSpeakAsThemselvesAndHearTheBackendsNotices) {
    ChatClan c;
    const auto credential = ChatCredential::Parse(c.leaderToken);
    ASSERT_TRUE(credential) << c.leaderToken;
    // The ID joins clan and user: uid "abc" in clan 7 would be "clan7.abc".
    EXPECT_EQ(credential->AuthorisedId(), "clan" + std::to_string(c.clanId) + "." + c.leader.uid);

    auto leader = c.connect(c.leaderToken, c.leader.uid, c.clanId);
    ASSERT_TRUE(leader);
    const clans::ChatSubjects mine(c.clanId, c.leader.uid);
    Inbox chat, events;
    std::string error;
    // The "*" stands for exactly one further part of the subject, the sender's name, so one
    // subscription hears every member and the backend.
    ASSERT_TRUE(leader->Subscribe(mine.chatChannel() + ".*", chat.handler(), error));
    ASSERT_TRUE(leader->Subscribe(mine.eventsChannel() + ".*", events.handler(), error));
    // The flush makes sure the server knows both subscriptions before the join; a notice sent
    // earlier would not be delivered to them.
    ASSERT_TRUE(leader->Flush(error)) << error;

    // The join is told by the backend, with the member's record.
    c.join();
    const auto joined = events.next();
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->data, "join-clan");
    EXPECT_EQ(clans::MemberOfSubject(joined->subject), "_backend");
    const json meta = json::parse(joined->headers.value(clans::kMetaHeader, std::string("{}")));
    EXPECT_EQ(meta["Uid"], c.member.uid);
    // 3 is the plain member's role, the one a demoted officer also falls back to.
    EXPECT_EQ(meta["RoleID"], 3);

    // A member's line arrives on his own subject; the server drops one he
    // writes under the leader's name, and one on the backend's channel.
    auto member = c.connect(c.memberToken, c.member.uid, c.clanId);
    ASSERT_TRUE(member);
    const clans::ChatSubjects his(c.clanId, c.member.uid);
    // The two forbidden lines go out before the allowed one on the same connection, and the server
    // handles them in that order. So once "hello" arrives, the others have already been dropped,
    // and it must be the first line in the leader's inbox.
    ASSERT_TRUE(member->Publish(mine.ownChat(), "I am the leader", error));
    ASSERT_TRUE(member->Publish(his.backendSubject(his.eventsChannel()), "promoted-clan", error));
    ASSERT_TRUE(member->Publish(his.ownChat(), "hello", error));
    member->Flush(error);
    // The refusal arrives asynchronously, so it is polled for, at most 40 times 25 ms, or one
    // second.
    for (int i = 0; i < 40 && member->lastError().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
    const auto line = chat.next();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->data, "hello");
    EXPECT_EQ(clans::MemberOfSubject(line->subject), c.member.uid);
    EXPECT_FALSE(chat.next(std::chrono::milliseconds(300)));
    EXPECT_FALSE(events.next(std::chrono::milliseconds(300)));
    EXPECT_NE(member->lastError().find("Permissions Violation"), std::string::npos) << member->lastError();

    // The customer load hands the member a credential of his own.
    const auto loaded = ChatCredential::Parse(c.calls.call("RetrieveUserData", c.member).body["pubnubToken"].get<std::string>());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->AuthorisedId(), his.chatId());

    // A rank change is the backend's, on the events channel.
    c.calls.call("PromoteClanMember", c.leader, {{"clanID", c.clanId}, {"memberID", c.member.uid}, {"demote", false}});
    // The inbox was emptied by the checks above, so the next event can only come from the
    // promotion.
    const auto promoted = events.next();
    ASSERT_TRUE(promoted);
    EXPECT_EQ(promoted->data, "promoted-clan");
}

TEST(ClanChat, AMemberCannotListenToAnotherClan) {
    ChatClan c;
    SignedInUser other = c.calls.signIn();
    editStoredRecord(c.backend, other.uid, [](json& r) { r["Userdata"]["Credits"] = 200; });
    const auto created = c.calls.call("CreateClan", other, clanBody("Others"));
    const std::int64_t otherClan = created.body["data"]["clan"]["ClanID"];
    // With one and the same clan, the refusal below would prove nothing.
    ASSERT_NE(otherClan, c.clanId);

    auto leader = c.connect(c.leaderToken, c.leader.uid, c.clanId);
    ASSERT_TRUE(leader);
    Inbox overheard;
    std::string error;
    // Subscribe succeeds here although the server will refuse it: the call only sends the request,
    // and the refusal shows up later in lastError().
    ASSERT_TRUE(leader->Subscribe("clan" + std::to_string(otherClan) + ".chat.*", overheard.handler(), error));
    leader->Flush(error);
    // The server's refusal comes back on the client's own thread.
    for (int i = 0; i < 40 && leader->lastError().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
    EXPECT_NE(leader->lastError().find("Permissions Violation"), std::string::npos) << leader->lastError();

    auto theirs = c.connect(created.body["data"]["pubnubToken"], other.uid, otherClan);
    ASSERT_TRUE(theirs);
    // A line is really spoken in the other clan, by someone allowed to; without it the silence
    // below would say nothing.
    ASSERT_TRUE(theirs->Publish(clans::ChatSubjects(otherClan, other.uid).ownChat(), "private", error));
    theirs->Flush(error);
    EXPECT_FALSE(overheard.next(std::chrono::milliseconds(300)));
}

TEST(ClanChat, HistoryIsReadBackAfterAReconnect) {
    ChatClan c;
    const clans::ChatSubjects mine(c.clanId, c.leader.uid);
    std::string error;
    {
        auto leader = c.connect(c.leaderToken, c.leader.uid, c.clanId);
        ASSERT_TRUE(leader);
        for (const char* text : {"first", "second"})
            ASSERT_TRUE(leader->Publish(mine.ownChat(), text, error, {{clans::kMetaHeader, "{}"}}));
        // Both lines must have reached the server before the block ends and this connection is
        // closed.
        ASSERT_TRUE(leader->Flush(error)) << error;
    }
    auto again = c.connect(c.leaderToken, c.leader.uid, c.clanId);
    ASSERT_TRUE(again);
    std::vector<std::string> texts;
    for (int seq = 1; seq <= 2; ++seq) {
        // JetStream's direct get answers with the stored message itself: its text is the reply's
        // data, and the subject it was first published on comes in the Nats-Subject header.
        const auto reply = again->Request("$JS.API.DIRECT.GET." + mine.historyStream(),
                                          json{{"seq", seq}}.dump(), 2000, error);
        ASSERT_TRUE(reply) << error;
        texts.push_back(reply->data);
        EXPECT_EQ(reply->headers.value("Nats-Subject", std::string()), mine.ownChat());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"first", "second"}));
}

TEST(ClanChat, AnExpiredCredentialIsRefused) {
    ChatClan c;
    // The backend's own authority (its keys in its data folder) grants one
    // that ran out a minute ago.
    const backend::ChatAuthority authority(c.backend.folder() / "data" / "keys");
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch()).count();
    // Granted 120 seconds ago for 60 seconds, so it ended 60 seconds before now.
    const ChatCredential expired = authority.GrantMember(c.clanId, c.leader.uid, now - 120, 60);
    std::string error;
    EXPECT_FALSE(NatsConnection::Connect(c.address(), expired, "", error));
    EXPECT_NE(error, "");
    // The same authority, clan and user with a current start time are accepted, so the refusal
    // above was due to the time alone and not to the keys or the ID.
    const ChatCredential fresh = authority.GrantMember(c.clanId, c.leader.uid, now, 60);
    EXPECT_TRUE(NatsConnection::Connect(c.address(), fresh, "", error)) << error;
}

TEST(ClanChat, AChallengeAndItsAcceptanceAreToldOnTheFriendliesChannel) {
    ChatClan c;
    c.join();
    auto member = c.connect(c.memberToken, c.member.uid, c.clanId);
    ASSERT_TRUE(member);
    const clans::ChatSubjects his(c.clanId, c.member.uid);
    Inbox friendlies, actions;
    std::string error;
    ASSERT_TRUE(member->Subscribe(his.friendliesChannel() + ".*", friendlies.handler(), error));
    ASSERT_TRUE(member->Subscribe("clan" + std::to_string(c.clanId) + ".action.*", actions.handler(), error));
    ASSERT_TRUE(member->Flush(error)) << error;

    // No opponent is named, so the challenge is open and any other member may accept it.
    const auto created = c.calls.call("CreateClanFriendlyMatch", c.leader, {{"clanID", c.clanId}, {"wager", 0}});
    const std::string ticket = created.body["friendlyMatchID"];
    const auto challenge = friendlies.next();
    ASSERT_TRUE(challenge);
    EXPECT_EQ(clans::MemberOfSubject(challenge->subject), "_backend");
    const json record = json::parse(challenge->data);
    EXPECT_EQ(record["ticketID"], ticket);
    EXPECT_EQ(record["homeUID"], c.leader.uid);
    EXPECT_EQ(record["matchState"], 0);

    ASSERT_TRUE(c.calls.call("AcceptClanFriendlyMatch", c.member, {{"friendlyMatchID", ticket}}).body["success"].get<bool>());
    // The acceptance comes as an action on the earlier message, not as a second message on the
    // friendlies channel.
    const auto accepted = actions.next();
    ASSERT_TRUE(accepted);
    EXPECT_EQ(clans::MemberOfSubject(accepted->subject), "_backend");
    const json action = json::parse(accepted->data);
    EXPECT_EQ(action["type"], "updated");
    // The action names the challenge it changes by that message's time token, which the challenge
    // carried in a header.
    EXPECT_EQ(action["messageTimetoken"], std::stoll(challenge->headers.value(clans::kTimetokenHeader, std::string("0"))));
    // The value is JSON text inside the JSON action, so it has to be parsed a second time. The new
    // record moves matchState from 0 to 1 and names the member as the away side.
    const json value = json::parse(action["value"].get<std::string>());
    EXPECT_EQ(value["matchState"], 1);
    EXPECT_EQ(value["awayUID"], c.member.uid);
}
