#pragma once
// The club as the user-data document holds it: name and nationality, two
// club colours, badge, banner and stadium cosmetics, the home kit and the
// all-time totals; the kit mirrors one cosmetic kit of the server metadata
// so that it can be drawn without a lookup. Beside them the badge art by
// colour layers, the club-creation art items and the club-creation player
// list of the server metadata.
#include <cstdint>
#include <string>
#include <vector>

namespace GVX {

struct Kit {
    std::int32_t HomeID = 1;
    std::string HomePrimaryColour = "FF0000";
    std::string HomeSecondaryColour = "FFFFFF";
    std::string HomeTertiaryColour = "000000";
    std::string HomeKitStyle = "Block";

    // This kit becomes the cosmetic kit with the ID (its image reference):
    // shirt, stripe (the socks colour when it has none) and socks colours
    // and the style. An ID the metadata does not hold is logged and changes
    // nothing.
    void UpdateKit(std::int32_t kitID);

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("HomeID", s.HomeID);
        v("HomePrimaryColour", s.HomePrimaryColour);
        v("HomeSecondaryColour", s.HomeSecondaryColour);
        v("HomeTertiaryColour", s.HomeTertiaryColour);
        v("HomeKitStyle", s.HomeKitStyle);
    }
};

struct Club {
    std::string Name;
    std::string Nationality = "ENG";
    std::int32_t PreferredFormation = 0;
    std::string PrimaryColour = "FF0000";
    std::string SecondaryColour = "FFFFFF";
    std::int32_t BadgeID = 1;
    GVX::Kit Kit;
    std::int32_t BannerID = 1;
    std::int32_t SeatsCosmeticID = 1;
    std::int32_t CornerFlagCosmeticID = 1;
    std::int32_t PitchCosmeticID = 1;
    std::int32_t PitchLinesCosmeticID = 1;
    std::int32_t NetCosmeticID = 1;
    std::int32_t FireWorksCosmeticIDs = 1;
    std::int32_t TotalWins = 0;
    std::int32_t TotalDraws = 0;
    std::int32_t TotalLosses = 0;
    std::int32_t TotalGoals = 0;
    std::int32_t TotalGoalsConceded = 0;

    Club() = default;
    Club(std::string name, std::string nationality, std::int32_t formation, std::string primaryColour,
         std::string secondaryColour)
        : Name(std::move(name)), Nationality(std::move(nationality)), PreferredFormation(formation),
          PrimaryColour(std::move(primaryColour)), SecondaryColour(std::move(secondaryColour)) {}

    // This club's name; the flag makes no difference.
    std::string GetName(bool appendClubID = false) const { return (void)appendClubID, Name; }
    std::int32_t GetNumberOfMatchesPlayed() const { return TotalWins + TotalDraws + TotalLosses; }

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("Name", s.Name);
        v("Nationality", s.Nationality);
        v("PreferredFormation", s.PreferredFormation);
        v("PrimaryColour", s.PrimaryColour);
        v("SecondaryColour", s.SecondaryColour);
        v("BadgeID", s.BadgeID);
        v("Kit", s.Kit);
        v("BannerID", s.BannerID);
        v("SeatsCosmeticID", s.SeatsCosmeticID);
        v("CornerFlagCosmeticID", s.CornerFlagCosmeticID);
        v("PitchCosmeticID", s.PitchCosmeticID);
        v("PitchLinesCosmeticID", s.PitchLinesCosmeticID);
        v("NetCosmeticID", s.NetCosmeticID);
        v("FireWorksCosmeticIDs", s.FireWorksCosmeticIDs);
        v("TotalWins", s.TotalWins);
        v("TotalDraws", s.TotalDraws);
        v("TotalLosses", s.TotalLosses);
        v("TotalGoals", s.TotalGoals);
        v("TotalGoalsConceded", s.TotalGoalsConceded);
    }
};

struct Badge {
    std::int32_t ID = 1;
    std::string PrimaryColour = "FF0000";
    std::string SecondaryColour = "FFFFFF";
    std::string TertiaryColour = "000000";

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("ID", s.ID);
        v("PrimaryColour", s.PrimaryColour);
        v("SecondaryColour", s.SecondaryColour);
        v("TertiaryColour", s.TertiaryColour);
    }
};

// Badge art by four colour layers; "None" marks an empty layer.
struct ClubBadge {
    static constexpr const char* Novalue = "None";
    std::int32_t BadgeID = 0;
    std::vector<std::string> Layers = std::vector<std::string>(4);

    // More than one layer is "None" (a slot never filled is not).
    bool HasTwoLayers() const;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("BadgeID", s.BadgeID);
        v("Layers", s.Layers);
    }
};

// A club-creation art item; layer 2 is the stripe layer.
struct ClubCreationJSONObject {
    static constexpr const char* NoLayer = "None";
    static constexpr const char* GoldLayer = "gold";
    std::int32_t ItemID = 0;
    std::vector<std::string> Layers = std::vector<std::string>(4);

    // More than one layer is "None" or holds "gold".
    bool HasTwoLayers() const;
    bool NoStripeLayer() const { return GetStripeLayer() == NoLayer; }
    // Empty when the item has fewer than three layers.
    std::string GetStripeLayer() const { return Layers.size() > 2 ? Layers[2] : std::string(); }

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("ItemID", s.ItemID);
        v("Layers", s.Layers);
    }
};

// The players offered when a club is created (server metadata).
struct CreateClubPlayersContainer {
    std::vector<std::int32_t> CreateClubPlayersData;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("CreateClubPlayersData", s.CreateClubPlayersData);
    }
};

}  // namespace GVX
