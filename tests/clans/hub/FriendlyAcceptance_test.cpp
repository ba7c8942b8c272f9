// An accepted friendly as each of its two players' hubs takes it, on a real
// chat server with the credentials the real backend grants: played only when
// the opponent is on the clan's chat channel at that moment (the "accepted"
// toast, then the match), else the user is told and his challenge cancelled;
// a played friendly frees the user to post another.
#include "clans/chat/NatsChatService.h"
#include "clans/hub/ClanController.h"
#include "clans/hub/ClanEvents.h"
#include "support/BackendUserCalls.h"
#include "support/ChatServerProcess.h"
#include "support/StoredRecord.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using nlohmann::json;
using namespace GVX;

namespace {

struct Joined {
    std::vector<std::string> tickets;
    void on(const OnFriendlyMatchJoined& e) { tickets.push_back(e.TicketId); }
};

// The challenger's hub on the real chat server, and his opponent's chat.
struct Friendly {
    int chatPort = ChatServerProcess::FreePort();
    BackendProcess backend{BackendProcess::Options{true, true, json{{"chatPort", chatPort}}}};
    ChatServerProcess server{backend.folder() / "data" / "chat" / "chat.conf", backend.folder()};
    BackendUserCalls calls{backend};
    BackendUser challenger = calls.signIn();
    BackendUser opponent = calls.signIn();
    std::int64_t clanId = -1;
    std::string challengerToken, opponentToken;
    clans::NatsChatService hubChat{address()}, opponentChat{address()};
    EventManager events;
    Joined joined;
    std::vector<std::string> toasts, cancelled;
    std::unique_ptr<ClanController> hub;
    double clock = 0;

    Friendly() {
        editStoredRecord(backend, challenger.uid, [](json& r) { r["Userdata"]["Credits"] = 200; });
        const json created = calls.call(
            "CreateClan", challenger,
            {{"clanName", "Friendlies"}, {"clanDescription", "d"}, {"badgeID", 1}, {"nameplateID", 1}, {"kitID", 1},
             {"country", 44}, {"levelReq", 0}, {"type", 0}});
        clanId = created["data"]["clan"]["ClanID"];
        challengerToken = created["data"]["pubnubToken"];
        giveClanJoiningMatches(backend, opponent.uid);
        opponentToken = calls.call("JoinClan", opponent, {{"clanID", clanId}})["data"]["pubnubToken"];

        hubChat.SetUserId(chatId(challenger.uid));
        EXPECT_FALSE(hubChat.SetToken(challengerToken).error);
        hubChat.Subscribe({channel()}, true);
        const json clan = {{"ClanID", clanId}, {"ClanName", "Friendlies"},
                           {"Members", {{{"Uid", challenger.uid}, {"Role", 1}, {"GVX_Club", {{"Name", "Home FC"}}}},
                                        {{"Uid", opponent.uid}, {"Role", 3}, {"GVX_Club", {{"Name", "Away FC"}}}}}}};
        std::vector<ClanMemberRole> roles;
        for (const json& r : json::array({{{"Name", "Admin"}, {"ID", 1}}, {{"Name", "Member"}, {"ID", 3}}}))
            roles.push_back(ClanMemberRole::FromJson(r));
        ClanController::Services services;
        services.plainUid = challenger.uid;
        services.serverNowMs = [] { return std::int64_t{1'800'000'000'000}; };
        services.toast = [this](const std::string& key) { toasts.push_back(key); };
        services.cancelFriendly = [this](const std::string& ticket) { cancelled.push_back(ticket); };
        hub = std::make_unique<ClanController>(ClanData::FromJson(clan), roles, hubChat, events, services);
        events.AddListener(&joined, &Joined::on);
    }
    std::string address() const { return "nats://127.0.0.1:" + std::to_string(chatPort); }
    std::string chatId(const std::string& uid) const { return "clan" + std::to_string(clanId) + "." + uid; }
    std::string channel() const { return "clan" + std::to_string(clanId) + ".chat"; }
    std::string friendlies() const { return "clan" + std::to_string(clanId) + ".friendlies"; }

