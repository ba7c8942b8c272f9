#pragma once
// The team snapshot of a match: club identity, badge, kit, banner, stadium,
// tactics with the owned cards of the line-up, and the static records of
// the squad's players. The match server reads the two sides from the
// pre-match reply ("homeData", "awayData", the members under their field
// names) and sends each client its opponent's; the tutorial and offline
// runners read theirs from the tutorial data. Nested records may be absent.
#include "app/players/Player.h"
#include "app/players/PlayerData.h"
#include "app/records/TeamColourRecords.h"
#include "app/records/TeamStadiumData.h"
#include "app/records/TeamTacticsData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace GVX {

struct TeamData {
    std::string uid;
    std::string Name;
    bool isBot = false;
    std::optional<TeamBadgeData> Badge;
    std::optional<TeamKitData> Kit;
    std::optional<TeamBannerData> Banner;
    std::optional<TeamStadiumData> Stadium;
    std::optional<TeamTacticsData> Tactics;
    std::optional<std::vector<std::optional<GVX::PlayerData>>> PlayerData;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("uid", s.uid);
        v("Name", s.Name);
        v("isBot", s.isBot);
        v("Badge", s.Badge);
        v("Kit", s.Kit);
        v("Banner", s.Banner);
        v("Stadium", s.Stadium);
        v("Tactics", s.Tactics);
        v("PlayerData", s.PlayerData);
    }

    // The line-up's card with this player ID (the last one when several
    // carry it); none when the line-up lacks it or there is none.
    std::optional<Player> GetPlayerFromLineup(std::int32_t playerID) const {
        std::optional<Player> found;
        if (Tactics && Tactics->Lineup)
            for (const auto& entry : *Tactics->Lineup)
                if (entry && entry->PlayerID == playerID) found = *entry;
        return found;
    }
};

}  // namespace GVX
