#pragma once
// The ratings tab of the in-match overview, without its scene: per side a row
// for every squad player with the live rating (one decimal), fitness, goals,
// own goals, assists, substitution minutes and the injury and card markers.
// Ratings, fitness, substitutions and injuries are read from the running
// engine at each refresh; goals, assists and cards arrive through the change
// queue once the viewer has reached them. The recorded events reach the
// queue through Instance(), which is none when the match has no ratings tab
// (the tutorial match): they are then recorded without a rating change.
#include "match/stats/RatingsEventManager.h"

#include <array>
#include <string>
#include <vector>

namespace ME {
class cMatch;
}

namespace stats {

class RatingsTable {
public:
    static constexpr const char* EMPTY_STAT_STRING = "-";

    enum class Card { None, Yellow, SecondYellow, Red };

    struct Row {
        int lineupNumber = 0;
        std::string name;
        std::string rating;          // "6.0", "-" for one who has not taken part
        float performance = 0.0f;    // -1 once the row shows "-"
        bool playerOn = true;
        std::string fitness;         // "97%"
        float fitnessValue = 0.0f;
        std::string goals, ownGoals, assists;  // empty while hidden
        std::string subTimeOn, subTimeOff;     // minutes, empty while hidden
        bool injured = false;
        Card card = Card::None;
    };

    RatingsEventManager eventsMan;
    std::array<std::vector<Row>, 2> rows;  // [0] home, [1] away, index = line-up number - 1
    bool setupStatsObjects = false;

    RatingsTable();
    ~RatingsTable();
    RatingsTable(const RatingsTable&) = delete;
    RatingsTable& operator=(const RatingsTable&) = delete;

    // The table of the match being presented; none without one.
    static RatingsTable* Instance();

    // Refreshes both tables from the running match, then applies due changes.
    void UpdatePlayerStats();
    void UpdateStatsFromEvent(const RatingsChangeEvent& change);

    // Whether line-up number i of the side takes part: a starter, or on the
    // side's substitution list as the player who came on.
    static bool TakesPart(const ME::cMatch& match, ME::TeamID side, int lineupNumber);

private:
    void RefreshRow(ME::cMatch& match, ME::TeamID side, Row& row);
};

}  // namespace stats
