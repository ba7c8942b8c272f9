#pragma once
// Receipts of the in-app store stand-in: the local stand-in for the
// platform's real-money store signs, for each completed purchase, an RS256
// token with its private key (which only the store holds; the backend has
// the public half from its configuration, "storePublicKey") naming the
// buyer ("sub"), the store product ("productId") and the store's
// transaction ("transactionId"). The backend grants a bundle only for a
// receipt that verifies, names the caller and whose transaction it has not
// granted before.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace backend {

inline constexpr std::int64_t kStoreReceiptLifetimeSeconds = 24 * 3600;

// The claims of a valid receipt, or nothing with the reason in `why`.
std::optional<nlohmann::json> storeReceiptClaims(const std::string& publicKeyPem, const std::string& receipt,
                                                 std::int64_t nowSeconds, std::string& why);

} // namespace backend
