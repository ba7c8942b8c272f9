/*
 * Connects the catalogue with the player's account: loads backend products into categories, flags
 * them as owned or on sale, checks balances before a purchase and applies the result after it.
 * Categories and cosmetic types are plain numbers, the positions in two name tables, and the
 * switches throughout rely on them. The purchase event methods add the game's part to the base
 * class's handling, and reach the screen through callbacks and the app bus.
 */
#include "economy/shop/ShopLoader.h"

#include "app/account/GVXAccount.h"
#include "app/analytics/FirebaseEventLogger.h"
#include "app/backend/RequestModalOptions.h"
#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "app/events/AppEvents.h"
#include "economy/shop/CaseInsensitiveJson.h"
#include "economy/shop/PackValueChanged.h"
#include "platform/Debug.h"

#include <algorithm>
#include <cctype>
#include <iostream>

namespace GVX {
namespace {

using Shop::Events::PrePurchase;
using nlohmann::json;

constexpr std::int32_t kCosmetics = 3;
constexpr std::int32_t kSeasonPass = 5;

// The position is the category ID, so "Pack" is 2; kCosmetics and kSeasonPass must match it.
// CategoryOfKey loops over exactly seven entries, so a name added here needs that bound raised.
const char* const kCategories[] = {"Credits", "Cash", "Pack", "Cosmetics", "TestPacks", "SeasonPass", "ClubValue"};
// The position is the type number used by ownedOf, setOwned and the sale rules: Kit is 0,
// Stadium_PitchStyle is 5. cosmeticTypeOf scans nine entries.
const char* const kCosmeticTypes[] = {"Kit",          "Badge",        "Nameplate",
                                      "Stadium_Seat", "Stadium_CornerFlag", "Stadium_PitchStyle",
                                      "Stadium_PitchLine", "Stadium_NetColour", "Compressed_Badge"};

// A cosmetic type name (any case) or number, as the enumeration reads it.
std::optional<std::int32_t> cosmeticTypeOf(const std::string& name) {
    // Nine digits at most keep the value inside 32 bits: "12345678901" reads as 123456789. The
    // number is not checked against the table, so callers must expect types above 8.
    if (!name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); }))
        return static_cast<std::int32_t>(std::stol(name.substr(0, 9)));
    for (std::int32_t i = 0; i < 9; ++i)
        if (Shop::SameName(name, kCosmeticTypes[i])) return i;
    return std::nullopt;
}

// A string must be a number to its last character: "12" gives 12, "12a" nothing. Text that stoi
// rejects or that exceeds int also gives nothing rather than an exception.
std::optional<std::int32_t> integerOf(const json& value) {
    if (value.is_number_integer()) return value.get<std::int32_t>();
    if (value.is_string()) {
        try {
            std::size_t used = 0;
            const int n = std::stoi(value.get<std::string>(), &used);
            if (used == value.get<std::string>().size()) return n;
        } catch (const std::exception&) {
        }
    }
    return std::nullopt;
}

GVXAccount account() { return GVXAccount(CustomerDataController::Instance()); }

// The account's owned list of a cosmetic type, none for a type without one.
std::optional<std::vector<std::int32_t>> ownedOf(std::int32_t type) {
    const auto a = account();
    switch (type) {
    case 0: return a.Cosmetics_Kits();
    case 1: return a.Cosmetics_Badges();
    case 2: return a.Cosmetics_Banners();
    case 3: return a.Cosmetics_Stadium_Seats();
    case 4: return a.Cosmetics_Stadium_CornerFlags();
    case 5: return a.Cosmetics_Stadium_Pitch();
    // Types 6 to 8 are named in the table but have no owned list here, so callers treat them as
    // unsupported. setOwned must cover the same types as this switch.
    default: return std::nullopt;
    }
}

void setOwned(std::int32_t type, std::vector<std::int32_t> ids) {
    auto a = account();
    switch (type) {
    case 0: a.SetCosmetics_Kits(std::move(ids)); return;
    case 1: a.SetCosmetics_Badges(std::move(ids)); return;
    case 2: a.SetCosmetics_Banners(std::move(ids)); return;
    case 3: a.SetCosmetics_Stadium_Seats(std::move(ids)); return;
    case 4: a.SetCosmetics_Stadium_CornerFlags(std::move(ids)); return;
    case 5: a.SetCosmetics_Stadium_Pitch(std::move(ids)); return;
    default: return;
    }
}

