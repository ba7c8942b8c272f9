#pragma once
// The runner's --heatmaps DIR: every player's positions sampled from the
// states the match writes, by the statistics' own player position recorder,
// painted into the statistics' heat grids and written as PNG pictures over
// a drawn pitch: one per player who has samples ("home_7.png",
// "away_11.png") and one per side of all its players ("home.png",
// "away.png"). As the statistics show them, the home side always attacks to
// the left (negative x) and the away side to the right. Headless: the
// pictures are painted into pixels, nothing is drawn by a graphics device.
//
// States written again after a rollback replace the ones from their time
// on, so the pictures show the match as it was played. What the recorder
// reads of a state is taken out of it when it is written (its vectors are
// the engine's, which later states reuse) and sampled once the match is over.
#include "match/stats/positions/StatePositions.h"

#include <string>
#include <vector>

namespace ME {
class cState;
}  // namespace ME

namespace matchrun {

class HeatmapExport {
public:
    explicit HeatmapExport(std::string folder) : folder_(std::move(folder)) {}

    // A state the match wrote.
    void StateWritten(const ME::cState& state);
    // Samples the states kept and writes the pictures; false with a reason
    // when the folder cannot be made or a picture not written.
    bool Write(std::string& error);
    // The files written, in order.
    const std::vector<std::string>& written() const { return written_; }

private:
    std::string folder_;
    std::vector<stats::StatePositions> states_;
    std::vector<std::string> written_;
};

}  // namespace matchrun
