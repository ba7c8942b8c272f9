/*
 * Fills one row of the clan search results and handles its join button. InitContainer must run
 * first: it keeps a copy of the clan, writes the row and wires the button, and the later click
 * reads that copy. A refused click shows a toast and stops; otherwise the clan goes to the
 * JoinClan hook.
 */
#include "clans/screens/ClanSearchContainer.h"

#include "app/core/GVXConstants.h"
#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "app/backend/ServerCallServices.h"
#include "clans/hub/ClanHub.h"
#include "clans/screens/ClanScreenParts.h"
#include "clans/screens/ClanScreens.h"
#include "platform/ui/Image.h"

namespace GVX {

using namespace ClanScreenParts;

namespace {
constexpr int kMemberCap = 50; // the backend's cap on a clan's members
}

void ClanSearchContainer::InitContainer(const ClanData& clan) {
    clanData = clan;
    ClanScreens::LoadBadge(ChildComponent<ui::Image>(gameObject(), "ClanBadge"), clan.BadgeID);
    SetText(gameObject(), "ClanInfoContainer/ClanName", clan.ClanName);
    SetText(gameObject(), "ClanInfoContainer/Amount", std::to_string(clan.MemberCount) + "/" + std::to_string(kMemberCap));
    SetText(gameObject(), "JoinClanButton/ButtonText", Upper("join"));
    SetText(gameObject(), "ClanInfoContainer/Title", Upper("members"));
    SetText(gameObject(), "ClanInfoContainer/ClanName/Gamesplayedrequirement",
            std::to_string(GVXConstants::minNumberOfGamesForClanAccess) + " " + Upper("gvx-required-games-played"));
    OnClick(gameObject(), "JoinClanButton", [this] { OnJoinClanClicked(); });
}

void ClanSearchContainer::OnJoinClanClicked() {
    // Meeting the requirement exactly is enough: with LevelReq 25, level 24 gets the toast and
    // level 25 goes on. The level is checked first, so a user who fails both checks sees only this
    // toast.
    if (ClanScreens::SeasonPassLevel() < clanData.LevelReq) {
        ServerCallServices::ShowToast(Translation::GetText("gvx-level-req-join-clan"));
        return;
    }
    if (GVXController::GVXaccount.Club().GetNumberOfMatchesPlayed() < GVXConstants::minNumberOfGamesForClanAccess) {
        ServerCallServices::ShowToast(Translation::GetText("gvx-number-of-matches-req"));
        return;
    }
    ClanScreens::JoinClan(clanData);
}

}  // namespace GVX