    // The opponent comes onto the chat channel and is seen there.
    void opponentComes() {
        opponentChat.SetUserId(chatId(opponent.uid));
        ASSERT_FALSE(opponentChat.SetToken(opponentToken).error);
        opponentChat.Subscribe({channel()}, true);
        pump();
    }
    void pump() {
        for (int i = 0; i < 10; ++i) {
            clock += 0.05;
            opponentChat.Pump(clock);
            hubChat.Pump(clock);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    // The backend posts the user's challenge, then marks it accepted by the
    // given member (as its publisher on the friendlies channel).
    void postAndAccept(const std::string& ticket, std::int64_t timetoken, const std::string& away) {
        json record = {{"ticketID", ticket}, {"homeUID", challenger.uid}, {"matchState", 0}, {"wager", 1}};
        hub->Dispatch(clans::ChatMessage{friendlies(), record.dump(), json(), timetoken, "_backend", {}});
        ASSERT_TRUE(hub->activeChallengeMessage);
        record["matchState"] = 1;
        record["awayUID"] = away;
        hub->Dispatch(clans::ChatMessageAction{friendlies(), "updated", record.dump(), timetoken, "_backend"});
    }
};

}  // namespace

TEST(FriendlyAcceptance, TheFriendlyIsPlayedOnlyWhenTheOpponentIsOnTheChatChannel) {
    Friendly f;
    // Accepted by someone who is no member: told at once, cancelled.
    f.postAndAccept("t0", 17'000'000'000'000'000, "stranger");
    EXPECT_EQ(f.toasts, (std::vector<std::string>{"gvx-opponent-not-found"}));
    EXPECT_EQ(f.cancelled, (std::vector<std::string>{"t0"}));
    EXPECT_FALSE(f.hub->activeChallengeMessage);
    EXPECT_TRUE(f.joined.tickets.empty());

    // Accepted by the opponent while he is not on the channel: the answer
    // of who is there says so; told, cancelled, no match.
    f.toasts.clear();
    f.cancelled.clear();
    f.postAndAccept("t1", 17'000'000'010'000'000, f.opponent.uid);
    EXPECT_TRUE(f.toasts.empty()) << "the presence answer comes later";
    f.pump();
    EXPECT_EQ(f.toasts, (std::vector<std::string>{"gvx-opponent-not-online"}));
    EXPECT_EQ(f.cancelled, (std::vector<std::string>{"t1"}));
    EXPECT_TRUE(f.joined.tickets.empty());
    EXPECT_EQ(f.hub->FriendlyTicketID, "t1");

    // He is on the channel: the "accepted" toast, and the match starts.
    ASSERT_NO_FATAL_FAILURE(f.opponentComes());
    f.toasts.clear();
    f.cancelled.clear();
    f.postAndAccept("t2", 17'000'000'020'000'000, f.opponent.uid);
    f.pump();
    EXPECT_EQ(f.toasts, (std::vector<std::string>{"gvx-accepted-your-challenge"}));
    EXPECT_TRUE(f.cancelled.empty());
    EXPECT_EQ(f.joined.tickets, (std::vector<std::string>{"t2"}));
    ASSERT_TRUE(f.hub->activeChallengeMessage);

    // Played: the view shows the score and the user may post another.
    json played = {{"ticketID", "t2"}, {"homeUID", f.challenger.uid}, {"awayUID", f.opponent.uid},
                   {"matchState", 2}, {"homeGoals", 2}, {"awayGoals", 1}, {"wager", 1}};
    f.hub->Dispatch(clans::ChatMessageAction{f.friendlies(), "updated", played.dump(), 17'000'000'020'000'000, "_backend"});
    EXPECT_FALSE(f.hub->activeChallengeMessage);
    EXPECT_EQ(f.joined.tickets.size(), 1u);
}
