/*
 * Checks a receipt's signature first, then its lifetime and the claims a grant needs, stopping at
 * the first failure with its reason.
 */
#include "StoreReceipts.h"

#include "JwtRs256.h"

namespace backend {

std::optional<nlohmann::json> storeReceiptClaims(const std::string& publicKeyPem, const std::string& receipt,
                                                 std::int64_t nowSeconds, std::string& why) {
    auto claims = verifyRs256(receipt, publicKeyPem, nowSeconds, why);
    if (!claims) return std::nullopt;
    if (!claims->contains("iat") || !(*claims)["iat"].is_number_integer()) {
        why = "receipt has no issue time";
        return std::nullopt;
    }
    const std::int64_t issued = (*claims)["iat"].get<std::int64_t>();
    // A receipt issued at second 1000 may expire at 87400 at the latest; an issue time up to 60
    // seconds ahead allows for differing clocks.
    if ((*claims)["exp"].get<std::int64_t>() - issued > kStoreReceiptLifetimeSeconds || issued > nowSeconds + 60) {
        why = "receipt is not within its day";
        return std::nullopt;
    }
    for (const char* key : {"sub", "productId", "transactionId"})
        if (!claims->contains(key) || !(*claims)[key].is_string()) {
            why = std::string("receipt has no \"") + key + "\"";
            return std::nullopt;
        }
    return claims;
}

} // namespace backend
