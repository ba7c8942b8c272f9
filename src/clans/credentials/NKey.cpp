/*
 * Turns Ed25519 keys into checksummed base32 text and back, and signs and verifies with them
 * through OpenSSL. Generate and FromSeed both end in the constructor, which derives the public
 * half from the 32 seed bytes and makes both texts once. Writing goes through WithChecksum and
 * Base32Encode, reading through Base32Decode and CheckedBytes, so the two sides must agree on the
 * checksum's byte order. The base64url pair works on the same bit-buffer principle but takes no
 * part in the key texts.
 */
#include "clans/credentials/NKey.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace clans {
namespace {

// Fills the top five bits of the first seed byte, because one base32 character carries five bits
// and index 18 is S. The low three bits stay free for the start of the role.
constexpr std::uint8_t kSeedPrefix = 18 << 3; // "S"
constexpr char kBase32Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";

struct PKeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct MdCtxFree {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
using PKey = std::unique_ptr<EVP_PKEY, PKeyFree>;
using MdCtx = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;

// FromSeed relies on this before it casts a decoded byte to NKeyRole, and Verify before it accepts
// a public key.
bool KnownRole(std::uint8_t prefix) {
    return prefix == static_cast<std::uint8_t>(NKeyRole::Operator) ||
           prefix == static_cast<std::uint8_t>(NKeyRole::Account) ||
           prefix == static_cast<std::uint8_t>(NKeyRole::User);
}

// The bytes with their CRC-16 appended (low byte first), in base32.
std::string WithChecksum(std::vector<std::uint8_t> bytes) {
    const std::uint16_t crc = NKeyCrc16(bytes.data(), bytes.size());
    bytes.push_back(static_cast<std::uint8_t>(crc & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(crc >> 8));
    return Base32Encode(bytes);
}

// The decoded bytes of a key text without its checksum; throws when the
// checksum does not match.
std::vector<std::uint8_t> CheckedBytes(std::string_view text) {
    std::vector<std::uint8_t> bytes = Base32Decode(text);
    // One payload byte and two checksum bytes are the least that can be split; a shorter text
    // would make the indexes below run before the start.
    if (bytes.size() < 3) throw std::invalid_argument("key text too short");
    const std::uint16_t stored = static_cast<std::uint16_t>(bytes[bytes.size() - 2] | (bytes[bytes.size() - 1] << 8));
    bytes.resize(bytes.size() - 2);
    if (NKeyCrc16(bytes.data(), bytes.size()) != stored) throw std::invalid_argument("key text checksum does not match");
    return bytes;
}

// OpenSSL takes the 32 seed bytes as the raw Ed25519 private key and derives the public half from
// them.
PKey PrivateKey(const std::array<std::uint8_t, 32>& seed) {
    PKey key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, seed.data(), seed.size()));
    if (!key) throw std::runtime_error("Ed25519 key could not be made");
    return key;
}

} // namespace

// Works bit by bit from the high end. The single byte 0x01 starts as 0x0100, reaches 0x8000 after
// seven shifts, and the eighth shifts the top bit out and leaves 0x1021.
std::uint16_t NKeyCrc16(const std::uint8_t* bytes, std::size_t size) {
    std::uint16_t crc = 0;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= static_cast<std::uint16_t>(bytes[i]) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? static_cast<std::uint16_t>((crc << 1) ^ 0x1021) : static_cast<std::uint16_t>(crc << 1);
    }
    return crc;
}

// Old bits slide off the top of the buffer unharmed, since at most 12 are pending and the mask
// picks five. A rest is padded with zero bits on the right: 0xFF gives 31 and then 111 widened to
// 11100, so "74".
std::string Base32Encode(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (std::uint8_t byte : bytes) {
        buffer = (buffer << 8) | byte;
        bits += 8;
        while (bits >= 5) {
            out += kBase32Alphabet[(buffer >> (bits - 5)) & 31];
            bits -= 5;
        }
    }
    if (bits > 0) out += kBase32Alphabet[(buffer << (5 - bits)) & 31];
    return out;
}

// Bits left over at the end, fewer than eight, are the encoder's padding and are dropped: "74" is
// ten bits, giving 0xFF and two spare ones. Lower case and "=" are refused.
std::vector<std::uint8_t> Base32Decode(std::string_view text) {
    std::vector<std::uint8_t> out;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (char c : text) {
        int value;
        if (c >= 'A' && c <= 'Z') value = c - 'A';
        else if (c >= '2' && c <= '7') value = c - '2' + 26;
        else throw std::invalid_argument("not a base32 character");
        buffer = (buffer << 5) | static_cast<std::uint32_t>(value);
        bits += 5;
        if (bits >= 8) {
            out.push_back(static_cast<std::uint8_t>((buffer >> (bits - 8)) & 0xFF));
            bits -= 8;
        }
    }
    return out;
}

std::string Base64UrlEncode(std::string_view bytes) {
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    std::uint32_t buffer = 0;
    int bits = 0;
    // The bytes must be read as unsigned; a negative char would set the buffer's high bits. "M"
    // (77) gives 19 and 16, so "TQ".
    for (unsigned char byte : bytes) {
        buffer = (buffer << 8) | byte;
        bits += 8;
        while (bits >= 6) {
            out += alphabet[(buffer >> (bits - 6)) & 63];
            bits -= 6;
        }
    }
    if (bits > 0) out += alphabet[(buffer << (6 - bits)) & 63];
    return out;
}

