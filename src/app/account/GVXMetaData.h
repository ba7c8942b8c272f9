#pragma once
// The server metadata: the sections that backend replies send under
// "GVXMetaData", each replacing the one before, and the customer load's
// "metaData". The sections the app reads are held as their records; the
// club-value point tables are kept as sent, by section name, and read by the
// club-value helpers each time they are used.
#include "app/account/MetaDataContainer.h"
#include "app/records/CardTypeCriteria.h"
#include "app/records/ClubRecords.h"
#include "app/records/CosmeticDataContainer.h"
#include "app/records/DivisionRecords.h"
#include "app/records/InGameItemsContainerGVX.h"
#include "app/records/PackDataContainer.h"

#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace GVX {

class GVXMetaData {
public:
    static inline std::optional<MetaDataContainer> MetaData;

    // The sections a reply may replace; any other name is logged and dropped.
    static constexpr std::array<std::string_view, 8> KnownSections{
        "CosmeticData",
        "DivisionData",
        "InGameItems",
        "PackData",
        "PlayerData",
        "BaseCardClubValuePoints",
        "CardClubValuePointsIncreases",
        "ClubValueBaseRating",
    };

    static inline std::optional<CosmeticDataContainer> CosmeticData;
    // The divisions; their number is the number of divisions.
    static inline DivisionDataContainer DivisionData;
    static inline std::optional<InGameItemsContainerGVX> InGameItems;
    static inline std::optional<PackDataContainer> PackData;
    // The card-type criteria by card type.
    static inline PlayerDataContainer PlayerData;
    // The players offered when a club is created; no reply section fills it
    // (a "CreateClubPlayers" section is logged and dropped like any other
    // unknown one).
    static inline std::optional<CreateClubPlayersContainer> CreateClubPlayers;
    // The club-value point tables, as sent, by section name.
    static inline std::map<std::string, nlohmann::json> Sections;

    // Replaces each known section of the reply's "GVXMetaData" member; an
    // unknown one logs "Missing data location from --> " and its name. A
    // section that does not read as its record (Json::FormatError) reaches
    // the caller; the ones replaced before it stay.
    static void UpdateMetaData(const nlohmann::json& reply);
};

}  // namespace GVX
