// The account after hosted matches, every part a real process on loopback:
// a user plays a match against the computer through the fleet and a match
// server, the app core (app-shell) signs in as that user and runs its whole
// start-up on the account the backend stored, and the same user plays a
// second match, after which the account loads again.
#include "support/BackendUserCalls.h"
#include "support/FileText.h"
#include "support/OnlineMatchRig.h"
#include "support/ProgramProcess.h"

#include <gtest/gtest.h>

using nlohmann::json;

namespace {

// The app core's start-up as the identity the match client keeps; its
// output, which ends with the club and balances it read.
std::string startApp(OnlineMatchRig& rig, const std::string& name) {
    ProgramProcess app("app-shell",
                       {"--backend", rig.backend().baseAddress(), "--ca", rig.backend().caFile().string(),
                        "--identity", (rig.folder() / "a.identity.json").string()},
                       rig.folder() / (name + ".out"));
    EXPECT_EQ(app.waitForExit(std::chrono::seconds(60)), 0) << app.output();
    return app.output();
}

}  // namespace

TEST(AccountAfterOnlineMatch, TheAppStartsOnTheStoredAccountAfterEachMatch) {
    OnlineMatchRig rig(json{{"computerOpponents", true}});
    const BackendUserCalls users(rig.backend());
    for (int match = 1; match <= 2; ++match) {
        // A new match, not a return to the last one.
        std::filesystem::remove(rig.folder() / "a.session.json");
        auto client = rig.client("a");
        ASSERT_EQ(client->waitForExit(std::chrono::seconds(480)), 0) << client->output();
        ASSERT_EQ(rig.result("a")["end"], "MatchEnd") << FileText(rig.folder() / "a.out");

        const json saved = json::parse(FileText(rig.folder() / "a.identity.json"));
        const json data = users.call("RetrieveUserData", BackendUser{saved["uid"], saved["idToken"]})["Userdata"];
        ASSERT_EQ(data["GVX_LastFixtures"].size(), static_cast<std::size_t>(match)) << data.dump();
        EXPECT_EQ(data["GVX_Division"]["GamesPlayed"], match);
        const std::string shown = startApp(rig, "app-" + std::to_string(match));
        EXPECT_NE(shown.find(": " + std::to_string(data["GVX_Cash"].get<std::int64_t>()) + "\n"), std::string::npos)
            << shown;
        // The match server of this match has ended before the next is asked for.
        EXPECT_NO_THROW(rig.fleet().process().waitFor(std::regex("gs-" + std::to_string(match) + " ended")))
            << rig.fleet().process().output();
    }
}
