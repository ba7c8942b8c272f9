#pragma once
// The overview's live league table: a row per club, reordered as the
// clubs' positions change. Nothing fills it yet; adding and updating rows
// do nothing. Hidden when it is set up.
#include "platform/scene/Component.h"

#include <map>
#include <string>

class GameObject;
class Transform;

namespace overlay {

// A club's line of the live league table, as the match day keeps it.
struct LiveTableOutput {
    short clubID = 0;
    int leagueID = 0;
    std::string clubName;
    int played = 0, currentPosition = 0, currentPoints = 0, currentGoalDifference = 0, startingPoints = 0,
        StartPosition = 0, StartingGD = 0;
    bool redraw = false;
};

// A club's standing in the live table.
struct LiveTable {
    short clubID = 0;
    int leagueID = 0;
    std::string clubName;
    int StartPosition = 0, currentPosition = 0, played = 0, points = 0, goalDifference = 0;
};

// The live games of the latest-scores block (no content yet).
struct LiveGames {};

class LeagueTableParent : public Component {
public:
    Transform* leagueTableParent = nullptr;
    GameObject* leagueTableEntryPrefab = nullptr;
    std::map<std::string, GameObject*> entries;

    static LeagueTableParent* Instance();
    void AddLeagueTableEntry(const LiveTableOutput&, int, int, int, bool) {}
    void UpdateLeagueTableData(const LiveTableOutput&, int, bool, int) {}
    // The club's row moves to sibling index `index` + 1; a club without a row is skipped.
    void UpdateLeagueTablePosition(const LiveTableOutput& data, int index);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void setUp();
    bool setUp_ = false;
};

}  // namespace overlay
