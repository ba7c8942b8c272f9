/*
 * Takes the metadata sections out of a backend reply and stores each in the static members that
 * the rest of the app reads, such as the division list behind
 * GVXAccount::DivisionNumberNormalised.
 */
#include "app/account/GVXMetaData.h"

#include "app/json/JsonFields.h"
#include "platform/Debug.h"

#include <algorithm>

namespace GVX {

void GVXMetaData::UpdateMetaData(const nlohmann::json& reply) {
    auto it = reply.find("GVXMetaData");
    // A reply without this member, or with a non-object there, leaves all metadata as it was.
    if (it == reply.end() || !it->is_object()) return;
    for (const auto& [name, section] : it->items()) {
        if (name == "CosmeticData")
            CosmeticData = Json::ReadAs<CosmeticDataContainer>(section);
        else if (name == "DivisionData")
            DivisionData = Json::ReadAs<DivisionDataContainer>(section);
        else if (name == "InGameItems")
            InGameItems = Json::ReadAs<InGameItemsContainerGVX>(section);
        else if (name == "PackData")
            PackData = Json::ReadAs<PackDataContainer>(section);
        else if (name == "PlayerData")
            PlayerData = Json::ReadAs<PlayerDataContainer>(section);
        else if (std::find(KnownSections.begin(), KnownSections.end(), name) != KnownSections.end())
            Sections[name] = section;
        else
            Debug::LogError("Missing data location from --> " + name);
    }
}

}  // namespace GVX
