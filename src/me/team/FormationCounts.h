#pragma once
// How many of a side's players stand in each line of its formation, counted
// again before every movement pass from the players' tactical positions.
namespace ME {

struct FormationCounts {
    int totalDLR = 0;
    int totalDMC = 0;
    int totalDMLR = 0;
    int forwards = 0;
    int attackingMidfielders = 0;
    int midfielders = 0;
    int defensiveMidfielders = 0;
    int defenders = 0;

    void Reset() { *this = FormationCounts(); }
};

}  // namespace ME
