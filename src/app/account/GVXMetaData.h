#pragma once
// The server metadata: the customer load's "metaData" and the sections that
// replies send under "GVXMetaData". The sections belong to features not
// built yet and are kept as the backend sends them, by section name.
#include "app/account/MetaDataContainer.h"

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>

namespace GVX {

class GVXMetaData {
public:
    static inline std::optional<MetaDataContainer> MetaData;
    static inline std::map<std::string, nlohmann::json> Sections;

    // Stores each section of the reply's "GVXMetaData" member, replacing the
    // section of the same name.
    static void UpdateMetaData(const nlohmann::json& reply) {
        auto it = reply.find("GVXMetaData");
        if (it == reply.end() || !it->is_object()) return;
        for (const auto& [name, section] : it->items()) Sections[name] = section;
    }
};

}  // namespace GVX
