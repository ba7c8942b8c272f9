// Every online match is its own: twenty matches between twenty pairs of
// different users, each on a server the fleet started for it, are twenty
// different matches. Each pair plays until both clients have the start of
// their match; the clients are then stopped (the servers hold their matches
// for the players' return meanwhile).
#include "support/OnlineMatchRig.h"

#include <gtest/gtest.h>

#include <csignal>
#include <regex>
#include <set>
#include <thread>

namespace {

constexpr int kMatches = 20;
constexpr int kAtOnce = 4;  // pairs playing at the same time
constexpr std::size_t kStates = 12;

bool waitForStates(const OnlineMatchRig& rig, const std::string& client, std::size_t count) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        if (rig.received(client).size() >= count) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

}  // namespace

TEST(MatchSeeds, TwentyMatchesBetweenDifferentUsersAreTwentyDifferentMatches) {
    // Each server holds its match for its players' return, so all twenty run at once.
    OnlineMatchRig rig(nlohmann::json::object(), nlohmann::json::object(), kMatches + 2);
    for (int round = 0; round < kMatches / kAtOnce; ++round) {
        std::vector<std::pair<std::string, std::unique_ptr<ProgramProcess>>> clients;
        for (int i = 0; i < 2 * kAtOnce; ++i) {
            const std::string name = "r" + std::to_string(round) + "c" + std::to_string(i);
            clients.emplace_back(name, rig.client(name));
        }
        for (auto& [name, process] : clients)
            ASSERT_TRUE(waitForStates(rig, name, kStates)) << name << ": " << FileText(rig.folder() / (name + ".out"));
        for (auto& [name, process] : clients) {
            ::kill(process->pid(), SIGKILL);
            process->waitForExit(std::chrono::seconds(5));
        }
    }
    // The fleet started one server per match; each sent its own match.
    std::set<std::vector<std::vector<std::uint8_t>>> starts;
    for (int n = 1; n <= kMatches; ++n) {
        auto sent = rig.serverSent("gs-" + std::to_string(n));
        ASSERT_GE(sent.size(), kStates) << "gs-" << n;
        sent.resize(kStates);
        starts.insert(sent);
    }
    EXPECT_EQ(starts.size(), static_cast<std::size_t>(kMatches));
    // Each server logged the seed it drew for its match.
    std::set<std::string> seeds;
    const std::regex seedLine("match seed ([0-9]+)");
    for (const auto& entry : std::filesystem::directory_iterator(rig.fleet().dataFolder() / "ServerLogs")) {
        const std::string text = FileText(entry.path() / "gameSessionLogs.txt");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), seedLine); it != std::sregex_iterator(); ++it)
            seeds.insert((*it)[1]);
    }
    EXPECT_GE(seeds.size(), static_cast<std::size_t>(kAtOnce)) << "the servers' logs name the seeds they drew";
}
