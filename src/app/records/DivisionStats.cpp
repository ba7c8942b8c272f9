/*
 * Computes club statistics in single passes, either over the fixtures or players the caller passes
 * in or over the account's division history. The history is read anew on each call and nothing is
 * cached, so a result reflects the account at that moment. Empty input yields 0, no player or "-",
 * depending on the method.
 */
#include "app/records/DivisionStats.h"

#include "app/account/GVXAccount.h"

namespace GVX {

std::int32_t DivisionStats::GetTotalGoalsScored(const std::vector<PastFixture>& fixtures) {
    std::int32_t total = 0;
    for (const auto& f : fixtures) total += f.goalsScored;
    return total;
}

std::optional<Player> DivisionStats::GetTopGoalScorer(const std::vector<Player>& players) {
    std::optional<Player> top;
    // Strictly more goals are needed to replace the leader, which keeps the earlier player on a
    // tie.
    for (const auto& p : players)
        if (!top || p.GoalsScored > top->GoalsScored) top = p;
    return top;
}

std::int32_t DivisionStats::GetUserNumberOfTitles() {
    std::int32_t titles = 0;
    for (const auto& [id, history] : GVXAccount().DivisionHistory()) titles += history.Champions;
    return titles;
}

std::int32_t DivisionStats::GetNumberOfRelegations() {
    std::int32_t count = 0;
    for (const auto& [id, history] : GVXAccount().DivisionHistory()) count += history.Relegations;
    return count;
}

std::int32_t DivisionStats::GetNumberOfPromotions() {
    std::int32_t count = 0;
    for (const auto& [id, history] : GVXAccount().DivisionHistory()) {
        count += history.Promotions;
        // A title below division 9 also moves the club up: 2 promotions and 1 title in division 3
        // add 3, while a title in division 9 adds nothing.
        if (id != 9) count += history.Champions;
    }
    return count;
}

std::string DivisionStats::GetBiggestWin(const std::vector<PastFixture>& fixtures) {
    const PastFixture* best = nullptr;
    std::int32_t margin = -100;
    for (const auto& f : fixtures) {
        const std::int32_t m = f.goalsScored - f.goalsConceded;
        // The m > 0 test keeps out draws and defeats; after a 3-0, a 4-1 has the same margin and
        // does not replace it.
        if (m > 0 && m > margin) {
            margin = m;
            best = &f;
        }
    }
    return best ? std::to_string(best->goalsScored) + "-" + std::to_string(best->goalsConceded) : "-";
}

std::string DivisionStats::GetBiggestLoss(const std::vector<PastFixture>& fixtures) {
    // The widest defeat: a deficit above the widest so far replaces it.
    const PastFixture* worst = nullptr;
    std::int32_t deficit = 0;
    for (const auto& f : fixtures) {
        const std::int32_t d = f.goalsConceded - f.goalsScored;
        if (d > 0 && d > deficit) {
            deficit = d;
            worst = &f;
        }
    }
    return worst ? std::to_string(worst->goalsConceded) + "-" + std::to_string(worst->goalsScored) : "-";
}

std::int32_t DivisionStats::GetUserHighestDivision() {
    const auto size = static_cast<std::int32_t>(GVXAccount().DivisionHistory().size());
    // Counts entries without looking at their IDs: four divisions in the history give 3.
    return size == 0 ? 0 : size - 1;
}

}  // namespace GVX
