/*
 * Connects the clan screens to the rest of the app: it registers component types and modal
 * records, holds the replaceable hooks the screens call, and runs the clan queries. A query builds
 * a GetClans call, `ask` attaches the reply handler, and `Request` hands the call to the app's
 * server-call controller. The JSON reply comes back through `clansOf` as ClanData and goes to the
 * caller's `done`. The hooks are global std::function variables, so a newly assigned one takes
 * effect for the next caller.
 */
#include "clans/screens/ClanScreens.h"

#include "app/backend/ServerCallController.h"
#include "app/backend/requests/GetClans.h"
#include "app/core/GVXController.h"
#include "clans/hub/ClanHub.h"
#include "clans/screens/ClanHomeScreen.h"
#include "clans/screens/ClanLevelBar.h"
#include "clans/screens/ClanMemberContainer.h"
#include "clans/screens/ClanMemberProfileModal.h"
#include "clans/screens/ClanModalRecords.h"
#include "clans/screens/ClanParamSelector.h"
#include "clans/screens/ClanSearchContainer.h"
#include "clans/screens/ChatReporter.h"
#include "clans/screens/CreateJoinClanScreen.h"
#include "clans/screens/EditClanModal.h"
#include "platform/Debug.h"
#include "platform/scene/ComponentTypes.h"
#include "ui/modals/ModalController.h"

namespace GVX::ClanScreens {

namespace {

// The pointer form of any_cast gives null instead of throwing when the reply holds another type,
// so such a reply, like JSON that is no array, yields an empty list. Elements that are not objects
// are skipped: [{..}, 3, {..}] gives two clans, in reply order.
std::vector<ClanData> clansOf(const std::any& result) {
    std::vector<ClanData> clans;
    if (const auto* list = std::any_cast<nlohmann::json>(&result); list && list->is_array())
        for (const nlohmann::json& c : *list)
            if (c.is_object()) clans.push_back(ClanData::FromJson(c));
    return clans;
}

// The handler is attached before the call is sent, so the reply can't arrive without one. It keeps
// its own copy of `done`, because this function has returned by the time a later reply comes.
void ask(std::shared_ptr<GetClans> call, std::function<void(std::vector<ClanData>)> done) {
    call->OnPostServerCall = [done](const std::any& result) { done(clansOf(result)); };
    Request(call);
}
}  // namespace

// The loaders start as functions that do nothing, not as empty ones: calling an empty
// std::function throws bad_function_call.
ImageLoader LoadBadge = [](ui::Image*, std::int32_t) {};
ImageLoader LoadDivisionCrest = [](ui::Image*, std::int32_t) {};
ImageLoader LoadNameplate = [](ui::Image*, std::int32_t) {};
ImageLoader LoadPackImage = [](ui::Image*, std::int32_t) {};
ImageLoader LoadSmallCardImage = [](ui::Image*, std::int32_t) {};
std::function<void(const ClanData&)> CreateClan = [](const ClanData& c) { ClanHub::OnCreateClan(c); };
std::function<void(const ClanData&)> JoinClan = [](const ClanData& c) { ClanHub::OnJoinClan(c); };
std::function<void(const EditClanData&)> EditClan = [](const EditClanData& e) { ClanHub::OnEditClan(e); };
std::function<void()> GrantToken = [] { ClanHub::GrantToken(); };

void Register() {
    ComponentTypes::RegisterOnce<ClanHomeScreen>("GVX.ClanHomeScreen");
    ComponentTypes::RegisterOnce<CreateJoinClanScreen>("GVX.CreateJoinClanScreen");
    ComponentTypes::RegisterOnce<ClanMemberContainer>("GVX.ClanMemberContainer");
    ComponentTypes::RegisterOnce<ClanLevelBar>("GVX.ClanLevelBar");
    ComponentTypes::RegisterOnce<ChatReporter>("GVX.ChatReporter");
    ComponentTypes::RegisterOnce<ClanParamSelector>("GVX.ClanParamSelector");
    ComponentTypes::RegisterOnce<ClanSearchContainer>("GVX.ClanSearchContainer");
    ComponentTypes::RegisterOnce<EditClanModal>("GVX.EditClanModal");
    ComponentTypes::RegisterOnce<ClanMemberProfileModal>("GVX.ClanMemberProfileModal");
    // The static's initialiser runs on the first call only, so calling Register again doesn't add
    // the modal listeners twice.
    static const bool once = [] {
        ModalController::ListenFor<EditClanModalOpts>();
        ModalController::ListenFor<ClanMemberProfileModalOpts>();
        ModalController::ListenFor<ReportClanMemberModalOpts>();
        ModalController::ListenFor<ConfirmLeaveClanModalOpts>();
        return true;
    }();
    (void)once;
}

void Request(const std::shared_ptr<ServerCallBase>& call) {
    GVXController* app = GVXController::Instance.get();
    // Without an app or its controller the call is dropped with no log, and nothing here tells the
    // caller.
    if (!app || !app->ServerCallController) return;
    try {
        app->ServerCallController->RequestServerCall(call);
    } catch (const std::exception& e) {
        // A standard exception from sending ends here as a log line, so it doesn't unwind into the
        // button action that asked.
        Debug::LogError(std::string("###ClanController --- ") + e.what());
    }
}

std::int32_t SeasonPassLevel() { return GVXController::GVXaccount.battlePassData().Level; }

void SearchClanByName(const std::string& name, std::function<void(std::vector<ClanData>)> done) {
    if (name.empty()) return; // the search refuses an empty name: nothing is sent
    auto call = std::make_shared<GetClans>(nullptr);
    call->SetClanName(name);
    ask(call, std::move(done));
}

void GetTopClans(std::function<void(std::vector<ClanData>)> done) {
    auto call = std::make_shared<GetClans>(nullptr);
    call->SetClanLimit(10);
    call->SetClanIsAvailable(true);
    ask(call, std::move(done));
}

}  // namespace GVX::ClanScreens
