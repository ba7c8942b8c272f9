/*
 * Shows one clan member in a modal and sends the viewer's rank and removal requests. InitModal
 * takes the member from the opening record, fills the texts, then draws the line-up and sets the
 * buttons, in that order after clanID is known. The button handlers look the viewer's role up
 * again at the tap, send a request and close the modal in the success callback. drawLineUp only
 * prepares a move of the pitch markers; Update carries it out over the following frames.
 */
#include "clans/screens/ClanMemberProfileModal.h"

#include "app/analytics/FirebaseEventLogger.h"
#include "app/backend/ServerCallServices.h"
#include "app/backend/requests/ChangeMemberRank.h"
#include "app/backend/requests/RemoveClanMember.h"
#include "app/account/CustomerDataController.h"
#include "app/core/Translation.h"
#include "clans/screens/ClanModalRecords.h"
#include "clans/screens/ClanScreenParts.h"
#include "clans/screens/ClanScreens.h"
#include "platform/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/modals/ModalController.h"

namespace GVX {

using namespace ClanScreenParts;
using nlohmann::json;

namespace {
// Ends in a slash, so a button's name is appended directly; kPitch has none, and the code using it
// adds one.
constexpr const char* kButtons = "BottomButtons/";
constexpr const char* kPitch = "Content/Tactics/TacticPitch";
constexpr std::int32_t kAdmin = static_cast<std::int32_t>(ClanConstants::ClanRoleType::Admin);
constexpr std::int32_t kManager = static_cast<std::int32_t>(ClanConstants::ClanRoleType::Manager);
constexpr std::int32_t kMember = static_cast<std::int32_t>(ClanConstants::ClanRoleType::Member);

// A member of an object, looked up without regard to case.
const json* field(const json& object, std::string_view name) {
    if (!object.is_object()) return nullptr;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string& key = it.key();
        // The lengths are compared first because std::equal reads as many characters of name as
        // the key has; a longer key would otherwise run past its end.
        if (key.size() == name.size() &&
            std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) { return std::tolower(a) == std::tolower(b); }))
            return &*it;
    }
    return nullptr;
}

// Gives 0 for a missing member and for a value not stored as an integer, so the text "12" or the
// number 12.5 also reads as 0.
std::int64_t number(const json& object, std::string_view name) {
    const json* v = field(object, name);
    return v && v->is_number_integer() ? v->get<std::int64_t>() : 0;
}
}  // namespace

void ClanMemberProfileModal::Awake() {
    SetUpModalNew();
    // OnClick silently does nothing when it finds no button at the path, so the modal's children
    // have to exist before these three lines run.
    OnClick(modalTemplate.get(), std::string(kButtons) + "PromoteClanAdmin", [this] { OnPromoteClanMember(); });
    OnClick(modalTemplate.get(), std::string(kButtons) + "RemoveClanAdmin", [this] { OnRemoveClanMember(); });
    OnClick(modalTemplate.get(), std::string(kButtons) + "DemoteClanAdmin", [this] { OnDemoteClanMember(); });
}

// Finds the viewer's member entry by turning the plain user id into the hub's id format first. It
// is worked out on each call and not stored, so a role changed while the modal is open counts at
// the next tap. The result is 0 without a hub or an own entry.
std::int32_t ClanMemberProfileModal::ViewerRole() const {
    ClanController* hub = Hub();
    if (!hub) return 0;
    const auto own = hub->GetMemberByUID(hub->FormatPlainUIDToPubNubFormat(CustomerDataController::Instance().GetCurUserID()));
    return own ? own->RoleID : 0;
}

