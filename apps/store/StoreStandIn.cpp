/*
 * Sells a fixed list of products by signing a receipt for each sale with the store's own RSA key.
 * The constructor loads or creates the key pair, and Sell checks the user and product before it
 * draws a transaction id and signs the claims.
 */
#include "StoreStandIn.h"

#include "../backend/JwtRs256.h"
#include "../backend/RsaKeyPair.h"

#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace store {

namespace {

// Sixteen random bytes become 32 hex digits after the prefix, high half first: 0xA7 gives "a7". A
// failed draw throws, so it leaves Sell as an exception and not through `why`.
std::string transactionId() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) throw std::runtime_error("no random bytes for a transaction");
    static const char* digits = "0123456789abcdef";
    std::string id = "standin-";
    for (unsigned char b : bytes) {
        id += digits[b >> 4];
        id += digits[b & 15];
    }
    return id;
}

}  // namespace

StoreStandIn::StoreStandIn(const std::filesystem::path& dataFolder) {
    const backend::RsaKeyPair keys = backend::RsaKeyPair::loadOrCreate(dataFolder, "store");
    privateKey_ = keys.privatePem;
    publicKeyFile_ = dataFolder / "store.pub.pem";
}

bool StoreStandIn::Sells(const std::string& productId) {
    for (const char* id : {"tzl_credits_small", "tzl_credits_medium", "tzl_credits_large", "tzl_cash_small",
                           "tzl_cash_medium", "tzl_cash_large"})
        if (productId == id) return true;
    return false;
}

std::optional<nlohmann::json> StoreStandIn::Sell(const std::string& userId, const std::string& productId,
                                                 std::int64_t nowSeconds, std::string& why) const {
    if (userId.empty()) {
        why = "no user";
        return std::nullopt;
    }
    if (!Sells(productId)) {
        why = "the store sells no product \"" + productId + "\"";
        return std::nullopt;
    }
    const std::string transaction = transactionId();
    // The signed claims carry the same transaction id as the plain answer. Times are in seconds: a
    // sale at 1000 expires at 4600.
    const nlohmann::json claims = {{"sub", userId},           {"productId", productId}, {"transactionId", transaction},
                                   {"iat", nowSeconds},       {"exp", nowSeconds + ReceiptSeconds}};
    return nlohmann::json{{"receipt", backend::signRs256(claims, privateKey_)},
                          {"transactionId", transaction},
                          {"productId", productId}};
}

}  // namespace store