// A missing key counts as off, and so does anything but "true" in any case: "TRUE" is on, "1" is
// off.
bool remoteSwitch(const ShopLoader& loader, const char* key) {
    const auto value = loader.RemoteConfigValue(key);
    if (!value) return false;
    std::string text = *value;
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text == "true";
}

std::string withUnderscores(std::string name) {
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

void logOffer(const std::string& event, const Shop::Product& product) {
    FirebaseEventLogger::LogEvent(product.OnSale ? event : event + "_offer", "productID", withUnderscores(product.Name), false);
}

}  // namespace

ShopLoader::ShopLoader(EventManager& appBus) : appBus_(appBus) {}

std::optional<std::pair<std::int32_t, std::string>> ShopLoader::CategoryOfKey(const std::string& key) {
    // A cosmetic type stands for the whole Cosmetics category: "Kit" and "Badge" both give {3,
    // "Cosmetics"}, while "Pack" gives {2, "Pack"}. The table's spelling is returned, not the
    // key's, since the catalogue compares names exactly.
    if (cosmeticTypeOf(key)) return std::make_pair(kCosmetics, std::string("Cosmetics"));
    for (std::int32_t i = 0; i < 7; ++i)
        if (Shop::SameName(key, kCategories[i])) return std::make_pair(i, std::string(kCategories[i]));
    return std::nullopt;
}

// Each refusal answers through OnValidated and returns, so the base class sees only purchases that
// pass. A price in the chosen currency must exist before any balance is compared.
void ShopLoader::OnPrePurchase(const PrePurchase& e) {
    const auto* price = e.product.GetPriceByType(e.currencyType);
    if (!price) {
        e.OnValidated(e.product, e.currencyType, false, PrePurchase::FailureReason::InvalidCurrencyType);
        return;
    }
    const auto a = account();
    switch (e.currencyType) {
    case 0:
        // A balance equal to the cost passes: 100 credits against a cost of 100 leave 0, whereas
        // 99 leave -1 and are refused.
        if (a.PremiumCurrency() - price->Cost < 0) {
            Debug::LogError("Not enough credits.");
            e.OnValidated(e.product, e.currencyType, false, PrePurchase::FailureReason::NotEnoughCurrency);
            return;
        }
        break;
    case 1:
        if (a.GVXCash() - price->Cost < 0) {
            Debug::LogError("Not enough cash.");
            e.OnValidated(e.product, e.currencyType, false, PrePurchase::FailureReason::NotEnoughCurrency);
            return;
        }
        break;
    case 3: break;
    default:
        Debug::LogError("Invalid currency type.");
        e.OnValidated(e.product, e.currencyType, false, PrePurchase::FailureReason::InvalidCurrencyType);
        return;
    }
    ShopLoaderBase::OnPrePurchase(e);
}

