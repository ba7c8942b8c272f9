#include "app/account/GVXMetaData.h"

#include "app/json/JsonFields.h"
#include "platform/Debug.h"

#include <algorithm>

namespace GVX {

namespace {

template <class Record>
Record readSection(const nlohmann::json& section) {
    Record record;
    Json::Read(section, record);
    return record;
}

}  // namespace

void GVXMetaData::UpdateMetaData(const nlohmann::json& reply) {
    auto it = reply.find("GVXMetaData");
    if (it == reply.end() || !it->is_object()) return;
    for (const auto& [name, section] : it->items()) {
        if (name == "CosmeticData")
            CosmeticData = readSection<CosmeticDataContainer>(section);
        else if (name == "DivisionData")
            DivisionData = readSection<DivisionDataContainer>(section);
        else if (name == "InGameItems")
            InGameItems = readSection<InGameItemsContainerGVX>(section);
        else if (name == "PackData")
            PackData = readSection<PackDataContainer>(section);
        else if (name == "PlayerData")
            PlayerData = readSection<PlayerDataContainer>(section);
        else if (std::find(KnownSections.begin(), KnownSections.end(), name) != KnownSections.end())
            Sections[name] = section;
        else
            Debug::LogError("Missing data location from --> " + name);
    }
}

}  // namespace GVX
