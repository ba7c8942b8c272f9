// The app match loader: the match-day data from the account and the record,
// both sides dressed whichever side the user plays, the match clock, the
// overlay's answers to the match-day events, the result analytics, and the
// road back to the menu through the real backend's match-ready request.
#include "match/loaders/AppMatchLoader.h"

#include "app/account/CustomerData.h"
#include "app/account/GVXAccount.h"
#include "app/account/GVXMetaData.h"
#include "app/backend/BackendClientFixture.h"
#include "match/day/MatchdayColours.h"
#include "match/loaders/MatchSceneHost.h"
#include "me/setup/MatchdayData.h"
#include "me/setup/cMatchStats.h"
#include "me/setup/cTimescale.h"
#include "support/FreshPreferences.h"
#include "support/FreshStaticData.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace ME;
using namespace ME::MatchdayEvent;
using GVX::GVXConstants;

namespace {

// A controller whose answers the tests set directly. It has no engine, so what the loader does in
// these cases must manage without one.
class StubController : public MatchController {
public:
    int starts = 0;
    int period = 0;
    int state = 0;
    bool none = false;
    BreakStops stops;
    void StartSeController() override { ++starts; }
    BreakStops ShownBreakStops() const override { return stops; }
    cSoccerEngine* SoccerEngine() override { return nullptr; }
    bool HighlightModeNone() const override { return none; }
    int ShownPeriod() const override { return period; }
    int ShownEngineState() const override { return state; }
};

// The stripe may be absent or an empty string, and the two differ: absent falls back to the socks
// colour, empty is kept as the second colour.
GVX::CosmeticKitData cosmeticKit(int id, std::string style, std::string shirt, std::optional<std::string> stripe,
                                 std::string socks) {
    GVX::CosmeticKitData kit;
    kit.ImageReference = id;
    kit.MetaData.style = std::move(style);
    kit.MetaData.shirtColour = std::move(shirt);
    kit.MetaData.stripeColour = std::move(stripe);
    kit.MetaData.socksColour = std::move(socks);
    return kit;
}

// The account the user plays with: club "Rovers" in kit 326, a stadium of
// two stands (one being built), two line-up cards rated 70 and 80 and one
// card outside the line-up.
void fillAccount() {
    // The account object works on the shared customer record, so what is set here is seen by
    // account objects made later, the loader's included. The record has to exist before this runs.
    GVX::GVXAccount account;
    GVX::Club club;
    club.Name = "Rovers";
    club.BadgeID = 4;
    club.BannerID = 9;
    club.Kit.HomeID = 326;
    account.SetClub(club);
    GVX::ClubStadium stadium;
    stadium.Name = "Home Park";
    stadium.Capacity = 5000;
    // The zero time makes the first stand a finished one; the time of 1.9e12 ms makes the second
    // count as under construction.
    stadium.StadiumPieces = {{0, 0, {}, 1000}, {3, 1'900'000'000'000, {}, 800}};
    account.SetStadium(stadium);
    // This level is what the finished stand shows as its own level in the fixture.
    account.SetStadiumFacilityLevel(2);
    std::map<std::int32_t, GVX::Player> players;
    for (int id : {11, 12, 13}) {
        GVX::Player p;
        p.PlayerID = id;
        players[id] = p;
        GVX::PlayerData data;
        // Cards 11, 12 and 13 get 70, 80 and 90. Card 13 is outside the line-up, so counting it by
        // mistake would change the rating difference.
        data.Rating = 60 + 10 * (id - 10);
        // The rating is held in the static data under the card's ID, not in the account.
        GVX::StaticData::PlayerDataDict[id] = data;
    }
    account.SetPlayers(players);
}

// Sets up the global state a loader reads: scene host, preferences, static data, account, sign-in
// and analytics sink. All of it outlives a test, so the destructor has to put it back.
struct AppLoaderTest : ::testing::Test {
    MatchdayContext& context = MatchdayContext::instance();
    HeadlessSceneHost host;
    QuietLog quiet;
    std::vector<std::string> analytics;

