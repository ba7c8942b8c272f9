// How a match server reads its command line, picks its port and keeps its
// logs apart from its neighbours'.
#include "net/hosting/PortSelection.h"
#include "net/hosting/ServerFlags.h"
#include "net/hosting/ServerLog.h"

#include "support/FileText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

using namespace net::hosting;

namespace {


// Checks the steps a match server takes before it serves: reading its arguments, masking them for
// the log, holding a port and opening the logs that belong to that port. The parts are tested
// separately and in-process, with no server started. Ports and log files are real, so the port
// tests compare ports with each other rather than with fixed numbers, and the log test works in a
// folder of its own.
std::filesystem::path freshFolder(const std::string& name) {
    // The process id keeps test runs that go on side by side out of each other's folder. Ids are
    // reused, though, so a folder left by an earlier run is emptied first.
    const auto folder = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

TEST(ServerFlags, OnlyTheExactFlagsChangeHowTheServerRuns) {
    const struct {
        std::vector<std::string> args;
        bool local, withoutUsers;
        std::string uid;
    } cases[] = {
        {{"--IS_LOCAL"}, true, false, ""},
        {{"IS_LOCAL"}, false, false, ""},
        {{"-IS_LOCAL"}, false, false, ""},
        {{"--is_local"}, false, false, ""},
        {{"--IS_LOCAL=1"}, false, false, ""},
        {{"--RUN_WITHOUT_USERS", "--uid=dev-user"}, false, true, "dev-user"},
        {{"--RUN_WITHOUT_USERS", "x--uid=a=b", "--uid=second"}, false, true, "a=b"},
        {{"--RUN_WITHOUT_USERS"}, false, true, ""},
    };
    for (const auto& c : cases) {
        const auto flags = ServerFlags::Parse(c.args);
        // Names the failing row by its arguments, as the checks below would otherwise show only
        // the two values.
        SCOPED_TRACE(nlohmann::json(c.args).dump());
        EXPECT_EQ(flags.isLocal, c.local);
        EXPECT_EQ(flags.runWithoutUsers, c.withoutUsers);
        // The uid is found inside an argument too, runs from the first "--uid=" to the end, and
        // the first such argument wins: "x--uid=a=b" gives "a=b", and "--uid=second" is passed
        // over.
        EXPECT_EQ(flags.fakeUid, c.uid);
    }
    EXPECT_EQ(ServerFlags::Parse({}).lifespanSeconds, 600);
    // The value is the next argument, not joined by an equals sign. It must be a positive number
    // as a whole: "5s" is refused rather than read as 5.
    EXPECT_EQ(ServerFlags::Parse({"--lifespan-seconds", "5"}).lifespanSeconds, 5);
    for (const char* bad : {"0", "-3", "5s", "nan", ""})
        EXPECT_THROW(ServerFlags::Parse({"--lifespan-seconds", bad}), std::invalid_argument) << bad;
}

TEST(ServerFlags, TheLoggedArgumentsHideIdentifiersAndSecrets) {
    // Covers both ways of giving a value: after an equals sign the name stays and the rest is
    // masked, while after "--player-session" the whole next argument is masked. The value of
    // "--config" is left readable.
    const std::string logged = LoggableArguments(
        {"--IS_LOCAL", "--uid=user-123", "--player-session", "psess-9", "--config", "server.json", "--signing-key=abc"});
    EXPECT_EQ(logged, R"(["--IS_LOCAL","--uid=[redacted]","--player-session","[redacted]","--config","server.json",)"
                      R"("--signing-key=[redacted]"])");
}

TEST(PortSelection, TakesTheFirstFreePortAndHoldsItUntilReleased) {
    auto first = SelectServerPort();
    ASSERT_TRUE(first);
    EXPECT_GE(first->port(), kFirstServerPort);
    EXPECT_LE(first->port(), kLastServerPort);
    // With that port held, the next scan from it skips it (and any other held port).
    auto second = SelectServerPort(first->port());
    ASSERT_TRUE(second);
    EXPECT_GT(second->port(), first->port());
    auto third = SelectServerPort(first->port());
    ASSERT_TRUE(third);
    EXPECT_GT(third->port(), second->port());
    // Released, the first port is found again.
    const int freed = first->port();
    first->Release();
    auto again = SelectServerPort(freed);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->port(), freed);
    // A range with every port held gives none.
    EXPECT_FALSE(SelectServerPort(second->port(), second->port()));
}

TEST(ServerLog, EachPortHasItsOwnLogsTruncatedOnRestartWithIdentifiersRedacted) {
    const auto folder = freshFolder("matchday_serverlog");
    {
        // Both logs are open at once, as with two servers on one machine. The block ends their
        // lives before the files are read.
        ServerLog a, b;
        a.OpenForPort(folder, 1602);
        b.OpenForPort(folder, 1603);
        // Comes before the line that holds the id, since masking is done as a line is written.
        a.Redact("psess-0123456789");
        a.Info("player session psess-0123456789 accepted");
        b.Info("line of the other server");
        a.Error(" PLAYER SESSION REMOVE FAILED");
        EXPECT_EQ(a.logsPath(), folder / "ServerLogs" / "1602" / "gameSessionLogs.txt");
        EXPECT_EQ(a.errorPath(), folder / "ServerLogs" / "1602" / "gameSessionLogs_Error.txt");
    }
    const std::string a = FileText(folder / "ServerLogs" / "1602" / "gameSessionLogs.txt");
    EXPECT_NE(a.find("---Setup log file "), std::string::npos);
    EXPECT_NE(a.find(": player session [redacted] accepted\n"), std::string::npos) << a;
    EXPECT_EQ(a.find("psess-0123456789"), std::string::npos);
    EXPECT_EQ(a.find("other server"), std::string::npos);
    // An exact match: the error file has no setup line. The two spaces come from the "ERROR: "
    // prefix and the message's own leading space.
    EXPECT_EQ(FileText(folder / "ServerLogs" / "1602" / "gameSessionLogs_Error.txt"),
              "ERROR:  PLAYER SESSION REMOVE FAILED\n");
    EXPECT_NE(FileText(folder / "ServerLogs" / "1603" / "gameSessionLogs.txt").find("other server"),
              std::string::npos);
    {
        // Opening alone must clear both files; nothing is logged here that could hide old text.
        ServerLog restarted;
        restarted.OpenForPort(folder, 1602);
    }
    EXPECT_EQ(FileText(folder / "ServerLogs" / "1602" / "gameSessionLogs.txt").find("accepted"), std::string::npos);
    EXPECT_EQ(FileText(folder / "ServerLogs" / "1602" / "gameSessionLogs_Error.txt"), "");
    std::filesystem::remove_all(folder);
}
