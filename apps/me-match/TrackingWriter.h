#pragma once
// The tracking file of a match: every person's and the ball's position at
// 10 Hz of engine time, as CSV in the common open tracking-data layout (one
// row a frame, a pair of columns a person). The columns are `time` (engine
// seconds), `period` (0 first half, 1 second half, 2 and 3 extra time),
// then `home_N_x`, `home_N_y` for each squad number N of the home side and
// the same for the away side (empty while the player is not on the pitch),
// `referee_x`, `referee_y`, `linesman1_x` ... `linesman2_y`, and `ball_x`,
// `ball_y`, `ball_z`; metres on the engine's axes (x along the pitch, the
// goal lines at x = -52 and 52, y across it, z up).
//
// Positions are read from the persons' absolute runs once the state after
// them has been written, so they are final; a state written again after a
// rollback has its frames from its time on read again.
#include <array>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

namespace ME {
class cMatch;
class cState;
}

namespace matchrun {

class TrackingWriter {
public:
    static constexpr float FRAME = 0.1f;
    // Frames this far behind the newest written state are written out: no
    // rollback reaches that far back.
    static constexpr float KEPT_SECONDS = 120.0f;

    explicit TrackingWriter(std::ostream& out) : out_(out) {}

    // Writes the header from the squads the match starts with.
    void Begin(const ME::cMatch& match);
    // A state of that period was written starting at `time`: the frames before
    // it are read (those from it on first dropped, when it replaces them).
    void StateWritten(ME::cMatch& match, float time, int period);
    // The same for a written state whose own records name the players on
    // the pitch: generation may have gone on past it, and the sides' lists
    // then hold a later state's players (a substitute not yet come on).
    void StateWritten(ME::cMatch& match, const ME::cState& state);
    // Writes every frame kept.
    void Finish();

private:
    void sampleUntil(ME::cMatch& match, float until);
    void flushBefore(float time);

    std::ostream& out_;
    std::vector<int> squads_[2];
    // A written state in force: its start, its period, and the player
    // numbers of each side on the pitch once it was written (a state's frames
    // are read when the next one is written, by when a substitute may have
    // come on or a player gone off).
    struct StateMark {
        float start = 0.0f;
        int period = 0;
        std::array<std::vector<int>, 2> playing;
    };
    std::vector<StateMark> states_;
    // Frames read, not yet written: frame index and text.
    std::vector<std::pair<long, std::string>> rows_;
    long nextFrame_ = 0;
};

}  // namespace matchrun
