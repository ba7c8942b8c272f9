/*
 * Looks up a line-up number without inserting it, so reading leaves a shared map unchanged.
 */
#include "match/stats/StatsForMenuDisplay.h"

namespace stats {

int StatsForMenuDisplay::GetStat(int id) const {
    if (!stats) return 0;
    auto it = stats->find(id);
    return it == stats->end() ? 0 : it->second;
}

}  // namespace stats
