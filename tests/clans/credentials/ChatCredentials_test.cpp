// The chat server's keys, signed tokens, credentials and subject layout, as
// the backend makes them and the game reads them.
#include "clans/credentials/ChatCredential.h"
#include "clans/credentials/ChatJwt.h"
#include "clans/credentials/ChatSubjects.h"
#include "clans/credentials/NKey.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace clans;

// Each key is rebuilt from its seed alone, and both the public key and the role must come back. A
// user key, for example, starts with U and its seed with SU.
TEST(ChatKeys, TextsNameTheirRoleAndASeedGivesBackItsKey) {
    struct Case { NKeyRole role; char letter; };
    for (const Case c : {Case{NKeyRole::Operator, 'O'}, Case{NKeyRole::Account, 'A'}, Case{NKeyRole::User, 'U'}}) {
        const NKey key = NKey::Generate(c.role);
        // A key text holds one role byte, 32 key bytes and a two-byte checksum: 35 bytes, or 280
        // bits, which base32 writes as 56 characters.
        EXPECT_EQ(key.publicKey().size(), 56u);
        EXPECT_EQ(key.publicKey()[0], c.letter);
        EXPECT_EQ(key.seed().substr(0, 2), std::string("S") + c.letter);
        const NKey again = NKey::FromSeed(key.seed());
        EXPECT_EQ(again.publicKey(), key.publicKey());
        EXPECT_EQ(again.role(), c.role);
    }
}

TEST(ChatKeys, ADamagedOrForeignSeedIsRefused) {
    const NKey key = NKey::Generate(NKeyRole::User);
    std::string damaged = key.seed();
    // The replacement always differs from the old character and stays within the base32 alphabet,
    // so the text still decodes and only its content is wrong.
    damaged[10] = damaged[10] == 'A' ? 'B' : 'A';
    EXPECT_THROW(NKey::FromSeed(damaged), std::invalid_argument);     // the checksum catches it
    EXPECT_THROW(NKey::FromSeed(key.publicKey()), std::invalid_argument); // a public key is no seed
    EXPECT_THROW(NKey::FromSeed("SU0000"), std::invalid_argument);    // not base32
    EXPECT_THROW(NKey::FromSeed(""), std::invalid_argument);
}

TEST(ChatKeys, SignaturesHoldOnlyForTheirKeyAndBytes) {
    const NKey key = NKey::Generate(NKeyRole::User);
    const NKey other = NKey::Generate(NKeyRole::User);
    const auto signature = key.Sign("nonce-123");
    // The fixed length of an Ed25519 signature.
    EXPECT_EQ(signature.size(), 64u);
    EXPECT_TRUE(NKey::Verify(key.publicKey(), "nonce-123", signature));
    EXPECT_FALSE(NKey::Verify(key.publicKey(), "nonce-124", signature));
    EXPECT_FALSE(NKey::Verify(other.publicKey(), "nonce-123", signature));
    // An unreadable public key makes Verify answer false, whereas FromSeed throws on an unreadable
    // seed.
    EXPECT_FALSE(NKey::Verify("not a key", "nonce-123", signature));
}

TEST(ChatTokens, AUserTokenCarriesItsRightsAndIsSignedByItsAccount) {
    const NKey account = NKey::Generate(NKeyRole::Account);
    const NKey user = NKey::Generate(NKeyRole::User);
    // In order: the chat id, the subjects the user may publish to, those he may subscribe to, and
    // the expiry in seconds, which comes back below as exp.
    ChatUserRights rights{"clan7.abc", {"clan7.chat.abc"}, {"clan7.chat.*"}, 2000};
    const std::string token = SignChatClaims(account, UserClaims(user.publicKey(), rights), 1000);
    // An expiry of 2000 seconds after the epoch is long past, yet the token passes: this checks
    // the signature alone, and expiry is a separate question for the caller.
    EXPECT_TRUE(ChatTokenSignedByIssuer(token));
    const auto claims = ReadChatClaims(token);
    ASSERT_TRUE(claims);
    EXPECT_EQ((*claims)["iss"], account.publicKey());
    EXPECT_EQ((*claims)["sub"], user.publicKey());
    EXPECT_EQ((*claims)["exp"], 2000);
    EXPECT_EQ((*claims)["nats"]["pub"]["allow"], nlohmann::json::array({"clan7.chat.abc"}));

    // Claims changed after signing no longer verify.
    const std::size_t first = token.find('.'), last = token.rfind('.');
    auto forged = *claims;
    forged["nats"]["pub"]["allow"] = {">"};
    // A token is header, claims and signature joined by dots. The header with its dot and the
    // signature with its dot are kept, and only the middle part is swapped.
    const std::string tampered = token.substr(0, first + 1) + Base64UrlEncode(forged.dump()) + token.substr(last);
    EXPECT_FALSE(ChatTokenSignedByIssuer(tampered));
    // The junk runs from no parts to too many, and a.b.c has the right number but unreadable
    // content. Both functions must answer with a failure and not throw.
    for (const char* junk : {"", "a.b", "a.b.c", "...."}) {
        EXPECT_FALSE(ChatTokenSignedByIssuer(junk)) << junk;
        EXPECT_FALSE(ReadChatClaims(junk)) << junk;
    }
}

