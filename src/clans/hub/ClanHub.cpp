/*
 * Ties the clan controller to the running app: it builds the controller with its chat client,
 * sends the user's clan actions to the backend and applies the replies. Install registers
 * CreateHub as the factory the app calls, and Pump then drives the chat client. One process-wide
 * state owns both objects, and CreateHub replaces them together. Reply handlers that touch the
 * controller look it up again, because it may have been replaced or dropped while the request was
 * under way.
 */
#include "clans/hub/ClanHub.h"

#include "app/account/CustomerDataController.h"
#include "app/account/GVXAccount.h"
#include "app/analytics/FirebaseEventLogger.h"
#include "app/backend/ServerCallServices.h"
#include "app/backend/requests/AcceptClanFriendlyMatch.h"
#include "app/backend/requests/CancelClanFriendlyMatch.h"
#include "app/backend/requests/ClaimClanEventPack.h"
#include "app/backend/requests/ClanFriendlyMatch.h"
#include "app/backend/requests/CreateClan.h"
#include "app/backend/requests/EditClan.h"
#include "app/backend/requests/GetClanMembersByClanID.h"
#include "app/backend/requests/GrantPubNubClanToken.h"
#include "app/backend/requests/JoinClan.h"
#include "app/backend/requests/LeaveClan.h"
#include "app/backend/requests/TriggerClanEvent.h"
#include "app/core/AppControllerServices.h"
#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "app/json/JsonFields.h"
#include "app/json/TacticsJson.h"
#include "app/records/GetClanMembersOpts.h"
#include "clans/chat/NatsChatService.h"
#include "clans/hub/ClanEvents.h"
#include "platform/Debug.h"

