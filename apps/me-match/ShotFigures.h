#pragma once
// The shots of a match and where its goals come from, read from the states
// it wrote: each shot by the distance it was struck from, its kind, how it
// came (open play, a set piece, a rebound) and how it ended (in, off the
// frame, wide or over, blocked, reached by the keeper on its way and then
// held or pushed away, saved by a dive, left loose), the distance between
// the point aimed at and the point struck, and each goal by the shot it
// came from. The match analysis (MatchAnalysis.h) prints it.
#include "MatchRun.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ME {
class cState;
}

namespace matchrun {

// The facts of a written state that ends in a shot, or none.
std::optional<ShotFacts> shotFacts(const ME::cState& state);

struct ShotTally {
    int shots = 0;
    int onTarget = 0;  // as the statistics count them: on target and not blocked
    int goals = 0;
};

struct ShotFigures {
    ShotTally all;
    // By the distance from the ball at the kick to the centre of the goal
    // line it is nearer to: below 6, 6-10, 10-15, 15-20, 20-25, 25 m and more.
    std::array<ShotTally, 6> byDistance{};
    std::map<std::string, ShotTally> byKind;    // the shot type struck
    std::map<std::string, ShotTally> byOrigin;  // open play, free kick, penalty, rebound
    std::map<std::string, int> byOutcome;       // how each shot ended
    std::map<std::string, int> goalsFrom;       // goals that no shot of the state before made
    // Of the shots whose struck point is written: the mean distance across
    // and up from the aimed point, on the goal line, m.
    int aimed = 0;
    double aimErrorAcross = 0.0;
    double aimErrorUp = 0.0;

    std::string Text() const;
};

// ballAt gives the ball's (x, y) at the kick of each of result.shots
// (TrackingWriter's frame at or before its state's time), or none.
ShotFigures readShots(const MatchResult& result, const std::vector<std::optional<std::array<double, 2>>>& ballAt);

// The upper bounds of ShotFigures::byDistance, m.
constexpr std::array<double, 5> SHOT_DISTANCES = {6.0, 10.0, 15.0, 20.0, 25.0};

}  // namespace matchrun