    AppLoaderTest() {
        MatchSceneHost::Install(&host);
        ResetPreferencesAndLanguage();
        // Clears the static data first; the kits pushed below and the card ratings of fillAccount
        // go into the empty tables.
        ResetStaticData();
        auto& st = GVX::StaticData::MetaDataCosmeticKitData;
        st.push_back(cosmeticKit(326, "Hoops", "FF0000", "FFFFFF", "0000FF"));
        // Has no stripe, so its second colour comes from the socks, 222222.
        st.push_back(cosmeticKit(12, "Block", "00FF00", std::nullopt, "222222"));
        // Has an empty stripe, which still counts as one: the second colour is then empty and not
        // the socks' 444444.
        st.push_back(cosmeticKit(13, "Stripes", "333333", "", "444444"));
        // Must come before fillAccount, which writes into this record.
        CustomerDataController::Instance().CustomerDataHolder = std::make_shared<CustomerData>();
        // The same uid that load puts on one side of the record. It is how the loader can tell
        // which side the user plays.
        FirebaseControllerAuthentication::SignIn({"user-1", "", "anonymous"}, [] { return std::optional<std::string>("t"); });
        fillAccount();
        GVX::GVXAccount account;
        // Only cards 11 and 12 are in the line-up, so the user's ratings add up to 150.
        account.SetTactics(nlohmann::json{{"lineUp", {11, 12}}});
        FirebaseEventLogger::SetSink([this](std::string_view line) { analytics.emplace_back(line); });
    }
    ~AppLoaderTest() override {
        // The sink holds a pointer to this object and must be gone before it is.
        FirebaseEventLogger::SetSink({});
        FirebaseControllerAuthentication::SignOut();
        CustomerDataController::Instance().CustomerDataHolder.reset();
        ResetStaticData();
        // The host is a member, so the global pointer to it is cleared before the member is
        // destroyed.
        MatchSceneHost::Install(nullptr);
        context.ResetData();
        context.SetIsMultiplayerMatch(false);
    }

    // An engine record with the user's uid on one side; the opponent wears kit oppKit.
    void load(MatchDayLoaderGVX& loader, bool userHome, int oppKit) {
        auto record = std::make_shared<SeFixtureInfo>();
        auto home = record->fixtureInfo->home;
        auto away = record->fixtureInfo->away;
        (userHome ? home : away)->uid = "user-1";
        (userHome ? away : home)->uid = "opponent";
        GVX::TeamData opp;
        opp.uid = "opponent";
        opp.Name = "Wanderers";
        // Kit, badge and banner are optional parts, so each is given a value before its fields are
        // written.
        opp.Kit = GVX::TeamKitData{};
        opp.Kit->id = oppKit;
        // Shows only for a kit the static data does not hold; a known kit brings its own colours.
        opp.Kit->PrimaryColour = "ABCDEF";
        opp.Badge = GVX::TeamBadgeData{};
        opp.Badge->id = 21;
        opp.Banner = GVX::TeamBannerData{};
        opp.Banner->ID = 31;
        opp.PlayerData = std::vector<std::optional<GVX::PlayerData>>{};
        // These add up to 185 against the user's 150, the source of the 35 in the analytics tests.
        for (int r : {90, 95}) {
            GVX::PlayerData p;
            p.Rating = r;
            opp.PlayerData->push_back(p);
        }
        // The opponent is handed over before the match-day data is built, since that step needs
        // both teams.
        loader.SetOppTeamData(opp);
        // 41 is the seed the match-day random generator is expected to hold afterwards.
        loader.LoadMatchdayData(record, DateTime(2026, 5, 1, 15, 0), 41, home, away);
    }

    // An empty log gives an empty string, so a search in it fails as a normal check instead of
    // reading past the start.
    std::string lastAnalytics() const { return analytics.empty() ? "" : analytics.back(); }
};

}  // namespace

