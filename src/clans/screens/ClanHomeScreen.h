#pragma once
// The screen of a user in a clan: the clan-event header with its options
// (edit for the administrator, leave), the member list with each member's
// online light, and the chat view holding every message of the clan's chat,
// events and friendlies channels in time order, with the text box, the send
// button and the challenge button. The clan, its members and messages are
// the clan hub's; the screen draws them and follows the hub's events.
#include "app/backend/ServerCallBase.h"
#include "clans/hub/ClanEvents.h"
#include "platform/scene/Handle.h"
#include "ui/shell/BaseScreenUI.h"

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace GVX {

class ClanMemberContainer;
class UpdateTranslations;

class ClanHomeScreen : public BaseScreenUI {
public:
    static constexpr auto kTokenGrantInterval = std::chrono::minutes(25);
    static constexpr float kChallengeSeconds = 60.0f;

    std::vector<std::shared_ptr<ClanMember>> clanMembers;
    std::vector<ClanMemberContainer*> clanMemberContainers;
    std::vector<GameObject*> chatContainers;
    bool screenInitialised = false;
    std::optional<float> challengeTimerStart;
    Handle<GameObject> membersPanel, rowTemplate, chatView, optionsPanel;

    void SetupScreen();
    void LoadMessages();
    void InitClanEventDetails();
    void SendMessage();
    void OnLeaveClicked();
    void OnChallengeClicked();
    void UpdateClanScreen();
    void WriteLabels();
    ClanMemberContainer* RowOf(const std::string& chatId) const;
    // Replaces the device clock the token-grant check reads (tests).
    static inline std::function<std::chrono::system_clock::time_point()> Now = [] {
        return std::chrono::system_clock::now();
    };

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void listen(bool add);
    void onTranslations(const UpdateTranslations&);
    void onCreate(const CreateChatMessageEvent& e);
    void onUpdateFriendly(const UpdateFriendlyMessageEvent& e);
    void onJoin(const OnClanMemberJoin& e);
    void onLogIn(const OnClanMemberLogIn& e);
    void onLeave(const OnClanMemberLeave& e);
    void onLogOut(const OnClanMemberLogOut& e);
    void onRemoved(const OnClanMemberRemoved& e);
    void onRank(const OnClanMemberRankChange& e);
    void onProfile(const OnClanMemberpdateProfile& e);
    void onTrigger(const OnTriggerEvent& e);
    void onFriendlyJoined(const OnFriendlyMatchJoined& e);
    void onSendChallenge(const SendClanChallenge& e);
    // The leave request failed: the clan's channels are subscribed again.
    void onLeaveFailed(const ServerCallError& e);
    void forgetLeave();
    // Shows the chat's last line once this frame is laid out.
    void scrollChatToBottom();
    void fitChatToLines();
    ClanMemberContainer* addRow(const std::shared_ptr<ClanMember>& member, bool online);
    void removeRow(const std::shared_ptr<ClanMember>& member);
    void clearRows();
    void restackRows();
    void clearMessages();
    void leftClan();
    bool listening_ = false;
    // The leave request on its way, whose failure this screen hears.
    std::shared_ptr<ServerCallBase> pendingLeave_;
    bool countdown_ = false;
    std::uint64_t loadGeneration_ = 0;
};

}  // namespace GVX
