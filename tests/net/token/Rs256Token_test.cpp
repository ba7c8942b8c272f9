// RS256 tokens: what one key signs, its public key accepts, with the claims
// as signed; a changed token, another key, another algorithm, an expired or
// endless token and a missing token or key are refused with a reason.
#include "net/token/Rs256Token.h"

#include "support/FileText.h"

#include <gtest/gtest.h>
#include <jwt.h>

#include <cstdlib>
#include <filesystem>

using nlohmann::json;
using namespace net::token;

namespace {

// Holds the PEM text of both halves, not file paths. The tests sign with privatePem and check with
// publicPem.
struct KeyPair {
    std::string privatePem, publicPem;
};

// A fresh RSA key pair from the openssl program.
KeyPair MakeKeyPair(const std::string& name) {
    // The process id keeps test processes that run at the same time off each other's files, and
    // the name does the same for the pairs made within one process. The path goes between single
    // quotes in the shell command, so a name must not contain one.
    const auto base = std::filesystem::temp_directory_path() /
                      ("matchday_token_" + std::to_string(::getpid()) + "_" + name);
    const std::string priv = base.string() + ".key", pub = base.string() + ".pub";
    // The second openssl call reads the private key that the first one wrote. Joined by &&, a
    // failure of either gives a nonzero status, and the throw below reports it.
    const std::string command = "openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out '" + priv +
                                "' 2>/dev/null && openssl pkey -in '" + priv + "' -pubout -out '" + pub +
                                "' 2>/dev/null";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl cannot make a key pair");
    // Both files are read into memory before they are removed, so the returned pair does not
    // depend on the disk.
    KeyPair keys{FileText(priv), FileText(pub)};
    std::filesystem::remove(priv);
    std::filesystem::remove(pub);
    return keys;
}

const KeyPair& Keys() {
    // Made on the first call and shared by the tests in this process, so the cost of generating
    // the key is paid once. If MakeKeyPair throws, the static stays unset and the next call tries
    // again.
    static const KeyPair keys = MakeKeyPair("main");
    return keys;
}

// Passed to VerifyRs256 as the current time, so expiry results do not depend on the machine's
// clock.
constexpr std::int64_t kNow = 1'800'000'000;

// A token of another algorithm, signed with the given secret (none for "none").
std::string SignedOtherwise(jwt_alg_t alg, const json& claims, const std::string& secret) {
    // Goes to libjwt directly, because SignRs256 takes no algorithm. With HS256 and the public PEM
    // as secret, a verifier that took the algorithm from the token's header would compute the same
    // HMAC and accept.
    jwt_t* jwt = nullptr;
    EXPECT_EQ(jwt_new(&jwt), 0);
    EXPECT_EQ(jwt_add_grants_json(jwt, claims.dump().c_str()), 0);
    // libjwt wants a null key and length 0 for JWT_ALG_NONE, so an empty secret must not be passed
    // as a pointer.
    EXPECT_EQ(jwt_set_alg(jwt, alg, secret.empty() ? nullptr : reinterpret_cast<const unsigned char*>(secret.data()),
                          static_cast<int>(secret.size())),
              0);
    // The encoded string is allocated for the caller, so it is copied before it is freed. A null
    // result becomes an empty token.
    char* encoded = jwt_encode_str(jwt);
    std::string token = encoded ? encoded : "";
    std::free(encoded);
    jwt_free(jwt);
    return token;
}

}  // namespace

TEST(Rs256Token, WhatTheKeySignsItsPublicKeyAcceptsWithTheClaims) {
    const json claims = {{"iss", "matchday-backend"}, {"sub", "user-1"}, {"home", "a"}, {"iat", kNow}, {"exp", kNow + 60}};
    const std::string token = SignRs256(claims, Keys().privatePem);
    std::string why;
    const auto back = VerifyRs256(token, Keys().publicPem, kNow, why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(*back, claims);
    // Still good a second before it expires, refused at the second it does.
    EXPECT_TRUE(VerifyRs256(token, Keys().publicPem, kNow + 59, why));
    EXPECT_FALSE(VerifyRs256(token, Keys().publicPem, kNow + 60, why));
    EXPECT_EQ(why, "token has expired");
}

TEST(Rs256Token, RefusesEveryTokenThatIsNotOneTheKeySigned) {
    const json claims = {{"sub", "user-1"}, {"exp", kNow + 600}};
    const std::string token = SignRs256(claims, Keys().privatePem);
    const std::string other = SignRs256({{"sub", "user-2"}, {"exp", kNow + 600}}, Keys().privatePem);
    const auto header = token.substr(0, token.find('.'));
    const auto payloadOf = [](const std::string& t) {
        // Takes what lies between the first and the last dot: for "aa.bbb.cc", a is 2 and b is 6,
        // so 3 characters from index 3 give "bbb".
        const auto a = t.find('.'), b = t.rfind('.');
        return t.substr(a + 1, b - a - 1);
    };
    // A character inside the signature: the last one's low bits are padding
    // that decodes to the same bytes for some keys.
    std::string flipped = token;
    char& inside = flipped[token.rfind('.') + 10];
    // Picks a letter that surely differs from the present one, so the token is changed whatever
    // the signature was.
    inside = inside == 'A' ? 'B' : 'A';
    const KeyPair foreign = MakeKeyPair("foreign");

    const struct {
        const char* what;
        std::string token;
        std::string key;
        // Null where the wording of the refusal is left open; the loop then asks just for some
        // reason.
        const char* why;
    } cases[] = {
        {"another user's claims under this signature",
         header + "." + payloadOf(other) + token.substr(token.rfind('.')), Keys().publicPem,
         "token signature is not valid"},
        {"a changed signature", flipped, Keys().publicPem, "token signature is not valid"},
        {"the signature cut off", token.substr(0, token.rfind('.') + 1), Keys().publicPem,
         "token signature is not valid"},
        {"another key's public key", token, foreign.publicPem, "token signature is not valid"},
        {"signed by another key", SignRs256(claims, foreign.privatePem), Keys().publicPem,
         "token signature is not valid"},
        {"HS256 with the public key as its secret", SignedOtherwise(JWT_ALG_HS256, claims, Keys().publicPem),
         Keys().publicPem, nullptr},
        {"unsigned", SignedOtherwise(JWT_ALG_NONE, claims, ""), Keys().publicPem, nullptr},
        {"no expiry", SignRs256({{"sub", "user-1"}}, Keys().privatePem), Keys().publicPem, "token has no expiry"},
        {"an expiry that is no number", SignRs256({{"sub", "user-1"}, {"exp", "soon"}}, Keys().privatePem),
         Keys().publicPem, "token has no expiry"},
        {"no token", "", Keys().publicPem, "no token"},
        {"no key", token, "", "no key to check the token with"},
        {"no token at all", "not.a.token", Keys().publicPem, "token signature is not valid"},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so a reason left by an earlier case cannot satisfy the check that
        // one was given.
        std::string why;
        EXPECT_FALSE(VerifyRs256(c.token, c.key, kNow, why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
        if (c.why) {
            EXPECT_EQ(why, c.why) << c.what;
        }
    }
}

TEST(Rs256Token, SigningWithoutAUsableKeyThrows) {
    const json claims = {{"sub", "user-1"}, {"exp", kNow + 60}};
    EXPECT_THROW(SignRs256(claims, "not a key"), std::runtime_error);
    EXPECT_THROW(SignRs256(claims, ""), std::runtime_error);
    // The public half cannot sign.
    EXPECT_THROW(SignRs256(claims, Keys().publicPem), std::runtime_error);
}
