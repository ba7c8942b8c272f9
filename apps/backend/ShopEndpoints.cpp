// The shop family: buying a pack, and the direct purchase of a cosmetic or a
// season-pass product, each priced by the backend's own catalogue and sale
// switches (a client's "onSale" or price is never read), each charged
// against the stored balance in the one transaction that grants it. Coin
// and cash bundles are real-money products, granted for a verified store
// receipt (VerifyStorePurchase, or the direct purchase of the bundle for
// real money with its receipt); cash bundles are also sold for coins by the
// direct purchase, coin bundles never.
#include "Catalogue.h"
#include "CustomerRecord.h"
#include "Endpoint.h"
#include "PackOpening.h"
#include "RequestFields.h"
#include "RewardGrants.h"
#include "SeasonPassLadder.h"
#include "StoreReceipts.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace backend {
namespace {

using nlohmann::json;

const char* balanceOfPurchaseType(std::int64_t purchaseType) {
    if (purchaseType == 0) return "Credits";
    if (purchaseType == 1) return "GVX_Cash";
    throw Refusal("purchase type " + std::to_string(purchaseType) + " is not sold for in-game currency");
}

std::uint64_t seedOf(const CallContext& call, std::int64_t salt) {
    return std::hash<std::string>{}(call.uid) ^ static_cast<std::uint64_t>(call.nowMs) ^
           (static_cast<std::uint64_t>(salt) << 32);
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

SaleState saleOf(const CallContext& call) { return saleState(call.state.config.remoteConfig); }

json buyPack(CallContext& call) {
    const auto packId = intField(call.body, "packID");
    const auto purchaseType = intField(call.body, "purchaseType");
    const auto pack = findPack(packId);
    if (!pack) throw Refusal("no pack with ID " + std::to_string(packId));
    const char* balance = balanceOfPurchaseType(purchaseType);
    charge(call.record, balance, packPrice(*pack, purchaseType, saleOf(call)));
    return openPack(call.record, *pack, seedOf(call, packId));
}

json buyCosmetic(CallContext& call, const CosmeticDefinition& cosmetic, std::int64_t purchaseType) {
    const std::string list = cosmeticListMember(cosmetic.type);
    auto& owned = userData(call.record)[list];
    if (!owned.is_array()) owned = json::array();
    for (const auto& have : owned)
        if (have == cosmetic.id)
            throw Refusal("this " + cosmetic.type + " is owned already", {{"balances", balances(call.record)}});
    const char* balance = balanceOfPurchaseType(purchaseType);
    charge(call.record, balance, cosmeticPrice(cosmetic, purchaseType, saleOf(call)));
    owned.push_back(cosmetic.id);
    json reply = packResult(call.record, json::object(), 0, 0);
    reply["updatedData"][list] = owned;
    return reply;
}

json buySeasonPass(CallContext& call, const SeasonPassProduct& product, std::int64_t purchaseType) {
    if (purchaseType != 0) throw Refusal("season-pass products are sold for coins only", {{"balances", balances(call.record)}});
    auto& pass = seasonPassOf(call.record);
    // Refusals come before the charge, so nothing is taken for them.
    if (product.id == kPremiumPassProduct && pass.value("IsPremium", false))
        throw Refusal("the season pass is premium already", {{"balances", balances(call.record)}});
    const std::int64_t boost = product.id == kLevelBoostProduct ? xpToNextLevel(call.record) : 0;
    charge(call.record, "Credits", seasonPassPrice(product, saleOf(call)));
    RewardTally tally;
    SeasonPassGain gain;
    if (product.id == kPremiumPassProduct) makeSeasonPassPremium(call.record, seedOf(call, product.id), tally);
    else gain = addSeasonPassXp(call.record, boost, seedOf(call, product.id), tally);
    json reply = tallyReply(call.record, tally);
    reply["addedItems"]["battlePass"] = {{"BPXPAdded", gain.xpAdded}, {"BPLevelUpAmt", gain.levelsGained}};
    reply["updatedData"]["GVX_BattlePass"] = seasonPassOf(call.record);
    for (const char* list : {"Cosmetics_Badges", "Cosmetics_Kits", "Cosmetics_Banners", "Cosmetics_StadiumCornerFlags",
                             "Cosmetics_StadiumPitchStyles", "Cosmetics_StadiumSeats"})
        reply["updatedData"][list] = userData(call.record)[list];
    return reply;
}

json grantStoreReceipt(CallContext& call, const std::string& receipt, std::optional<std::int64_t> productId);

// The direct purchase: "productType" names what is bought, "productID" the
// shop product. A client's "onSale" is accepted and not read.
json buyNonIapItem(CallContext& call) {
    const std::string type = textField(call.body, "productType");
    const auto productId = intField(call.body, "productID");
    const auto purchaseType = intField(call.body, "purchaseType");
    if (call.body.contains("onSale") && !call.body["onSale"].is_boolean())
        throw BadRequest("\"onSale\" must be true or false");
    // A real-money bundle comes with the store's receipt for it.
    if ((purchaseType == 3 || purchaseType == 4) && (lower(type) == "credits" || lower(type) == "cash"))
        return grantStoreReceipt(call, textField(call.body, "receipt"), productId);
    if (const auto cosmetic = cosmeticOfProduct(type, productId)) return buyCosmetic(call, *cosmetic, purchaseType);
    if (lower(type) == "seasonpass") {
        const auto product = findSeasonPassProduct(productId);
        if (!product) throw Refusal("no season-pass product with ID " + std::to_string(productId));
        return buySeasonPass(call, *product, purchaseType);
    }
    if (lower(type) == "cash") {
        const auto bundle = findCashBundle(productId);
        if (!bundle) throw Refusal("no cash bundle with ID " + std::to_string(productId));
        if (purchaseType != 0) throw Refusal("cash is sold for coins only", {{"balances", balances(call.record)}});
        charge(call.record, "Credits", bundleOnSale(saleOf(call), *bundle) ? bundle->saleCoinsCost : bundle->coinsCost);
        credit(call.record, "GVX_Cash", bundle->quantity);
        return packResult(call.record, json::object(), bundle->quantity, 0);
    }
    if (lower(type) == "credits")
        throw Refusal("coin bundles are sold through the store and granted for its receipt");
    throw Refusal("no " + type + " product with ID " + std::to_string(productId));
}

// Grants the bundle of a store receipt that verifies with the store
// stand-in's key, names the caller and whose transaction has not been
// granted; `productId`, when given, is the shop product it must be for.
json grantStoreReceipt(CallContext& call, const std::string& receipt, std::optional<std::int64_t> productId) {
    if (call.state.storePublicKey.empty()) throw Refusal("this backend takes no store purchases (no store key)");
    std::string why;
    const auto claims = storeReceiptClaims(call.state.storePublicKey, receipt, call.nowMs / 1000, why);
    if (!claims) throw Refusal("store receipt refused: " + why);
    if (claims->value("sub", std::string()) != call.uid) throw Refusal("store receipt refused: it names another user");
    const auto bundle = findStoreBundle(claims->value("productId", std::string()));
    if (!bundle) throw Refusal("store receipt refused: it names no product this backend sells");
    if (productId && bundle->id != *productId)
        throw Refusal("store receipt refused: it is for another product", {{"balances", balances(call.record)}});
    // A receipt is granted once: its transaction is kept with the account.
    const std::string transaction = claims->value("transactionId", std::string());
    if (transaction.empty()) throw Refusal("store receipt refused: it has no transaction");
    auto& used = call.record["StoreTransactions"];
    if (!used.is_array()) used = json::array();
    if (std::find(used.begin(), used.end(), json(transaction)) != used.end())
        throw Refusal("this store receipt has been granted already", {{"balances", balances(call.record)}});
    used.push_back(transaction);
    const bool coins = bundle->category == "Credits";
    credit(call.record, coins ? "Credits" : "GVX_Cash", bundle->quantity);
    return packResult(call.record, json::object(), coins ? 0 : bundle->quantity, coins ? bundle->quantity : 0);
}

json verifyStorePurchase(CallContext& call) {
    return grantStoreReceipt(call, textField(call.body, "receipt"), std::nullopt);
}

} // namespace

void addShopEndpoints(EndpointTable& table) {
    table["BuyPackGVX"] = {false, Access::User, true, buyPack};
    table["GVXBuyNonIapItems"] = {false, Access::User, true, buyNonIapItem};
    table["VerifyStorePurchase"] = {false, Access::User, true, verifyStorePurchase};
}

} // namespace backend
