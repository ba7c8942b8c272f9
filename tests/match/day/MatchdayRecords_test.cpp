// The match-day context, fixture, kit and colour records.
#include "match/day/MatchdayColours.h"
#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayFeatures.h"
#include "match/day/MatchdayFixtureRecord.h"
#include "match/day/MatchdayKit.h"
#include "me/setup/MatchdayData.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace ME;

namespace {

// A fixture with its default engine record, made current.
Ref<MatchdayFixtureRecord> currentFixture(int seed) {
    // The seed goes onto the record before it is made current, so a test can read the generator as
    // soon as this returns. The context is shared, so the fixture stays current until it is
    // replaced or the data is reset.
    Ref<MatchdayFixtureRecord> fixture = makeRef<MatchdayFixtureRecord>();
    fixture->SetRandomSeed(seed);
    MatchdayContext::instance().SetFixture(fixture);
    return fixture;
}

// The context is one instance for the whole process. Resetting it in the destructor also covers a
// test that leaves early through a failed ASSERT, so the next one starts without a fixture.
struct ContextTest : ::testing::Test {
    ~ContextTest() override { MatchdayContext::instance().ResetData(); }
};

}  // namespace

TEST_F(ContextTest, SeedsTheSameGeneratorFromEachFixture) {
    MatchdayContext& context = MatchdayContext::instance();
    RNG* generator = &MatchdayContext::Random();
    EXPECT_EQ(generator->GetSeed(), 0);
    currentFixture(1234);
    // The address is compared, not just the seed: code that keeps a pointer to the generator must
    // see it reseeded in place when a fixture arrives.
    EXPECT_EQ(&MatchdayContext::Random(), generator);
    EXPECT_EQ(generator->GetSeed(), 1234);
    // The engine sees the same fixture, through its own view of it.
    EXPECT_EQ(MatchdayData::matchFixture.get(), context.Fixture());
}

TEST_F(ContextTest, SetTeamWithoutAnEngineRecordLogsAndChangesNothing) {
    MatchdayContext& context = MatchdayContext::instance();
    LogLines log(Debug::Level::Error);
    auto team = makeRef<SeFixtureInfo::SeFixtureInfoTeamData>();
    EXPECT_FALSE(context.SetHomeTeam(team));
    EXPECT_TRUE(log.mentions("MatchdayData::SetHomeTeam() No SeFixture. Ensure SetFixture() has been called first."));

    Ref<MatchdayFixtureRecord> fixture = currentFixture(1);
    // The second way to lack an engine record: a fixture is current but its own SeFixture is null.
    // Above, there was no fixture at all, and both cases return an empty result and log.
    fixture->SeFixture = nullptr;
    Ref<MatchdayTeam> before = fixture->homeTeam;
    EXPECT_FALSE(context.SetAwayTeam(team));
    EXPECT_TRUE(log.mentions("MatchdayData::SetAwayTeam() No SeFixture."));
    EXPECT_EQ(fixture->homeTeam.get(), before.get());
}

TEST_F(ContextTest, TeamFactorySkipsEmptyEntriesAndKeepsOrder) {
    MatchdayContext& context = MatchdayContext::instance();
    Ref<MatchdayFixtureRecord> fixture = currentFixture(1);
    SeFixtureInfo defaults;
    Ref<SeFixtureInfo::SeFixtureInfoTeamData> record = defaults.fixtureInfo->home;
    record->nameShort = "RED";
    // The gap at index 5 closes up, so players behind it move down by one, while indices 0 and 4
    // lie before it and keep their places.
    record->players[5] = nullptr;
    Ref<MatchdayTeam> home = context.SetHomeTeam(record);
    ASSERT_TRUE(home);
    // The engine record holds the very object passed in, not a copy, so later changes to it are
    // seen on both sides.
    EXPECT_EQ(fixture->SeFixture->fixtureInfo->home.get(), record.get());
    ASSERT_EQ(home->players.size(), 17u);
    EXPECT_EQ(home->players[0].Surname, "Hale");
    EXPECT_EQ(home->players[4].Surname, "Sow");
    // The test wrote RED to nameShort alone, yet the team's medium name reads it too.
    EXPECT_EQ(home->nameMedium, "RED");
    EXPECT_EQ(home->nameShort, "RED");
    EXPECT_EQ(home->players[0].Height, 0);  // not copied
    EXPECT_EQ(home->players[0].Nationality, "English");
}

