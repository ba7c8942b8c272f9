// The clan hub reached by the app's start-up data chain against the real
// backend and chat server: a user with a clan starts the game, the chain
// makes the hub, which subscribes with the backend's credential; a member
// who joins later and his first line reach the hub's record and chat.
#include "app/backend/BackendClientFixture.h"
#include "app/backend/requests/CreateClan.h"
#include "app/core/AppControllerServices.h"
#include "app/core/GVXController.h"
#include "app/backend/ServerCallServices.h"
#include "clans/chat/NatsChatService.h"
#include "clans/hub/ClanHub.h"
#include "platform/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "support/BackendUserCalls.h"
#include "support/ChatServerProcess.h"
#include "support/FreshStaticData.h"
#include "support/StoredRecord.h"

#include <gtest/gtest.h>

#include <thread>

using namespace GVX;

class ClanHubStartUpTest : public BackendClientTest {
protected:
    void SetUp() override {
        BackendClientTest::SetUp();
        FirebaseControllerAuthentication::SignOut();
        BackendProcess::Options options;
        options.config = {{"chatPort", chatPort}};
        backend = std::make_unique<BackendProcess>(options);
        configure();
        signIn();
        chat = std::make_unique<ChatServerProcess>(backend->folder() / "data" / "chat" / "chat.conf", backend->folder());
        FrameLoop::Instance().Reset();
        GVXController::GameLoaded = false;
        AppControllerServices::Reset();
        ClanHub::Install([this] { return address(); });
    }
    void TearDown() override {
        ClanHub::Uninstall();
        AppControllerServices::Reset();
        FrameLoop::Instance().Reset();
        BackendClientTest::TearDown();
    }
    std::string address() const { return "nats://127.0.0.1:" + std::to_string(chatPort); }

    // Runs frames and the hub's pump until done() holds (at most 20 s).
    bool run(const std::function<bool()>& done, std::chrono::seconds timeout = std::chrono::seconds(20)) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        double t = 0;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            FrameLoop::Instance().RunFrame();
            ClanHub::Pump(t += 0.016);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    int chatPort = ChatServerProcess::FreePort();
    std::unique_ptr<ChatServerProcess> chat;
};

TEST_F(ClanHubStartUpTest, TheChainMakesASubscribedHubThatHearsANewMemberAndHisLine) {
    // The user makes a clan through the client, as the create screen does.
    editStoredRecord(*backend, uid, [](nlohmann::json& r) { r["Userdata"]["Credits"] = 200; });
    loadCustomerRecord();
    std::optional<nlohmann::json> created;
    calls.RequestServerCall(std::make_shared<CreateClan>(
        nlohmann::json{{"ClanName", "Harriers"}, {"Description", ""}, {"BadgeID", 1}, {"NameplateID", 1}, {"KitID", 1},
                       {"Country", 44}, {"LevelReq", 0}, {"Type", 0}},
        [&](const std::any& result) { created = std::any_cast<nlohmann::json>(result); }));
    ASSERT_TRUE(pump([&] { return created.has_value(); }));
    const std::int32_t clanId = (*created)["ClanID"];

    // The game starts: the chain makes the hub from the customer record.
    loadCustomerRecord();
    auto* controller = GameObject::Create("GVXController")->AddComponent<GVXController>();
    controller->Internet.pingAddress = internet.pingAddress;
    AsyncOperation task = controller->LoadGameData();
    ASSERT_TRUE(run([&] { return task.isDone(); }));
    ASSERT_TRUE(task.succeeded()) << task.error();
    ClanController* hub = ClanHub::Controller();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(hub->UserHasClan());
    EXPECT_EQ(hub->Clan()->ClanID, clanId);
    EXPECT_EQ(hub->OwnRoleID(), 1);
    EXPECT_EQ(hub->ClanMemberUUIDPattern(), "clan" + std::to_string(clanId) + "." + uid);

    // Another user joins; the backend tells the clan, and the hub adds him.
    BackendUserCalls others(*backend);
    const BackendUser member = others.signIn();
    giveClanJoiningMatches(*backend, member.uid);
    const nlohmann::json joined = others.call("JoinClan", member, {{"clanID", clanId}});
    ASSERT_TRUE(run([&] { return hub->GetMemberByUID(member.uid) != nullptr; }));
    EXPECT_EQ(hub->Clan()->Members.size(), 2u);

    // His first line reaches the hub's chat, named by him.
    clans::NatsChatService his(address());
    his.SetUserId("clan" + std::to_string(clanId) + "." + member.uid);
    ASSERT_FALSE(his.SetToken(joined["data"]["pubnubToken"]).error);
    // The hub subscribes to the chat channel apart from the events channel
    // that told the join; on a busy machine its subscription may still be
    // on its way, and a line published before it is not delivered. The
    // line goes again until the hub has one.
    for (int attempt = 0; attempt < 10 && hub->Messages.empty(); ++attempt) {
        his.Publish("clan" + std::to_string(clanId) + ".chat", "hello",
                    nlohmann::json{{"MessageMetaData", nlohmann::json{{"messageType", 0}, {"senderName", "forged"}}.dump()}},
                    nullptr);
        his.Pump(0);
        run([&] { return !hub->Messages.empty(); }, std::chrono::seconds(3));
    }
    ASSERT_FALSE(hub->Messages.empty());
    const auto* line = dynamic_cast<const ClanChatMessage*>(hub->Messages.back().get());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->messageData.messageContent, "hello");
    EXPECT_EQ(line->senderUID, "clan" + std::to_string(clanId) + "." + member.uid);
    EXPECT_NE(line->senderName, "forged");
}
