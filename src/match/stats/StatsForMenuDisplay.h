#pragma once
// One figure of the statistics overview: its count per category (a pass type,
// "Cross", a card kind ...), its value per line-up number and its total.
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "match/stats/MatchEvents.h"

namespace stats {

// A category key: a text, a pass type or an integer.
using StatsCategoryKey = std::variant<std::string, PassType, int>;

class StatsForMenuDisplay {
public:
    std::map<StatsCategoryKey, int> statsFilterCategory;
    // Shared: the pass figure's first slot is the team's own counter map.
    std::shared_ptr<std::map<int, int>> stats = std::make_shared<std::map<int, int>>();
    int total = 0;

    // The value of a line-up number, 0 when it has none.
    int GetStat(int id) const;
};

}  // namespace stats