void ShopLoader::OnPurchaseComplete(const Shop::Events::PurchaseComplete& e) {
    ShopLoaderBase::OnPurchaseComplete(e);
    HideSpinner();
    const auto& product = e.product;
    const std::string purchased =
        Translation::TemplateReplace(Translation::GetText("gvx-purchased-name"), {{"Name", product.Name}});
    auto a = account();
    switch (product.CategoryID) {
    case 0:
        ShowToast(purchased);
        // The coins are what the backend's reply says (applied by the purchaser).
        logOffer("purchaseCredits", product);
        break;
    case 1:
        ShowToast(purchased);
        logOffer("purchaseCash", product);
        break;
    case 2: {
        appBus_.Emit(PackValueChanged());
        logOffer("purchasePack", product);
        // The pointer form of any_cast yields null when the event carries no JSON, where the value
        // form would throw; the scene then gets a null JSON value.
        const json* result = std::any_cast<json>(&e.data);
        const std::string image = product.ImageReference.is_string() ? product.ImageReference.get<std::string>()
                                  : product.ImageReference.is_null() ? std::string()
                                                                     : product.ImageReference.dump();
        // The key joins image, division and origin: image "gold" in division 4 gives
        // "gold#4#Shop".
        LoadPackOpeningScene(result ? *result : json(), image + "#" + std::to_string(a.Division().DivisionID) + "#Shop");
        break;
    }
    case kCosmetics: {
        ShowToast(purchased);
        const auto type = cosmeticTypeOf(product.Type);
        const auto id = integerOf(product.ImageReference);
        auto owned = type ? ownedOf(*type) : std::nullopt;
        if (!owned || !id) {
            Debug::LogError("Cosmetic type '" + product.Type + "' has not OnComplete case.");
            // Leaves only the switch; the currency events after it are still sent.
            break;
        }
        // The reply has set the owned list when it held one; the id joins it once.
        if (std::find(owned->begin(), owned->end(), *id) == owned->end()) owned->push_back(*id);
        setOwned(*type, *owned);
        if (*type == 0) FirebaseEventLogger::LogEvent("purchaseKit", "kitID", product.ID, false);
        if (*type == 1) FirebaseEventLogger::LogEvent("purchaseBadge", "badgeID", product.ID, false);
        if (*type == 2) FirebaseEventLogger::LogEvent("purchaseNameplate", "nameplateID", product.ID, false);
        break;
    }
    case kSeasonPass: {
        const json* reply = std::any_cast<json>(&e.data);
        if (reply) UpdateBattlePass(*reply);
        FirebaseEventLogger::LogEvent("seasonPassRankupCredits", "rank", a.battlePassData().Level, false);
        break;
    }
    case 6:
        ShowToast(purchased);
        logOffer("purchaseClubValue", product);
        break;
    // TestPacks (4) have no reaction of their own, yet still reach the currency events below.
    default: break;
    }
    appBus_.Emit(CurrencyValueChanged());
    if (e.currencyType == 1) FirebaseEventLogger::LogEvent("cashOut", "cashOut", product.GetCostByType(1), false);
    if (e.currencyType == 0) FirebaseEventLogger::LogEvent("creditsOut", "creditsOut", product.GetCostByType(0), false);
}

void ShopLoader::OnPurchaseError(const Shop::Events::PurchaseError& e) {
    ShopLoaderBase::OnPurchaseError(e);
    // An error carrying only a text has no reasonEnum, so the comparison is false and it ends in
    // the toast.
    if (e.reasonEnum == PrePurchase::FailureReason::NotEnoughCurrency) {
        appBus_.Emit(InsufficentFundsModalOpts(e.currencyType == 1 ? InsufficentFundsModalOpts::Currency::Cash
                                                                   : InsufficentFundsModalOpts::Currency::Coins));
        return;
    }
    ShowToast(Translation::TemplateReplace(Translation::GetText("gvx-error-purchasing"), {{"Name", e.product.Name}}));
}

void ShopLoader::LoadProducts(const json& reply) {
    const json& data = reply.contains("data") ? reply["data"] : json::object();
    for (const auto& [key, products] : data.items()) {
        const auto category = CategoryOfKey(key);
        if (!category) {
            Debug::LogError("Product category '" + key + "' from server, not found in clientside supported cosmetics types.");
            continue;
        }
        // Several keys can share one category, so clearing here would drop the badges once the
        // kits arrive. A caller that wants a fresh catalogue empties it beforehand.
        auto& into = Controller.GetCategoryOrCreate(category->first, category->second, false);
        if (!products.is_array()) continue;
        for (const auto& product : products) into.AddProduct(Shop::Product::FromJson(product));
    }
    OnProductsLoaded();
}

