/*
 * Fills one row of the member list from a shared ClanMember record and keeps that record, so
 * TranslateRole can run again on its own. SetOnline is separate from UpdateClanMember: refilling a
 * row leaves its light and flag as they were.
 */
#include "clans/screens/ClanMemberContainer.h"

#include "clans/screens/ClanModalRecords.h"
#include "clans/screens/ClanScreenParts.h"
#include "clans/screens/ClanScreens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "ui/shell/AppBus.h"

namespace GVX {

using namespace ClanScreenParts;

const Color ClanMemberContainer::kOnline{0.18f, 0.8f, 0.3f, 1};
const Color ClanMemberContainer::kOffline{0.85f, 0.2f, 0.2f, 1};

void ClanMemberContainer::UpdateClanMember(std::shared_ptr<ClanMember> shown) {
    member = std::move(shown);
    if (!member) return;
    // Club is free-form JSON, so its type is tested before it is read; a missing or non-string
    // Name gives an empty name.
    const std::string name = member->Club.is_object() && member->Club.value("Name", nlohmann::json()).is_string()
                                 ? member->Club["Name"].get<std::string>()
                                 : std::string();
    SetText(gameObject(), "PlayerNameRank/PlayerName", ui::EscapeRichText(name));
    TranslateRole();
    // Crests are numbered one above DivisionID: 3 loads crest 4, and a record without a Division
    // object loads crest 1.
    const std::int32_t division =
        member->Division.is_object() ? member->Division.value("DivisionID", 0) + 1 : 1;
    ClanScreens::LoadDivisionCrest(ChildComponent<ui::Image>(gameObject(), "DivisionImage"), division);
    const std::int32_t banner = member->Club.is_object() ? member->Club.value("BannerID", 1) : 1;
    ClanScreens::LoadNameplate(gameObject()->GetComponent<ui::Image>(), banner);
    // The handler holds its own pointer, so the record it opens stays alive even if the row lets
    // go of it.
    const std::shared_ptr<ClanMember> opened = member;
    OnClick(gameObject(), "", [opened] { EmitOnAppBus(ClanMemberProfileModalOpts(opened)); });
}

void ClanMemberContainer::TranslateRole() {
    ClanController* hub = Hub();
    if (hub && member) SetText(gameObject(), "PlayerNameRank/ClanRole", RoleText(*hub, member->RoleID));
}

void ClanMemberContainer::SetOnline(bool on) {
    online = on;
    if (auto* light = ChildComponent<ui::Image>(gameObject(), "OnlineOfflineLight")) light->color = on ? kOnline : kOffline;
}

}  // namespace GVX
