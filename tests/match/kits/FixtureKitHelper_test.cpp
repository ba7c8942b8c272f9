#include "match/kits/ClubKitOverrides.h"
#include "match/kits/FixtureKitHelper.h"
#include "match/kits/LicencedLeagueKits.h"
#include "match/kits/SimpleFixtureKitHelper.h"

#include "match/day/FixtureKitColours.h"
#include "match/day/MatchdayColours.h"
#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayFixtureRecord.h"
#include "match/day/MatchdayTeam.h"
#include "platform/Resources.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using ME::MatchdayKitStyle;
using Helper = ME::FixtureKitHelper;
using Type = Helper::PitchPlayerType;
constexpr Color white{1, 1, 1, 1}, black{0, 0, 0, 1};

Color hex(const char* text) { return ME::MatchdayColours::HexToColour(text); }

Helper fixture(const char* home1, const char* home2, const char* first1, const char* first2, const char* second1,
               const char* second2, std::int16_t homeClub = -1, std::int16_t awayClub = -1) {
    Helper h;
    h.SetFixtureKits(home1, home2, first1, first2, second1, second2, homeClub, awayClub, false);
    return h;
}

// The away side keeps its first kit unless its second differs from the home
// colour by at least 15 more (30 for the simple helper); two away kits that
// differ from it alike give an all-black or all-white kit.
TEST(FixtureKitHelper, TheAwaySideKitChoice) {
    Helper close = fixture("FF00FF", "FFFFFF", "0033CC", "FFFFFF", "FF00FE", "000000");
    EXPECT_TRUE(close.isAwayUsingHomeKit);
    EXPECT_EQ(close.awayColour1, hex("0033CC"));

    Helper far = fixture("FFFFFF", "000000", "C0C0C0", "111111", "808080", "222222");
    EXPECT_FALSE(far.isAwayUsingHomeKit);
    EXPECT_EQ(far.awayColour1, hex("808080"));
    EXPECT_EQ(far.awayColour2, hex("222222"));
    ::FixtureKitHelper simple;
    simple.SetFixtureKits("FFFFFF", "000000", "C0C0C0", "111111", "808080", "222222");
    EXPECT_TRUE(simple.isAwayUsingHomeKit);
    EXPECT_EQ(simple.awayColour1, hex("C0C0C0"));

    Helper sameOnWhite = fixture("FFFFFF", "FF0000", "00FF00", "FF0000", "00FF00", "0000FF");
    EXPECT_FALSE(sameOnWhite.isAwayUsingHomeKit);
    EXPECT_EQ(sameOnWhite.awayColour1, black);
    EXPECT_EQ(sameOnWhite.awayColour2, black);
    Helper sameOnNavy = fixture("101040", "FF0000", "00FF00", "FF0000", "00FF00", "0000FF");
    EXPECT_EQ(sameOnNavy.awayColour1, white);

    // At the threshold exactly the second kit is worn; just below it the first.
    const float d2 = Helper::HexColorDelta("FFFFFF", "808080");
    EXPECT_EQ(Helper::ChooseAwayKit("FFFFFF", "FFFFFF", "808080", d2), Helper::AwayKit::Second);
    EXPECT_EQ(Helper::ChooseAwayKit("FFFFFF", "FFFFFF", "808080", std::nextafter(d2, 100.0f)), Helper::AwayKit::First);
    EXPECT_THROW(fixture("FF00F", "FFFFFF", "0033CC", "FFFFFF", "FF00FE", "000000"), std::invalid_argument);
    EXPECT_THROW(fixture("FFFFFF", "FFFFFF", "#0033C", "FFFFFF", "FF00FE", "000000"), std::invalid_argument);
}

// The home keeper is chosen again against the away keeper and may change.
TEST(FixtureKitHelper, KeepersStandApartFromBothSidesAndEachOther) {
    Helper h = fixture("FF00FF", "FFFFFF", "0033CC", "FFFFFF", "FF00FE", "000000");
    EXPECT_EQ(h.awayKeeperColour, (Color{0, 1, 0.776f, 1}));
    EXPECT_EQ(h.homeKeeperColour, (Color{0, 0.725f, 1, 1}));
    EXPECT_EQ(Helper::GetHomeKeeperColor(h.homeColour1, h.awayColour1), (Color{0.725f, 1, 0, 1}));
    EXPECT_EQ(h.homeKeeperKitData, nullptr);
    // With no decided colours every score is 0 and the first candidate wins.
    EXPECT_EQ(Helper::FindHighestContrastColor({}, Helper::RefereeCandidates()), black);
}

