#pragma once
// A match looked at as football: from its tracking file (TrackingWriter.h)
// the distance each person covers and how it splits into speed bands, the
// fastest speed, acceleration and position jump of each, how far anyone goes
// beyond the lines, the ball's fastest speed and how long it spends in each
// third; from its states the time the ball is in play, the set pieces and
// fouls by kind, the possession spells and how they end, and the shots and
// where the goals come from (ShotFigures.h). The runner
// prints it with --analysis; the tests hold the physical rules against it.
#include "MatchRun.h"
#include "ShotFigures.h"

#include <array>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace matchrun {

struct PersonFigures {
    std::string name;       // the column name without _x: "home_9", "referee"
    double distance = 0.0;  // metres
    double seconds = 0.0;   // on the pitch
    // Distance in the bands below 2, 2-4, 4-5.5, 5.5-7 and above 7 m/s.
    std::array<double, 5> bandDistance{};
    double topSpeed = 0.0;  // over one frame, m/s
    float topSpeedAt = 0.0f;
    double topAccel = 0.0;  // change of the frame speed per second, m/s2
    float topAccelAt = 0.0f;
    double furthestOut = 0.0;  // metres beyond a touch or goal line
    float furthestOutAt = 0.0f;
    int fastFrames = 0;  // frames faster than FASTEST_PERSON_SPEED (FASTEST_KICK for the ball)
    int jumps = 0;       // frames that move more than JUMP
    // While the match is being played (from each kick-off preparation to the
    // end of its half: the walks on and off left out) and with the frames
    // that place many persons at once (PLACING) left out:
    double topSecondSpeed = 0.0;  // the fastest over one second, m/s
    float topSecondSpeedAt = 0.0f;  // the second's end
    double topPlayingSpeed = 0.0;  // the fastest over one frame, m/s
    float topPlayingSpeedAt = 0.0f;
    // metres beyond a touch or goal line, but for the way between the
    // tunnel-side touch line and the tunnel and benches
    double furthestOutPlaying = 0.0;
    float furthestOutPlayingAt = 0.0f;
    int teleports = 0;  // frames that move more than TELEPORT
    std::vector<std::array<float, 2>> teleportsAt;  // each one's time and distance
    double topHeight = 0.0;  // the ball's highest, m (0 for persons)
    float topHeightAt = 0.0f;
};

struct MatchAnalysis {
    std::vector<PersonFigures> persons;
    PersonFigures ball;
    std::array<double, 3> thirdsSeconds{};  // the ball in the -x third, the middle, the +x third
    double playingSeconds = 0.0;           // from each kick-off to the end of its half
    double inPlaySeconds = 0.0;
    std::map<std::string, int> restarts;     // set pieces by kind
    std::map<std::string, int> spellEnds;    // possession spells by how they end
    int spells = 0;
    double spellSeconds = 0.0;
    // The outfield players' distance by the engine state it was run in,
    // summed over them: the whole distance and the part above 5.5 m/s.
    std::map<std::string, std::array<double, 2>> outfieldByState;
    int outfieldPlayers = 0;  // outfield players with a track
    int placings = 0;         // frames that place PLACING or more persons at once
    // Corner kicks, and those whose nearest player to the ball at the kick
    // is a keeper (number 1).
    int corners = 0;
    int keeperCorners = 0;
    ShotFigures shots;

    // The mean distance of the outfield players who played the whole match.
    double OutfieldDistance() const;
    std::string Text() const;
    // One line: the fastest footballer over a second and over a frame, the
    // furthest beyond a line, the jumps and the ball's highest, while the
    // match is played.
    std::string PhysicalText() const;
};

// The fastest a person may run: the sprint speed of the runs (12 m/s), at
// which keepers run up to their kicks and kick-off takers, physios and
// medics may run; players' own top speed is 9 m/s, a sliding tackle 9.1 m/s.
// A frame is measured to 0.01 m, so 0.2 m/s is allowed for rounding.
constexpr double FASTEST_PERSON_SPEED = 12.0 + 0.2;
// The fastest kick, m/s (the top of the strike range).
constexpr double FASTEST_KICK = 36.0;
// A move in one frame that no run or kick makes: a jump, m.
constexpr double JUMP = 5.0;
// A move in one frame that places a person rather than runs him, m.
constexpr double TELEPORT = 20.0;
// A frame that moves this many persons or more faster than any run places
// them (the half-time placing, a kick-off's line-up): the physical figures
// leave it out.
constexpr int PLACING = 6;
// Speed bands' upper bounds, m/s.
constexpr std::array<double, 4> SPEED_BANDS = {2.0, 4.0, 5.5, 7.0};

// Reads the tracking CSV; the states give the set pieces, play and spells.
MatchAnalysis analyseMatch(std::istream& tracking, const MatchResult& result);

}  // namespace matchrun
