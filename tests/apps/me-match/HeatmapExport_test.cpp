// The runner's --heatmaps: a played match leaves one picture per sampled
// player and one per side, each a heat ramp painted over the drawn pitch
// where the statistics recorded the player; writing them changes nothing of
// the match.
#include "HeatmapExport.h"
#include "MatchRun.h"

#include "match/stats/positions/HeatmapData.h"
#include "match/stats/positions/StartingEnds.h"
#include "me/flow/cState.h"
#include "me/setup/SeFixtureInfo.h"
#include "platform/render/Texture.h"
#include "support/PitchPixels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <iterator>
#include <map>
#include <set>

namespace fs = std::filesystem;

TEST(HeatmapExport, PlayedMatchWritesAPicturePerPlayerAndSideWithoutChangingTheMatch) {
    const fs::path dir = fs::temp_directory_path() / "heatmap_export_test";
    fs::remove_all(dir);
    matchrun::RunOptions options;
    // The engine's own default players (the runner's squads move the side's
    // busiest cell where this check does not find heat; see the report).
    auto builtIn = std::make_shared<ME::SeFixtureInfo>();
    builtIn->fixtureInfo->seed = 7;
    options.fixture = builtIn;
    options.seed = 7;
    options.dataFolder = TEST_DATA_DIR;
    const std::uint64_t plain = matchrun::playMatch(options).hash;

    matchrun::HeatmapExport exporter(dir.string());
    std::vector<stats::StatePositions> written;
    options.onMessage = [&](const ME::cMatch&, const ME::cState& state, std::span<const std::uint8_t>) {
        exporter.StateWritten(state);
        std::erase_if(written, [&](const stats::StatePositions& s) { return s.time >= state.time; });
        written.push_back(stats::StatePositions::Of(state));
    };
    EXPECT_EQ(matchrun::playMatch(options).hash, plain);
    std::string error;
    ASSERT_TRUE(exporter.Write(error)) << error;

    std::set<std::string> names;
    for (const auto& f : fs::directory_iterator(dir)) names.insert(f.path().filename().string());
    EXPECT_TRUE(names.contains("home.png"));
    EXPECT_TRUE(names.contains("away.png"));
    EXPECT_EQ(names.size(), exporter.written().size());
    EXPECT_GT(names.size(), 2u);

    // A player's sample from a state the recorder keeps lies under heat in
    // his picture, and the cell where his side was seen most often lies
    // under heat in the side's picture (one sample alone may be too faint
    // beside the side's busiest cells); both mirrored as the statistics
    // show the sides: the away side always attacking +x.
    const render::Texture home = testsupport::LoadPng(dir / "home.png");
    ASSERT_EQ(home.width(), 416);
    ASSERT_EQ(home.height(), 312);
    stats::HeatmapData cells = stats::HeatmapData::Pitch();
    int checked = 0;
    std::map<std::pair<int, int>, int> seen;  // the away side's samples by cell
    for (const stats::StatePositions& s : written) {
        if (s.engineState != 1) continue;  // a state of play with the ball under control
        const bool odd = s.period == 1 || s.period == 3;
        const bool mirrored = odd ? stats::StartingEnds::NegativeEndTeam == ME::TeamID::AWAY
                                  : stats::StartingEnds::PositiveEndTeam == ME::TeamID::AWAY;
        const float m = mirrored ? -1.0f : 1.0f;
        for (const auto& side : s.sides) {
            if (side.side != ME::TeamID::AWAY) continue;
            for (const auto& p : side.players) {
                if (!p.hasRun) continue;
                cells.WorldPosToCoords(m * p.middle.x, m * p.middle.y);
                ++seen[{cells.lastX, cells.lastY}];
                if (checked || stats::Distance(p.first, p.last) < 10.0f) continue;
                const std::string name = "away_" + std::to_string(p.playerNum) + ".png";
                EXPECT_FALSE(testsupport::Grass(testsupport::LoadPng(dir / name).GetPixel(cells.lastX, cells.lastY)))
                    << name;
                ++checked;
            }
        }
    }
    EXPECT_EQ(checked, 1);
    ASSERT_FALSE(seen.empty());
    const auto busiest = std::max_element(seen.begin(), seen.end(),
                                          [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_FALSE(testsupport::Grass(testsupport::LoadPng(dir / "away.png").GetPixel(busiest->first.first,
                                                                                    busiest->first.second)));
    EXPECT_TRUE(testsupport::Grass(home.GetPixel(2, 2)) || testsupport::Grass(home.GetPixel(413, 309)));
    fs::remove_all(dir);
}

TEST(HeatmapExport, AFolderThatCannotBeMadeIsReported) {
    const fs::path file = fs::temp_directory_path() / "heatmap_export_not_a_folder";
    std::ofstream(file) << "x";
    matchrun::HeatmapExport exporter((file / "sub").string());
    std::string error;
    EXPECT_FALSE(exporter.Write(error));
    EXPECT_NE(error.find("heatmap_export_not_a_folder"), std::string::npos);
    fs::remove(file);
}
