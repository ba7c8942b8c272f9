/*
 * Checks the helper functions that turn game values into what the user sees: position labels,
 * rating colours, time and date texts, colours from hex strings, e-mail checks and club value
 * points. Most of them are pure and are tested with tables that sit on the edges of their ranges.
 * The label and time texts depend on translations installed for the whole suite, and the club
 * value tests on static tables and a customer record that are set up and cleared around each test.
 */
#include "app/account/GVXAccount.h"
#include "app/account/GVXMetaData.h"
#include "app/core/Constants.h"
#include "app/core/Helpers.h"
#include "app/core/TestTranslations.h"
#include "app/data/StaticData.h"
#include "me/setup/PlayerPosition.h"
#include "support/FreshStaticData.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

class HelpersTextsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The position texts are in lower case while the expected labels are in capitals, so the
        // tests also show that the helper changes the case. The hours text holds both kinds of
        // placeholder, which reveals which of them were filled in.
        TestTranslations::Install({{"gvx-pos-gk", "gk"},
                                   {"gvx-pos-rb", "rb"},
                                   {"gvx-pos-lb", "lb"},
                                   {"gvx-pos-cb", "cb"},
                                   {"gvx-pos-dmc", "dmc"},
                                   {"gvx-pos-mc", "mc"},
                                   {"gvx-pos-amc", "amc"},
                                   {"gvx-pos-lw", "lw"},
                                   {"gvx-pos-fc", "fc"},
                                   {"gvx-pos-rw", "rw"},
                                   {"gvx-minutes-for-action", "{Number} minutes"},
                                   {"gvx-hours-for-action", "{hours}h {minutes}m / {Number} hours"}});
    }
    static void TearDownTestSuite() { TestTranslations::Remove(); }
};

// Builds the span from its parts in 64-bit ticks; the cast comes first so that the product cannot
// overflow an int. For example, 1 hour, 2 minutes and 3 seconds make 62 x 60 + 3 = 3723 seconds.
TimeSpan span(int days, int hours, int minutes, int seconds) {
    return TimeSpan(((static_cast<std::int64_t>(days) * 24 + hours) * 60 + minutes) * 60 * TimeSpan::TicksPerSecond +
                    static_cast<std::int64_t>(seconds) * TimeSpan::TicksPerSecond);
}

TEST_F(HelpersTextsTest, ShortPositionLabelTakesTheFirstMatchingTest) {
    using P = PlayerPosition;
    struct Case {
        int mask;
        const char* label;
    };
    const Case cases[] = {
        {static_cast<int>(P::GK) | static_cast<int>(P::FC), "GK"},
        {static_cast<int>(P::DMR), "RB"},
        {static_cast<int>(P::DR) | static_cast<int>(P::DL), "RB"},
        {static_cast<int>(P::DML), "LB"},
        {static_cast<int>(P::DC), "CB"},
        {static_cast<int>(P::DMC), "DMC"},
        {static_cast<int>(P::MC) | static_cast<int>(P::FC), "MC"},
        {static_cast<int>(P::AMC), "AMC"},
        {static_cast<int>(P::AML), "LW"},
        {static_cast<int>(P::FC), "FC"},
        {static_cast<int>(P::FR), "RW"},
        {0, ""},
        {1 << 20, ""},
    };
    // With several bits set, one label wins: a goalkeeper who is also FC is "GK", and MC comes
    // before FC. A mask of 0 or with only an unknown bit gives an empty text.
    for (const Case& c : cases) EXPECT_EQ(Helpers::GetPlayerPosString(c.mask), c.label) << c.mask;
}

TEST(HelpersColumns, MirroredAcrossThePitch) {
    // Columns 0 to 6 are mirrored as 6 minus the column, so 2 becomes 4 and the middle column 3
    // stays. Anything outside, such as 7 or -1, falls back to the middle.
    for (auto [column, mirrored] : {std::pair{0, 6}, {3, 3}, {6, 0}, {2, 4}, {7, 3}, {-1, 3}})
        EXPECT_EQ(Helpers::SwitchPosXFormationDataLeftToRight(column), mirrored) << column;
}