TEST(FixtureKitHelper, ColourUtilities) {
    EXPECT_EQ(Helper::ColorToHex({1, 0.5f, 0.999f, 0.2f}), "FF7FFE");
    EXPECT_FLOAT_EQ(Helper::HexColorDelta("FFFFFF", "000000"), 100.0f);
    EXPECT_FLOAT_EQ(Helper::ColorDelta(white, black), 100.0f);
    EXPECT_EQ(Helper::GetBlackOrWhite({0.85f, 0.85f, 0.85f, 1}), white);
    EXPECT_EQ(Helper::GetBlackOrWhite({0.9f, 0.9f, 0.9f, 1}), black);
    EXPECT_TRUE(Helper::SameColour({0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.500001f, 1}));
    EXPECT_FALSE(Helper::SameColour({0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.51f, 1}));
}

// The twelve colours per person: keepers in their colour with black or
// white texts, outfield sides in their two colours, the referee in the
// colour that stands apart from both sides (stored for the linesmen, who
// read zero before any referee), the reserve keepers in white.
TEST(FixtureKitHelper, TwelveColoursPerPerson) {
    Helper h = fixture("FFFF00", "0000FF", "FF0000", "000000", "FF0001", "FFFFFF");
    const Helper::Colours early = h.GetColourUsingPlayerType(Type::LINESMAN);
    EXPECT_EQ(early[0], (Color{0, 0, 0, 0}));
    EXPECT_EQ(early[4], (Color{0, 0, 0, 0}));

    const Helper::Colours home = h.GetColourUsingPlayerType(Type::HOME_PLAYER);
    EXPECT_EQ(home, (Helper::Colours{h.homeColour1, h.homeColour2, h.homeColour2, h.homeColour1, black, white, black,
                                     white, black, white, black, white}));
    const Helper::Colours keeper = h.GetColourUsingPlayerType(Type::AWAY_GOALKEEPER);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(keeper[static_cast<std::size_t>(i)], h.awayKeeperColour);
    EXPECT_EQ(keeper[11], Helper::GetBlackOrWhite(h.awayKeeperColour));

    const Helper::Colours referee = h.GetColourUsingPlayerType(Type::REFEREE);
    EXPECT_EQ(referee[0], black);  // black stands apart from yellow and red
    EXPECT_EQ(referee[1], black);
    EXPECT_EQ(referee[4], white);
    EXPECT_EQ(referee[6], white);
    EXPECT_EQ(referee[7], black);
    EXPECT_EQ(h.refShirtColour, black);
    const Helper::Colours linesman = h.GetColourUsingPlayerType(Type::LINESMAN);
    EXPECT_EQ(linesman[0], black);
    EXPECT_EQ(linesman[5], white);
    EXPECT_EQ(linesman[6], black);

    EXPECT_EQ(h.GetColourUsingPlayerType(Type::HOME_GOALKEEPER_2),
              (Helper::Colours{white, white, white, white, black, black, black, black, black, black, black, black}));
    const Helper::Colours physio = h.GetColourUsingPlayerType(Type::PHYSIO);
    EXPECT_EQ(physio[3], black);
    EXPECT_EQ(physio[4], white);
    const Helper::Colours medic = h.GetColourUsingPlayerType(Type::MEDIC);
    EXPECT_EQ(medic[0], Helper::MedicColour);
    EXPECT_EQ(medic[4], white);
    EXPECT_EQ(h.GetColourUsingPlayerType(Type::MEDIC, 29)[11], white);
    EXPECT_EQ(h.GetColourUsingPlayerType(Type::REFEREE, 29)[11], white);

    ::FixtureKitHelper simple;
    simple.SetFixtureKits("FFFF00", "0000FF", "FF0000", "000000", "FF0001", "FFFFFF");
    EXPECT_EQ(simple.GetColourUsingPlayerType(Type::REFEREE)[0], black);
    EXPECT_EQ(simple.GetColourUsingPlayerType(Type::HOME_PLAYER)[5], white);
    EXPECT_EQ(simple.GetColourUsingPlayerType(Type::HOME_GOALKEEPER)[0],
              ::FixtureKitHelper::GetHomeKeeperColor(simple.homeColour1, simple.awayColour1));
}

