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

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace GVX {

struct TeamStadiumPieces {
    std::int32_t Capacity = 0, Part = 0, PieceLevel = 0, PieceLocation = 0;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("Capacity", s.Capacity);
        v("Part", s.Part);
        v("PieceLevel", s.PieceLevel);
        v("PieceLocation", s.PieceLocation);
    }
};

struct TeamStadiumData {
    std::string Name, Color;
    std::int32_t Pitch = 0;
    std::optional<std::vector<std::optional<TeamStadiumPieces>>> StadiumPieces;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("Name", s.Name);
        v("Color", s.Color);
        v("Pitch", s.Pitch);
        v("StadiumPieces", s.StadiumPieces);
    }
};

// The formation and the 16 line-up entries (0 the goalkeeper, 1 to 10 the
// rest of the eleven, 11 to 15 the bench; an entry may be empty).
struct TeamTacticsData {
    std::int32_t FormationID = 0;
    std::optional<std::vector<std::optional<Player>>> Lineup;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("FormationID", s.FormationID);
        v("Lineup", s.Lineup);
    }
};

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
};

}  // namespace GVX
