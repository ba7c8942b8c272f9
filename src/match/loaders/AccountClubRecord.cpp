/*
 * Reads the account's club out of its JSON document into plain fields and can overwrite the kit
 * part from the static cosmetic kits. FromAccount writes the account's club to JSON and passes it
 * to FromJson, so both entries share one set of defaults. UpdateKit is a separate step that the
 * caller takes afterwards.
 */
#include "match/loaders/AccountClubRecord.h"

#include "app/account/GVXAccount.h"
#include "app/data/StaticData.h"
#include "app/json/JsonFields.h"
#include "platform/Debug.h"

namespace ME {

namespace {

template <class T>
void read(const nlohmann::json& object, const char* name, T& out) {
    if (!object.is_object()) return;
    auto it = object.find(name);
    if (it == object.end()) return;
    if constexpr (std::is_same_v<T, std::string>) {
        if (it->is_string()) out = it->template get<std::string>();
    } else {
        // Only integer numbers are taken: 7 is read, while 7.0 or "7" leaves the default in place.
        if (it->is_number_integer()) out = it->template get<T>();
    }
}

}  // namespace

std::string AccountKit::SecondaryColourOf(const GVX::CosmeticKitData& kit, bool emptyStripeCounts) {
    const auto& stripe = kit.MetaData.stripeColour;
    // emptyStripeCounts decides about a stripe colour that is present but empty: true returns the
    // empty text, false goes on to the socks colour.
    if (stripe && (emptyStripeCounts || !stripe->empty())) return *stripe;
    return kit.MetaData.socksColour;
}

bool AccountKit::UpdateKit(std::int32_t kitID) {
    const GVX::CosmeticKitData* kit = GVX::StaticData::GetCosmeticKitDataByID(kitID);
    if (!kit) {
        Debug::LogError("GVX.Kit() - ID '" + std::to_string(kitID) + "' not found in JSON.");
        return false;
    }
    HomeID = kitID;
    HomePrimaryColour = kit->MetaData.shirtColour;
    HomeSecondaryColour = SecondaryColourOf(*kit, false);
    HomeTertiaryColour = kit->MetaData.socksColour;
    HomeKitStyle = kit->MetaData.style;
    return true;
}

AccountClubRecord AccountClubRecord::FromJson(const nlohmann::json& club) {
    AccountClubRecord r;
    read(club, "Name", r.Name);
    read(club, "BadgeID", r.BadgeID);
    read(club, "BannerID", r.BannerID);
    // The const operator[] below must not be used with a missing key, so the presence of "Kit" is
    // checked first.
    if (club.is_object() && club.contains("Kit")) {
        const nlohmann::json& kit = club["Kit"];
        read(kit, "HomeID", r.Kit.HomeID);
        read(kit, "HomePrimaryColour", r.Kit.HomePrimaryColour);
        read(kit, "HomeSecondaryColour", r.Kit.HomeSecondaryColour);
        read(kit, "HomeTertiaryColour", r.Kit.HomeTertiaryColour);
        read(kit, "HomeKitStyle", r.Kit.HomeKitStyle);
    }
    return r;
}

AccountClubRecord AccountClubRecord::FromAccount() {
    return FromJson(nlohmann::json(GVX::Json::Write(GVX::GVXAccount().Club())));
}

}  // namespace ME
