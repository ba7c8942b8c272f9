#pragma once
// The server metadata: the customer load's "metaData" and the sections that
// replies send under "GVXMetaData". The other sections belong to features
// not built yet and are kept as the
// backend sends them, by section name. A section replaces the one before.
// The division list and the card-type criteria are read as their records.
#include "app/account/MetaDataContainer.h"
#include "app/json/JsonFields.h"
#include "app/records/CardTypeCriteria.h"
#include "app/records/DivisionRecords.h"

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>

namespace GVX {

class GVXMetaData {
public:
    static inline std::optional<MetaDataContainer> MetaData;
    static inline std::map<std::string, nlohmann::json> Sections;
    // The divisions; their number is the number of divisions.
    static inline DivisionDataContainer DivisionData;
    // The card-type criteria by card type.
    static inline PlayerDataContainer PlayerData;

    // Stores each section of the reply's "GVXMetaData" member, replacing the
    // section of the same name. A section that does not read as its record
    // (Json::FormatError) reaches the caller; the ones before it stay.
    static void UpdateMetaData(const nlohmann::json& reply) {
        auto it = reply.find("GVXMetaData");
        if (it == reply.end() || !it->is_object()) return;
        for (const auto& [name, section] : it->items()) {
            if (name == "DivisionData") {
                DivisionDataContainer divisions;
                Json::Read(section, divisions);
                DivisionData = std::move(divisions);
            } else if (name == "PlayerData") {
                PlayerDataContainer criteria;
                Json::Read(section, criteria);
                PlayerData = std::move(criteria);
            }
            Sections[name] = section;
        }
    }
};

}  // namespace GVX
