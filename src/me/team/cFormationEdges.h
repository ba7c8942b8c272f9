#pragma once
// The lines a side's shape is stretched between in one state, in metres of
// the side's own frame: the back and front lines measured from its own goal
// line, and the two width edges measured from the touchline at y = -39
// (`wideR` is the smaller). The other lines are kept for the record layout.
namespace ME {

struct cFormationEdges {
    float backline = 0.0f;
    float defMidLine = 0.0f;
    float midLine = 0.0f;
    float attMidLine = 0.0f;
    float frontline = 0.0f;
    float centerL = 0.0f;
    float centerR = 0.0f;
    float wideL = 0.0f;
    float wideR = 0.0f;
    float wideBackline = 0.0f;

    void Reset() { *this = cFormationEdges(); }
};

}  // namespace ME
