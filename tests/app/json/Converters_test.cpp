/*
 * Covers the converters that turn loosely typed JSON into typed values: flags and whole numbers
 * sent as texts, rewards and clan messages whose class depends on a number in the object, and
 * records kept in stored preferences. Input that is merely absent or of an unknown kind gives an
 * empty result, while malformed input throws. The two small records near the end exist only to be
 * saved under one type name and asked for under another.
 */
#include "app/json/JsonFields.h"
#include "app/json/ParseStringConverters.h"
#include "app/json/PlayerPrefsSerializer.h"
#include "app/records/BattlePassLevel.h"
#include "app/records/ClanMessages.h"
#include "support/FreshPreferences.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

// Returns the text instead of letting the error escape, so a test can compare exact wording. A
// call that doesn't throw gives "no error", which then fails the comparison.
template <class F>
std::string messageOf(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

TEST(ConvertersTest, FlagsWrittenAsTexts) {
    const auto& c = FluffyParseStringConverter::Singleton;
    EXPECT_EQ(c.ReadJson("True"), true);
    EXPECT_EQ(c.ReadJson("  false "), false);
    EXPECT_EQ(c.ReadJson(true), true);
    // Null means no value rather than false, and it is written back as null below.
    EXPECT_EQ(c.ReadJson(nullptr), std::nullopt);
    EXPECT_EQ(messageOf([&] { c.ReadJson("yes"); }), "Cannot unmarshal type bool");
    // Only real flags and the two words count; a number isn't taken as a flag, not even 1.
    EXPECT_EQ(messageOf([&] { c.ReadJson(1); }), "Cannot unmarshal type bool");
    EXPECT_EQ(c.WriteJson(true), "true");
    EXPECT_EQ(c.WriteJson(std::nullopt), nullptr);
    EXPECT_TRUE(c.CanConvert(typeid(bool)));
    EXPECT_TRUE(c.CanConvert(typeid(std::optional<bool>)));
    EXPECT_FALSE(c.CanConvert(typeid(int)));
}

TEST(ConvertersTest, WholeNumbersWrittenAsTexts) {
    const auto& c = PurpleParseStringConverter::Singleton;
    EXPECT_EQ(c.ReadJson("-12"), -12);
    // Spaces around the digits are ignored, and the value is too large for 32 bits.
    EXPECT_EQ(c.ReadJson(" 9000000000 "), 9000000000LL);
    EXPECT_EQ(c.ReadJson("+5"), 5);
    EXPECT_EQ(c.ReadJson(77), 77);
    EXPECT_EQ(c.ReadJson(nullptr), std::nullopt);
    // Each entry fails for its own reason: a fraction, no digits, trailing letters, a value above
    // the 64-bit limit of about 9.2e18, a fractional number and a flag. All share one message, so
    // the value is printed to tell them apart.
    for (json bad : {json("12.5"), json(""), json("12a"), json("99999999999999999999"), json(1.5), json(true)})
        EXPECT_EQ(messageOf([&] { c.ReadJson(bad); }), "Cannot unmarshal type long") << bad.dump();
    EXPECT_EQ(c.WriteJson(-3), "-3");
    EXPECT_EQ(c.WriteJson(std::nullopt), nullptr);
}

TEST(ConvertersTest, RewardsAreMadeByTheirItemID) {
    // The itemID picks the class: 5 and 6 give a player, 2 a pack, 7 a cosmetic and 3 contracts.
    // ID 4 has no class, so that reward stays null.
    const json levels = json::parse(R"([
        {"FreeReward": {"itemID": 5, "playerID": 9001, "playerAmount": 1},
         "PremiumReward": {"itemID": 6, "playerID": 9002}, "XPRequired": 100, "XPAccumlated": 100, "Level": 1},
        {"FreeReward": "not an object", "PremiumReward": {"itemID": 4}, "XPRequired": 120, "Level": 2},
        {"FreeReward": {"itemID": 2, "packType": 3, "packID": "gold"},
         "PremiumReward": {"itemID": 7, "cosmeticID": 12, "cosmeticType": 1}, "Level": 3},
        {"FreeReward": null, "PremiumReward": {"itemID": 3, "contractCardAmount": 2}, "Level": 4}
    ])");
    std::vector<BattlePassLevel> table;
    GVX::Json::Read(levels, table);
    ASSERT_EQ(table.size(), 4u);
    // The fields hold pointers to the base class, so the cast proves which class was made, not
    // only that something was.
    auto free1 = std::dynamic_pointer_cast<PlayerReward>(table[0].FreeReward);
    auto prem1 = std::dynamic_pointer_cast<PlayerReward>(table[0].PremiumReward);
    ASSERT_TRUE(free1 && prem1);
    EXPECT_EQ(free1->playerID, 9001);
    EXPECT_EQ(prem1->itemID, 6);
    // A value that is not an object, and an item ID without a kind, give no
    // reward; the rest of the record is read.
    EXPECT_EQ(table[1].FreeReward, nullptr);
    EXPECT_EQ(table[1].PremiumReward, nullptr);
    EXPECT_EQ(table[1].XPRequired, 120);
    auto pack = std::dynamic_pointer_cast<PackReward>(table[2].FreeReward);
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->packID, "gold");
    auto cosmetic = std::dynamic_pointer_cast<CosmeticReward>(table[2].PremiumReward);
    ASSERT_TRUE(cosmetic);
    EXPECT_EQ(cosmetic->cosmeticType, GVX::GVXConstants::CosmeticType::Badge);
    EXPECT_EQ(table[3].FreeReward, nullptr);
    EXPECT_EQ(table[3].PremiumReward->GetName(), "Contracts");

    EXPECT_TRUE(RewardsConverter::Instance.CanConvert(typeid(BattlePassReward)));
    // The converter answers for the base class alone. Claiming the derived ones too would send an
    // already chosen class through the choice again.
    EXPECT_FALSE(RewardsConverter::Instance.CanConvert(typeid(PlayerReward)));
    EXPECT_THROW(RewardsConverter::Instance.WriteJson(table[0].FreeReward), std::logic_error);
    // Rewards can be read but not written, so writing a whole level fails with the same error.
    EXPECT_THROW(GVX::Json::Write(table[0]), std::logic_error);
}