// Works over the whole catalogue, not just the new products, and rewrites both flags of each one,
// so a second run follows changed switches and ownership.
void ShopLoader::OnProductsLoaded() {
    std::map<std::string, bool> switches;
    for (const char* key : {"Credits_Group_Sale", "Cash_Group_Sale", "SeasonPass_Sale", "Pack_Sale", "Kit_Sale",
                            "Badge_Sale", "Stadium_Sale"})
        switches[key] = remoteSwitch(*this, key);
    std::optional<std::vector<std::string>> list;
    if (const auto text = RemoteConfigValue("Individual_Product_Object")) {
        // With exceptions off, malformed text gives a discarded value, which is no object and so
        // ends in the error below.
        const json parsed = json::parse(*text, nullptr, false);
        const auto* names = Shop::FindMember(parsed, "IAPSaleProducts");
        if (names && names->is_array()) {
            list.emplace();
            for (const auto& name : *names)
                if (name.is_string()) list->push_back(name.get<std::string>());
        } else if (!parsed.is_object() || names) {
            Debug::LogError("Individual_Product_Object could not be read: " + *text);
        }
        // An object without the list (the compiled-in default is a sale
        // banner's shape) puts nothing on sale.
    }
    const auto listed = [&](const std::string& name) {
        return list && std::find(list->begin(), list->end(), name) != list->end();
    };
    for (const auto& category : Controller.Categories()) {
        for (auto& product : category->Products) {
            bool owned = false, onSale = false;
            switch (product.CategoryID) {
            case 0: onSale = switches["Credits_Group_Sale"] || listed(product.ExternalIdentifier); break;
            case 1: onSale = switches["Cash_Group_Sale"] || listed(product.ExternalIdentifier); break;
            case 2: onSale = switches["Pack_Sale"] || listed(product.ExternalIdentifier); break;
            case kSeasonPass: onSale = switches["SeasonPass_Sale"] || listed(product.ExternalIdentifier); break;
            case kCosmetics: {
                const auto id = integerOf(product.ImageReference);
                const auto type = cosmeticTypeOf(product.Type);
                // Cosmetics are listed by type and image number, such as "Kit_12", instead of by
                // external identifier. The match is exact, so the type must be spelled as the
                // product has it.
                const bool inList = id && listed(product.Type + "_" + std::to_string(*id));
                const auto ownedList = type ? ownedOf(*type) : std::nullopt;
                if (!type || !ownedList) {
                    Debug::LogError("ShopLoader.OnProductsLoaded() - Setting owned products, cosmetic type '" +
                                    product.Type + "' is not supported.");
                    // Leaves the inner switch with both flags false, so the product is marked
                    // unowned and not on sale.
                    break;
                }
                owned = id && std::find(ownedList->begin(), ownedList->end(), *id) != ownedList->end();
                // Type 2 is never on sale, even when listed; types 3 to 5 share the stadium
                // switch.
                if (*type == 0) onSale = switches["Kit_Sale"] || inList;
                else if (*type == 1) onSale = switches["Badge_Sale"] || inList;
                else if (*type == 2) onSale = false;
                else onSale = switches["Stadium_Sale"] || inList;
                break;
            }
            default: break;
            }
            // Only cosmetics can come out as owned here; products of other categories are set back
            // to not purchased by each load.
            product.SetPurchased(owned);
            product.SetSale(onSale);
        }
    }
}

void ShopLoader::UpdateBattlePass(const json& reply) {
    if (reply.contains("addedItems") && reply["addedItems"].contains("battlePass")) {
        const json& gain = reply["addedItems"]["battlePass"];
        // Missing amounts count as 0, and the second argument only tells whether a level was
        // gained: a BPLevelUpAmt of 2 passes true, 0 passes false.
        account().UpdateLevel(gain.value("BPXPAdded", 0), gain.value("BPLevelUpAmt", 0) > 0);
    }
    if (!reply.contains("updatedData")) return;
    const json& updated = reply["updatedData"];
    const std::pair<const char*, std::int32_t> lists[] = {
        {"Cosmetics_Badges", 1},          {"Cosmetics_Kits", 0},
        {"Cosmetics_Banners", 2},         {"Cosmetics_StadiumCornerFlags", 4},
        {"Cosmetics_StadiumPitchStyles", 5}, {"Cosmetics_StadiumSeats", 3}};
    // A list present in the reply replaces the account's whole list; an absent one leaves the
    // account's untouched.
    for (const auto& [member, type] : lists)
        if (updated.contains(member) && updated[member].is_array())
            setOwned(type, updated[member].get<std::vector<std::int32_t>>());
}

void ShopLoader::ClearCosmeticProducts() {
    // The category itself stays, emptied. LoadProducts clears nothing itself, so this has to come
    // before cosmetics are loaded afresh.
    if (auto* cosmetics = Controller.GetCategoryByName("Cosmetics")) cosmetics->ClearProducts();
}

}  // namespace GVX
