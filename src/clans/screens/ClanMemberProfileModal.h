#pragma once
// One clan member's profile: club name, translated role, badge, goals and
// match record, and the starting eleven on a small pitch, with promote,
// demote and remove offered by the viewer's own role. The backend decides
// every change; the member list follows its notices on the clan's channels.
#include "clans/hub/ClanRecords.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Vec2.h"
#include "ui/modals/BaseModalUI.h"

#include <array>
#include <memory>
#include <optional>

namespace GVX {

class ClanMemberProfileModal : public BaseModalUI {
public:
    static constexpr float kMarkerMoveSeconds = 0.5f;

    std::shared_ptr<ClanMember> clanMember;
    std::int32_t clanID = 0;
    std::int32_t currentUserRoleType = 0;

    void InitModal(const EventBase* record) override;
    void ToggleButtonsBasedOnRolePermissions();
    void OnRemoveClanMember();
    void OnPromoteClanMember();
    void OnDemoteClanMember();
    static bool UserHasPermission(std::int32_t role, ClanConstants::PermissionType permission);
    std::optional<nlohmann::json> GetPlayerDataFromLineup(std::int32_t lineupId) const;
    // The viewer's own role, from the user's member entry.
    std::int32_t ViewerRole() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void drawLineUp();
    void changeRank(bool demote);
    struct Move {
        float elapsed = 0;
        std::array<ui::Vec2, 11> targets{};
    };
    std::optional<Move> move_;
};

}  // namespace GVX
