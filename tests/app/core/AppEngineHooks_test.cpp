// The app's services as the engine reaches them through its hooks: the
// tutorial flag, translated texts and labels, and analytics events on the
// analytics front.
#include "app/core/AppEngineHooks.h"

#include "app/analytics/FirebaseEventLogger.h"
#include "app/core/GVXController.h"
#include "app/core/TestTranslations.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

class AppEngineHooks : public PositionLabelsTest {};

}  // namespace

TEST_F(AppEngineHooks, TutorialFlagTextsAndLabels) {
    ME::EngineHooks hooks;
    GVX::InstallAppEngineHooks(hooks);
    EXPECT_FALSE(hooks.LaunchingTutorial());
    // The flag is static and outlives the test, so it is put back to false once the check is done.
    GVX::GVXController::launchTutorial = true;
    EXPECT_TRUE(hooks.LaunchingTutorial());  // read at each call
    GVX::GVXController::launchTutorial = false;

    EXPECT_EQ(hooks.Text("gvx-pos-gk"), "GK");
    EXPECT_EQ(hooks.Text("no-such-key"), "###no-such-key###");
    EXPECT_EQ(hooks.PositionLabel(8 | 64), "D,DMR");
    EXPECT_EQ(hooks.RoleDescription(1), "Goalkeeper");
    EXPECT_EQ(hooks.RoleDescription(26), "");
}

TEST_F(AppEngineHooks, EngineEventsReachTheAnalyticsFront) {
    std::vector<nlohmann::json> lines;
    // The sink holds a reference to the local list and receives only a view of the text, so each
    // line is parsed on arrival, and the sink is replaced before the list goes out of scope.
    FirebaseEventLogger::SetSink([&](std::string_view line) { lines.push_back(nlohmann::json::parse(line)); });
    ME::EngineHooks hooks;
    GVX::InstallAppEngineHooks(hooks);
    hooks.LogEvent("matchServerHalfTime", {}, false);
    hooks.LogEvent("matchStoppedGen", {{"value", std::int64_t{1}}}, true);
    FirebaseEventLogger::SetSink({});
    // Two events make three lines: a false last argument gives one line, a true one gives an
    // analytics line and then an attribution line with the same parameters. The count is asserted
    // because the indexes below depend on it.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "matchServerHalfTime");
    EXPECT_TRUE(lines[0]["params"].empty());
    EXPECT_EQ(lines[1]["service"], "analytics");
    EXPECT_EQ(lines[1]["params"]["value"], 1);
    EXPECT_EQ(lines[2]["service"], "attribution");
    EXPECT_EQ(lines[2]["event"], "matchStoppedGen");
    EXPECT_EQ(lines[2]["params"]["value"], 1);
}