TEST(HelpersRatingColours, Bands) {
    // Rounds the float parts to 0-255, so that colours can be compared exactly and a failure
    // prints readable numbers.
    auto bytes = [](Color c) {
        return std::array<int, 4>{static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
                                  static_cast<int>(std::lround(c.b * 255)), static_cast<int>(std::lround(c.a * 255))};
    };
    struct Case {
        float rating;
        std::array<int, 4> field, text, rim;
    };
    const std::array<int, 4> white{255, 255, 255, 255}, black{0, 0, 0, 255}, gold{178, 129, 4, 255};
    // A band includes its upper end: 40 is still red and 40.5 is already in the next one. The
    // three colours change at different ratings: the rim turns gold only above 90, when field and
    // text have long since changed.
    const Case cases[] = {
        {40, {255, 0, 0, 255}, white, black},
        {40.5f, {125, 32, 0, 255}, white, black},
        {55, {255, 132, 0, 255}, white, black},
        {74.9f, {141, 210, 38, 255}, white, black},
        {84.5f, {22, 90, 0, 255}, black, black},
        {85, white, black, black},
        {90, white, black, black},
        {90.5f, white, black, gold},
        {100, white, black, gold},
        {100.5f, {60, 60, 60, 255}, black, gold},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bytes(Helpers::GetColourForPlayerRating(c.rating)), c.field) << c.rating;
        EXPECT_EQ(bytes(Helpers::GetColourForTextPlayerRating(c.rating)), c.text) << c.rating;
        EXPECT_EQ(bytes(Helpers::GetColourForOutterPlayerRating(c.rating)), c.rim) << c.rating;
    }
}

TEST_F(HelpersTextsTest, TimeTexts) {
    // 25 hours carry over into one day and one hour. The day part appears only when there is a
    // day, as the next line shows.
    EXPECT_EQ(Helpers::FormatTime(span(0, 25, 0, 0)), "01:01:00:00");
    EXPECT_EQ(Helpers::FormatTime(span(0, 0, 0, 59)), "00:00:59");
    EXPECT_EQ(Helpers::FormatTime(TimeSpan(span(0, 0, 0, 59).ticks + 9'999'999)), "00:00:59") << "fractions dropped";
    EXPECT_EQ(Helpers::FormatTime(TimeSpan(-span(0, 1, 2, 3).ticks)), "01:02:03") << "the size of a negative span";
    EXPECT_EQ(Helpers::FormatTime(span(123, 0, 0, 0)), "123:00:00:00");

    EXPECT_EQ(Helpers::FormatTimeWithIdentifiers(span(1, 2, 3, 4)), "1d: 2h: 3m: 4s");
    EXPECT_EQ(Helpers::FormatTimeWithIdentifiers(span(0, 0, 0, 0)), "0d: 0h: 0m: 0s");

    EXPECT_EQ(Helpers::FormatTimeRemaining(span(2, 0, 45, 0)), "45 minutes") << "days are not shown";
    // With hours and minutes the two named placeholders are filled and {Number} is left; with
    // whole hours it is the other way round.
    EXPECT_EQ(Helpers::FormatTimeRemaining(span(0, 3, 5, 0)), "3h 5m / {Number} hours");
    EXPECT_EQ(Helpers::FormatTimeRemaining(span(0, 3, 0, 0)), "{hours}h {minutes}m / 3 hours");

    // Parts that are zero are left out and seconds are not shown, so a span of 30 seconds leaves
    // no amount at all.
    EXPECT_EQ(Helpers::FormatTimes(span(1, 2, 3, 0)), "This will take 1 Day 2 Hour(s) 3 Minute(s) to Complete");
    EXPECT_EQ(Helpers::FormatTimes(span(0, 0, 0, 30)), "This will take to Complete");

    struct Unlock {
        TimeSpan span;
        const char* text;
    };
    // The largest unit is shown plus one, even for an exact span: 1 day gives "2d" and 6 minutes
    // give "7m". At 5 minutes 30 seconds and below, minutes and seconds are shown as they are, and
    // a negative span is shown by its size.
    const Unlock unlocks[] = {
        {span(2, 5, 0, 0), "3d"}, {span(1, 0, 0, 0), "2d"},  {span(0, 1, 0, 0), "2h"},
        {span(0, 0, 7, 10), "8m"}, {span(0, 0, 6, 0), "7m"}, {span(0, 0, 5, 30), "5m 30s"},
        {span(0, 0, 0, 30), "30s"}, {span(0, 0, 0, 0), "0s"}, {TimeSpan(-span(0, 0, 1, 5).ticks), "1m 5s"},
    };
    for (const Unlock& u : unlocks) EXPECT_EQ(Helpers::FormatUnlockTime(u.span), u.text) << u.text;
}

