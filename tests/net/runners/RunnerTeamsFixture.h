#pragma once
// Two small teams in the form of the app's "TutorialData" resource: 16
// player records each (ids 100+ at home, 200+ away), attribute values 40 to
// 70, a home line-up of 18 entries with an empty entry and a -1 slot, and a
// training drill running on the first home player (one ended on the second).
#include <nlohmann/json.hpp>

#include <string>

namespace runnertest {

inline nlohmann::json playerRecord(int id, int n) {
    nlohmann::json attributes = nlohmann::json::object();
    for (const char* key : {"Pace", "Strength", "Passing", "Tackling", "Finishing", "Control", "Dribbling",
                            "Marking", "Positioning", "Stamina", "Composure", "GkHandling", "GkShotStopping",
                            "AerialAbility", "Crossing", "LongPassing", "Concentration", "WorkRate"})
        attributes[key] = 40 + (id + n) % 31;
    attributes["GkSavingPenalities"] = 12;
    return {{"PlayerID", id},         {"Forename", "F" + std::to_string(id)}, {"Surname", "S" + std::to_string(id)},
            {"Position", n == 0 ? 1 : 2 << (n % 4)}, {"Rating", 60 + n}, {"Foot", n % 3},
            {"Weight", 7500 + n},     {"SkinColour", n % 4},                 {"PlayerAttributes", attributes}};
}

inline nlohmann::json team(const std::string& name, int firstId, bool withLineup) {
    nlohmann::json players = nlohmann::json::array();
    for (int n = 0; n < 16; ++n) players.push_back(playerRecord(firstId + n, n));
    nlohmann::json tactics = {{"FormationID", 3}};
    if (withLineup) {
        nlohmann::json lineup = nlohmann::json::array();
        for (int n = 0; n < 18; ++n) lineup.push_back({{"PlayerID", firstId + n}});
        lineup[0]["TrainingDrill"] = {{"Boost", 5}, {"Duration", 30}};
        lineup[1]["TrainingDrill"] = {{"Boost", 5}, {"Duration", 0}};  // ended
        lineup[4] = nullptr;               // an empty entry
        lineup[7] = {{"PlayerID", -1}};    // an empty slot
        tactics["Lineup"] = lineup;
    }
    return {{"uid", "resource-uid"},
            {"Name", name},
            {"Kit", {{"PrimaryColour", "#FF0000"}, {"SecondaryColour", "#FFFFFF"}}},
            {"Tactics", tactics},
            {"PlayerData", players}};
}

inline nlohmann::json tutorialData() {
    return {{"homeData", team("Home Town", 100, true)}, {"awayData", team("Away Rovers", 200, true)}};
}

}  // namespace runnertest