// Takes the standard alphabet's "+" and "/" as well as the URL-safe pair, and stops at the first
// "=" without reading what follows.
std::string Base64UrlDecode(std::string_view text) {
    std::string out;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (char c : text) {
        int value;
        if (c >= 'A' && c <= 'Z') value = c - 'A';
        else if (c >= 'a' && c <= 'z') value = c - 'a' + 26;
        else if (c >= '0' && c <= '9') value = c - '0' + 52;
        else if (c == '-' || c == '+') value = 62;
        else if (c == '_' || c == '/') value = 63;
        else if (c == '=') break;
        else throw std::invalid_argument("not a base64 character");
        buffer = (buffer << 6) | static_cast<std::uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            out += static_cast<char>((buffer >> (bits - 8)) & 0xFF);
            bits -= 8;
        }
    }
    return out;
}

NKey::NKey(NKeyRole role, const std::array<std::uint8_t, 32>& seedBytes) : role_(role), seedBytes_(seedBytes) {
    PKey key = PrivateKey(seedBytes_);
    std::size_t size = publicBytes_.size();
    if (EVP_PKEY_get_raw_public_key(key.get(), publicBytes_.data(), &size) != 1 || size != publicBytes_.size())
        throw std::runtime_error("Ed25519 public key could not be read");
    const auto prefix = static_cast<std::uint8_t>(role_);
    std::vector<std::uint8_t> pub{prefix};
    pub.insert(pub.end(), publicBytes_.begin(), publicBytes_.end());
    publicText_ = WithChecksum(pub);
    // The role byte is split across two bytes so that it lands on the second character. For User
    // (160) they are 149 and 0, whose first ten bits read 18 and 20, "SU".
    std::vector<std::uint8_t> seed{static_cast<std::uint8_t>(kSeedPrefix | (prefix >> 5)),
                                   static_cast<std::uint8_t>((prefix & 31) << 3)};
    seed.insert(seed.end(), seedBytes_.begin(), seedBytes_.end());
    seedText_ = WithChecksum(seed);
}

NKey NKey::Generate(NKeyRole role) {
    std::array<std::uint8_t, 32> seed{};
    // The result has to be checked: on failure the array could still hold its initial zeros, which
    // would make a predictable key.
    if (RAND_bytes(seed.data(), static_cast<int>(seed.size())) != 1)
        throw std::runtime_error("the secure generator gave no key");
    return NKey(role, seed);
}

NKey NKey::FromSeed(std::string_view text) {
    const std::vector<std::uint8_t> bytes = CheckedBytes(text);
    // Two prefix bytes and 32 key bytes; the copy below fills the seed array exactly because of
    // this check.
    if (bytes.size() != 34) throw std::invalid_argument("a seed holds 32 key bytes");
    if ((bytes[0] & 0xF8) != kSeedPrefix) throw std::invalid_argument("not a seed");
    // Undoes the constructor's split: an Operator seed starts with 147 and 128, giving 96 | 16 =
    // 112.
    const auto prefix = static_cast<std::uint8_t>(((bytes[0] & 7) << 5) | ((bytes[1] & 0xF8) >> 3));
    if (!KnownRole(prefix)) throw std::invalid_argument("a seed of an unknown role");
    std::array<std::uint8_t, 32> seed{};
    std::copy(bytes.begin() + 2, bytes.end(), seed.begin());
    return NKey(static_cast<NKeyRole>(prefix), seed);
}

std::vector<std::uint8_t> NKey::Sign(std::string_view bytes) const {
    PKey key = PrivateKey(seedBytes_);
    MdCtx ctx(EVP_MD_CTX_new());
    std::vector<std::uint8_t> signature(64);
    std::size_t size = signature.size();
    // No digest is named because Ed25519 does its own hashing, and the message goes in through one
    // call since OpenSSL offers no piecewise signing for it.
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(ctx.get(), signature.data(), &size, reinterpret_cast<const unsigned char*>(bytes.data()),
                       bytes.size()) != 1)
        throw std::runtime_error("Ed25519 signing failed");
    signature.resize(size);
    return signature;
}

bool NKey::Verify(std::string_view publicKey, std::string_view bytes, const std::vector<std::uint8_t>& signature) {
    std::vector<std::uint8_t> decoded;
    try {
        decoded = CheckedBytes(publicKey);
    } catch (const std::invalid_argument&) {
        return false;
    }
    // One role byte and 32 key bytes. A seed text decodes to 34 bytes and so fails here.
    if (decoded.size() != 33 || !KnownRole(decoded[0])) return false;
    PKey key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, decoded.data() + 1, 32));
    MdCtx ctx(EVP_MD_CTX_new());
    if (!key || !ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1) return false;
    // Compared with 1 because OpenSSL can also return a negative value on an error, which would
    // count as true.
    return EVP_DigestVerify(ctx.get(), signature.data(), signature.size(),
                            reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) == 1;
}

} // namespace clans
