/*
 * Copies a cosmetic kit's look into the club's home kit and classifies layered art by counting
 * marked layers.
 */
#include "app/records/ClubRecords.h"

#include "app/data/StaticData.h"
#include "platform/Debug.h"

#include <algorithm>

namespace GVX {

void Kit::UpdateKit(std::int32_t kitID) {
    const CosmeticKitData* kit = StaticData::GetCosmeticKitDataByID(kitID);
    // Checked before the first assignment, so an unknown ID leaves the old kit whole.
    if (!kit) {
        Debug::LogError("GVX.Kit() - ID '" + std::to_string(kitID) + "' not found in JSON.");
        return;
    }
    const CosmeticKitMetaData& look = kit->MetaData;
    HomeID = kitID;
    HomePrimaryColour = look.shirtColour;
    // A missing and an empty stripe count alike: with socks "0000FF", secondary and tertiary both
    // become "0000FF".
    HomeSecondaryColour = look.stripeColour && !look.stripeColour->empty() ? *look.stripeColour : look.socksColour;
    HomeTertiaryColour = look.socksColour;
    HomeKitStyle = look.style;
}

bool ClubBadge::HasTwoLayers() const {
    return std::count(Layers.begin(), Layers.end(), std::string(Novalue)) > 1;
}

bool ClubCreationJSONObject::HasTwoLayers() const {
    // A layer counts once, even when several conditions hold.
    return std::count_if(Layers.begin(), Layers.end(), [](const std::string& layer) {
               return layer == NoLayer || layer.find(GoldLayer) != std::string::npos;
           }) > 1;
}

}  // namespace GVX
