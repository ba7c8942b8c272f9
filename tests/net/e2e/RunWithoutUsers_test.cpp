// A match server asked to run without users, as a real process against a
// real backend: it plays one match for the named user against the computer
// with no client connected, posts the result for that user and exits.
#include "support/BackendUserCalls.h"
#include "support/FileText.h"
#include "support/ProgramProcess.h"

#include <gtest/gtest.h>

using nlohmann::json;

TEST(RunWithoutUsers, TheServerPlaysTheUsersMatchAgainstTheComputerAloneAndPostsItsResult) {
    BackendProcess backend;
    BackendUserCalls users(backend);
    const BackendUser user = users.signIn();
    const auto folder = backend.folder() / "run-without-users";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "server-config.json")
        << json{{"backendAddress", backend.baseAddress()},
                {"backendCaFile", backend.caFile().string()},
                {"signingKeyFile", (backend.folder() / "match-server.key").string()},
                {"matchTime", 1.0},
                {"backendTimeoutMs", 5000}}
               .dump(2);

    ProgramProcess server("match-server",
                          {"--IS_LOCAL", "--RUN_WITHOUT_USERS", "--uid=" + user.uid, "--config",
                           (folder / "server-config.json").string(), "--data", folder.string()},
                          folder / "server.out");
    ASSERT_EQ(server.waitForExit(std::chrono::seconds(240)), 0) << server.output();

    const json ended = backend.lastRequest("/GVXMatchEnd");
    ASSERT_TRUE(ended.is_object()) << server.output();
    const json result = json::parse(ended["body"].get<std::string>());
    EXPECT_EQ(result["isBot"], true);
    EXPECT_EQ(result["homeData"]["uid"], user.uid);
    EXPECT_FALSE(result["awayData"].contains("uid"));
    const json data = users.call("RetrieveUserData", user)["Userdata"];
    ASSERT_EQ(data["GVX_LastFixtures"].size(), 1u) << data.dump();
    EXPECT_EQ(data["GVX_LastFixtures"][0]["opponentName"], "Computer");
    EXPECT_EQ(data["GVX_LastFixtures"][0]["goalsScored"], result["homeGoals"]);
    // The user id is never written out in the clear.
    EXPECT_EQ(server.output().find(user.uid), std::string::npos);
}

TEST(RunWithoutUsers, WithoutAUserToPlayAsTheServerRefusesToStart) {
    const auto folder = std::filesystem::temp_directory_path() / ("run_without_users_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    ProgramProcess server("match-server", {"--IS_LOCAL", "--RUN_WITHOUT_USERS", "--data", folder.string()},
                          folder / "server.out");
    EXPECT_EQ(server.waitForExit(std::chrono::seconds(30)), 2 << 8) << server.output();
    std::filesystem::remove_all(folder);
}