TEST_F(ContextTest, LookupsAndNightMatches) {
    MatchdayContext& context = MatchdayContext::instance();
    Ref<MatchdayFixtureRecord> fixture = currentFixture(1);
    MatchdayPlayer home, away;
    // Both sides get a player 42 and just the home one has a surname, so the lookup below shows
    // that the home team wins when an ID is found twice.
    home.PlayerID = away.PlayerID = 42;
    home.Surname = "home";
    fixture->homeTeam->AddPlayer(home);
    fixture->awayTeam->AddPlayer(away);
    EXPECT_EQ(context.GetPlayerByID(42)->Surname, "home");
    EXPECT_EQ(context.GetTeamByID(TeamID::HOME), fixture->homeTeam.get());
    EXPECT_EQ(context.GetTeamByID(TeamID::AWAY), fixture->awayTeam.get());
    EXPECT_EQ(context.GetTeamByID(TeamID::BOTH), fixture->awayTeam.get());
    context.SetIsHomeTeam(false);
    EXPECT_EQ(context.GetUserTeamID(), TeamID::AWAY);
    EXPECT_EQ(context.GetUserTactics(), &fixture->awayTeam->tactics);
    // The night begins at 20:00 exactly: 19:59 is still day, one minute later is not.
    fixture->time = DateTime(2026, 1, 1, 19, 59);
    EXPECT_FALSE(context.IsNightMatch());
    fixture->time = DateTime(2026, 1, 1, 20, 0);
    EXPECT_TRUE(context.IsNightMatch());
}