TEST(HelpersNamesAndDates, FormatsAndLocale) {
    EXPECT_EQ(Helpers::FormatName("ScreenGroupTutorial"), "Screen Group Tutorial");
    EXPECT_EQ(Helpers::FormatName("lowercase"), "lowercase");
    EXPECT_EQ(Helpers::FormatName("A"), "A");
    EXPECT_EQ(Helpers::GetLocale(), "en-EN");
    const DateTime date(2024, 3, 7, 0, 0, 0, 0, DateTimeKind::Utc);
    // The flag is static and chooses between the month's name and a numeric date, so it is set
    // before each check and switched off at the end.
    Constants::usingRTL = false;
    EXPECT_EQ(Helpers::FormatShortDateForVersion(date), "07 Mar 2024");
    Constants::usingRTL = true;
    EXPECT_EQ(Helpers::FormatShortDateForVersion(date), "07/03/2024");
    Constants::usingRTL = false;
}

TEST(HelpersHexColours, PartsAlphaAndErrors) {
    Color c = Helpers::HexToColour("FF8000");
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.g, 128 / 255.0f);
    EXPECT_FLOAT_EQ(c.b, 0.0f);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
    c = Helpers::HexToColour("00ff0080");
    EXPECT_FLOAT_EQ(c.g, 1.0f);
    EXPECT_FLOAT_EQ(c.a, 128 / 255.0f);
    // The text is read in pairs: 10 is red, 20 is green, and the missing blue pair counts as AA,
    // which is 170.
    c = Helpers::HexToColour("1020");
    EXPECT_FLOAT_EQ(c.b, 170 / 255.0f) << "a part past the end is AA";
    EXPECT_FLOAT_EQ(c.a, 1.0f);
    EXPECT_FLOAT_EQ(Helpers::HexToColour("").r, 170 / 255.0f);
    EXPECT_FLOAT_EQ(Helpers::HexToColour("FFFFFF80A").a, 1.0f) << "alpha only for eight characters";
    EXPECT_THROW(Helpers::HexToColour("GG0000"), std::invalid_argument);
    // A leading # is not skipped, so the first pair would be "#F", which is no hex number.
    EXPECT_THROW(Helpers::HexToColour("#FF000"), std::invalid_argument);
    EXPECT_THROW(Helpers::HexToColour("FF000"), std::invalid_argument) << "a part cut in half";
}

TEST(HelpersEmail, PlainAddressesOnly) {
    // White space around the address is ignored, and the domain needs no dot.
    for (const char* good : {"name@example.com", "  first.last+tag@mail.example.org \n", "a@b"})
        EXPECT_TRUE(Helpers::EmailValidation(good)) << good;
    // A display name around the address is refused, as are a trailing dot, two dots in a row and a
    // space inside.
    for (const char* bad : {"", "   ", "name@example.com.", "Name <name@example.com>", "name", "@example.com",
                            "name@", "na..me@example.com", "name@exa mple.com"})
        EXPECT_FALSE(Helpers::EmailValidation(bad)) << bad;
}

class HelpersClubValueTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStaticData();
        GVX::GVXMetaData::Sections["ClubValueBaseRating"] = tiers(70, 80, 85, 90, 95, 60);
        GVX::GVXMetaData::Sections["CardClubValuePointsIncreases"] = tiers(1, 2, 3, 4, 5, 10);
        GVX::GVXMetaData::Sections["BaseCardClubValuePoints"] = tiers(100, 200, 300, 400, 500, 1000);
        auto& customer = CustomerDataController::Instance();
        // The estimate adds points for the division, here 3 x 100 + 100 = 400, on top of the
        // cards' values.
        customer.LoadCustomerRecord({{"userdata", {{"GVX_Division", {{"DivisionID", 3}}}}}});
    }
    void TearDown() override {
        GVX::GVXMetaData::Sections.clear();
        CustomerDataController::Instance().CustomerDataHolder.reset();
        ResetStaticData();
    }
    static json tiers(int s, int g, int b, int p, int gold, int limited) {
        return {{"0", s}, {"1", g}, {"2", b}, {"3", p}, {"4", gold}, {"LimitedEdition", limited}};
    }
    // Stores the static record under the card's ID, so that the rating can be found from the card,
    // and then sets the type on the owned card itself.
    static GVX::Player card(std::int32_t id, GVX::CardConstants::PlayerCardType type, std::int32_t rating) {
        GVX::PlayerData record;
        record.PlayerID = id;
        record.Rating = rating;
        GVX::StaticData::PlayerDataDict[id] = record;
        GVX::Player p(record);
        p.CardType = type;
        return p;
    }
};

TEST_F(HelpersClubValueTest, PointsPerCardAndTheEstimate) {
    using T = GVX::CardConstants::PlayerCardType;
    EXPECT_EQ(Helpers::GetClubValueBaseRatingForcardType(T::Purple), 90);
    EXPECT_EQ(Helpers::GetPlayerClubValuePerRatingPointCost(T::Gold), 5);
    EXPECT_EQ(Helpers::GetPlayerBaseClubValueCost(T::CaptainCard), 1000) << "other types are limited edition";
    EXPECT_EQ(Helpers::GetPlayerBaseClubValueCost(T::None), 1000);

    GVX::GVXAccount account;
    EXPECT_EQ(Helpers::CalculateDraftPointsEstimate(), 3 * 100 + 100) << "no owned players";

    // A card's value is its type's base points plus the points per rating step times the distance
    // from the type's base rating. Blue has a base rating of 85, so 88 gives 300 + 3 x (88 - 85) =
    // 309.
    const GVX::Player blue = card(1, T::Blue, 88);       // 300 + 3 x 3
    const GVX::Player silver = card(2, T::Silver, 65);   // 100 + 1 x -5: below the base
    const GVX::Player promo = card(3, T::IronMen, 70);   // 1000 + 10 x 10
    EXPECT_EQ(Helpers::ClaculateClubValueForPlayers(blue), 309);
    EXPECT_EQ(Helpers::ClaculateClubValueForPlayers(silver), 95);
    EXPECT_EQ(Helpers::ClaculateClubValueForPlayers(promo), 1100);
    // The estimate takes no account as an argument, so the cards set here have to reach it through
    // the shared customer data, which tear-down clears.
    account.SetPlayers({{1, blue}, {2, silver}, {3, promo}});
    EXPECT_EQ(Helpers::CalculateDraftPointsEstimate(), 309 + 95 + 1100 + 400);

    GVX::GVXMetaData::Sections.erase("BaseCardClubValuePoints");
    EXPECT_THROW(Helpers::GetPlayerBaseClubValueCost(T::Blue), std::out_of_range);
    // A missing table and a missing entry are told apart: without the section the lookup throws
    // out_of_range, while a section lacking the entry for this type gives a format error.
    GVX::GVXMetaData::Sections["BaseCardClubValuePoints"] = json{{"0", 1}};
    EXPECT_THROW(Helpers::GetPlayerBaseClubValueCost(T::Blue), GVX::Json::FormatError);
}

}  // namespace
