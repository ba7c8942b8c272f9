// The stadium around the pitch on a played match: the sun, the time of day
// and the weather, then the stands and the crowd, asked for at the start in
// their order; the weather's and the crowd's speeds in each frame; and the
// sun of an online match, the same on every device and never drawn from the
// engine's generator.
#include "match/day/MatchdayColours.h"
#include "match/scene/MatchStadiumScene.h"
#include "support/ControllerScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ME;
using testsupport::ControllerScene;

namespace {

const std::string SUN = "time of day on PitchExtras/SunRotationCorrector/Sun";

int homeClubOf(const MatchdayContext& context) {
    return context.Fixture()->SeFixture->fixtureInfo->home->clubDataID;
}

}  // namespace

// A single-player start at each highlight mode: the weather is off only in
// fast mode; the time of day is picked for the home club; the home stadium's
// crowd and its eight stands in both sides' home-kit colours.
TEST_F(ControllerScene, TheStartSetsUpTimeOfDayWeatherAndTheHomeStadium) {
    struct Case {
        int highlightMode;
        const char* weather;
    };
    for (const Case c : {Case{MatchSceneController::HIGHLIGHT_KEY, "weather on"},
                         Case{MatchSceneController::HIGHLIGHT_NONE, "weather off"}}) {
        SCOPED_TRACE(c.weather);
        FrameLoop::Instance().Reset(std::make_shared<::ManualClock>());
        startMatch(7, 3, c.highlightMode);
        const MatchStadiumScene& stadium = *controller->stadium;
        const MatchdayTeam& home = *context.Fixture()->homeTeam;
        const MatchdayTeam& away = *context.Fixture()->awayTeam;
        const std::vector<std::string> expected{
            SUN,
            "find Match3DUI",
            c.weather,
            "random time of day " + std::to_string(homeClubOf(context)),
            "find stadium PitchExtras",
            "crowd materials",
            "crowd capacity " + std::to_string(home.stadium.capacity) + " " + std::to_string(home.stadium.attendance),
            "generate 8 grass -1 crowd forced"};
        EXPECT_EQ(stadium.asked(), expected);
        EXPECT_TRUE(controller->StadiumController());
        ASSERT_EQ(stadium.generatedPieces().size(), 8u);
        for (int p = 0; p < 8; ++p)
            EXPECT_EQ(stadium.generatedPieces()[static_cast<std::size_t>(p)],
                      (MatchStadiumScene::Piece{p, 0, true, true, false, false, 1}));
        const std::array<Color, 4> colours{
            MatchdayColours::HexToColour(home.kit.HomeColour1), MatchdayColours::HexToColour(home.kit.HomeColour2),
            MatchdayColours::HexToColour(away.kit.HomeColour1), MatchdayColours::HexToColour(away.kit.HomeColour2)};
        EXPECT_EQ(stadium.generatedColours(), colours);
        loader.reset();
    }
}

// The crowd (and the weather of a single-player match) moves at the frame's
// time scale, stands still while paused and in fast mode; an online match
// leaves the weather's speed alone.
TEST_F(ControllerScene, WeatherAndCrowdMoveAtTheMatchSpeed) {
    startMatch(7, 3, 1);
    auto stadium = std::make_shared<MatchStadiumScene>();
    controller->stadium = stadium;
    frame();
    EXPECT_EQ(stadium->crowdSpeed(), controller->timeScale());
    EXPECT_EQ(stadium->weatherEffectSpeed(), controller->timeScale());
    EXPECT_GT(controller->timeScale(), 0.0f);
    controller->Pause();
    frame();
    EXPECT_EQ(stadium->crowdSpeed(), 0.0f);
    EXPECT_EQ(stadium->weatherEffectSpeed(), 0.0f);
    controller->Unpause();
    // Fast mode, with no goal shown at real speed meanwhile.
    controller->quickMatchHighlightsEnabled = false;
    controller->SetHighlightMode(MatchSceneController::HIGHLIGHT_NONE);
    frame();
    ASSERT_TRUE(controller->InFastMode());
    EXPECT_EQ(stadium->crowdSpeed(), 0.0f);
    EXPECT_EQ(stadium->weatherEffectSpeed(), 0.0f);
    controller->SetHighlightMode(MatchSceneController::HIGHLIGHT_KEY);
    frame();
    EXPECT_GT(stadium->crowdSpeed(), 0.0f);
    EXPECT_EQ(stadium->crowdSpeedCalls(), 4);
    EXPECT_EQ(stadium->weatherSpeedCalls(), 4);
    // Online: the crowd alone.
    context.SetIsMultiplayerMatch(true);
    frame();
    EXPECT_EQ(stadium->crowdSpeedCalls(), 5);
    EXPECT_EQ(stadium->weatherSpeedCalls(), 4);
}

// Mended: the sun of an online match was drawn from the engine's generator
// (three draws the match server never makes). It comes from its own
// generator seeded with the fixture's seed: the same sun for the same
// fixture, the match-day generator untouched, no weather or time of day.
TEST_F(ControllerScene, AnOnlineMatchsSunComesFromTheFixtureNotTheEngine) {
    startMatch(7, 3, 1);
    const int matchdaySeed = MatchdayContext::Random().GetSeed();
    auto first = std::make_shared<MatchStadiumScene>();
    auto second = std::make_shared<MatchStadiumScene>();
    context.SetIsMultiplayerMatch(true);
    controller->stadium = first;
    controller->StartSeController();
    ASSERT_TRUE(controller->started());
    const std::array<float, 2> angles = controller->sunAngles();
    controller->stadium = second;
    controller->StartSeController();
    EXPECT_EQ(MatchdayContext::Random().GetSeed(), matchdaySeed);
    EXPECT_EQ(controller->sunAngles(), angles);
    EXPECT_GE(angles[0], 30.0f);
    EXPECT_LE(angles[0], 90.0f);
    EXPECT_GE(controller->sunIntensity(), 2.5f);
    EXPECT_LE(controller->sunIntensity(), 3.0f);
    EXPECT_EQ(first->asked(), second->asked());
    for (const std::string& asked : first->asked()) {
        EXPECT_EQ(asked.find("weather"), std::string::npos) << asked;
        EXPECT_EQ(asked.find("random time of day"), std::string::npos) << asked;
    }
    ASSERT_FALSE(first->asked().empty());
    EXPECT_EQ(first->asked().back().rfind("sun ", 0), 0u) << first->asked().back();
}