// A listed club's overrides replace the computed colours; the away side in
// its second kit takes the away family; other clubs keep the colours.
TEST(FixtureKitHelper, PerClubOverrides) {
    const ME::ClubKitOverrides::Palette& p = ME::ClubKitOverrides::palette();
    EXPECT_EQ(Helper::GetHomePrimaryColour(white, 29), p.navyBlue);
    EXPECT_EQ(Helper::GetAwayPrimaryColour(black, 29), white);
    EXPECT_EQ(Helper::GetHomePrimaryColour(white, 47), white);
    EXPECT_EQ(Helper::GetHomeTrimSecondaryColour(black, 29), p.navyBlue);
    EXPECT_EQ(Helper::GetAwayNameSecondaryColour(black, 826), white);
    EXPECT_EQ(Helper::GetAwayNamePrimaryColour(black, 826), black);
    EXPECT_EQ(Helper::GetHomeKitPattern(MatchdayKitStyle::Hoops, 30), MatchdayKitStyle::Stripes);
    EXPECT_EQ(Helper::GetHomeKitPattern(MatchdayKitStyle::Hoops, 31), MatchdayKitStyle::Hoops);
    EXPECT_EQ(Helper::GetAwayKitPattern(31), MatchdayKitStyle::Hoops);
    EXPECT_EQ(Helper::GetAwayKitPattern(500), MatchdayKitStyle::Block);

    Helper second = fixture("FFFFFF", "000000", "C0C0C0", "111111", "808080", "222222");
    const Helper::Colours away = second.GetColourUsingPlayerType(Type::AWAY_PLAYER, 31);
    EXPECT_EQ(away[0], white);            // the away family's primary
    EXPECT_EQ(away[2], p.darkGreen);      // its shorts
    EXPECT_EQ(away[4], p.darkGreen);      // its trim
    EXPECT_EQ(away[9], white);
    const Helper::Colours plain = second.GetColourUsingPlayerType(Type::AWAY_PLAYER, 500);
    EXPECT_EQ(plain[0], hex("808080"));
    EXPECT_EQ(plain[2], hex("222222"));
    EXPECT_EQ(plain[3], hex("808080"));
    EXPECT_EQ(plain[5], white);
    // Every listed club's text outlines list the clubs of their text colours.
    int clubs = 0;
    for (const ME::ClubKitOverride& row : ME::ClubKitOverrides::All()) {
        ++clubs;
        for (int pair : {4, 6, 8, 10}) {
            EXPECT_EQ(row.home[pair].has_value(), row.home[pair + 1].has_value()) << row.clubID;
            if (row.clubID != 826 || (pair != 6 && pair != 8)) {
                EXPECT_EQ(row.away[pair].has_value(), row.away[pair + 1].has_value()) << row.clubID;
            }
        }
    }
    EXPECT_EQ(clubs, 36);
}

// Licensed kits replace the colour texts and patterns of their clubs.
TEST(FixtureKitHelper, LicensedKitsComeFirst) {
    Helper h = fixture("00FF00", "000000", "0000FF", "FFFFFF", "FFFF00", "000000", PremierLeagueKits::ClubID,
                       SerieAKits::ClubID);
    EXPECT_EQ(Helper::ColorToHex(h.homeColour1), PremierLeagueKits::Home().shirtPrimaryHex);
    EXPECT_EQ(h.homeKitData, &PremierLeagueKits::Home());
    const bool first = h.isAwayUsingHomeKit;
    EXPECT_EQ(h.awayKitData, first ? &SerieAKits::Home() : &SerieAKits::Away());
    EXPECT_EQ(h.KitDataFor(Type::AWAY_PLAYER), h.awayKitData);
    EXPECT_EQ(h.KitDataFor(Type::HOME_GOALKEEPER), nullptr);
    h.SetKitStyle(MatchdayKitStyle::Hoops, MatchdayKitStyle::Hoops, MatchdayKitStyle::Hoops, PremierLeagueKits::ClubID,
                  SerieAKits::ClubID);
    EXPECT_EQ(h.homeKitStyle, MatchdayKitStyle::Block);
    EXPECT_EQ(h.awayKitStyle, first ? MatchdayKitStyle::Stripes : MatchdayKitStyle::Block);
}

