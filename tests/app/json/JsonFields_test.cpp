/*
 * Pins down how records are read from and written to JSON through their Fields lists. Reading
 * changes a record in place, so what it held before matters: absent members leave it alone, and
 * nested records are filled in rather than replaced. Errors carry the path to the offending
 * member, which the tests compare word for word.
 */
#include "app/json/JsonFields.h"
#include "app/players/Player.h"

#include <gtest/gtest.h>

namespace {

using GVX::Json::FormatError;
using nlohmann::json;

// The defaults differ from zero and empty, so a test can tell a member that was left alone from
// one that was overwritten.
struct Sample {
    std::int32_t Count = 7;
    std::int64_t Big = 0;
    std::optional<std::string> Label = std::string("default");
    std::map<std::int32_t, GVX::Player> Players;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("Count", s.Count);
        v("Big", s.Big);
        v("Label", s.Label);
        v("GVX_Players", s.Players);
    }
};

Sample read(const json& j) {
    Sample s;
    GVX::Json::Read(j, s);
    return s;
}

// Catches only FormatError, so an exception of another kind still fails the test instead of
// passing as a message.
std::string errorOf(const json& j) {
    try {
        read(j);
    } catch (const FormatError& e) {
        return e.what();
    }
    return "no error";
}

TEST(JsonFieldsTest, MembersByExactKeyThenAnyCase) {
    EXPECT_EQ(read(json{{"count", 3}}).Count, 3);
    // The exact spelling wins over the one that differs in case, so the result is 4.
    EXPECT_EQ(read(json{{"count", 3}, {"Count", 4}}).Count, 4);
    // Missing and null members keep what a new record holds; unknown ones are ignored.
    Sample s = read(json{{"Count", nullptr}, {"Extra", "x"}});
    EXPECT_EQ(s.Count, 7);
    EXPECT_EQ(s.Label, "default");
    // Null empties an optional member but leaves a plain number as it was, so Count stays 7 above.
    EXPECT_EQ(read(json{{"Label", nullptr}}).Label, std::nullopt);
}

TEST(JsonFieldsTest, WholeNumbersKeepTheirRange) {
    EXPECT_EQ(read(json{{"Big", 5000000000LL}}).Big, 5000000000LL);
    // A number written with a decimal point is accepted when its fraction is zero.
    EXPECT_EQ(read(json{{"Count", 12.0}}).Count, 12);
    EXPECT_EQ(errorOf(json{{"Count", 5000000000LL}}), "Count: number 5000000000 is out of range");
    EXPECT_EQ(errorOf(json{{"Count", 1.5}}), "Count: number 1.5 is not a whole number in range");
    EXPECT_EQ(errorOf(json{{"Count", 1e30}}), "Count: number 1e+30 is not a whole number in range");
    // One above the largest 32-bit value, 2147483647. The lowest value, -2147483648, still fits,
    // so the next line passes.
    EXPECT_EQ(errorOf(json{{"Count", 2147483648.0}}), "Count: number 2147483648.0 is not a whole number in range");
    EXPECT_EQ(read(json{{"Count", -2147483648.0}}).Count, INT32_MIN);
    EXPECT_EQ(errorOf(json{{"Count", "3"}}), "Count: expected a whole number, found a text");
}

TEST(JsonFieldsTest, ErrorsNameThePathOfTheMember) {
    // The map key becomes a step of the path, so the message leads to the one player at fault.
    EXPECT_EQ(errorOf(json{{"GVX_Players", {{"12", {{"PlayerID", "twelve"}}}}}}),
              "GVX_Players.12.PlayerID: expected a whole number, found a text");
    EXPECT_EQ(errorOf(json{{"GVX_Players", {{"twelve", json::object()}}}}),
              "GVX_Players.twelve: key is not a whole number in range");
    EXPECT_EQ(errorOf(json::array()), "expected an object, found a list");
}

TEST(JsonFieldsTest, WrittenFormReadsBackTheSame) {
    Sample s;
    s.Big = -9000000000LL;
    // The label must be written as null. If it were left out, reading would bring back the
    // "default" of a new record.
    s.Label.reset();
    GVX::Player p;
    p.PlayerID = 12;
    p.TrainingDrill = GVX::TrainingDrill{2, 1, 30, 4};
    s.Players[12] = p;
    const json written = GVX::Json::Write(s);
    EXPECT_EQ(written["Label"], nullptr);
    EXPECT_EQ(written["GVX_Players"]["12"]["TrainingDrill"]["Duration"], 30);
    const Sample back = read(written);
    EXPECT_EQ(back.Big, s.Big);
    EXPECT_EQ(back.Label, std::nullopt);
    EXPECT_EQ(back.Players.at(12).TrainingDrill->Boost, 2);
}

TEST(JsonFieldsTest, WrittenMembersKeepTheDeclarationOrder) {
    // Not the alphabetical order a plain JSON object would give.
    const nlohmann::ordered_json written = GVX::Json::Write(Sample{});
    std::vector<std::string> names;
    for (auto it = written.begin(); it != written.end(); ++it) names.push_back(it.key());
    EXPECT_EQ(names, (std::vector<std::string>{"Count", "Big", "Label", "GVX_Players"}));
}

struct Holder {
    std::optional<Sample> Held = Sample{};

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("Held", s.Held);
    }
};

TEST(JsonFieldsTest, ANestedRecordAlreadyHeldIsFilledInPlace) {
    Holder h;
    // 9 isn't the default, so finding it after the read proves that the held record was reused; a
    // new Sample would show 7.
    h.Held->Count = 9;
    GVX::Json::Read(json{{"Held", {{"Big", 4}}}}, h);
    ASSERT_TRUE(h.Held);
    EXPECT_EQ(h.Held->Big, 4);
    EXPECT_EQ(h.Held->Count, 9);
    GVX::Json::Read(json{{"Held", nullptr}}, h);
    EXPECT_FALSE(h.Held);
}

}  // namespace
