#pragma once
// What the local backend sells and gives: its packs (price, contents), its
// cosmetics, the season-pass products, the real-money coin and cash bundles
// of the store stand-in, the shop products built from all of them with
// their sale state, and the shop metadata. A small fixed catalogue; the
// catalogue endpoints serve it and the purchase endpoints price by it and by
// the backend's own sale switches and clock, never by what a client says a
// thing costs or whether it is on sale.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace backend {

struct PackDefinition {
    std::int32_t id = 0;
    std::int32_t type = 0; // the pack type part of a full pack ID
    std::int32_t tier = 0;
    std::string name;
    std::int64_t costCredits = 0;
    std::int64_t costCash = 0;
    std::int32_t players = 0; // cards in the pack
    std::int64_t cash = 0;    // cash in the pack
    std::int64_t saleCredits = 0; // prices while the pack is on sale
    std::int64_t saleCash = 0;
    std::string tierName;     // "Bronze", "Silver", "Gold", "Diamond": how rewards and timed packs name it
    std::int64_t openNowCost = 0; // coins to open it at once from a timed slot whose timer has not run
};

std::optional<PackDefinition> findPack(std::int64_t id);
// A full pack ID, "type#tier#id".
std::string fullPackId(const PackDefinition& pack);
// The pack as the game's pack catalogue looks it up: its tier name (the
// catalogue's list), its tier and its ID, "Gold#3#3".
std::string packLookupId(const PackDefinition& pack);
// The pack of a full pack ID (its last part), if the backend has it.
std::optional<PackDefinition> packOfFullId(const std::string& fullId);
// The shop pack of a tier name ("silver", any case), if there is one.
std::optional<PackDefinition> packOfTierName(const std::string& tierName);
// The key a season-pass or objective pack reward is held under: the tier
// name with its first letter upper-cased, "#SeasonPass#", the reward's pack
// type ("Gold#SeasonPass#3").
std::string rewardPackKey(const std::string& tierName, std::int64_t packType);
// The key a division pack is held under: the pack's tier name,
// "#Division#", the division whose season it ended ("Gold#Division#3").
std::string divisionPackKey(const PackDefinition& pack, std::int32_t division);
// The pack an unopened pack key names: a full pack ID, a reward pack key or
// a division pack key.
std::optional<PackDefinition> packOfHeldKey(const std::string& key);

struct CosmeticDefinition {
    std::int32_t productId = 0; // the shop product's ID (unique in the catalogue)
    std::string type; // "Kit", "Badge", "Nameplate", "Stadium_Seat", "Stadium_CornerFlag", "Stadium_PitchStyle"
    std::int32_t id = 0;
    std::int64_t costCredits = 0;
    std::int64_t costCash = 0;
    std::int64_t saleCredits = 0;
    std::int64_t saleCash = 0;
};

std::optional<CosmeticDefinition> findCosmetic(const std::string& type, std::int64_t id);
// The cosmetic of a shop product: its type ("Kit", any case) and product ID.
std::optional<CosmeticDefinition> cosmeticOfProduct(const std::string& type, std::int64_t productId);
// The document member listing the owned cosmetics of the type ("Cosmetics_Kits"), or empty.
std::string cosmeticListMember(const std::string& type);

// Season-pass products, bought with credits through the direct purchase.
struct SeasonPassProduct {
    std::int32_t id = 0;
    std::string name;
    std::int64_t costCredits = 0;
    std::int64_t saleCredits = 0;
    std::string externalIdentifier;
};
inline constexpr std::int32_t kPremiumPassProduct = 501; // makes the pass premium
inline constexpr std::int32_t kLevelBoostProduct = 502;  // the XP up to the next level
std::optional<SeasonPassProduct> findSeasonPassProduct(std::int64_t id);

// A real-money bundle of coins ("Credits") or cash ("Cash"), sold only
// through the store stand-in's receipts.
struct StoreBundle {
    std::int32_t id = 0;
    std::string category;           // "Credits" or "Cash"
    std::string externalIdentifier; // the store's product identifier
    std::string name;
    std::int64_t quantity = 0;
    std::string priceLabel;
    std::int64_t priceCents = 0; // what the store charges
    std::int64_t coinsCost = 0;  // a cash bundle's price in coins (the shop's cash tab)
    std::int64_t saleCoinsCost = 0;
};
std::optional<StoreBundle> findStoreBundle(const std::string& externalIdentifier);
// The cash bundle of a shop product ID, sold for coins too.
std::optional<StoreBundle> findCashBundle(std::int64_t productId);

// The sale state the backend prices by: the sale switches and the list of
// products individually on sale ("Individual_Product_Object" with its
// "IAPSaleProducts") of its own remote configuration.
struct SaleState {
    std::set<std::string> groups;     // "Pack_Sale", "Kit_Sale", ... switched on
    std::set<std::string> individual; // external identifiers, and "Type_id" of cosmetics

    bool group(const std::string& key) const { return groups.count(key) > 0; }
    bool listed(const std::string& name) const { return individual.count(name) > 0; }
};
SaleState saleState(const nlohmann::json& remoteConfig);

bool bundleOnSale(const SaleState& sale, const StoreBundle& bundle);
bool packOnSale(const SaleState& sale, const PackDefinition& pack);
bool cosmeticOnSale(const SaleState& sale, const CosmeticDefinition& cosmetic);
bool seasonPassOnSale(const SaleState& sale, const SeasonPassProduct& product);

// The price in a purchase type (0 credits, 1 cash) at the sale state.
std::int64_t packPrice(const PackDefinition& pack, std::int64_t purchaseType, const SaleState& sale);
std::int64_t cosmeticPrice(const CosmeticDefinition& cosmetic, std::int64_t purchaseType, const SaleState& sale);
std::int64_t seasonPassPrice(const SeasonPassProduct& product, const SaleState& sale);

nlohmann::json cosmeticCatalogue();                    // {"Kit": [...], "Badge": [...], "Nameplate": [...]}
// {"Packs": [...]} and the game's pack catalogue: a list per type name
// ("Tutorial", "Bronze", "Silver", "Gold", "Diamond", "Seasonal", "Custom")
// of the pack records, each with its slots' card-type odds.
nlohmann::json packCatalogue();
nlohmann::json shopProducts(const SaleState& sale);    // products by category, prices and sale flags included
nlohmann::json shopMetaData(std::int64_t nowMs);

// Hours between two shop regenerations (the cosmetics tab's countdown).
inline constexpr std::int64_t kShopRegenerationHours = 24;

} // namespace backend