namespace GVX {

using nlohmann::json;

namespace {

// The controller keeps a reference to the chat client, so it's declared after it: members are
// destroyed in reverse order, and the controller goes first.
struct HubState {
    std::function<std::string()> chatAddress;
    std::unique_ptr<clans::NatsChatService> chat;
    std::unique_ptr<ClanController> controller;
};

HubState& Hub() {
    static HubState state;
    return state;
}

GVXController* App() { return GVXController::Instance.get(); }

// Without an app or its server call controller the call is dropped silently, and a standard
// exception while sending is logged and goes no further. Callers get no sign of either, so they
// must not count on their reply handler running.
void Request(const std::shared_ptr<ServerCallBase>& call) {
    if (GVXController* app = App(); app && app->ServerCallController) {
        try {
            app->ServerCallController->RequestServerCall(call);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("###ClanController --- ") + e.what());
        }
    }
}

// This user's member record from the account: club, tactics, division and
// the line-up's player records.
ClanMember AccountMember() {
    const GVXAccount& account = GVXController::GVXaccount;
    ClanMember member;
    member.Club = json(Json::Write(account.Club()));
    member.Tactics = json(TacticsJson{}.WriteJson(account.Tactics()));
    member.Division = json(Json::Write(account.Division()));
    member.LineupPlayerData = json(Json::Write(account.GetUserLineUpData()));
    return member;
}

// Reads the line-up out of the JSON form of the tactics. A missing or non-array "LineUp" gives an
// empty list, and entries that aren't integers are left out, so the result can be shorter than the
// source.
std::vector<std::int32_t> AccountLineUp() {
    const json tactics = json(TacticsJson{}.WriteJson(GVXController::GVXaccount.Tactics()));
    std::vector<std::int32_t> lineUp;
    if (const json* ids = Json::FindMember(tactics, "LineUp"); ids && ids->is_array())
        for (const json& id : *ids)
            if (id.is_number_integer()) lineUp.push_back(id.get<std::int32_t>());
    return lineUp;
}

ClanController::Services MakeServices() {
    ClanController::Services s;
    // Read once, so a controller stays bound to the user signed in when it was created; the clock
    // below is asked on each call instead.
    s.plainUid = CustomerDataController::Instance().GetCurUserID();
    s.serverNowMs = [] { return CustomerDataController::Instance().ServerTimeMilliseconds(); };
    s.toast = [](const std::string& key) {
        Debug::Log("ClanHub - toast " + key);
        ServerCallServices::ShowToast(Translation::GetText(key));
    };
    s.accountMember = AccountMember;
    s.lineUp = AccountLineUp;
    s.storeClanEvent = [](const ClanEventData& event) {
        // Works on a local copy and writes the whole record back, so the fields other than the
        // current event keep their values.
        UserClanData data = GVXController::GVXaccount.UserClanData();
        data.CurrentClanEvent = event.ToJson();
        GVXController::GVXaccount.SetUserClanData(data);
    };
    s.cancelFriendly = [](const std::string& ticket) { ClanHub::SoftDeleteChallengeMessage(ticket); };
    // The done callback runs only when the reply holds a GetClanMembersOpts. With no controller,
    // no clan or another kind of reply it's never called, so the caller must not wait on it.
    s.reloadMembers = [](std::function<void(std::vector<ClanMember>)> done) {
        ClanController* hub = ClanHub::Controller();
        if (!hub || !hub->Clan()) return;
        Request(std::make_shared<GetClanMembersByClanID>(hub->Clan()->ClanID, std::string(),
                                                         [done](const std::any& result) {
                                                             // The pointer form of any_cast gives null on a type
                                                             // mismatch, where the reference form would throw.
                                                             const auto* opts = std::any_cast<GetClanMembersOpts>(&result);
                                                             if (!opts) return;
                                                             std::vector<ClanMember> members;
                                                             for (const json& m : opts->ClanMembers)
                                                                 if (m.is_object()) members.push_back(ClanMember::FromJson(m));
                                                             done(std::move(members));
                                                         }));
    };
    return s;
}

std::vector<ClanMemberRole> Roles(const std::optional<json>& table) {
    std::vector<ClanMemberRole> roles;
    if (table && table->is_array())
        for (const json& r : *table)
            if (r.is_object()) roles.push_back(ClanMemberRole::FromJson(r));
    return roles;
}

// Builds a fresh chat client and controller, replacing those of an earlier call. Without an app it
// returns before touching the existing ones.
void CreateHub(const std::optional<json>& clan, const std::optional<json>& roleTable) {
    HubState& hub = Hub();
    GVXController* app = App();
    if (!app) return;
    const std::string address = hub.chatAddress ? hub.chatAddress()
                                                : AppControllerServices::GetRemoteConfigValue("ChatServerAddress").value_or("");
    // The old controller must go before the next line destroys the chat client it refers to.
    hub.controller.reset();
    hub.chat = std::make_unique<clans::NatsChatService>(address);
    // Stays empty when no clan object is given, which makes a controller for a user without a
    // clan. A token that is missing or not a string becomes an empty string rather than a JSON
    // type error.
    std::optional<ClanData> record;
    if (clan && clan->is_object())
        record = ClanData::FromJson(*clan, clan->value("PubnubToken", json()).is_string()
                                                ? (*clan)["PubnubToken"].get<std::string>()
                                                : std::string());
    hub.controller = std::make_unique<ClanController>(std::move(record), Roles(roleTable), *hub.chat, app->Events,
                                                      MakeServices());
    // Runs after the controller is stored in the hub, because the services handed to it, such as
    // reloadMembers, find it there through ClanHub::Controller.
    hub.controller->Initialise();
}

// The clan record of a create or join reply, with its chat token.
std::optional<ClanData> ReplyClan(const std::any& result) {
    // A reply that isn't a JSON object gives no record, and the create and join handlers then stop
    // without changing anything.
    const auto* clan = std::any_cast<json>(&result);
    if (!clan || !clan->is_object()) return std::nullopt;
    const std::string token = clan->value("PubnubToken", json()).is_string() ? (*clan)["PubnubToken"].get<std::string>() : "";
    return ClanData::FromJson(*clan, token);
}

// Carries the eight editable settings and leaves out the rest of the record, such as the clan id.
json SettingsJson(const ClanData& c) {
    return {{"ClanName", c.ClanName}, {"Description", c.Description}, {"BadgeID", c.BadgeID}, {"NameplateID", c.NameplateID},
            {"KitID", c.KitID},       {"Country", c.Country},         {"LevelReq", c.LevelReq}, {"Type", c.Type}};
}

} // namespace

// Builds nothing itself: the hub comes into being when the app calls the registered factory. The
// address function is kept and asked again at each creation, in place of the remote config value.
void ClanHub::Install(std::function<std::string()> chatAddress) {
    Hub().chatAddress = std::move(chatAddress);
    AppControllerServices::CreateClanController = CreateHub;
}

void ClanHub::Uninstall() {
    // A function that does nothing, rather than an empty one, keeps the factory callable after the
    // hub is gone.
    AppControllerServices::CreateClanController = [](const std::optional<json>&, const std::optional<json>&) {};
    Hub().controller.reset();
    Hub().chat.reset();
}

// Null until the factory has run and again after Uninstall. The pointer dies with the next
// CreateHub, so fetch it anew in a reply handler instead of capturing it.
ClanController* ClanHub::Controller() { return Hub().controller.get(); }

void ClanHub::Pump(double nowSeconds) {
    if (Hub().chat) Hub().chat->Pump(nowSeconds);
}

