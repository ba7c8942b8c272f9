#pragma once
// The ratings tab of the in-match overview: one table per side inside a
// scroll view, a row per squad player (RatingsTableElement) showing what the
// ratings table (RatingsTable) holds. Child 0 of each side's container is
// the row template, child k the row of line-up number k. The overlay calls
// UpdatePlayerStats each time it opens the tab, then ForceScrollToTop; the
// rows do not follow the match while the tab stays open. The recorded goals
// and cards reach the rows through the table's change queue.
#include "match/stats/RatingsTable.h"
#include "platform/Routine.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

class GameObject;

namespace ui {
class ScrollRect;
}

namespace stats {

class RatingsTableElement;

class RatingsParent : public Component {
public:
    static constexpr const char* EMPTY_STAT_STRING = RatingsTable::EMPTY_STAT_STRING;

    // The card pictures (texture keys).
    std::string secondYellow = "stats/second_yellow_card";
    std::string redCard = "stats/red_card";
    std::string yellowCard = "stats/yellow_card";

    GameObject* homeTeam = nullptr;
    GameObject* awayTeam = nullptr;
    ui::ScrollRect* playerScroll = nullptr;
    std::vector<int> homePlayerIds, awayPlayerIds;
    RatingsTable table;

    // The tab of the loaded scene (inactive objects included).
    static RatingsParent* Instance();

    // Lays out the scroll view and both tables inside this object's
    // rectangle: a template and one row per line-up number, "6" for the
    // starters (1 to 11) and "-" for the substitutes.
    void Build(int homeRows, int awayRows);
    // Player ids by line-up number minus one, per side.
    void SetIdLists(std::vector<int> homeIds, std::vector<int> awayIds);
    // Refreshes both tables from the running match, applies the due changes
    // and shows the result in the rows.
    void UpdatePlayerStats();
    // 0.1 s later the scroll view goes back to its top.
    void ForceScrollToTop();
    bool HasRatingsBeenSetUp() const { return table.setupStatsObjects; }
    // The row of a line-up number; none outside the table.
    RatingsTableElement* Row(ME::TeamID side, int lineupNumber) const;

protected:
    void OnDestroy() override;

private:
    Routine ScrollUpAfterWait();
    void ShowRow(RatingsTableElement& element, const RatingsTable::Row& row) const;
};

}  // namespace stats