void ClanMemberProfileModal::InitModal(const EventBase* record) {
    BaseModalUI::InitModal(record);
    const auto* opts = dynamic_cast<const ClanMemberProfileModalOpts*>(record);
    // A record of another type, or one without a member, stops here, before any of the fields
    // below are touched.
    if (!opts || !opts->ClanMember) return;
    clanMember = opts->ClanMember;
    // This is the role of the member on show; the viewer's role comes from ViewerRole.
    currentUserRoleType = clanMember->RoleID;
    const json& club = clanMember->Club;
    const json* name = field(club, "Name");
    // Club names are player-written, so they are escaped to keep markup in them from being applied
    // by the text component.
    SetText(modalTemplate.get(), "TopPanel/Name/PlayerName", ui::EscapeRichText(name && name->is_string() ? name->get<std::string>() : ""));
    SetText(modalTemplate.get(), "Content/PlayerContent/PlayerStats/Goals/GoalsAmount", std::to_string(number(club, "TotalGoals")));
    const std::string record_ = "Content/PlayerContent/PlayerStats/SeasonRecord/";
    SetText(modalTemplate.get(), record_ + "Record/Amount/Won/Amount", std::to_string(number(club, "TotalWins")));
    SetText(modalTemplate.get(), record_ + "Record/Amount/Drawn/Amount", std::to_string(number(club, "TotalDraws")));
    SetText(modalTemplate.get(), record_ + "Record/Amount/Lost/Amount", std::to_string(number(club, "TotalLosses")));
    ClanScreens::LoadBadge(ChildComponent<ui::Image>(modalTemplate.get(), "TopPanel/BadgeContainer/Image"),
                           static_cast<std::int32_t>(number(club, "BadgeID")));
    SetText(modalTemplate.get(), "Content/PlayerContent/PlayerStats/Goals/ContentHeader/Text", Upper("gvx-goals-scored"));
    SetText(modalTemplate.get(), record_ + "Record/Title", Upper("gvx-overall-record"));
    SetText(modalTemplate.get(), std::string(kButtons) + "PromoteClanAdmin/ButtonText", Translation::GetText("gvx-promotemember"));
    SetText(modalTemplate.get(), std::string(kButtons) + "RemoveClanAdmin/ButtonText", Translation::GetText("gvx-removemember"));
    SetText(modalTemplate.get(), std::string(kButtons) + "DemoteClanAdmin/ButtonText", Translation::GetText("gvx-demotemember"));
    ClanController* hub = Hub();
    // Kept for the later requests and event logs, and set before the buttons are handled because
    // that step already logs it. It is 0 when no clan is loaded.
    clanID = hub && hub->Clan() ? hub->Clan()->ClanID : 0;
    // drawLineUp reads clanMember without a null test, so it may run only after the check at the
    // top of this method.
    drawLineUp();
    ToggleButtonsBasedOnRolePermissions();
    if (hub) SetText(modalTemplate.get(), "TopPanel/Name/ClanRole", RoleText(*hub, clanMember->RoleID));
}

void ClanMemberProfileModal::ToggleButtonsBasedOnRolePermissions() {
    ClanController* hub = Hub();
    if (!hub || !clanMember) return;
    auto rank = [this](bool on) {
        for (const char* b : {"PromoteClanAdmin", "DemoteClanAdmin", "RemoveClanAdmin"})
            Show(modalTemplate.get(), std::string(kButtons) + b, on);
    };
    // The own profile is handled before any role is looked at; otherwise an admin would be offered
    // promotion, demotion and removal of themselves.
    if (hub->IsCurrentUserByUID(clanMember->ClanMemberUID)) {
        Show(modalTemplate.get(), std::string(kButtons) + "ReportMember", false);
        rank(false);
        FirebaseEventLogger::LogEvent("clanPromote", "clanID", std::to_string(clanID), false);
        return;
    }
    const std::int32_t viewer = ViewerRole();
    // A manager is offered removal of plain members only, while an admin gets all three buttons
    // for every other member.
    if (viewer == kManager) {
        if (clanMember->RoleID == kMember) Show(modalTemplate.get(), std::string(kButtons) + "RemoveClanAdmin", true);
    } else if (viewer == kAdmin) {
        rank(true);
    }
}

// A fixed rule by role: an admin may do everything, a manager everything except PromoteMember and
// EditClan, and other roles nothing.
bool ClanMemberProfileModal::UserHasPermission(std::int32_t role, ClanConstants::PermissionType permission) {
    if (role == kAdmin) return true;
    if (role == kManager)
        return permission != ClanConstants::PermissionType::PromoteMember && permission != ClanConstants::PermissionType::EditClan;
    return false;
}

void ClanMemberProfileModal::OnRemoveClanMember() {
    // The role is tested again here and not inferred from the button being visible, since it may
    // have changed after the buttons were set.
    const std::int32_t viewer = ViewerRole();
    if (viewer != kAdmin && viewer != kManager) {
        ServerCallServices::ShowToast(Translation::GetText("gvx-no-permission-remove"));
        return;
    }
    ClanController* hub = Hub();
    if (!hub || !clanMember) return;
    const std::int32_t clan = clanID;
    // The reply can arrive after the modal is gone. The callback therefore carries its own copy of
    // the clan id and reaches the modal through a handle that it tests first; the event is logged
    // in either case.
    Handle<ClanMemberProfileModal> self(this);
    ClanScreens::Request(std::make_shared<RemoveClanMember>(clan, hub->FormatPubNubUIDToPlainFormat(clanMember->UID),
                                                            [self, clan](const std::any&) {
                                                                FirebaseEventLogger::LogEvent("clanKickMember", "clanID", std::to_string(clan), false);
                                                                if (self) self->CloseModalSafely();
                                                            }));
}

void ClanMemberProfileModal::OnPromoteClanMember() { changeRank(false); }
void ClanMemberProfileModal::OnDemoteClanMember() { changeRank(true); }