TEST(ConvertersTest, ClanMessagesAreMadeByTheirType) {
    const auto& c = GVX::MessagesConverter::Instance;
    auto chat = std::dynamic_pointer_cast<GVX::ClanChatMessage>(c.ReadJson(json::parse(R"({
        "messageData": {"messageContent": "hello"}, "senderName": "Harbour City", "senderUID": "u-1",
        "messageID": 0, "messageType": 0, "dateTimeSent": "2024-03-01T12:30:00Z", "channel": "clan7.chat"})")));
    ASSERT_TRUE(chat);
    EXPECT_EQ(chat->messageData.messageContent, "hello");
    EXPECT_EQ(chat->dateTimeSent, DateTime(2024, 3, 1, 12, 30, 0, 0, DateTimeKind::Utc));
    // A message with nothing but its type is enough, so the other members are optional.
    EXPECT_TRUE(std::dynamic_pointer_cast<GVX::ClanUpdateMessage>(c.ReadJson(json{{"messageType", 7}})));
    EXPECT_TRUE(std::dynamic_pointer_cast<GVX::ClanChallengeMessage>(c.ReadJson(json{{"messageType", 1}})));
    // A type without a class gives null, not an error, so one such message needn't spoil a list.
    EXPECT_EQ(c.ReadJson(json{{"messageType", 6}}), nullptr);
    EXPECT_EQ(c.ReadJson(json("text")), nullptr);
    // Once the class is chosen, a bad member is an error: the date is refused, not skipped.
    EXPECT_THROW(c.ReadJson(json{{"messageType", 0}, {"dateTimeSent", "yesterday"}}), GVX::Json::FormatError);
}

struct PromoAdverts {
    // Stored along with the data and compared on loading, so changing this text makes values saved
    // earlier unreadable.
    static constexpr std::string_view kPrefsTypeName = "PromoAdverts";
    std::map<std::int32_t, std::int64_t> shown;

    // Self is deduced, so the same list of members serves a const record being written and a
    // mutable one being read.
    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("shown", s.shown);
    }
};

struct OtherRecord {
    static constexpr std::string_view kPrefsTypeName = "OtherRecord";
    std::int32_t x = 0;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("x", s.x);
    }
};

TEST(ConvertersTest, ObjectsKeptInStoredPreferences) {
    ResetPreferencesAndLanguage();
    // A key that was never saved gives an empty result, unlike a damaged value, which throws.
    EXPECT_EQ(PlayerPrefsSerializer::Load<PromoAdverts>("prefpromoadverts"), std::nullopt);

    PromoAdverts adverts;
    // JSON keys are texts, so a negative number key and a value beyond 32 bits test both
    // conversions on the way out and back.
    adverts.shown = {{3, 1700000000000LL}, {-2, 5}};
    PlayerPrefsSerializer::Save("prefpromoadverts", adverts);
    const std::string stored = Preferences::GetString("prefpromoadverts");
    EXPECT_NO_THROW(Base64::Decode(stored));
    std::optional<PromoAdverts> back = PlayerPrefsSerializer::Load<PromoAdverts>("prefpromoadverts");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->shown, adverts.shown);

    // The type name is checked, so another record's data is refused by name instead of being read
    // as an OtherRecord with default values.
    EXPECT_EQ(messageOf([] { PlayerPrefsSerializer::Load<OtherRecord>("prefpromoadverts"); }),
              "preference 'prefpromoadverts' holds a PromoAdverts, not a OtherRecord");
    Preferences::SetString("prefpromoadverts", "not base64!");
    EXPECT_THROW(PlayerPrefsSerializer::Load<PromoAdverts>("prefpromoadverts"), std::invalid_argument);
}

}  // namespace
