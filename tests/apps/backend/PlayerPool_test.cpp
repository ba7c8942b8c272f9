// The backend's player pool against the name data the game ships: every
// pool player names an entry of it, so the client finds each one's name.
#include "PlayerPool.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

TEST(BackendPlayerPool, EveryPoolPlayerNamesAnEntryOfTheShippedNameData) {
    std::ifstream in(std::string(TEST_DATA_DIR) + "/gvx-playerdata-ref.json");
    const auto shipped = nlohmann::json::parse(in);
    std::set<std::int64_t> ids;
    std::map<std::int64_t, std::string> names;
    for (const auto& entry : shipped) {
        ids.insert(entry.at("PlayerDataID").get<std::int64_t>());
        names[entry.at("PlayerDataID").get<std::int64_t>()] =
            entry.at("Forename").get<std::string>() + " " + entry.at("Surname").get<std::string>();
    }
    // The pool's entries, and after them the tutorial's two sides.
    ASSERT_GE(ids.size(), static_cast<std::size_t>(backend::kPlayerDataEntries));
    std::set<std::int64_t> footballers;
    for (std::int32_t id = 1; id <= backend::kPoolSize; ++id) {
        // A starting squad drawn from the pool must be able to field a line-up
        // in which no footballer stands twice.
        EXPECT_TRUE(footballers.insert(backend::playerRecord(id)["PlayerDataID"].get<std::int64_t>()).second) << id;
        EXPECT_TRUE(ids.count(backend::playerRecord(id)["PlayerDataID"].get<std::int64_t>())) << id;
        EXPECT_EQ(backend::playerCard(id)["PlayerDataID"], backend::playerRecord(id)["PlayerDataID"]) << id;
    }
    // The club creation's two captains: footballers of their own, named by
    // their own entries, never drawn.
    for (const std::int32_t captain : backend::kClubCreationCaptains) {
        EXPECT_TRUE(backend::inPool(captain));
        EXPECT_EQ(backend::playerRecord(captain)["PlayerDataID"], captain);
        EXPECT_TRUE(ids.count(captain)) << captain;
        EXPECT_TRUE(footballers.insert(captain).second) << captain;
        const auto record = backend::playerRecord(captain);
        EXPECT_EQ(record["Forename"].get<std::string>() + " " + record["Surname"].get<std::string>(), names[captain]);
    }
    const auto drawn = backend::drawPlayers(nlohmann::json::object(), backend::kPoolSize, 7);
    for (const std::int32_t captain : backend::kClubCreationCaptains)
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), captain), 0) << captain;
}