TEST_F(AppLoaderTest, DressesBothSidesWhicheverSideTheUserPlays) {
    struct Case {
        bool userHome;
        int oppKit;
        std::string oppSecondary;  // stripe, else socks; an empty stripe counts as one
        MatchdayKitStyle oppStyle;
    } cases[] = {
        {true, 12, "222222", MatchdayKitStyle::Block},
        {false, 13, "", MatchdayKitStyle::Stripes},
        {false, 326, "FFFFFF", MatchdayKitStyle::Hoops},
    };
    // The three kits take the three routes to a second colour: socks for kit 12, the empty stripe
    // for kit 13, a real stripe for kit 326. The last is also the user's own kit, so both sides
    // then wear the same one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oppKit);
        MatchDayLoaderGVX loader;
        load(loader, c.userHome, c.oppKit);
        StubController controller;
        // Registered before the event is emitted, because the loader dresses the teams and starts
        // the controller in answer to it.
        loader.RegisterMatchdayEvents();
        context.events.Emit(ControllerInitialised(&controller));
        EXPECT_EQ(controller.starts, 1);
        EXPECT_EQ(context.isHomeTeam(), c.userHome);
        MatchdayFixtureRecord* fixture = context.Fixture();
        ASSERT_TRUE(fixture);
        // Picks the teams by who they belong to, so the same checks serve a user at home and a
        // user away.
        MatchdayTeam& user = *(c.userHome ? fixture->homeTeam : fixture->awayTeam);
        MatchdayTeam& opp = *(c.userHome ? fixture->awayTeam : fixture->homeTeam);
        EXPECT_EQ(user.name, "Rovers");
        EXPECT_EQ(user.nameShort, "Rovers");
        EXPECT_EQ(user.kit.HomeColour1, "FF0000");
        // Home and away colours are both filled from the one kit the side wears.
        EXPECT_EQ(user.kit.AwayColour2, "FFFFFF");
        EXPECT_EQ(user.kit.AwayKitStyle, MatchdayKitStyle::Hoops);
        EXPECT_EQ(user.tertiaryColour, "0000FF");
        EXPECT_EQ(user.kit.KitID, 326);
        EXPECT_EQ(user.badgeID, 4);
        EXPECT_EQ(user.bannerID, 9);
        EXPECT_EQ(opp.name, "Wanderers");
        EXPECT_EQ(opp.kit.HomeColour2, c.oppSecondary);
        EXPECT_EQ(opp.secondaryColour, c.oppSecondary);
        EXPECT_EQ(opp.kit.AwayKitStyle, c.oppStyle);
        EXPECT_EQ(opp.badgeID, 21);
        EXPECT_EQ(opp.bannerID, 31);
        EXPECT_EQ(opp.kit.KitID, c.oppKit);
        // The user's own stadium, on the home side whoever plays there.
        EXPECT_EQ(fixture->SeFixture->fixtureInfo->stadium, "Home Park");
        EXPECT_EQ(fixture->SeFixture->fixtureInfo->capacity, 5000);
        // The ground is full: attendance equals the capacity of 5000.
        EXPECT_EQ(fixture->SeFixture->fixtureInfo->attendance, 5000);
        const auto& pieces = fixture->homeTeam->stadium.pieces;
        ASSERT_EQ(pieces.size(), 2u);
        EXPECT_EQ(pieces[0].position, 0);
        EXPECT_EQ(pieces[0].level, 2);
        EXPECT_FALSE(pieces[0].underConstruction);
        EXPECT_EQ(pieces[1].position, 3);
        EXPECT_TRUE(pieces[1].underConstruction);
        EXPECT_EQ(MatchdayContext::Random().GetSeed(), 41);
        // The countdown bars: home first.
        ASSERT_EQ(loader.matchdayUI().countdownColours.size(), 2u);
        EXPECT_EQ(loader.matchdayUI().countdownColours[0],
                  MatchdayColours::HexToColour(fixture->homeTeam->primaryColour));
        EXPECT_EQ(loader.matchdayUI().countdownColours[1],
                  MatchdayColours::HexToColour(fixture->awayTeam->primaryColour));
        // Takes the loader off the shared buses, so that it does not answer the events of the next
        // case.
        loader.Destroy();
    }
}