TEST_F(ContextTest, ValidateReportsTheFirstMissingPart) {
    MatchdayContext& context = MatchdayContext::instance();
    // Turns the outcome of Validate into text: the exception's message for the first problem
    // found, or an empty string when the match day is valid.
    auto message = [&] {
        try {
            context.Validate();
        } catch (const MatchdayNotValidException& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_EQ(message(),
              "MatchdayData is invalid: MatchdayNotValidException - Match 'fixture' is missing. Check this is being set "
              "by MatchdayDataLoader.");
    Ref<MatchdayFixtureRecord> fixture = currentFixture(1);
    fixture->homeTeam->name.clear();  // an invalid home team does not hide the missing away record
    fixture->SeFixture->fixtureInfo->away = nullptr;
    EXPECT_NE(message().find("'awayTeam' is missing from 'SeFixture'"), std::string::npos);
    fixture->SeFixture->fixtureInfo->away = makeRef<SeFixtureInfo::SeFixtureInfoTeamData>();
    // Now neither team has a name, and the home side is the one reported. Each step below mends
    // just the reported fault, so the next message shows which check follows.
    fixture->awayTeam->name.clear();
    EXPECT_NE(message().find("'homeTeam' data is invalid. "), std::string::npos);
    fixture->homeTeam->name = fixture->awayTeam->name = "A";
    EXPECT_NE(message().find("'homeTeam' data is invalid. The team has no players."), std::string::npos);
    // A default player is enough, since this check asks for a player and not for a filled-in one.
    fixture->homeTeam->AddPlayer(MatchdayPlayer{});
    EXPECT_NE(message().find("'awayTeam' data is invalid. The team has no players."), std::string::npos);
    fixture->awayTeam->AddPlayer(MatchdayPlayer{});
    EXPECT_EQ(message(), "");
}

TEST_F(ContextTest, ResetDataKeepsBusesModeAndMultiplayerFlag) {
    MatchdayContext& context = MatchdayContext::instance();
    struct R {
        void On(const MatchdayEvent::MatchStarted&) {}
    } r;
    context.events.AddListener(&r, &R::On);
    context.SetMatchRunMode(MatchRunMode::Standalone);
    context.SetIsMultiplayerMatch(true);
    context.SetIsHomeTeam(false);
    context.userUID = "user";
    currentFixture(3);
    context.ResetData();
    EXPECT_EQ(context.events.DelegateLookupCount(), 1u);
    EXPECT_TRUE(context.IsRunningStandalone());
    EXPECT_TRUE(context.isMultiplayerMatch());
    // The side was set to away above, so true here means that the reset returned it to home.
    EXPECT_TRUE(context.isHomeTeam());
    EXPECT_TRUE(context.userUID.empty());
    EXPECT_FALSE(context.HasFixture());
    // What ResetData keeps must be undone by hand, or it would leak into later tests. The listener
    // matters most: r is a local, and the test of the two buses expects a count of zero.
    context.events.RemoveListener(&r, &R::On);
    context.SetIsMultiplayerMatch(false);
    context.SetMatchRunMode(MatchRunMode::None);
}

TEST(MatchdayFixtureRecord, StartsEmptyAndWritesThroughToTheEngineRecord) {
    MatchdayFixtureRecord fixture;
    EXPECT_EQ(fixture.competitionID, -1);
    EXPECT_EQ(fixture.CompetitionType(), -1);
    EXPECT_EQ(fixture.competitionStatus, -1);
    // The teams number themselves from the start, home 0 and away 1, before any team data is set.
    EXPECT_EQ(fixture.homeTeam->TeamID(), 0);
    EXPECT_EQ(fixture.awayTeam->TeamID(), 1);
    ASSERT_TRUE(fixture.SeFixture);
    fixture.SetExtraTime(true);
    fixture.SetFirstLegScore(2, 1);
    EXPECT_TRUE(fixture.SeFixture->fixtureInfo->extraTime);
    EXPECT_EQ(fixture.SeFixture->fixtureInfo->leg1HomeScore, 2);

    LogLines log(Debug::Level::Error);
    // Detaches the engine record. The setters below still change the fixture's own values, and
    // each logs that it had no engine record to write to.
    fixture.SetFixtureInfo(nullptr);
    fixture.SetStadium("Park", 100, 90);
    fixture.SetPenalties(true);
    EXPECT_TRUE(fixture.hasPenalaties);
    EXPECT_EQ(fixture.homeTeam->stadium.name, "Park");
    EXPECT_TRUE(log.mentions("MatchdayFixture::SetStadium() - No SeFixture set yet."));
    EXPECT_TRUE(log.mentions("MatchdayFixture::SetPenalties() - No SeFixture set yet."));
}

TEST(MatchdayKit, StylesFromTextNumbersAndEnumerations) {
    struct Case {
        const char* text;
        MatchdayKitStyle style;
    };
    // Names match without regard to case and digits are read as the style's number. A number out
    // of range, an unknown name and an empty text all end as noStripes.
    for (const Case& c : {Case{"hoops", MatchdayKitStyle::Hoops}, Case{"5", MatchdayKitStyle::checkeredDiamonds},
                          Case{"HALFHALF", MatchdayKitStyle::halfHalf}, Case{"42", MatchdayKitStyle::noStripes},
                          Case{"tartan", MatchdayKitStyle::noStripes}, Case{"", MatchdayKitStyle::noStripes}}) {
        MatchdayKit kit;
        kit.SetHomeKitStyle(std::string_view(c.text));
        EXPECT_EQ(kit.HomeKitStyle, c.style) << c.text;
    }
}

TEST(MatchdayColours, HexTextsAndBands) {
    // Channels come from divisions by 255, so they are compared within 1e-5, far less than one
    // colour step of about 0.0039.
    auto same = [](Color a, Color b) {
        return std::abs(a.r - b.r) < 1e-5f && std::abs(a.g - b.g) < 1e-5f && std::abs(a.b - b.b) < 1e-5f &&
               std::abs(a.a - b.a) < 1e-5f;
    };
    // The pair AA is 170. A text that is too short has its missing colour digits read as A, so FF
    // gives full red with AA for green and blue, and alpha stays 1.
    const float aa = 170.0f / 255.0f;
    EXPECT_TRUE(same(MatchdayColours::HexToColour("#FF0000"), {1, 0, 0, 1}));
    // Both leading signs are dropped, and the fourth pair is the alpha: 80 is 128, hence 128/255.
    EXPECT_TRUE(same(MatchdayColours::HexToColour("##00FF0080"), {0, 1, 0, 128.0f / 255.0f}));
    EXPECT_TRUE(same(MatchdayColours::HexToColour("FF"), {1, aa, aa, 1}));
    EXPECT_TRUE(same(MatchdayColours::HexToColour(""), MatchdayColours::DefaultColour));
    // Half of 255 is 127.5 and comes out as 80, which is 128, so this conversion rounds up here.
    // The alpha is left out of the text.
    EXPECT_EQ(MatchdayColours::ColourToHex({1, 0, 0.5f, 1}), "FF0080");
    EXPECT_TRUE(same(MatchdayColours::getColourForFitnessText(95.5f), MatchdayColours::HexToColour("26D241")));
    EXPECT_TRUE(same(MatchdayColours::getColourForText(4.0f), {1, 0, 0, 1}));
    EXPECT_TRUE(same(MatchdayColours::getColourForText(8.5f), {0, 1, 0.13f, 1}));
}

// Mended: a text that is not hexadecimal used to throw inside the bus
// listener that dresses the kits, which stopped the match start.
TEST(MatchdayColours, ANonHexTextGivesTheDefaultColourAndALogLine) {
    LogLines log(Debug::Level::Error);
    Color c;
    // The Try form reports a bad text through its result, while HexToColour falls back to the
    // default colour, so its callers need not handle a failure.
    EXPECT_FALSE(MatchdayColours::TryHexToColour("ZZ0000", c));
    EXPECT_EQ(MatchdayColours::HexToColour("red!!!"), MatchdayColours::DefaultColour);
    EXPECT_TRUE(log.mentions("not a hexadecimal colour"));
}

TEST(MatchdayFeatures, OnlyGrows) {
    MatchdayFeatures& features = MatchdayFeatures::Instance();
    features.AddFeature(MatchdayFeature::HomeKitsOnly);
    // Counted after the first add, because the features are shared by the process and this one may
    // already have been there.
    const std::size_t count = features.Count();
    features.AddFeature(MatchdayFeature::HomeKitsOnly);
    EXPECT_EQ(features.Count(), count);
    EXPECT_TRUE(features.ShouldUseFeature(MatchdayFeature::HomeKitsOnly));
}