// Patterns: the home side's style; the away side's only in its first kit.
TEST(FixtureKitHelper, PatternTextures) {
    Resources::SetDataFolder(TEST_DATA_DIR);
    Helper second = fixture("FFFFFF", "000000", "C0C0C0", "111111", "808080", "222222");
    second.SetKitStyle(MatchdayKitStyle::Stripes, MatchdayKitStyle::Hoops, MatchdayKitStyle::Hoops, -1, -1);
    const render::TexturePtr stripes = second.GetKitPatternTexture(Type::HOME_PLAYER);
    ASSERT_TRUE(stripes);
    EXPECT_EQ(stripes->width(), 64);
    EXPECT_EQ(second.GetKitPatternTexture(Type::HOME_PLAYER), stripes);  // loaded once
    EXPECT_FALSE(second.GetKitPatternTexture(Type::AWAY_PLAYER));
    EXPECT_TRUE(second.GetKitPatternTexture(Type::AWAY_PLAYER, 31));  // the club's fixed away hoops
    EXPECT_FALSE(second.GetKitPatternTexture(Type::REFEREE, 31));
    EXPECT_FALSE(Helper::GetKitPatternTexture(MatchdayKitStyle::Block));
    Helper first = fixture("FF00FF", "FFFFFF", "0033CC", "FFFFFF", "FF00FE", "000000");
    first.SetKitStyle(MatchdayKitStyle::Block, MatchdayKitStyle::HalfHalf, MatchdayKitStyle::Hoops, -1, -1);
    EXPECT_EQ(first.awayKitStyle, MatchdayKitStyle::HalfHalf);
    EXPECT_TRUE(first.GetKitPatternTexture(Type::AWAY_PLAYER));
    EXPECT_FALSE(first.GetKitPatternTexture(Type::HOME_PLAYER));
    EXPECT_TRUE(::FixtureKitHelper::GetKitPatternTexture(::FixtureKitHelper::ClubKitStyle::Sleeves));
}

// Installed, the match day's first kit colours are those the helper
// chooses: here the away side wears its first kit. A fixture it cannot read
// keeps the plain choice (the away side's away kit).
TEST(FixtureKitHelper, InstalledAsTheMatchDaysFirstKitColours) {
    ME::MatchdayContext& context = ME::MatchdayContext::instance();
    ME::Ref<ME::MatchdayFixtureRecord> fixtureRecord = ME::makeRef<ME::MatchdayFixtureRecord>();
    context.SetFixture(fixtureRecord);
    ASSERT_TRUE(fixtureRecord->SeFixture);
    ASSERT_TRUE(context.SetHomeTeam(fixtureRecord->SeFixture->fixtureInfo->home));
    ASSERT_TRUE(context.SetAwayTeam(fixtureRecord->SeFixture->fixtureInfo->away));
    ME::MatchdayTeam& home = *context.GetTeamByID(ME::TeamID::HOME);
    ME::MatchdayTeam& away = *context.GetTeamByID(ME::TeamID::AWAY);
    home.kit.SetHomeKits("FF00FF", "FFFFFF");
    away.kit.SetHomeKits("#0033CC", "FFFFFF");
    away.kit.SetAwayKits("FF00FE", "000000");

    Helper::InstallAsFixtureKitColours();
    ME::FixtureKitColours chosen = ME::FixtureKitColours::FromMatchday();
    EXPECT_EQ(chosen.homeColour1, hex("FF00FF"));
    EXPECT_EQ(chosen.awayColour1, hex("0033CC"));
    {
        ErrorLog log;
        away.kit.SetHomeKits("blue", "FFFFFF");
        chosen = ME::FixtureKitColours::FromMatchday();
        EXPECT_EQ(chosen.awayColour1, hex("FF00FE"));
        EXPECT_TRUE(log.mentions("cannot be chosen"));
    }
    ME::FixtureKitColours::InstallChooser({});
    away.kit.SetHomeKits("0033CC", "FFFFFF");
    EXPECT_EQ(ME::FixtureKitColours::FromMatchday().awayColour1, hex("FF00FE"));
    context.ResetData();
}

}  // namespace
