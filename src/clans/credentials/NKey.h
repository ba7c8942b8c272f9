#pragma once
// An Ed25519 key pair in the chat server's text form ("nkey"): a role letter
// (operator, account, user), the 32-byte public key and a CRC-16, in base32.
// The seed form carries the private half and is what a credential holder
// keeps secret. The backend makes operator, account and user keys and signs
// the chat credentials with them; the game signs the server's log-in nonce
// with its user seed.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace clans {

enum class NKeyRole : std::uint8_t {
    Operator = 14 << 3, // "O..."
    Account = 0,        // "A..."
    User = 20 << 3,     // "U..."
};

class NKey {
public:
    // A fresh key pair from the system's secure generator.
    static NKey Generate(NKeyRole role);
    // The key pair of a seed text ("SO…", "SA…", "SU…"). Throws
    // std::invalid_argument for a text that is not a well-formed seed.
    static NKey FromSeed(std::string_view seed);

    NKeyRole role() const { return role_; }
    const std::string& publicKey() const { return publicText_; }
    const std::string& seed() const { return seedText_; }

    // The Ed25519 signature of the bytes (64 bytes).
    std::vector<std::uint8_t> Sign(std::string_view bytes) const;
    // Whether the signature is the public key's over the bytes.
    static bool Verify(std::string_view publicKey, std::string_view bytes, const std::vector<std::uint8_t>& signature);

private:
    NKey(NKeyRole role, const std::array<std::uint8_t, 32>& seedBytes);

    NKeyRole role_;
    std::array<std::uint8_t, 32> seedBytes_{};
    std::array<std::uint8_t, 32> publicBytes_{};
    std::string publicText_;
    std::string seedText_;
};

// The CRC-16 (polynomial 0x1021, initial 0) the key texts carry.
std::uint16_t NKeyCrc16(const std::uint8_t* bytes, std::size_t size);
// RFC 4648 base32 without padding, and its reverse (throws
// std::invalid_argument on a character outside the alphabet).
std::string Base32Encode(const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> Base32Decode(std::string_view text);
// URL-safe base64 without padding, as the signed tokens use, and its reverse.
std::string Base64UrlEncode(std::string_view bytes);
std::string Base64UrlDecode(std::string_view text);

} // namespace clans