// Shared path of promotion and demotion: the flag selects the refusal text, the direction of the
// request and the name of the logged event. Unlike removal, it is open to admins alone.
void ClanMemberProfileModal::changeRank(bool demote) {
    if (ViewerRole() != kAdmin) {
        ServerCallServices::ShowToast(Translation::GetText(demote ? "gvx-no-permission-demote" : "gvx-no-permission-promote"));
        return;
    }
    ClanController* hub = Hub();
    if (!hub || !clanMember) return;
    const std::int32_t clan = clanID;
    Handle<ClanMemberProfileModal> self(this);
    ClanScreens::Request(std::make_shared<ChangeMemberRank>(
        clan, hub->FormatPubNubUIDToPlainFormat(clanMember->UID), demote, [self, clan, demote](const std::any&) {
            FirebaseEventLogger::LogEvent(demote ? "clanDemote" : "clanPromote", "clanID", std::to_string(clan), false);
            if (self) self->CloseModalSafely();
        }));
}

// LineupPlayerData is keyed by the id written as decimal text, so id 42 looks up "42". The entry
// is returned as a copy; a missing entry, or one that is not an object, gives nullopt.
std::optional<json> ClanMemberProfileModal::GetPlayerDataFromLineup(std::int32_t lineupId) const {
    if (!clanMember) return std::nullopt;
    if (const json* entry = field(clanMember->LineupPlayerData, std::to_string(lineupId)); entry && entry->is_object())
        return *entry;
    return std::nullopt;
}

void ClanMemberProfileModal::drawLineUp() {
    const json* lineUp = field(clanMember->Tactics, "lineUp");
    const json* inst = field(clanMember->Tactics, "inst");
    // Without an inst object or an integer formationid the formation is 0, and the target points
    // are looked up under "Formation0".
    const std::int64_t formation = inst ? number(*inst, "formationid") : 0;
    Move move;
    // The index i ties three things together: the slot in lineUp, the marker under Formation and
    // the point under the chosen formation. Each marker is handled on its own, so the direction of
    // the loop does not matter.
    for (int i = 10; i >= 0; --i) {
        const std::string marker = std::string(kPitch) + "/Formation/" + std::to_string(i);
        std::optional<json> player;
        // Bounds and type are tested before the read, because get throws on a value of the wrong
        // type. A slot that fails the test, or whose id has no player data, shows "Empty" with
        // card type 0.
        if (lineUp && lineUp->is_array() && i < static_cast<int>(lineUp->size()) && (*lineUp)[i].is_number_integer())
            player = GetPlayerDataFromLineup((*lineUp)[i].get<std::int32_t>());
        const json* surname = player ? field(*player, "Surname") : nullptr;
        SetText(modalTemplate.get(), marker + "/Text", surname && surname->is_string() ? surname->get<std::string>() : "Empty");
        ClanScreens::LoadSmallCardImage(ChildComponent<ui::Image>(modalTemplate.get(), marker),
                                        player ? static_cast<std::int32_t>(number(*player, "CardType")) : 0);
        Show(modalTemplate.get(), marker, true);
        const std::string target = std::string(kPitch) + "/Formations/Formation" + std::to_string(formation) + "/" + std::to_string(i);
        // If the formation has no such point, the marker's own position becomes its target and it
        // stays put. Without this fallback the default target of zero would pull it to the origin.
        if (auto* point = ChildComponent<ui::RectTransform>(modalTemplate.get(), target)) move.targets[i] = point->anchoredPosition();
        else if (auto* here = ChildComponent<ui::RectTransform>(modalTemplate.get(), marker)) move.targets[i] = here->anchoredPosition();
    }
    // Replaces any move still running; the new one starts with no time elapsed, from wherever the
    // markers stand now.
    move_ = move;
}

void ClanMemberProfileModal::Update() {
    if (!move_) return;
    // Each frame blends from where a marker stands towards its point by the
    // share of the move's time elapsed so far: at half a second every
    // marker stands on its point, however long the frames are.
    move_->elapsed += Time::deltaTime();
    // The share applies to the distance still left, not to the original one. With frames of 0.125
    // s, k is 0.25, 0.5, 0.75 and 1, so a marker going from 0 to 100 passes 25, 62.5 and 90.625
    // before it reaches 100.
    const float k = std::min(1.0f, move_->elapsed / kMarkerMoveSeconds);
    for (int i = 0; i < 11; ++i) {
        auto* rt = ChildComponent<ui::RectTransform>(modalTemplate.get(), std::string(kPitch) + "/Formation/" + std::to_string(i));
        if (!rt) continue;
        const ui::Vec2 at = rt->anchoredPosition(), to = move_->targets[i];
        rt->SetAnchoredPosition({at.x + (to.x - at.x) * k, at.y + (to.y - at.y) * k});
    }
    // Tested after the loop, so the frame that reaches k = 1 still places the markers before the
    // move is dropped.
    if (move_->elapsed >= kMarkerMoveSeconds) move_.reset();
}

}  // namespace GVX