TEST(ChatCredentials, TheTextReadsBackAndTellsWhomItAuthorisesUntilWhen) {
    const NKey account = NKey::Generate(NKeyRole::Account);
    const NKey user = NKey::Generate(NKeyRole::User);
    // The rights lists can stay empty, since only the id and the expiry are read back here.
    const ChatCredential credential{
        SignChatClaims(account, UserClaims(user.publicKey(), {"clan7.abc", {}, {}, 5000}), 1000), user.seed()};
    // Parse accepts this credential although its expiry is long past, so whoever uses one has to
    // look at ExpiresAtSeconds.
    const auto read = ChatCredential::Parse(credential.Text());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->userToken, credential.userToken);
    EXPECT_EQ(read->userSeed, credential.userSeed);
    EXPECT_EQ(read->AuthorisedId(), "clan7.abc");
    EXPECT_EQ(read->ExpiresAtSeconds(), 5000);

    // Either half missing, or a seed of another role, is no credential.
    EXPECT_FALSE(ChatCredential::Parse(""));
    EXPECT_FALSE(ChatCredential::Parse("0123456789abcdef"));
    EXPECT_FALSE(ChatCredential::Parse(ChatCredential{credential.userToken, ""}.Text()));
    EXPECT_FALSE(ChatCredential::Parse(ChatCredential{credential.userToken, account.seed()}.Text()));
}

TEST(ChatSubjectLayout, AMemberMayWriteOnlyAsHimselfAndReadOnlyHisClan) {
    const ChatSubjects s(7, "abc");
    EXPECT_EQ(s.chatChannel(), "clan7.chat");
    EXPECT_EQ(s.chatId(), "clan7.abc");
    for (const std::string& subject : s.memberPublishRights()) {
        // A right counts as the member's own if it contains his uid after a dot, or if it starts
        // with the prefix of JetStream's request subjects. A search with rfind from position 0
        // tests for a prefix.
        const bool own = subject.find(".abc") != std::string::npos || subject.rfind("$JS.API.", 0) == 0;
        EXPECT_TRUE(own) << subject;
        // In NATS the > wildcard matches the whole rest of a subject, so a single publish right
        // with it would reach far beyond the member's own subjects.
        EXPECT_EQ(subject.find('>'), std::string::npos) << subject;
        EXPECT_EQ(subject.find("events"), std::string::npos) << subject;
        EXPECT_EQ(subject.find("friendlies"), std::string::npos) << subject;
    }
    // The dot in the prefix matters: without it, clan70 would pass as clan7.
    for (const std::string& subject : s.memberSubscribeRights())
        EXPECT_TRUE(subject.rfind("clan7.", 0) == 0 || subject.rfind("_INBOX_abc.", 0) == 0) << subject;

    // The uid becomes one part of a subject, so a dot, a space or a wildcard in it would change
    // what the subject means. The name _backend is refused because the backend sends its events
    // under it.
    for (const char* bad : {"", "a.b", "a b", "*", ">", "_backend", "clan7.abc"})
        EXPECT_THROW(ChatSubjects(7, bad), std::invalid_argument) << bad;
    EXPECT_THROW(ChatSubjects(-1, "abc"), std::invalid_argument);
}

TEST(ChatSubjectLayout, ASubjectNamesItsChannelAndSender) {
    struct Case { const char* subject; const char* channel; const char* sender; };
    // The two functions judge separately: other.chat.abc names no clan channel but still gives the
    // sender abc, while a sender with a space is dropped and its channel kept. With only two
    // parts, as in clan7.chat, both come back empty.
    for (const Case c : {Case{"clan7.chat.abc", "clan7.chat", "abc"}, Case{"clan7.events._backend", "clan7.events", "_backend"},
                         Case{"clan12.friendlies._backend", "clan12.friendlies", "_backend"},
                         Case{"clan7.chat", "", ""}, Case{"other.chat.abc", "", "abc"}, Case{"clan7.chat.a b", "clan7.chat", ""}}) {
        EXPECT_EQ(ChannelOfSubject(c.subject), c.channel) << c.subject;
        EXPECT_EQ(MemberOfSubject(c.subject), c.sender) << c.subject;
    }
}
