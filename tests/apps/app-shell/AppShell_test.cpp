// The app core run as a program: app-shell against the real backend process
// signs a device in, creates its club, runs the start-up chain to the first
// screen and prints the club name and balances in the chosen language.
#include "support/BackendProcess.h"
#include "support/ProgramProcess.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <regex>

namespace {

namespace fs = std::filesystem;

// The installation data folder with a Spanish translation file beside the
// shipped English one.
class AppShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("app_shell_test_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
        for (const auto& entry : fs::directory_iterator(TEST_DATA_DIR))
            fs::create_symlink(entry.path(), folder / "data" / entry.path().filename());
        std::ofstream(folder / "data" / "Translation_File_es_ES.json")
            << R"({"gvx-credits": "Monedas", "gvx-cash": "Efectivo"})";
    }
    void TearDown() override { fs::remove_all(folder); }

    static int exitCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

    fs::path folder;
};

TEST_F(AppShellTest, ShowsTheClubAndBalancesItReadInTheChosenLanguage) {
    BackendProcess backend;
    ProgramProcess shell("app-shell",
                         {"--backend", backend.baseAddress(), "--ca", backend.caFile().string(), "--club",
                          "Harbour Town", "--language", "es_ES", "--data", (folder / "data").string(), "--device",
                          "app-shell-test"},
                         folder / "out.txt");
    ASSERT_EQ(exitCode(shell.waitForExit(std::chrono::seconds(90))), 0) << shell.output();
    const std::string out = shell.output();
    EXPECT_NE(out.find("\nHarbour Town\n"), std::string::npos) << out;
    std::smatch credits, cash;
    ASSERT_TRUE(std::regex_search(out, credits, std::regex("\nMonedas: ([0-9]+)\n"))) << out;
    ASSERT_TRUE(std::regex_search(out, cash, std::regex("\nEfectivo: ([0-9]+)\n"))) << out;
    // The chain asked the backend for what it shows.
    EXPECT_FALSE(backend.lastRequest("/RetrieveUserData").is_null());
}

TEST_F(AppShellTest, AnOutdatedVersionStopsAtTheVersionPanel) {
    BackendProcess backend;
    ProgramProcess shell("app-shell",
                         {"--backend", backend.baseAddress(), "--ca", backend.caFile().string(), "--club",
                          "Harbour Town", "--app-version", "0.9.0", "--data", (folder / "data").string()},
                         folder / "out.txt");
    ASSERT_EQ(exitCode(shell.waitForExit(std::chrono::seconds(90))), 3) << shell.output();
    const std::string out = shell.output();
    EXPECT_NE(out.find("Update required\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Update to version 1.0.0 to keep playing.\n"), std::string::npos) << out;
    // Nothing after the gate ran: no club was made, no chain request was sent.
    EXPECT_TRUE(backend.lastRequest("/InitialiseUserGvx").is_null());
    EXPECT_TRUE(backend.lastRequest("/GetUpdatedCosmetics").is_null());
    EXPECT_EQ(out.find("Harbour Town"), std::string::npos) << out;
}

TEST_F(AppShellTest, AnUnreachableBackendEndsWithTheReasonAndNoHang) {
    BackendProcess backend;
    const std::string ca = backend.caFile().string();
    // A loopback port nobody listens on.
    const std::string address = "https://localhost:" + std::to_string(backend.port()) + "/";
    backend.stop();
    ProgramProcess shell("app-shell", {"--backend", address, "--ca", ca, "--timeout", "5"}, folder / "out.txt");
    EXPECT_EQ(exitCode(shell.waitForExit(std::chrono::seconds(60))), 1) << shell.output();
    EXPECT_NE(shell.output().find("app-shell: "), std::string::npos) << shell.output();
}

}  // namespace
