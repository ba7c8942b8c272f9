// The runner's --heatmaps: a played match leaves one picture per sampled
// player and one per side, each a heat ramp painted over the drawn pitch
// where the statistics recorded the player; writing them changes nothing of
// the match.
#include "HeatmapExport.h"
#include "MatchRun.h"

#include "match/stats/positions/HeatmapData.h"
#include "match/stats/positions/StartingEnds.h"
#include "me/flow/cState.h"
#include "platform/render/Texture.h"
#include "support/PitchPixels.h"
#include "support/StatsStates.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A folder of this run's own under the temporary folder, removed with it:
// runs of this test side by side never write into each other's pictures.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "heatmap_export_XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for " + pattern);
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Whether the picture shows heat at the cell of a pitch position.
bool HeatAt(const render::Texture& picture, float x, float y) {
    stats::HeatmapData cells = stats::HeatmapData::Pitch();
    cells.WorldPosToCoords(x, y);
    return !testsupport::Grass(picture.GetPixel(cells.lastX, cells.lastY));
}

}  // namespace

// Both the built-in sides and the runner's squads: the squads' keepers stand
// still for long spells, which the recorder never samples.
class PlayedMatch : public ::testing::TestWithParam<bool> {};

TEST_P(PlayedMatch, WritesAPicturePerPlayerAndSideWithoutChangingTheMatch) {
    const ScratchFolder scratch;
    const fs::path dir = scratch.path() / "pictures";
    matchrun::RunOptions options;
    // Seed 8 since the runs that end moving and the long kick's touch are
    // mended (before, seed 7).
    options.seed = 8;
    options.squads = GetParam();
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
    // his picture, and the cell where the recorder sampled his side most
    // often lies under heat in the side's picture (one sample alone may be
    // too faint beside the side's busiest cells); both mirrored as the
    // statistics show the sides: the away side always attacking +x. Only
    // runs of 10 m or more are sampled: a player standing or walking about
    // leaves no heat however long he stays.
    const render::Texture home = testsupport::LoadPng(dir / "home.png");
    ASSERT_EQ(home.width(), 416);
    ASSERT_EQ(home.height(), 312);
    stats::HeatmapData cells = stats::HeatmapData::Pitch();
    int checked = 0;
    std::map<std::pair<int, int>, int> sampled;  // the away side's samples by cell
    for (const stats::StatePositions& s : written) {
        if (s.engineState != 1) continue;  // a state of play with the ball under control
        const bool odd = s.period == 1 || s.period == 3;
        const bool mirrored = odd ? stats::StartingEnds::NegativeEndTeam == ME::TeamID::AWAY
                                  : stats::StartingEnds::PositiveEndTeam == ME::TeamID::AWAY;
        const float m = mirrored ? -1.0f : 1.0f;
        for (const auto& side : s.sides) {
            if (side.side != ME::TeamID::AWAY) continue;
            for (const auto& p : side.players) {
                if (!p.hasRun || stats::Distance(p.first, p.last) < 10.0f) continue;
                cells.WorldPosToCoords(m * p.middle.x, m * p.middle.y);
                ++sampled[{cells.lastX, cells.lastY}];
                if (checked) continue;
                const std::string name = "away_" + std::to_string(p.playerNum) + ".png";
                EXPECT_FALSE(testsupport::Grass(testsupport::LoadPng(dir / name).GetPixel(cells.lastX, cells.lastY)))
                    << name;
                ++checked;
            }
        }
    }
    EXPECT_EQ(checked, 1);
    ASSERT_FALSE(sampled.empty());
    const auto busiest = std::max_element(sampled.begin(), sampled.end(),
                                          [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_FALSE(testsupport::Grass(testsupport::LoadPng(dir / "away.png").GetPixel(busiest->first.first,
                                                                                    busiest->first.second)));
    EXPECT_TRUE(testsupport::Grass(home.GetPixel(2, 2)) || testsupport::Grass(home.GetPixel(413, 309)));
}

INSTANTIATE_TEST_SUITE_P(HeatmapExport, PlayedMatch, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "RunnerSquads" : "BuiltInSides"; });

TEST(HeatmapExport, SidePicturesMirrorEachHalfOnceAndLeaveStandingPlayersOut) {
    using ME::TeamID;
    using statstest::StateBuilder;
    // First half: the home side defends the negative end, the away side the
    // positive one; each has a keeper standing in his goal and a player
    // running 20 m along y = 10 (home) or y = -10 (away). Second half: the
    // ends changed, the runners along y = 5 and y = -5.
    StateBuilder first, second;
    first.runner(TeamID::HOME, 1, {{-48, 0, 0}, {-48, 1, 0}})
        .runner(TeamID::HOME, 7, {{-30, 10, 0}, {-20, 10, 0}, {-10, 10, 0}})
        .runner(TeamID::AWAY, 1, {{48, 0, 0}, {48, 1, 0}})
        .runner(TeamID::AWAY, 9, {{30, -10, 0}, {20, -10, 0}, {10, -10, 0}});
    second.runner(TeamID::HOME, 1, {{48, 0, 0}, {48, 1, 0}})
        .runner(TeamID::HOME, 7, {{30, 5, 0}, {20, 5, 0}, {10, 5, 0}})
        .runner(TeamID::AWAY, 1, {{-48, 0, 0}, {-48, 1, 0}})
        .runner(TeamID::AWAY, 9, {{-30, -5, 0}, {-20, -5, 0}, {-10, -5, 0}});
    first.state->engineState = second.state->engineState = 1;
    first.state->time = 1.0f;
    second.state->time = 3.0f;
    second.state->currentPeriod = 1;

    const ScratchFolder scratch;
    matchrun::HeatmapExport exporter(scratch.path().string());
    exporter.StateWritten(*first);
    exporter.StateWritten(*second);
    std::string error;
    ASSERT_TRUE(exporter.Write(error)) << error;
    const render::Texture home = testsupport::LoadPng(scratch.path() / "home.png");
    const render::Texture away = testsupport::LoadPng(scratch.path() / "away.png");

    // The home side reads as defending +x in both halves, the away side -x:
    // the first half turned round, the second as played.
    struct Case {
        const render::Texture& picture;
        float x, y;
        bool heat;
    } cases[] = {
        {home, 20, -10, true}, {home, 20, 5, true}, {home, -20, 10, false}, {home, -20, -5, false},
        {away, -20, 10, true}, {away, -20, -5, true}, {away, 20, -10, false}, {away, 20, 5, false},
        {home, 48, 0, false},  {home, -48, 0, false}, {away, 48, 0, false}, {away, -48, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HeatAt(c.picture, c.x, c.y), c.heat)
            << (&c.picture == &home ? "home" : "away") << " at " << c.x << ", " << c.y;
}

TEST(HeatmapExport, AFolderThatCannotBeMadeIsReported) {
    const ScratchFolder scratch;
    const fs::path file = scratch.path() / "heatmap_export_not_a_folder";
    std::ofstream(file) << "x";
    matchrun::HeatmapExport exporter((file / "sub").string());
    std::string error;
    EXPECT_FALSE(exporter.Write(error));
    EXPECT_NE(error.find("heatmap_export_not_a_folder"), std::string::npos);
}