// The fixture carries the user's division season for the full-time scene:
// the account's division with its points and games left, and the marks of
// the server metadata's divisions.
TEST_F(AppLoaderTest, TheFixtureCarriesTheSeasonStanding) {
    GVX::GVXAccount account;
    GVX::UsersDivision division;
    division.DivisionID = 4;
    division.TotalPoints = 17;
    division.Wins = 5;
    division.Draws = 2;
    division.Losses = 2;  // 10 games a season: one left
    account.SetDivision(division);
    // The division marks are global. They are put back right after the load and before the first
    // assertion, which could leave the test early. The checks that follow also show that the
    // standing keeps its marks after the global ones have changed back.
    const GVX::DivisionDataContainer saved = GVX::GVXMetaData::DivisionData;
    GVX::GVXMetaData::DivisionData.Divisions = {{3, 1, 2, 3}, {4, 10, 20, 30}};
    MatchDayLoaderGVX loader;
    load(loader, true, 12);
    GVX::GVXMetaData::DivisionData = saved;
    ASSERT_TRUE(context.Fixture());
    ASSERT_TRUE(context.Fixture()->seasonStanding);
    const MatchdaySeasonStanding& standing = *context.Fixture()->seasonStanding;
    EXPECT_EQ(standing.divisionID, 4);
    EXPECT_EQ(standing.totalPoints, 17);
    // Five wins, two draws and two defeats are nine games, which leaves one of ten.
    EXPECT_EQ(standing.gamesRemaining, 1);
    // The lookup goes by division ID, so it has to find the second entry, 4, and not the first.
    ASSERT_NE(standing.Division(), nullptr);
    EXPECT_EQ(standing.Division()->promoCriteria, 20);
    EXPECT_EQ(standing.Division()->championCriteria, 30);
    loader.Destroy();
}

// An opponent kit that the static data does not hold keeps the colours the
// team data brought and plain shirts; an account kit it does not hold keeps
// the club's own record.
TEST_F(AppLoaderTest, UnknownKitsKeepTheColoursTheyCameWith) {
    GVX::Club club;
    club.Name = "Rovers";
    // Neither this ID nor the opponent's 777 is among the kits the fixture put in the static data.
    club.Kit.HomeID = 999;
    club.Kit.HomePrimaryColour = "121212";
    GVX::GVXAccount().SetClub(club);
    MatchDayLoaderGVX loader;
    load(loader, true, 777);
    // Called directly, so the teams are dressed without a controller event.
    loader.DressTeams();
    MatchdayFixtureRecord* fixture = context.Fixture();
    EXPECT_EQ(fixture->homeTeam->kit.HomeColour1, "121212");
    EXPECT_EQ(fixture->homeTeam->kit.KitID, 999);
    EXPECT_EQ(fixture->awayTeam->kit.HomeColour1, "ABCDEF");
    EXPECT_EQ(fixture->awayTeam->kit.HomeKitStyle, MatchdayKitStyle::noStripes);
}

TEST_F(AppLoaderTest, TheClockRunsFromHalfTimeInTheSecondPeriodAndShowsAddedTime) {
    // The texts below depend on this length: 3 minutes of play stand for 90 on the clock, so one
    // second of play is 30 on the clock and a half lasts 90 seconds.
    ASSERT_EQ(cTimescale::MATCH_DURATION, 3.0f);
    MatchDayLoaderGVX loader;
    StubController controller;
    loader.StoreController(ControllerInitialised(&controller));
    loader.RegisterMatchdayEvents();
    const std::string yellow = "<color=#FFEE00FF>";
    // In the first half 95 s of play is 47:30, shown as 45 + 2:30. The second period opens at 100
    // s, which becomes the reference: at 130 s the clock shows 45 minutes plus 30 times 30
    // seconds, 60:00. At 200 s it stands at 95 minutes, shown as 90 + 5:00.
    struct Step {
        int period, state;
        float playTime;
        bool started, finished;
        std::string plain;  // shown plainly, or empty for added time
        std::string prefix, added;
    } steps[] = {
        {0, 0, 0.0f, false, false, "0:00", "", ""},
        {0, 0, 60.0f, true, false, "30:00", "", ""},
        {0, 0, 95.0f, true, false, "", "45 ", "+ 2:30"},
        {1, 6, 100.0f, true, false, "45:00", "", ""},
        {1, 1, 130.0f, true, false, "60:00", "", ""},
        {1, 1, 200.0f, true, false, "", "90 ", "+ 5:00"},
        {2, 6, 210.0f, true, false, "", "90 ", "+ 10:00"},  // extra time runs on from the same reference
        {2, 1, 230.0f, true, true, "", "90 ", "+ 10:00"},   // finished: the clock keeps its text
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.playTime);
        controller.period = s.period;
        controller.state = s.state;
        // The period and state are set on the controller first, because the loader asks for them
        // while it handles this event.
        context.events.Emit(LiveUpdateTime(s.playTime, s.started, s.finished));
        const std::string& shown = loader.matchdayUI().matchTime;
        if (!s.plain.empty()) {
            EXPECT_EQ(shown, yellow + s.plain + "</color>");
        } else {
            // The colour of the added time changes from update to update, so only the fixed part
            // before it and the text after it are compared.
            EXPECT_EQ(shown.rfind(yellow + s.prefix + "</color><color=#", 0), 0u) << shown;
            EXPECT_NE(shown.find(">" + s.added + "</color>"), std::string::npos) << shown;
        }
    }
    // The play time at which the second period began, 100 s.
    EXPECT_FLOAT_EQ(loader.timeAtHalfTime, 100.0f);
    // The first half ran 10 s over its 90 s. That surplus is kept as the offset.
    EXPECT_FLOAT_EQ(loader.offsetForHalfTime, 10.0f);
    // The next match of a reused loader starts afresh.
    controller.period = 0;
    // A time update for a match not yet started clears the half-time reference to -1, which means
    // none is set.
    context.events.Emit(LiveUpdateTime(0.0f, false, false));
    EXPECT_FLOAT_EQ(loader.timeAtHalfTime, -1.0f);
    EXPECT_EQ(loader.matchdayUI().matchTime, yellow + "0:00</color>");
    loader.Destroy();
}

