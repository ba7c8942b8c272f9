#pragma once
// The account's club as the app match loader dresses the user's side: name,
// badge, banner and the home kit (id, three colours, style). The account
// keeps its club as the backend's document ("Name", "BadgeID", "BannerID",
// "Kit": {"HomeID", "HomePrimaryColour", "HomeSecondaryColour",
// "HomeTertiaryColour", "HomeKitStyle"}); this reads it from the account
// facade, and refreshes the kit from the static cosmetic kits.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace GVX {
struct CosmeticKitData;
}

namespace ME {

struct AccountKit {
    std::int32_t HomeID = 0;
    std::string HomePrimaryColour, HomeSecondaryColour, HomeTertiaryColour, HomeKitStyle;

    // Takes id, colours and style from the static cosmetic kit with that id:
    // secondary is the stripe colour when that is set and not empty, else
    // the socks colour. An id the static data does not hold is logged and
    // changes nothing; false then.
    bool UpdateKit(std::int32_t kitID);
    // The secondary colour of a cosmetic kit: its stripe colour when the
    // record has one that is not empty, else its socks colour.
    static std::string SecondaryColourOf(const GVX::CosmeticKitData& kit, bool emptyStripeCounts);
};

struct AccountClubRecord {
    std::string Name;
    std::int32_t BadgeID = 0;
    std::int32_t BannerID = 0;
    AccountKit Kit;

    // Missing or mistyped members keep their defaults.
    static AccountClubRecord FromJson(const nlohmann::json& club);
    // The signed-in account's club.
    static AccountClubRecord FromAccount();
};

}  // namespace ME