void ClanHub::OnCreateClan(const ClanData& settings) {
    Request(std::make_shared<CreateClan>(SettingsJson(settings), [](const std::any& result) {
        ClanController* hub = Controller();
        const auto clan = ReplyClan(result);
        if (!hub || !clan) return;
        try {
            // The creator enters as Admin, where OnJoinClan uses Member. EnterClan throws when the
            // token is for someone else; the toast and the screen change are then skipped.
            hub->EnterClan(*clan, ClanConstants::ClanRoleType::Admin);
        } catch (const ClanException& e) {
            Debug::LogError(e.what());
            return;
        }
        ServerCallServices::ShowToast(clan->ClanName + " " + Translation::GetText("gvx-created"));
        ServerCallServices::ChangeScreen(UIConstants::Screen::ClanHome);
    }));
}

void ClanHub::OnJoinClan(const ClanData& chosen) {
    Request(std::make_shared<JoinClan>(chosen.ClanID, [](const std::any& result) {
        ClanController* hub = Controller();
        const auto clan = ReplyClan(result);
        if (!hub || !clan) return;
        try {
            hub->EnterClan(*clan, ClanConstants::ClanRoleType::Member);
        } catch (const ClanException& e) {
            Debug::LogError(e.what());
            return;
        }
        std::string text = Translation::GetText("gvx-joined-clan");
        // The 10 is the length of "{ClanName}", braces included. With the clan name "Reds",
        // "Joined {ClanName}!" becomes "Joined Reds!". Just the first occurrence is replaced, and
        // a text without the placeholder is shown as it is.
        if (const auto at = text.find("{ClanName}"); at != std::string::npos) text.replace(at, 10, clan->ClanName);
        ServerCallServices::ShowToast(text);
        AppControllerServices::OpenModal(UIConstants::Modal::CodeOfConduct);
        ServerCallServices::ChangeScreen(UIConstants::Screen::ClanHome);
    }));
}

void ClanHub::OnEditClan(const EditClanData& edit) {
    ClanController* hub = Controller();
    if (!hub || !hub->Clan()) return;
    Request(std::make_shared<EditClan>(hub->Clan()->ClanID, edit.ToJson(), [](const std::any& result) {
        ClanController* hub = Controller();
        const auto* data = std::any_cast<json>(&result);
        if (!hub || !hub->Clan() || !data || !data->is_object()) return;
        // The local record takes the values the backend sent back, not those the user asked for,
        // so it changes only once a reply with a JSON object has come.
        const EditClanData applied = EditClanData::FromJson(*data);
        hub->Clan()->UpdateClan(applied);
        // The full qualification is needed: inside this class the plain name OnEditClan means the
        // method, not the event type.
        if (GVXController* app = App()) app->Events.Emit(::GVX::OnEditClan(applied));
    }));
}

// The local clan state is cleared from the reply handler, so the user stays in the clan's chat
// until the backend has answered.
void ClanHub::OnLeaveClanRequest() {
    Request(std::make_shared<LeaveClan>([](const std::any&) {
        if (ClanController* hub = Controller()) hub->OnLeaveClan();
    }));
}

void ClanHub::OnTriggerClanEvent() {
    ClanController* hub = Controller();
    if (!hub || !hub->Clan()) return;
    // Checked before sending so that a member without the right gets the toast at once and no
    // request goes out.
    if (!hub->MayTriggerClanEvent()) {
        ServerCallServices::ShowToast(Translation::GetText("gvx-clan-event-no-permission"));
        return;
    }
    Request(std::make_shared<TriggerClanEvent>(hub->Clan()->ClanID));
}

void ClanHub::OnClaimClanEvent() {
    ClanController* hub = Controller();
    if (!hub || !hub->Clan()) return;
    // Parsed from the account's stored events, not from the controller. Without a current event
    // there is no event id to claim, so nothing is sent.
    const UserClanEvents events = UserClanEvents::FromJson(GVXController::GVXaccount.UserClanData().CurrentClanEvent,
                                                           GVXController::GVXaccount.UserClanData().PreviousClanEvent);
    if (!events.CurrentClanEvent) return;
    Request(std::make_shared<ClaimClanEventPack>(hub->Clan()->ClanID, events.CurrentClanEvent->EventID,
                                                 [](const std::any&, const std::string&) {}));
}

void ClanHub::OnCreateFriendlyMatch(std::int32_t wagerTier, const std::string& opponentId) {
    ClanController* hub = Controller();
    if (!hub || !hub->Clan()) return;
    if (!hub->IsLineupValid()) {
        ServerCallServices::ShowToast(Translation::GetText("gvx-challenge-lineup-error"));
        return;
    }
    // The reply is ignored: activeChallengeMessage isn't set here, so a successful request alone
    // doesn't make the challenge the active one.
    Request(std::make_shared<ClanFriendlyMatch>(hub->Clan()->ClanID, wagerTier, [](const std::any&) {}, opponentId));
}

