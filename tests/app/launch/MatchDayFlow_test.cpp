// The match-day entry on its own: the line-up check and its toasts (one
// empty place, several, a line-up wrong for another reason, a player twice,
// the tactics screen's highlight), the unawaited tactics save, and the route
// each match type takes to the pre-match screen and the match start.
#include "app/account/CustomerDataController.h"
#include "app/analytics/FirebaseEventLogger.h"
#include "app/backend/ServerCallServices.h"
#include "app/core/Translation.h"
#include "app/launch/LaunchFlowServices.h"
#include "app/launch/MatchDayFlow.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace GVX;
using Type = GVXConstants::MatchType;
using Screen = UIConstants::Screen;

// What the entry did through its hooks and services.
struct Seen {
    std::vector<std::string> toasts, events, starts;
    std::vector<Screen> screens;
    std::vector<bool> competitionShown;
    int saves = 0, highlights = 0, offlineMade = 0, autoPicks = 0, tutorialLoads = 0;
};

class MatchDayFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Translation::LoadTranslationFromFile();
        CustomerDataController::Instance().LoadCustomerRecord({{"Userdata", {{"GVX_Division", {{"DivisionID", 6}}}}}});
        LaunchFlowServices::Reset();
        MatchDayFlow::hooks = {};
        auto& h = MatchDayFlow::hooks;
        h.SaveTactics = [this] { ++seen.saves; };
        h.HighlightEmptyCards = [this] { ++seen.highlights; };
        h.TogglePrematchForFriendly = [this](bool show) { seen.competitionShown.push_back(show); };
        h.StartMatch = [this](Type type, const std::string& home) {
            seen.starts.push_back(std::to_string(static_cast<int>(type)) + "/" + home);
        };
        h.CreateOfflineMatch = [this] { ++seen.offlineMade; };
        h.LoadMatchTutorialScene = [this] { ++seen.tutorialLoads; };
        h.FriendlyHomeUserId = [] { return std::string("challenger-7"); };
        h.AutoPickTeam = [this] { ++seen.autoPicks; };
        ServerCallServices::ShowToast = [this](const std::string& text) { seen.toasts.push_back(text); };
        LaunchFlowServices::ChangeScreen = [this](Screen screen, bool) { seen.screens.push_back(screen); };
        FirebaseEventLogger::SetSink([this](std::string_view line) {
            const auto j = nlohmann::json::parse(line);
            if (j.value("service", "") == "analytics")
                seen.events.push_back(j.value("event", "") + ":" + j["params"].value("division", ""));
        });
    }
    void TearDown() override {
        FirebaseEventLogger::SetSink({});
        ServerCallServices::ShowToast = [](const std::string&) {};
        LaunchFlowServices::Reset();
        MatchDayFlow::hooks = {};
    }
    Seen seen;
};

// A line-up that fails its check stops the start with its toast; nothing is
// saved or started, and only on the tactics screen are the empty cards lit.
TEST_F(MatchDayFlowTest, AnInvalidLineUpStopsTheStartWithItsToast) {
    struct Case {
        const char* name;
        LineupCheck check;
        int emptySlots;
        Screen screen;
        std::string toast;
        int highlights;
    };
    const Case cases[] = {
        {"one empty place", LineupCheck::Invalid, 1, Screen::Landing, "1 place of your line-up is empty.", 0},
        {"three empty places", LineupCheck::Invalid, 3, Screen::Landing, "3 places of your line-up are empty.", 0},
        {"wrong for another reason", LineupCheck::Invalid, 0, Screen::Landing, "0 places of your line-up are empty.", 0},
        {"on the tactics screen", LineupCheck::Invalid, 2, Screen::Tactics, "2 places of your line-up are empty.", 1},
        {"a player twice", LineupCheck::InvalidDuplicatePlayer, 2, Screen::Tactics,
         "A player stands in your line-up twice. Change your tactics before you play.", 0},
    };
    for (const Case& c : cases) {
        seen = {};
        MatchDayFlow::hooks.CheckLineup = [&c] { return c.check; };
        MatchDayFlow::hooks.EmptyLineupSlots = [&c] { return c.emptySlots; };
        MatchDayFlow::hooks.TacticsChanged = [] { return true; };
        LaunchFlowServices::CurrentScreen = [&c] { return c.screen; };
        MatchDayFlow::StartMatchFlowForType(Type::Division);
        EXPECT_EQ(seen.toasts, std::vector<std::string>{c.toast}) << c.name;
        EXPECT_EQ(seen.highlights, c.highlights) << c.name;
        EXPECT_EQ(seen.saves, 0) << c.name;
        EXPECT_TRUE(seen.starts.empty()) << c.name;
        EXPECT_TRUE(seen.screens.empty()) << c.name;
    }
}

// A valid line-up saves changed tactics (not awaited) and takes the type's
// route: the pre-match screen with or without the competition's elements,
// then the match start as the type's own or as a division match.
TEST_F(MatchDayFlowTest, EachMatchTypeTakesItsRoute) {
    struct Case {
        Type type;
        std::vector<std::string> starts;
        std::vector<bool> competitionShown;
        int offlineMade, autoPicks, tutorialLoads;
        bool divisionEvent;
    };
    const Case cases[] = {
        {Type::Division, {"0/"}, {true}, 0, 0, 0, true},
        {Type::FirstTimeUser, {"0/"}, {true}, 0, 1, 0, true},
        {Type::Friendly, {"1/challenger-7"}, {false}, 0, 0, 0, false},
        {Type::Offline, {"0/"}, {true}, 1, 0, 0, false},
        {Type::Tutorial, {}, {}, 0, 0, 1, false},
        {Type::Tournament, {}, {}, 0, 0, 0, false},
    };
    const std::string divisionEvent = "matchPlay:Div_6";
    for (const Case& c : cases) {
        seen = {};
        MatchDayFlow::hooks.TacticsChanged = [] { return true; };
        MatchDayFlow::StartMatchFlowForType(c.type);
        const std::string name = std::to_string(static_cast<int>(c.type));
        EXPECT_EQ(seen.saves, 1) << name;
        EXPECT_TRUE(seen.toasts.empty()) << name;
        EXPECT_EQ(seen.starts, c.starts) << name;
        EXPECT_EQ(seen.competitionShown, c.competitionShown) << name;
        for (Screen s : seen.screens) EXPECT_EQ(s, Screen::PreMatch) << name;
        EXPECT_EQ(seen.screens.empty(), c.competitionShown.empty()) << name;
        EXPECT_EQ(seen.offlineMade, c.offlineMade) << name;
        EXPECT_EQ(seen.autoPicks, c.autoPicks) << name;
        EXPECT_EQ(seen.tutorialLoads, c.tutorialLoads) << name;
        EXPECT_EQ(seen.events, c.divisionEvent ? std::vector<std::string>{divisionEvent} : std::vector<std::string>{})
            << name;
    }
    // Unchanged tactics are not saved again.
    seen = {};
    MatchDayFlow::hooks.TacticsChanged = [] { return false; };
    MatchDayFlow::StartMatchFlowForType(Type::Division);
    EXPECT_EQ(seen.saves, 0);
    EXPECT_EQ(seen.starts, std::vector<std::string>{"0/"});
}

}  // namespace
