/*
 * Sorts the products of a reply into the shared Categories map. ServerCallBack asks CategoryFor
 * which list each key of "data" belongs to and appends that key's products there. Categories is
 * static, so its lists outlive the request that filled them.
 */
#include "app/backend/requests/GetUpdatedShopProducts.h"

#include "app/account/GVXAccount.h"
#include "platform/Debug.h"

#include <algorithm>
#include <cctype>

namespace GVX {

// Ignores case and returns the table's own spelling: "pack" gives "Pack", "kit" and "12" give
// "Cosmetics", and an unknown or empty key gives nullopt.
std::optional<std::string> GetUpdatedShopProducts::CategoryFor(const std::string& key) {
    static const char* const categories[] = {"Credits", "Cash", "Pack", "Cosmetics", "TestPacks", "SeasonPass", "ClubValue"};
    static const char* const cosmetics[] = {"Kit", "Badge", "Nameplate", "Stadium_Seat", "Stadium_CornerFlag",
                                            "Stadium_PitchStyle", "Stadium_PitchLine", "Stadium_NetColour",
                                            "Compressed_Badge"};
    auto same = [&](const char* name) {
        std::string a = key, b = name;
        // tolower is undefined for negative values, so characters are taken as unsigned char.
        std::transform(a.begin(), a.end(), a.begin(), [](unsigned char c) { return std::tolower(c); });
        std::transform(b.begin(), b.end(), b.begin(), [](unsigned char c) { return std::tolower(c); });
        return a == b;
    };
    // all_of is true for an empty range, so the empty key has to be ruled out first.
    const bool number = !key.empty() && std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isdigit(c); });
    if (number) return std::string("Cosmetics");
    for (const char* name : cosmetics)
        if (same(name)) return std::string("Cosmetics");
    for (const char* name : categories)
        if (same(name)) return std::string(name);
    return std::nullopt;
}

GetUpdatedShopProducts::GetUpdatedShopProducts() {
    dataTitle = AjaxRequest::DataTitles::GetUpdatedShopProducts;
}

void GetUpdatedShopProducts::SetupServerCall() {
    postData->Add("lastUpdated", AjaxRequest::GetRequestLastTimeStamp(dataTitle));
    ServerCallBase::SetupServerCall();
}

std::any GetUpdatedShopProducts::ServerCallBack(const json& reply) {
    for (const auto& [key, products] : reply.at("data").items()) {
        auto category = CategoryFor(key);
        // An unknown key costs only its own products; the loop goes on with the other keys.
        if (!category) {
            Debug::LogError("Product category '" + key + "' from server, not found in clientside supported cosmetics types.");
            continue;
        }
        auto& list = Categories[*category];
        for (const auto& product : products) list.push_back(product);
    }
    return true;
}

}  // namespace GVX
