#pragma once
// The local stand-in for the platforms' in-app stores: it "sells" the
// game's real-money bundles without charging anyone and signs a receipt for
// each sale with its own RSA key, which only it holds (kept in its data
// folder, the private half readable by its owner only). The backend is
// given the public half (`storePublicKey`) and grants a bundle only for a
// receipt that verifies with it, once per transaction. The client never
// sees the key; it hands the receipt on as it got it.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace store {

class StoreStandIn {
public:
    // A receipt lasts an hour from its sale.
    static constexpr std::int64_t ReceiptSeconds = 3600;

    // The key pair in the folder ("store.pem", "store.pub.pem"), made on first use.
    explicit StoreStandIn(const std::filesystem::path& dataFolder);

    const std::filesystem::path& publicKeyFile() const { return publicKeyFile_; }

    // The products the store sells: the coin and cash bundles' store identifiers.
    static bool Sells(const std::string& productId);
    // A sale to the user at the time: {"receipt", "transactionId", "productId"};
    // none, with the reason in `why`, for a user or product it cannot sell to.
    std::optional<nlohmann::json> Sell(const std::string& userId, const std::string& productId, std::int64_t nowSeconds,
                                       std::string& why) const;

private:
    std::string privateKey_;
    std::filesystem::path publicKeyFile_;
};

}  // namespace store
