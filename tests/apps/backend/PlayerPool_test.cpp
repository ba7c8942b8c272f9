// The backend's player pool against the name data the game ships: every
// pool player names an entry of its own, so the client finds each one's
// name and no two are the same footballer.
#include "PlayerPool.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

TEST(BackendPlayerPool, EveryPoolPlayerNamesAnEntryOfTheShippedNameData) {
    std::ifstream in(std::string(TEST_DATA_DIR) + "/gvx-playerdata-ref.json");
    const auto shipped = nlohmann::json::parse(in);
    std::set<std::int64_t> ids;
    for (const auto& entry : shipped) ids.insert(entry.at("PlayerDataID").get<std::int64_t>());
    ASSERT_EQ(ids.size(), static_cast<std::size_t>(backend::kPlayerDataEntries));
    std::set<std::int64_t> named;
    for (std::int32_t id = 1; id <= backend::kPoolSize; ++id) {
        // Each is a footballer of its own: a starting squad can field sixteen of them.
        EXPECT_TRUE(named.insert(backend::playerRecord(id)["PlayerDataID"].get<std::int64_t>()).second) << id;
        EXPECT_TRUE(ids.count(backend::playerRecord(id)["PlayerDataID"].get<std::int64_t>())) << id;
        EXPECT_EQ(backend::playerCard(id)["PlayerDataID"], backend::playerRecord(id)["PlayerDataID"]) << id;
    }
}