TEST_F(AppLoaderTest, TheAddedTimeColourSwingsBetweenRedAndYellow) {
    // The colour is written as red, green, blue and alpha, two hex digits each.
    EXPECT_EQ(MatchDayLoaderGVX::GetRichColouredText("x", {1.0f, 0.0f, 0.0f, 1.0f}), "<color=#FF0000FF>x</color>");
    MatchDayLoaderGVX loader;
    // 0.9 plus 0.25 passes 1, so the value stops at 1, which is full yellow, and the direction
    // turns to -1.
    loader.lerpVal = 0.9f;
    loader.mod = 1.0f;
    EXPECT_EQ(loader.GetColorForExtraText(0.25f), (Color{1.0f, 0.93333334f, 0.0f, 1.0f}));
    EXPECT_EQ(loader.mod, -1.0f);
    // Going down from 1 by 0.5 gives the midpoint. Red is full at both ends, so only green
    // changes, to half of its yellow value.
    const Color half = loader.GetColorForExtraText(0.5f);
    EXPECT_FLOAT_EQ(half.g, 0.5f * 0.93333334f);
    // 0.1 less 0.25 falls below 0, so the value stops at 0, which is red, and the direction turns
    // upwards again.
    loader.lerpVal = 0.1f;
    EXPECT_EQ(loader.GetColorForExtraText(0.25f), (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(loader.mod, 1.0f);
}

TEST_F(AppLoaderTest, ResultsAreLoggedFromTheUsersSideWithTheRatingDifference) {
    // The same 2-1 score is a win for a user at home and a defeat for one away, so the event has
    // to be chosen from the user's side.
    struct Case {
        bool userHome;
        int home, away;
        const char* event;
    } cases[] = {
        {true, 2, 1, "matchWin"}, {false, 2, 1, "matchLose"}, {false, 1, 2, "matchWin"}, {true, 1, 1, "matchDraw"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.home) + "-" + std::to_string(c.away));
        MatchDayLoaderGVX loader;
        // A friendly goes straight to its post-match screen. This loader was given no server
        // calls, and a completed friendly needs none.
        loader.postMatchType = GVXConstants::MatchType::Friendly;
        load(loader, c.userHome, 12);
        loader.RegisterMatchdayEvents();
        cMatchStats stats;
        stats.teams[TeamID::HOME].score = static_cast<std::uint8_t>(c.home);
        stats.teams[TeamID::AWAY].score = static_cast<std::uint8_t>(c.away);
        // Set for the home side in each case. If it counted, the 1-1 case would be logged as a win
        // instead of a draw.
        stats.teams[TeamID::HOME].shootout = 5;  // a shoot-out does not count
        context.events.Emit(MatchCompleted(nullptr, &stats, nullptr));
        // |(90 + 95) - (70 + 80)|, the card outside the line-up not counted.
        EXPECT_NE(lastAnalytics().find(std::string("\"event\":\"") + c.event + "\""), std::string::npos)
            << lastAnalytics();
        // Here the difference is logged as a bare number, while the match start logs it as a
        // quoted string.
        EXPECT_NE(lastAnalytics().find("\"ratingDifference\":35"), std::string::npos) << lastAnalytics();
        // The end of the match takes the loader off the events by itself, so no Destroy is needed
        // before the next case.
        EXPECT_FALSE(loader.eventsRegistered());
        EXPECT_EQ(loader.matchdayUI().flows, std::vector<PostMatchFlow>{PostMatchFlow::PostFriendlyMatch});
    }
}

TEST_F(AppLoaderTest, TheOverlayFollowsTheMatchDayEvents) {
    MatchDayLoaderGVX loader;
    StubController controller;
    loader.StoreController(ControllerInitialised(&controller));
    loader.RegisterMatchdayEvents();
    AppMatchOverlay& ui = loader.matchdayUI();
    int uiInitialised = 0;
    // Counts the loader's answer on the UI bus. It lives on the stack, so it has to be removed
    // before the test ends.
    struct Probe {
        int* n;
        void on(const UIInitialised&) { ++*n; }
    } probe{&uiInitialised};
    context.uiEvents.AddListener(&probe, &Probe::on);
    // Only the address matters: the overlay must hand back the very pointer the event carried.
    int canvas = 0;
    context.uiEvents.Emit(ControllerReadyForUI(&canvas));
    EXPECT_EQ(ui.loadedCanvas, &canvas);
    EXPECT_EQ(uiInitialised, 1);
    EXPECT_EQ(context.currentView, MatchView::Pitch);
    context.uiEvents.RemoveListener(&probe, &Probe::on);

    context.events.Emit(TacticsAllowed(false));
    // When tactics are not allowed the button is dimmed, not hidden.
    EXPECT_FLOAT_EQ(ui.opacities[OverlayPart::TacticsButton], 0.4f);
    context.events.Emit(TacticsAllowed(true));
    EXPECT_FLOAT_EQ(ui.opacities[OverlayPart::TacticsButton], 1.0f);

    context.events.Emit(LiveUpdateShootout(true, 1, 1, false, 0, 0, 0, 0));
    // The panel must still be shown after a second event whose first value is false.
    context.events.Emit(LiveUpdateShootout(false, 1, 1, false, 0, 0, 0, 0));
    EXPECT_TRUE(ui.IsActive(OverlayPart::PenaltyScore));

    // A view change by the system stores nothing; one by the user does.
    Preferences::DeleteKey("MatchView");
    context.events.Emit(ChangeView(MatchView::Overview, false));
    EXPECT_FALSE(Preferences::HasKey("MatchView"));
    // A system change shows the screen without selecting its tab; the change by the user below
    // does both and stores the view.
    EXPECT_TRUE(ui.selectedTabs.empty());
    EXPECT_TRUE(ui.IsActive(OverlayPart::OverviewScreen));
    context.events.Emit(ChangeView(MatchView::Overview, true));
    // The default of -1 cannot be mistaken for a stored view; Overview is stored as 1.
    EXPECT_EQ(Preferences::GetInt("MatchView", -1), 1);
    EXPECT_EQ(context.currentView, MatchView::Overview);
    EXPECT_EQ(ui.selectedTabs, std::vector<std::string>{"2DPitch"});

    // A half-time stop names itself on the score panel in place of the clock.
    ui.SetActive(OverlayPart::ClockText, true);
    controller.stops.halfTime = true;
    context.events.Emit(ChangeView(MatchView::Tactics, false));
    EXPECT_EQ(context.currentView, MatchView::Tactics);
    EXPECT_FALSE(ui.IsActive(OverlayPart::ClockText));
    EXPECT_TRUE(ui.IsActive(OverlayPart::HalfTimeString));
    EXPECT_FALSE(ui.IsActive(OverlayPart::ExtraTimeString));
    // A system change to Tactics makes it the current view but opens no tactics screen, and it
    // closes the overview shown before.
    EXPECT_FALSE(ui.IsActive(OverlayPart::TacticsScreen) || ui.IsActive(OverlayPart::OverviewScreen));

    context.events.Emit(MatchPause(true, false));
    // Without highlights the pause and the resume use the quick animations. Of the five events
    // here three leave an animation: the normal pause, the quick pause and the quick resume.
    controller.none = true;
    context.events.Emit(MatchPause(true, false));
    context.events.Emit(MatchPause(true, true));  // paused already: nothing
    context.events.Emit(ReplayRequested());        // no score panel without highlights
    context.events.Emit(MatchPostResume(true));
    EXPECT_EQ(ui.animations, (std::vector<std::string>{"MatchPause", "MatchPauseQuick", "MatchUnPauseQuick"}));

    context.events.Emit(TacticsChangeCount(1));
    EXPECT_EQ(loader.tacticsChangeCount, 1);
    EXPECT_EQ(ui.changesRemaining, 1);

    // Both probes write to one list, so it records the order in which the two buses carried the
    // close as well as the fact.
    std::vector<std::string> closes;
    struct CloseProbe {
        std::vector<std::string>* out;
        std::string bus;
        void on(const TacticsClose&) { out->push_back(bus); }
    } onEvents{&closes, "events"}, onUI{&closes, "ui"};
    context.events.AddListener(&onEvents, &CloseProbe::on);
    context.uiEvents.AddListener(&onUI, &CloseProbe::on);
    context.events.Emit(TacticsResult(false, "too many changes"));
    EXPECT_EQ(ui.toasts, std::vector<std::string>{"Tactics invalid - too many changes"});
    // Refused tactics give the reason as a toast and send no close on either bus, so the user can
    // still correct them.
    EXPECT_TRUE(closes.empty());
    context.events.Emit(TacticsResult(true, ""));
    // Accepted tactics close on the match events first and on the UI bus second.
    EXPECT_EQ(closes, (std::vector<std::string>{"events", "ui"}));
    // The buses are shared and live on after the test, while the probes are local to it.
    context.events.RemoveListener(&onEvents, &CloseProbe::on);
    context.uiEvents.RemoveListener(&onUI, &CloseProbe::on);
    loader.Destroy();
}

TEST_F(AppLoaderTest, TheLoaderLeavesTheBusesWhenItGoes) {
    // Compared with a starting count, because the buses are shared and may have other listeners
    // already.
    const std::size_t before = context.events.DelegateLookupCount() + context.uiEvents.DelegateLookupCount();
    {
        MatchDayLoaderGVX loader;
        loader.RegisterMatchdayEvents();
        loader.Destroy();
        // The server-pause listener stays for the loader's next match ...
        EXPECT_EQ(context.events.DelegateLookupCount() + context.uiEvents.DelegateLookupCount(), before + 1);
    }
    // ... but not beyond the loader.
    EXPECT_EQ(context.events.DelegateLookupCount() + context.uiEvents.DelegateLookupCount(), before);
    // Emitted after the loader has been destroyed. A listener left behind would be called here on
    // an object that no longer exists.
    context.events.Emit(OnServerPauseDone());
}

TEST_F(AppLoaderTest, MatchStartLogsTheRatingDifferenceAndTheMatchKind) {
    MatchDayLoaderGVX loader;
    load(loader, true, 12);
    loader.RegisterMatchdayEvents();
    context.events.Emit(MatchStarted());
    EXPECT_NE(lastAnalytics().find("\"event\":\"matchStart\""), std::string::npos) << lastAnalytics();
    EXPECT_NE(lastAnalytics().find("\"ratingDifference\":\"35\""), std::string::npos) << lastAnalytics();
    EXPECT_NE(lastAnalytics().find("\"botMatch\":\"False\""), std::string::npos) << lastAnalytics();
    EXPECT_EQ(loader.matchdayUI().animations, std::vector<std::string>{"MatchScoreShow"});
    // The start of a match is logged by matchType, while the road taken after the match follows
    // postMatchType.
    loader.matchType = GVXConstants::MatchType::Friendly;
    context.events.Emit(MatchStarted());
    EXPECT_NE(lastAnalytics().find("\"event\":\"clanMatchstart\""), std::string::npos) << lastAnalytics();
    loader.Destroy();
}

// After a match that is not a friendly the account is brought up to date by
// the backend before the post-match screens; a failed match of any kind
// takes that road too, with its reason as a toast when it has one.
class AppLoaderBackendTest : public BackendClientTest {
protected:
    void TearDown() override {
        // The backend side is taken down first, then the shared match-day context is cleared for
        // the next test.
        BackendClientTest::TearDown();
        MatchdayContext::instance().ResetData();
        MatchdayContext::instance().SetIsMultiplayerMatch(false);
    }
};

TEST_F(AppLoaderBackendTest, BackToTheMenuThroughTheMatchReadyRequestUnlessAFriendlyIsCompleted) {
    loadCustomerRecord();
    MatchdayContext& context = MatchdayContext::instance();
    // Each row says how the match ends and whether the request is expected. The two friendlies
    // differ only in completion and failure, so they show that a failed friendly does send it.
    struct Case {
        const char* name;
        bool failed;
        std::string reason;
        GVXConstants::MatchType type;
        bool request;
        std::vector<std::string> toasts;
    } cases[] = {
        {"division completed", false, "", GVXConstants::MatchType::Division, true, {}},
        {"friendly completed", false, "", GVXConstants::MatchType::Friendly, false, {}},
        {"friendly failed", true, "connection lost", GVXConstants::MatchType::Friendly, true, {"connection lost"}},
        {"failed without a reason", true, "", GVXConstants::MatchType::Division, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Counts the match-ready requests in the backend's own log. An entry without a target
        // reads as an empty string and is not counted.
        auto readyRequests = [&] {
            int n = 0;
            for (const auto& r : backend->requests()) n += r.value("target", std::string()) == "/GVXGetMatchReadyData";
            return n;
        };
        // The log grows over all the cases, so each one compares with the count it started from.
        const int before = readyRequests();
        // With the fixture's calls the loader can send requests, which the plain loaders of the
        // other tests cannot.
        MatchDayLoaderGVX loader(&calls);
        loader.postMatchType = c.type;
        loader.RegisterMatchdayEvents();
        cMatchStats stats;
        if (c.failed) context.events.Emit(MatchFailed(c.reason));
        else context.events.Emit(MatchCompleted(nullptr, &stats, nullptr));
        EXPECT_FALSE(loader.eventsRegistered());
        // A reference, not a copy, so the wait below sees the post-match state when the request's
        // answer adds it.
        const std::vector<PostMatchFlow>& flows = loader.matchdayUI().flows;
        if (c.request) {
            // The post-match state only once the request has succeeded.
            EXPECT_TRUE(flows.empty());
            ASSERT_TRUE(pump([&] { return !flows.empty(); }));
            EXPECT_EQ(flows, std::vector<PostMatchFlow>{PostMatchFlow::PostMatch});
            EXPECT_EQ(readyRequests(), before + 1);
        } else {
            EXPECT_EQ(flows, std::vector<PostMatchFlow>{PostMatchFlow::PostFriendlyMatch});
            // Leaves up to 200 ms for a request sent by mistake to reach the backend; counting at
            // once could miss it.
            pump([] { return AjaxRequest::InFlight() == 0; }, std::chrono::milliseconds(200));
            EXPECT_EQ(readyRequests(), before);
        }
        EXPECT_EQ(loader.matchdayUI().toasts, c.toasts);
        EXPECT_EQ(analyticsLogged("matchFailed"), c.failed);
        // Cleared so that a matchFailed entry of this case is not found in the next one.
        analytics.clear();
    }
    EXPECT_TRUE(failModals.empty());
}

// The request may end after its loader is gone (the scene changed): the
// road to the post-match screens still completes.
TEST_F(AppLoaderBackendTest, TheMatchReadyRequestOutlivesItsLoader) {
    loadCustomerRecord();
    {
        // The loader goes at the end of this block without Destroy, while its request may still be
        // under way.
        MatchDayLoaderGVX loader(&calls);
        loader.RegisterMatchdayEvents();
        cMatchStats stats;
        MatchdayContext::instance().events.Emit(MatchCompleted(nullptr, &stats, nullptr));
    }
    // Waits for the request and for the main loop's queue, so an answer that was passed on to the
    // main loop has run as well. That answer must not need the loader, which is gone by now.
    EXPECT_TRUE(pump([] { return AjaxRequest::InFlight() == 0 && GVX::MainLoop::Instance().Waiting() == 0; }));
    EXPECT_NE(backend->lastRequest("/GVXGetMatchReadyData"), nullptr);
}