// Finds the challenge among the chat view's messages by its ticket, then runs the local checks
// before asking the backend. An unknown ticket ends it silently. The loop doesn't stop at a match,
// so the last message with that ticket counts.
void ClanHub::OnFriendlyMatchAccepted(const std::string& ticket) {
    ClanController* hub = Controller();
    if (!hub || !hub->Clan()) return;
    std::shared_ptr<ClanFriendlyChallenge> challenge;
    for (const auto& message : hub->Messages)
        if (auto c = std::dynamic_pointer_cast<ClanFriendlyChallenge>(message); c && c->friendlyMatchData.ticketID == ticket)
            challenge = c;
    if (!challenge) return;
    const ClanFriendlyMatchData& d = challenge->friendlyMatchData;
    if (!hub->IsLineupValid()) {
        ServerCallServices::ShowToast(Translation::GetText("gvx-error-lineup"));
        return;
    }
    if (d.homeUID.empty() || !hub->GetMemberByUID(d.homeUID)) {
        ServerCallServices::ShowToast(Translation::GetText("gvx-challenger-not-found"));
        return;
    }
    // The user's own challenge is ignored without a toast. The home id is put into chat format
    // first, since IsCurrentUserByUID compares chat ids.
    if (hub->IsCurrentUserByUID(hub->FormatPlainUIDToPubNubFormat(d.homeUID))) return;
    // A balance equal to the cost is enough: with a cost of 100, 100 passes and 99 gets the toast.
    // Nothing is deducted here.
    if (GVXController::GVXaccount.GVXCash() < challenge->wagerCost) {
        ServerCallServices::ShowToast(Translation::GetText("gvx-wager-amount-unavailable"));
        return;
    }
    // Copied now because the clan record may be gone when the reply comes. The handler's shared
    // pointer likewise keeps the challenge alive if the message leaves the list.
    const std::int64_t clanId = hub->Clan()->ClanID;
    const std::int32_t cost = challenge->wagerCost;
    Request(std::make_shared<AcceptClanFriendlyMatch>(ticket, [challenge, clanId, cost](const std::any&) {
        ClanController* accepted = Controller();
        if (!accepted) return;
        // A challenge of the user's own still posted goes.
        if (accepted->activeChallengeMessage && accepted->activeChallengeMessage != challenge) DeleteActiveChallenge();
        // Must follow the deletion above, which cancels whatever this field holds and then clears
        // it; set earlier, the accepted challenge itself would be cancelled. The pointer
        // comparison spares a challenge that is already the active one.
        accepted->activeChallengeMessage = challenge;
        FirebaseEventLogger::LogEvent(
            "clanChallengeAccept",
            std::map<std::string, std::string>{{"clandID", std::to_string(clanId)}, {"creditsWager", std::to_string(cost)}},
            false);
    }));
}

// A given ticket wins, and works even without a controller; an empty one stands for the active
// challenge. With neither, nothing is sent. The active challenge field is left as it is.
void ClanHub::SoftDeleteChallengeMessage(const std::string& ticket) {
    ClanController* hub = Controller();
    std::string chosen = ticket;
    if (chosen.empty() && hub && hub->activeChallengeMessage) chosen = hub->activeChallengeMessage->friendlyMatchData.ticketID;
    if (chosen.empty()) return;
    Request(std::make_shared<CancelClanFriendlyMatch>(chosen));
}

void ClanHub::DeleteActiveChallenge() {
    ClanController* hub = Controller();
    if (!hub || !hub->activeChallengeMessage) return;
    // The empty ticket makes the call look up the active challenge, so it has to come before the
    // reset; afterwards there would be no ticket left to cancel.
    SoftDeleteChallengeMessage(std::string());
    hub->activeChallengeMessage.reset();
}

void ClanHub::GrantToken() {
    Request(std::make_shared<GrantPubNubClanToken>([](const std::any& result) {
        ClanController* hub = Controller();
        const auto* token = std::any_cast<std::string>(&result);
        // The clan is checked again at reply time, so a token that arrives after the user has left
        // is dropped.
        if (!hub || !hub->Clan() || !token) return;
        hub->lastTokenGrantedTime = std::chrono::system_clock::now();
        try {
            hub->HandOverToken(*token);
        } catch (const ClanException& e) {
            Debug::LogError(e.what());
        }
    }));
}

} // namespace GVX
