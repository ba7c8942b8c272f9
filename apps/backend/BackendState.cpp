/*
 * Loads and saves customer records as JSON on top of the account store, and supplies the clock,
 * random and hash helpers. Records are stored as text: the load methods parse it, and saveRecord
 * checks the rules before it writes the text back.
 */
#include "BackendState.h"
#include "Endpoint.h"

#include "app/account/UserDataSchema.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <chrono>
#include <stdexcept>

namespace backend {
namespace {

// Writes the high four bits first, so the byte 0xAF becomes "af" and the text is twice as long as
// the data.
std::string hex(const unsigned char* data, std::size_t size) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        text += digits[data[i] >> 4];
        text += digits[data[i] & 15];
    }
    return text;
}

} // namespace

std::optional<nlohmann::json> BackendState::loadRecord(const std::string& uid) {
    auto account = store->account(uid);
    if (!account) return std::nullopt;
    return nlohmann::json::parse(account->customerRecord);
}

// Differs from loadRecord only in the store call; use it inside a transaction when the record will
// be written back.
std::optional<nlohmann::json> BackendState::loadRecordForUpdate(const std::string& uid) {
    auto account = store->accountForUpdate(uid);
    if (!account) return std::nullopt;
    return nlohmann::json::parse(account->customerRecord);
}

void BackendState::saveRecord(const std::string& uid, const nlohmann::json& record) {
    // Every write keeps the document's rules; one that breaks them is refused
    // and the transaction around the request keeps the stored record.
    if (const auto problem = GVX::UserDataSchema::CheckRecord(record))
        throw BadRequest("the record would break its rules: " + *problem);
    store->saveCustomerRecord(uid, record.dump());
}

std::int64_t nowMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string randomHex(std::size_t bytes) {
    std::string raw(bytes, '\0');
    auto* data = reinterpret_cast<unsigned char*>(raw.data());
    // RAND_bytes reports success only with 1, so any other result must stop here: the buffer would
    // otherwise still hold its zeros.
    if (RAND_bytes(data, static_cast<int>(bytes)) != 1) throw std::runtime_error("no secure random bytes");
    return hex(data, bytes);
}

std::string sha256Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("cannot hash");
    // EVP_Digest sets size to 32 for SHA-256, which gives 64 digits.
    return hex(digest, size);
}

} // namespace backend
