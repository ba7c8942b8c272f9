/*
 * Holds the shop's goods in constant tables and answers three kinds of question about them: which
 * item an identifier means, what it costs now, and how the lists look as JSON. saleState turns the
 * remote configuration into a SaleState, which the price functions and shopProducts both take.
 * Given the same one, the sale shown and the price charged agree. The lookups return copies, or
 * nothing for an unknown identifier. The tables are never changed at run time, so the code here
 * keeps no state between calls.
 */
#include "Catalogue.h"

#include "JsonText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <ctime>

namespace backend {
namespace {

using nlohmann::json;

// Sale prices are three quarters of the full price, rounded down.
constexpr std::int64_t salePrice(std::int64_t cost) { return cost * 3 / 4; }

// The sale price multiplies before it divides: 250 gives 750 / 4 = 187, while dividing first would
// give 186. The Match Pack shares the tier name "Bronze" with the Bronze Pack, which matters
// wherever a pack is looked up by that name.
const std::array<PackDefinition, 4> kPacks = {{
    {1, 1, 1, "Bronze Pack", 100, 1000, 3, 50, salePrice(100), salePrice(1000), "Bronze", 60},
    {2, 1, 2, "Silver Pack", 250, 2500, 4, 100, salePrice(250), salePrice(2500), "Silver", 120},
    {3, 1, 3, "Gold Pack", 500, 5000, 5, 200, salePrice(500), salePrice(5000), "Gold", 360},
    {4, 2, 1, "Match Pack", 50, 500, 2, 25, salePrice(50), salePrice(500), "Bronze", 60},
}};

// Cosmetic kinds in the order the reward records number them; the product
// IDs of a kind start at 1000 + 100 × its number.
const std::array<const char*, 6> kCosmeticKinds = {"Kit",          "Badge",
                                                   "Nameplate",    "Stadium_Seat",
                                                   "Stadium_CornerFlag", "Stadium_PitchStyle"};

// Kind 3 with ID 1 gives 1301. A cosmetic's ID must stay below 100, or it would run into the
// numbers of the next kind.
constexpr std::int32_t cosmeticProductId(std::int32_t kind, std::int32_t id) { return 1000 + 100 * kind + id; }

// `kind` indexes kCosmeticKinds without a check, so it must be 0 to 5.
CosmeticDefinition cosmetic(std::int32_t kind, std::int32_t id, std::int64_t credits, std::int64_t cash) {
    return {cosmeticProductId(kind, id), kCosmeticKinds[static_cast<std::size_t>(kind)], id, credits, cash,
            salePrice(credits), salePrice(cash)};
}

// Each row gives the kind's number, the ID within the kind, and the price in credits and in cash.
// IDs start again at 1 in each kind, so an ID alone does not identify a cosmetic.
const std::array<CosmeticDefinition, 10> kCosmetics = {{
    cosmetic(0, 1, 50, 500),
    cosmetic(0, 2, 80, 800),
    cosmetic(0, 3, 120, 1200),
    cosmetic(1, 1, 30, 300),
    cosmetic(1, 2, 60, 600),
    cosmetic(2, 1, 20, 200),
    cosmetic(2, 2, 40, 400),
    cosmetic(3, 1, 40, 400),
    cosmetic(4, 1, 10, 100),
    cosmetic(5, 1, 70, 700),
}};

// Sold for credits only, so a row has one price and its sale price.
const std::array<SeasonPassProduct, 2> kSeasonPassProducts = {{
    {kPremiumPassProduct, "Premium Season Pass", 400, salePrice(400), "tzl_seasonpass_premium"},
    {kLevelBoostProduct, "Season Pass Level", 60, salePrice(60), "tzl_seasonpass_levelupgrade"},
}};

// Each real price stands twice, as text and in cents ("0.99" and 99), and both must be changed
// together. Only the Cash rows go on to give a price in coins.
const std::array<StoreBundle, 6> kStoreBundles = {{
    {601, "Credits", "tzl_credits_small", "Handful of Coins", 100, "0.99", 99},
    {602, "Credits", "tzl_credits_medium", "Bag of Coins", 550, "4.99", 499},
    {603, "Credits", "tzl_credits_large", "Chest of Coins", 1200, "9.99", 999},
    {701, "Cash", "tzl_cash_small", "Wad of Cash", 1000, "0.99", 99, 100, salePrice(100)},
    {702, "Cash", "tzl_cash_medium", "Roll of Cash", 5500, "4.99", 499, 500, salePrice(500)},
    {703, "Cash", "tzl_cash_large", "Case of Cash", 12000, "9.99", 999, 1000, salePrice(1000)},
}};

// The unsigned char parameter is needed: std::tolower is undefined for the negative values a plain
// char can have.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The store identifier a pack's product is listed by ("pack_bronze_1").
std::string packExternalId(const PackDefinition& p) {
    // Uses the first word of the name, not the tier name: the Match Pack becomes "pack_match_4".
    // Renaming a pack therefore changes its identifier and its match in the list of single sales.
    return "pack_" + lower(p.name.substr(0, p.name.find(' '))) + "_" + std::to_string(p.id);
}

// A remote switch: a boolean, or its text as the remote configuration keeps values.
bool switchedOn(const json& remoteConfig, const char* key) {
    // Only the boolean true or the text "true" in any letter case switches on. A missing key, the
    // number 1 or the text "1" counts as off.
    const auto found = remoteConfig.find(key);
    if (found == remoteConfig.end()) return false;
    if (found->is_boolean()) return found->get<bool>();
    if (found->is_string()) return lower(found->get<std::string>()) == "true";
    return false;
}

// The labels are the plain numbers as text; shopProducts replaces them for real-money prices,
// whose cost is in cents.
json price(std::int32_t currency, const char* name, std::int64_t cost, std::int64_t saleCost) {
    return {{"ID", currency},
            {"Name", name},
            {"Cost", cost},
            {"SaleCost", saleCost},
            {"Symbol", ""},
            {"CostLabel", std::to_string(cost)},
            {"SaleCostLabel", std::to_string(saleCost)}};
}

// The two keys name the item's record, such as "Cosmetic" with "Kit#1", so they must be spelled as
// the catalogue lists spell them.
json tableData(const std::string& pk, const std::string& sk, const std::string& subType) {
    return {{"PK", pk}, {"SK", sk}, {"SubType", subType}, {"Table", "Shop"}, {"useDivision", false}};
}

// The common shape of each shop item, which the callers then fill in. "Prices" starts as an empty
// array for them to append to.
json product(std::int32_t id, const std::string& name, const std::string& type, bool onSale) {
    return {{"ID", id},           {"Name", name},       {"Description", ""},      {"Type", type},
            {"Quantity", 1},      {"SingleUse", false}, {"ExternalIdentifier", ""}, {"ExternalIdentifierSale", ""},
            {"ImageReference", ""}, {"AssetReference", ""}, {"AssetType", 0},       {"Available", true},
            {"ContentChances", json::array()}, {"OnSale", onSale}, {"Prices", json::array()}};
}

// The look of each kit the shop sells: its pattern (one of the game's kit
// styles) and colours, which the game dresses a club and its players in.
struct KitLook {
    // The cosmetic's ID, by which cosmeticJson pairs a look with a kit on sale.
    std::int32_t id;
    const char* style;
    const char* shirt;
    const char* stripe;
    const char* shorts;
    const char* socks;
};
// Has one row for each kit in kCosmetics. A kit added there without a look here would be listed
// without "MetaData".
constexpr KitLook kKitLooks[] = {
    {1, "verticalStripes", "C8102E", "FFFFFF", "FFFFFF", "C8102E"},
    {2, "horizontalStripes", "1D428A", "FFFFFF", "1D428A", "FFFFFF"},
    {3, "halfHalf", "0B6E4F", "111111", "111111", "0B6E4F"},
};

// The looks of the six kits a new club is founded in (one with each badge
// of the club creation's colour schemes): plain shirts in the schemes'
// colours over white shorts. They are not sold.
constexpr KitLook kFoundingKitLooks[] = {
    {15, "noStripes", "C0392B", "FFFFFF", "FFFFFF", "C0392B"}, {19, "noStripes", "2E86C1", "FFFFFF", "FFFFFF", "2E86C1"},
    {17, "noStripes", "27AE60", "FFFFFF", "FFFFFF", "27AE60"}, {36, "noStripes", "F1C40F", "FFFFFF", "FFFFFF", "F1C40F"},
    {30, "noStripes", "8E44AD", "FFFFFF", "FFFFFF", "8E44AD"}, {12, "noStripes", "E67E22", "FFFFFF", "FFFFFF", "E67E22"},
};

json kitLookJson(const KitLook& look) {
    return {{"style", look.style},
            {"shirtColour", look.shirt},
            {"stripeColour", look.stripe},
            {"shortsColour", look.shorts},
            {"socksColour", look.socks}};
}

json cosmeticJson(const CosmeticDefinition& c) {
    const std::string name = c.type + " " + std::to_string(c.id);
    json record = {{"ID", c.id},
                   {"PK", "Cosmetic"},
                   {"SK", c.type + "#" + std::to_string(c.id)},
                   {"Type", c.type},
                   {"Name", name},
                   {"Description", ""},
                   // The game finds a cosmetic by its image reference, the cosmetic's ID.
                   {"ImageReference", c.id},
                   {"Available", true},
                   {"CostCredits", c.costCredits},
                   {"CostCash", c.costCash}};
    // Only kits carry a look. IDs repeat between kinds, so without this test Badge 1 would get the
    // look of Kit 1.
    if (c.type == "Kit")
        for (const KitLook& look : kKitLooks)
            if (look.id == c.id)
                record["MetaData"] = kitLookJson(look);
    return record;
}

// Goes into the catalogue's "Packs" list and is also merged into the pack's shop item, so a member
// added here shows up in both.
json packJson(const PackDefinition& p) {
    return {{"ID", p.id},           {"PackType", p.type},       {"Tier", p.tier},
            {"Name", p.name},       {"FullID", fullPackId(p)},   {"CostCredits", p.costCredits},
            {"CostCash", p.costCash}, {"Players", p.players},   {"Cash", p.cash}};
}

json packProduct(const PackDefinition& p, const SaleState& sale) {
    json item = product(p.id, p.name, "Pack", packOnSale(sale, p));
    item["ImageReference"] = p.tierName;
    item["ExternalIdentifier"] = packExternalId(p);
    item["Quantity"] = p.players;
    item["ContentChances"] = json::array({std::to_string(p.players) + " players", std::to_string(p.cash) + " cash"});
    item["Prices"].push_back(price(0, "Coins", p.costCredits, p.saleCredits));
    item["Prices"].push_back(price(1, "Cash", p.costCash, p.saleCash));
    // Its type (the pack catalogue's list) and key find its pack record.
    item["metaData"] = tableData(p.tierName, "Pack#" + std::to_string(p.tier) + "#" + std::to_string(p.id), p.tierName);
    // The pack catalogue's own members, kept for readers of the pack records.
    item.update(packJson(p));
    // update() overwrites members of the same name, so the item's ID and name are set once more
    // after the merge.
    item["ID"] = p.id;
    item["Name"] = p.name;
    return item;
}

// The item's ID is the product ID, such as 1001, while the image reference and the key use the
// cosmetic's own ID, 1. The image reference is a text here but a number in cosmeticJson.
json cosmeticProduct(const CosmeticDefinition& c, const SaleState& sale) {
    json item = product(c.productId, c.type + " " + std::to_string(c.id), c.type, cosmeticOnSale(sale, c));
    item["ImageReference"] = std::to_string(c.id);
    item["SingleUse"] = true;
    item["Prices"].push_back(price(0, "Coins", c.costCredits, c.saleCredits));
    item["Prices"].push_back(price(1, "Cash", c.costCash, c.saleCash));
    item["metaData"] = tableData("Cosmetic", c.type + "#" + std::to_string(c.id), c.type);
    item["CostCredits"] = c.costCredits;
    item["CostCash"] = c.costCash;
    return item;
}

// Drops the milliseconds and writes UTC, as the closing Z says. gmtime_r fills the caller's own
// struct, so threads do not share a buffer. The text has 20 characters for a four-digit year and
// fits.
std::string isoTime(std::int64_t ms) {
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

} // namespace

std::optional<PackDefinition> findPack(std::int64_t id) {
    for (const auto& pack : kPacks)
        if (pack.id == id) return pack;
    return std::nullopt;
}

// Type, tier and ID in that order: the Match Pack is "2#1#4".
std::string fullPackId(const PackDefinition& pack) {
    return std::to_string(pack.type) + "#" + std::to_string(pack.tier) + "#" + std::to_string(pack.id);
}

// Builds each pack's full ID and compares, so a malformed text needs no parsing and simply matches
// nothing.
std::optional<PackDefinition> packOfFullId(const std::string& fullId) {
    for (const auto& pack : kPacks)
        if (fullPackId(pack) == fullId) return pack;
    return std::nullopt;
}

// The type test keeps the answer unique: without it "Bronze" would fit the Match Pack as well as
// the Bronze Pack. Letter case is ignored.
std::optional<PackDefinition> packOfTierName(const std::string& tierName) {
    for (const auto& pack : kPacks)
        if (pack.type == 1 && lower(pack.tierName) == lower(tierName)) return pack;
    return std::nullopt;
}

// Begins with the tier name where fullPackId has the type's number: "Silver#2#2" against "1#2#2".
std::string packLookupId(const PackDefinition& pack) {
    return pack.tierName + "#" + std::to_string(pack.tier) + "#" + std::to_string(pack.id);
}

// Only the first letter is raised: "gold" with type 3 gives "Gold#SeasonPass#3". An empty tier
// name gives a key that packOfHeldKey turns down.
std::string rewardPackKey(const std::string& tierName, std::int64_t packType) {
    std::string name = tierName;
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name + "#SeasonPass#" + std::to_string(packType);
}

std::string divisionPackKey(const PackDefinition& pack, std::int32_t division) {
    return pack.tierName + "#Division#" + std::to_string(division);
}

// Takes three forms of key: a full ID, a season pass key and a division key. "Gold#SeasonPass#3"
// has its mark at position 4, so "Gold" is looked up and the number after the mark plays no part.
// A mark at position 0 means there is no tier name, and nothing is found.
std::optional<PackDefinition> packOfHeldKey(const std::string& key) {
    if (auto pack = packOfFullId(key)) return pack;
    auto mark = key.find("#SeasonPass#");
    if (mark == std::string::npos) mark = key.find("#Division#");
    if (mark == std::string::npos || mark == 0) return std::nullopt;
    return packOfTierName(key.substr(0, mark));
}

// Takes the cosmetic's own ID and the exact spelling of the type.
std::optional<CosmeticDefinition> findCosmetic(const std::string& type, std::int64_t id) {
    for (const auto& cosmetic : kCosmetics)
        if (cosmetic.type == type && cosmetic.id == id) return cosmetic;
    return std::nullopt;
}

// Takes the product ID and ignores the type's letter case. The type must still fit: 1101 is found
// as a "Badge" but not as a "Kit".
std::optional<CosmeticDefinition> cosmeticOfProduct(const std::string& type, std::int64_t productId) {
    for (const auto& cosmetic : kCosmetics)
        if (lower(cosmetic.type) == lower(type) && cosmetic.productId == productId) return cosmetic;
    return std::nullopt;
}

// The member names do not follow from the types (Nameplate goes to Banners), so each is written
// out. An unknown type gives an empty text, which callers must test for.
std::string cosmeticListMember(const std::string& type) {
    if (type == "Kit") return "Cosmetics_Kits";
    if (type == "Badge") return "Cosmetics_Badges";
    if (type == "Nameplate") return "Cosmetics_Banners";
    if (type == "Stadium_Seat") return "Cosmetics_StadiumSeats";
    if (type == "Stadium_CornerFlag") return "Cosmetics_StadiumCornerFlags";
    if (type == "Stadium_PitchStyle") return "Cosmetics_StadiumPitchStyles";
    return {};
}

std::optional<SeasonPassProduct> findSeasonPassProduct(std::int64_t id) {
    for (const auto& product : kSeasonPassProducts)
        if (product.id == id) return product;
    return std::nullopt;
}

std::optional<StoreBundle> findStoreBundle(const std::string& externalIdentifier) {
    for (const auto& bundle : kStoreBundles)
        if (bundle.externalIdentifier == externalIdentifier) return bundle;
    return std::nullopt;
}

// The category test leaves out the Credits bundles, whose rows give no coin price: 701 is found,
// 601 is not.
std::optional<StoreBundle> findCashBundle(std::int64_t productId) {
    for (const auto& bundle : kStoreBundles)
        if (bundle.id == productId && bundle.category == "Cash") return bundle;
    return std::nullopt;
}

// The group's name is built from the category, giving "Credits_Group_Sale" or "Cash_Group_Sale".
// Both must stay among the keys that saleState reads.
bool bundleOnSale(const SaleState& sale, const StoreBundle& bundle) {
    return sale.group(bundle.category + "_Group_Sale") || sale.listed(bundle.externalIdentifier);
}

SaleState saleState(const json& remoteConfig) {
    SaleState sale;
    if (!remoteConfig.is_object()) return sale;
    // Only these switches are read. A group sale tested elsewhere but not listed here could never
    // be on.
    for (const char* key : {"Credits_Group_Sale", "Cash_Group_Sale", "SeasonPass_Sale", "Pack_Sale", "Kit_Sale",
                            "Badge_Sale", "Stadium_Sale"})
        if (switchedOn(remoteConfig, key)) sale.groups.insert(key);
    // The list is a JSON text (or an object); anything else lists nothing.
    const auto found = remoteConfig.find("Individual_Product_Object");
    if (found == remoteConfig.end()) return sale;
    // A copy, because a text is replaced by what it parses to. A text that does not parse becomes
    // null, and the next test then returns with the group sales alone.
    json list = *found;
    if (list.is_string()) list = parseJsonText(list.get<std::string>()).value_or(json());
    if (!list.is_object() || !list.contains("IAPSaleProducts") || !list["IAPSaleProducts"].is_array()) return sale;
    // Entries that are not texts are skipped without spoiling the rest of the list.
    for (const auto& name : list["IAPSaleProducts"])
        if (name.is_string()) sale.individual.insert(name.get<std::string>());
    return sale;
}

bool packOnSale(const SaleState& sale, const PackDefinition& pack) {
    return sale.group("Pack_Sale") || sale.listed(packExternalId(pack));
}

// Single cosmetics are listed as type and ID, such as "Kit_2". Nameplates are never on sale, even
// when listed. The last line serves the three stadium kinds, and any new kind would fall under
// "Stadium_Sale" too.
bool cosmeticOnSale(const SaleState& sale, const CosmeticDefinition& cosmetic) {
    const bool listed = sale.listed(cosmetic.type + "_" + std::to_string(cosmetic.id));
    if (cosmetic.type == "Kit") return sale.group("Kit_Sale") || listed;
    if (cosmetic.type == "Badge") return sale.group("Badge_Sale") || listed;
    if (cosmetic.type == "Nameplate") return false;
    return sale.group("Stadium_Sale") || listed;
}

bool seasonPassOnSale(const SaleState& sale, const SeasonPassProduct& product) {
    return sale.group("SeasonPass_Sale") || sale.listed(product.externalIdentifier);
}

// Purchase type 0 means credits and any other value means cash, so a caller that wants to refuse
// unknown types must do it first. The Silver Pack costs 250 credits or 2500 cash, and 187 or 1875
// on sale.
std::int64_t packPrice(const PackDefinition& pack, std::int64_t purchaseType, const SaleState& sale) {
    const bool onSale = packOnSale(sale, pack);
    if (purchaseType == 0) return onSale ? pack.saleCredits : pack.costCredits;
    return onSale ? pack.saleCash : pack.costCash;
}

// Reads the purchase type as packPrice does. Kit 2 costs 80 credits, or 60 on sale.
std::int64_t cosmeticPrice(const CosmeticDefinition& cosmetic, std::int64_t purchaseType, const SaleState& sale) {
    const bool onSale = cosmeticOnSale(sale, cosmetic);
    if (purchaseType == 0) return onSale ? cosmetic.saleCredits : cosmetic.costCredits;
    return onSale ? cosmetic.saleCash : cosmetic.costCash;
}

// In credits only: the premium pass costs 400, or 300 on sale, and a level 60 or 45.
std::int64_t seasonPassPrice(const SeasonPassProduct& product, const SaleState& sale) {
    return seasonPassOnSale(sale, product) ? product.saleCredits : product.costCredits;
}

json cosmeticCatalogue() {
    json all = {{"Kit", json::array()}, {"Badge", json::array()}, {"Nameplate", json::array()}};
    // Only types with a list above are added, which leaves out the stadium kinds; those appear in
    // shopProducts alone.
    for (const auto& c : kCosmetics)
        if (all.contains(c.type)) all[c.type].push_back(cosmeticJson(c));
    // The founding kits are listed so that their looks can be found, and marked unavailable
    // because they are not for sale.
    for (const KitLook& look : kFoundingKitLooks)
        all["Kit"].push_back({{"ID", look.id},
                              {"PK", "Cosmetic"},
                              {"SK", "Kit#" + std::to_string(look.id)},
                              {"Type", "Kit"},
                              {"Name", "Kit " + std::to_string(look.id)},
                              {"Description", ""},
                              {"ImageReference", look.id},
                              {"Available", false},
                              {"MetaData", kitLookJson(look)}});
    return all;
}

// A pack's record in the game's pack catalogue. Its players are drawn
// evenly from the pool, whose card type is the player's ID modulo 4, so
// each of its slots holds each of the four card types with odds of one in
// four; its cash comes with every pack.
json packRecord(const PackDefinition& p) {
    // One slot per player, so the Silver Pack gets four, and the four odds in a slot add up to 1.
    json slots = json::array();
    for (std::int32_t i = 0; i < p.players; ++i) slots.push_back({{"0", 0.25}, {"1", 0.25}, {"2", 0.25}, {"3", 0.25}});
    // The players' slots, then the cash (its amount as the entry's chance).
    const json contents = json::array({json::array({{{"itemID", 6}, {"chance", 100}, {"packData", slots}}}),
                                       json::array({{{"itemID", 0}, {"chance", p.cash}}})});
    return {{"Tier", std::to_string(p.tier)},
            {"SK", "Pack#" + std::to_string(p.tier) + "#" + std::to_string(p.id)},
            {"PK", p.tierName},
            {"Type", p.tierName},
            {"Description", ""},
            {"ImageReference", p.tierName},
            {"AssetReference", ""},
            {"Name", p.name},
            {"MetaData", {{"contents", contents}}}};
}

json packCatalogue() {
    json packs = json::array();
    for (const auto& p : kPacks) packs.push_back(packJson(p));
    json catalogue = {{"Packs", packs}};
    // Each of these lists is made even when no pack fills it, so a reader finds an empty array and
    // not a missing member.
    for (const char* type : {"Tutorial", "Bronze", "Silver", "Gold", "Diamond", "Seasonal", "Custom"})
        catalogue[type] = json::array();
    // Sorted by tier name, so "Bronze" holds both the Bronze Pack and the Match Pack.
    for (const auto& p : kPacks) catalogue[p.tierName].push_back(packRecord(p));
    return catalogue;
}

json shopProducts(const SaleState& sale) {
    json products = {{"Pack", json::array()}, {"SeasonPass", json::array()}, {"Credits", json::array()},
                     {"Cash", json::array()}};
    for (const auto& p : kPacks) products["Pack"].push_back(packProduct(p, sale));
    // Cosmetic types have no list prepared above. nlohmann's operator[] adds a null for a new key
    // and push_back turns that into an array, so a type gets its list with its first item.
    for (const auto& c : kCosmetics) products[c.type].push_back(cosmeticProduct(c, sale));
    for (const auto& s : kSeasonPassProducts) {
        json item = product(s.id, s.name, "SeasonPass", seasonPassOnSale(sale, s));
        item["ExternalIdentifier"] = s.externalIdentifier;
        // The premium pass can be bought once; levels can be bought again.
        item["SingleUse"] = s.id == kPremiumPassProduct;
        item["Prices"].push_back(price(0, "Coins", s.costCredits, s.saleCredits));
        item["metaData"] = tableData("SeasonPass", "SeasonPass#" + std::to_string(s.id), "");
        products["SeasonPass"].push_back(item);
    }
    for (const auto& b : kStoreBundles) {
        const bool onSale = bundleOnSale(sale, b);
        json item = product(b.id, b.name, b.category, onSale);
        item["ExternalIdentifier"] = b.externalIdentifier;
        item["ExternalIdentifierSale"] = b.externalIdentifier;
        item["Quantity"] = b.quantity;
        // Cost and sale cost are both the full price in cents, so a sale changes the flag but not
        // the real price. The labels are replaced because price() would show 99 and not "0.99".
        json real = price(3, "Store", b.priceCents, b.priceCents);
        real["CostLabel"] = b.priceLabel;
        real["SaleCostLabel"] = b.priceLabel;
        item["Prices"].push_back(real);
        // Cash is sold for coins in the shop too.
        if (b.coinsCost > 0) item["Prices"].push_back(price(0, "Coins", b.coinsCost, b.saleCoinsCost));
        item["metaData"] = tableData(b.category, b.category + "#" + std::to_string(b.id), "");
        products[b.category].push_back(item);
    }
    return products;
}

json shopMetaData(std::int64_t nowMs) {
    const std::int64_t period = kShopRegenerationHours * 3600 * 1000;
    // Integer division rounds down to a whole number of periods since the epoch, so the times are
    // the same for each caller and need no storage. With a period of 24 hours, a call 30 hours
    // after the epoch gives 24 as the last change and 48 as the next.
    const std::int64_t last = nowMs / period * period;
    return {{"shopRegenQuantities", {{"Kit", 3}, {"Badge", 2}, {"Nameplate", 2}}},
            {"shopRegenTimestamp", isoTime(last)},
            {"shopRegenTimestampAdjusted", isoTime(last + period)},
            {"regenFrequencyHours", kShopRegenerationHours}};
}

} // namespace backend
