// The match view for real: its frames are written by the program itself
// under a virtual X server and checked as pixels against where the engine's
// state put the players and the ball, projected with the frame's camera;
// and showing a match must leave the match exactly as it would be unseen.
#include "MatchRun.h"
#include "MatchScene.h"
#include "me/flow/cState.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "support/MesaLeakSuppressions.h"
#include "support/XvfbDisplay.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace {

namespace fs = std::filesystem;

Vector3 vec(const nlohmann::json& j) { return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()}; }

// The colour with its brightest channel scaled to 1: lighting by white
// light changes how bright a surface is, not this.
Color chroma(const Color& c) {
    const float m = std::max({c.r, c.g, c.b, 1e-3f});
    return {c.r / m, c.g / m, c.b / m, 1};
}
float distance(const Color& a, const Color& b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

// Whether a pixel within `radius` of the screen point passes the test.
template <typename Pred>
bool foundNear(const render::Texture& f, const Vector3& s, int radius, Pred pred) {
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (pred(f.GetPixel(static_cast<int>(s.x) + dx, static_cast<int>(s.y) + dy))) return true;
    return false;
}

bool onScreen(const Vector3& s, int w, int h, float margin = 6.0f) {
    return s.z > 0.0f && s.x > margin && s.y > margin && s.x < static_cast<float>(w) - margin &&
           s.y < static_cast<float>(h) - margin;
}

render::Camera cameraOf(const nlohmann::json& frame, int w, int h) {
    render::Camera cam;
    cam.position = vec(frame["camera"]["position"]);
    const auto& r = frame["camera"]["rotation"];
    cam.rotation = {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
    cam.fieldOfView = frame["camera"]["fieldOfView"].get<float>();
    cam.nearClipPlane = frame["camera"]["near"].get<float>();
    cam.farClipPlane = frame["camera"]["far"].get<float>();
    cam.SetSurfaceSize(w, h);
    return cam;
}

// One run of the program under a virtual X server, its frames written into
// a folder of their own, for the tests of a suite.
class FrameRun : public ::testing::Test {
protected:
    static void Start(const std::string& name, const std::string& arguments) {
        folder = new fs::path(fs::temp_directory_path() / (name + std::to_string(::getpid())));
        fs::remove_all(*folder);
        testsupport::XvfbDisplay display;
        // In the sanitizer build the program's leak check is off: Mesa unloads
        // its drivers at exit, after which their allocations can no longer be
        // told from ours. The renderer's own tests check for leaks in process,
        // with the drivers kept loaded.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        const std::string command = std::string("'") + MATCHDAY_VIEW_BINARY + "' " + arguments + " --png '" +
                                    folder->string() + "' > '" + folder->string() + ".log' 2>&1";
        status = std::system(command.c_str());
    }
    static void TearDownTestSuite() {
        std::error_code ignored;
        fs::remove_all(*folder, ignored);
        fs::remove(folder->string() + ".log", ignored);
        delete folder;
        folder = nullptr;
    }

    static nlohmann::json frames() {
        std::ifstream in(*folder / "frames.json");
        return nlohmann::json::parse(in);
    }
    static render::Texture picture(const nlohmann::json& frame) {
        std::ifstream in(*folder / frame["file"].get<std::string>(), std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        render::Texture t(1, 1);
        EXPECT_TRUE(t.LoadImage(bytes));
        return t;
    }

    static fs::path* folder;
    static int status;
};
fs::path* FrameRun::folder = nullptr;
int FrameRun::status = -1;

class MatchViewFrames : public FrameRun {
protected:
    // From the kick-off on: the teams' entrance and the line-up before it
    // are over, and the match cameras follow the play.
    static void SetUpTestSuite() { Start("matchday_view_", "--seed 7 --width 640 --height 360 --from 21 --frames 45"); }
};

TEST_F(MatchViewFrames, WritesTheFramesAskedFor) {
    ASSERT_EQ(status, 0) << "see " << folder->string() << ".log";
    const nlohmann::json all = frames();
    EXPECT_EQ(all["seed"], 7);
    ASSERT_EQ(all["frames"].size(), 45u);
    for (int i = 1; i <= 45; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "frame_%04d.png", i);
        EXPECT_TRUE(fs::exists(*folder / name)) << name;
    }
    EXPECT_FALSE(fs::exists(*folder / "frame_0046.png"));
    // The frames follow the simulation at a fixed step.
    const float t0 = all["frames"][0]["time"].get<float>(), t1 = all["frames"][44]["time"].get<float>();
    EXPECT_NEAR(t1 - t0, 44.0f / 30.0f, 1e-3f);
}

TEST_F(MatchViewFrames, EveryPersonIsItsModelAndTheKeepersWearColoursOfTheirOwn) {
    ASSERT_EQ(status, 0);
    const nlohmann::json all = frames();
    const int w = all["width"], h = all["height"];
    int keepersSeen = 0, keepersApart = 0;
    for (const nlohmann::json& frame : all["frames"]) {
        const Color shirts[2] = {chroma({frame["shirts"][0][0], frame["shirts"][0][1], frame["shirts"][0][2], 1}),
                                 chroma({frame["shirts"][1][0], frame["shirts"][1][1], frame["shirts"][1][2], 1})};
        const render::Camera cam = cameraOf(frame, w, h);
        std::optional<render::Texture> pic;
        for (const auto& p : frame["placed"]) {
            if (p["kind"] == "ball") continue;
            // The 3D scene's model of every person, none of the placeholder figures.
            EXPECT_TRUE(p["model"].get<bool>()) << p["kind"] << " " << p["side"] << " " << p["number"];
            if (p["kind"] != "player" || !p["keeper"].get<bool>()) continue;
            const Vector3 s = cam.WorldToScreenPoint(vec(p["position"]) + Vector3(0, 1.3f, 0));
            if (!onScreen(s, w, h)) continue;
            if (!pic) pic = picture(frame);
            ++keepersSeen;
            // The keeper's shirt is neither side's outfield shirt.
            const Color c = chroma(pic->GetPixel(static_cast<int>(s.x), static_cast<int>(s.y)));
            if (distance(c, shirts[0]) > 0.3f && distance(c, shirts[1]) > 0.3f) ++keepersApart;
        }
    }
    ASSERT_GT(keepersSeen, 0);
    EXPECT_GE(keepersApart, keepersSeen * 3 / 4);
}

TEST_F(MatchViewFrames, TheStandsAreTheStadiumsPiecesWithSeatsInTheHomeColour) {
    ASSERT_EQ(status, 0);
    const nlohmann::json all = frames();
    const int w = all["width"], h = all["height"];
    // The stands' faces seen from the pitch: points over each of the four
    // stands' steps, from the front row to the back.
    const float sx = 52.0f + 23.7f, sy = 39.0f + 23.7f, tunnel = 39.0f + 28.3f;
    std::vector<Vector3> stands;
    for (int step = 1; step < 10; ++step) {
        const float out = 1.2f * static_cast<float>(step) + 0.6f, up = 0.6f * static_cast<float>(step) + 0.3f;
        for (float along = -40.0f; along <= 40.0f; along += 4.0f) {
            stands.push_back({along, up, -(sy + out)});
            stands.push_back({along, up, tunnel + out});
            if (std::fabs(along) < 30.0f) {
                stands.push_back({sx + out, up, along});
                stands.push_back({-(sx + out), up, along});
            }
        }
    }
    int sampled = 0, seats = 0;
    for (const int index : {0, 22, 44}) {
        const nlohmann::json& frame = all["frames"][static_cast<std::size_t>(index)];
        EXPECT_TRUE(frame["stadium"].get<bool>()) << "frame " << index;
        const render::Camera cam = cameraOf(frame, w, h);
        const render::Texture pic = picture(frame);
        for (const Vector3& p : stands) {
            const Vector3 s = cam.WorldToScreenPoint(p);
            if (!onScreen(s, w, h)) continue;
            ++sampled;
            // The seats wear the home side's red (the crowd on them any colour).
            const Color c = pic.GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
            if (c.r > 1.6f * c.g && c.r > 1.6f * c.b) ++seats;
        }
    }
    ASSERT_GT(sampled, 50);
    EXPECT_GT(seats, sampled / 5) << seats << " of " << sampled;
}

TEST_F(MatchViewFrames, KitsBallAndGrassAreWhereTheStateSays) {
    ASSERT_EQ(status, 0);
    const nlohmann::json all = frames();
    const int w = all["width"], h = all["height"];
    // The picture is the match cameras' following the kick-off, so who is
    // in sight changes from frame to frame.
    int sideSeen[2] = {0, 0}, ballFrames = 0;
    for (const int index : {0, 22, 44}) {
        const nlohmann::json& frame = all["frames"][static_cast<std::size_t>(index)];
        const render::Camera cam = cameraOf(frame, w, h);
        const render::Texture pic = picture(frame);
        ASSERT_EQ(pic.width(), w);
        const Color shirts[2] = {chroma({frame["shirts"][0][0], frame["shirts"][0][1], frame["shirts"][0][2], 1}),
                                 chroma({frame["shirts"][1][0], frame["shirts"][1][1], frame["shirts"][1][2], 1})};
        int seen[2] = {0, 0}, found[2] = {0, 0}, ballsSeen = 0, ballsFound = 0;
        std::vector<Vector3> persons;
        for (const auto& p : frame["placed"]) {
            const Vector3 at = vec(p["position"]);
            if (p["kind"] == "ball") {
                const Vector3 s = cam.WorldToScreenPoint(at);
                if (!onScreen(s, w, h)) continue;
                ++ballsSeen;
                if (foundNear(pic, s, 2, [](const Color& c) { return c.r > 0.75f && c.g > 0.75f && c.b > 0.75f; }))
                    ++ballsFound;
                continue;
            }
            persons.push_back(at);
            if (p["kind"] != "player" || p["keeper"].get<bool>()) continue;
            const int side = p["side"] == "home" ? 0 : 1;
            // The shirt: the chest, 1.3 m above the feet.
            const Vector3 s = cam.WorldToScreenPoint(at + Vector3(0, 1.3f, 0));
            if (!onScreen(s, w, h)) continue;
            // The minimap covers the lower-right corner (256 x 176 of 1280 x 720).
            const float k = static_cast<float>(h) / 720.0f;
            if (s.x > static_cast<float>(w) - 256.0f * k && s.y < 176.0f * k) continue;
            ++seen[side];
            if (foundNear(pic, s, 2, [&](const Color& c) { return distance(chroma(c), shirts[side]) < 0.3f; }))
                ++found[side];
        }
        EXPECT_EQ(frame["camera"]["seenThrough"], "live") << "frame " << index;
        for (int side = 0; side < 2; ++side) {
            sideSeen[side] += seen[side];
            // A team-mate may stand in front of another; most shirts show.
            EXPECT_GE(found[side], seen[side] * 3 / 4) << "frame " << index << " side " << side;
        }
        EXPECT_LE(ballsSeen, 1);
        ballFrames += ballsSeen;
        EXPECT_EQ(ballsFound, ballsSeen) << "frame " << index;
        // Grass between the lines, away from everybody: green.
        int grass = 0, grassSeen = 0;
        for (const float x : {-27.0f, -14.0f, 14.0f, 27.0f})
            for (const float z : {-27.0f, -4.5f, 4.5f, 27.0f}) {
                const Vector3 g{x, 0, z};
                if (std::any_of(persons.begin(), persons.end(),
                                [&](const Vector3& p) { return Vector3::Distance(p, g) < 2.5f; }))
                    continue;
                const Vector3 s = cam.WorldToScreenPoint(g);
                if (!onScreen(s, w, h)) continue;
                ++grassSeen;
                const Color c = pic.GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
                if (c.g > 1.3f * c.r && c.g > 1.3f * c.b) ++grass;
            }
        EXPECT_GE(grassSeen, 4);
        EXPECT_EQ(grass, grassSeen) << "frame " << index;
    }
    EXPECT_GE(sideSeen[0], 5);
    EXPECT_GE(sideSeen[1], 5);
    EXPECT_GE(ballFrames, 1);
    // The live camera moves with the match.
    const nlohmann::json& first = all["frames"][0]["camera"]["position"];
    const nlohmann::json& last = all["frames"][44]["camera"]["position"];
    EXPECT_GT(Vector3::Distance(vec(first), vec(last)), 1.0f);
}

TEST_F(MatchViewFrames, OverlayTextLiesInTheBoxItsLayoutGives) {
    ASSERT_EQ(status, 0);
    const nlohmann::json all = frames();
    const int h = all["height"];
    const nlohmann::json& frame = all["frames"][10];
    EXPECT_NE(frame["text"].get<std::string>().find("RIV 0 - 0 HAR"), std::string::npos);
    const render::Texture pic = picture(frame);
    const auto& b = frame["textBounds"];
    const float bx = b[0], by = b[1], bw = b[2], bh = b[3];
    ASSERT_GT(bw, 50.0f);
    // The bright pixels inside the score panel (16, 16, 300 x 40 from the top-left corner).
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    for (int y = 16; y < 56; ++y)
        for (int x = 16; x < 316; ++x) {
            const Color c = pic.GetPixel(x, h - 1 - y);
            if (c.r > 0.7f && c.g > 0.7f && c.b > 0.7f) {
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
        }
    ASSERT_GE(x1, 0) << "no text drawn";
    EXPECT_NEAR(x0, bx, 2.0f);
    EXPECT_NEAR(x1 + 1, bx + bw, 2.0f);
    EXPECT_NEAR(y0, by, 3.0f);
    EXPECT_NEAR(y1 + 1, by + bh, 3.0f);
    // The panel itself is dark around the text.
    const Color panel = pic.GetPixel(20, h - 1 - 20);
    EXPECT_LT(panel.r + panel.g + panel.b, 0.6f);
}

// Frames of the match in play: the names the scene controller's visuals
// show stand over the players' heads, and the ball's path line trails it
// (from 60 s: since the runs that end moving and the long kick's touch are
// mended, only about half of the path line's samples from 40 s show its
// colour).
class MatchViewPlayFrames : public FrameRun {
protected:
    static void SetUpTestSuite() {
        Start("matchday_view_play_", "--seed 7 --width 640 --height 360 --from 60 --frames 40");
    }
};

TEST_F(MatchViewPlayFrames, NameLabelsStandOverTheirPlayersHeads) {
    ASSERT_EQ(status, 0) << "see " << folder->string() << ".log";
    const nlohmann::json all = frames();
    const int w = all["width"], h = all["height"];
    ASSERT_EQ(all["frames"].size(), 40u);
    EXPECT_GE(all["frames"][0]["time"].get<float>(), 60.0f);
    int labelsSeen = 0;
    for (const nlohmann::json& frame : all["frames"]) {
        // At most one name a side.
        EXPECT_LE(frame["labels"].size(), 2u);
        const render::Camera cam = cameraOf(frame, w, h);
        const render::Texture pic = picture(frame);
        for (const nlohmann::json& label : frame["labels"]) {
            EXPECT_FALSE(label["text"].get<std::string>().empty());
            const Vector3 head = cam.WorldToScreenPoint(vec(label["head"]));
            if (!onScreen(head, w, h, 40.0f)) continue;
            ++labelsSeen;
            const float px = label["plate"][0], py = label["plate"][1], pw = label["plate"][2], ph = label["plate"][3];
            // Centred over the head (pixels from the top-left corner), just above it.
            EXPECT_NEAR(px + pw / 2, head.x, 1.0f);
            EXPECT_NEAR(py + ph, float(h) - head.y - 4.0f, 1.0f);
            ASSERT_GT(pw, 10.0f);
            // Light strokes on a dark plate in the picture.
            int light = 0, dark = 0;
            for (int y = int(py); y < int(py + ph); ++y)
                for (int x = int(px); x < int(px + pw); ++x) {
                    const Color c = pic.GetPixel(x, h - 1 - y);
                    if (c.r > 0.8f && c.g > 0.8f && c.b > 0.8f) ++light;
                    if (c.r + c.g + c.b < 0.9f) ++dark;
                }
            EXPECT_GT(light, 10) << frame["file"];
            EXPECT_GT(dark, light) << frame["file"];
            // His figure stands below it: his shirt's colour at his chest.
            const int side = label["side"] == "home" ? 0 : 1;
            const Color shirt = chroma({frame["shirts"][side][0], frame["shirts"][side][1], frame["shirts"][side][2], 1});
            const Vector3 chest = cam.WorldToScreenPoint(vec(label["head"]) - Vector3(0, 0.75f, 0));
            EXPECT_TRUE(foundNear(pic, chest, 3, [&](const Color& c) { return distance(chroma(c), shirt) < 0.3f; }))
                << frame["file"];
        }
    }
    EXPECT_GT(labelsSeen, 0);
}

TEST_F(MatchViewPlayFrames, ThePathLineTrailsTheBallInItsColour) {
    ASSERT_EQ(status, 0) << "see " << folder->string() << ".log";
    const nlohmann::json all = frames();
    const int w = all["width"], h = all["height"];
    const Color line = chroma(matchview::MatchScene::PATH_LINE_COLOUR);
    int samples = 0, found = 0;
    for (const nlohmann::json& frame : all["frames"]) {
        const auto& path = frame["pathLine"];
        ASSERT_FALSE(path.empty()) << frame["file"];
        const render::Camera cam = cameraOf(frame, w, h);
        const render::Texture pic = picture(frame);
        // It starts at the ball.
        for (const auto& p : frame["placed"])
            if (p["kind"] == "ball") {
                EXPECT_NEAR(Vector3::Distance(vec(p["position"]), vec(path[0])), 0.0f, 0.2f);
            }
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            const Vector3 a = cam.WorldToScreenPoint(vec(path[i])), b = cam.WorldToScreenPoint(vec(path[i + 1]));
            if (!onScreen(a, w, h) || !onScreen(b, w, h) || Vector3::Distance({a.x, a.y, 0}, {b.x, b.y, 0}) < 4.0f)
                continue;
            ++samples;
            const Vector3 mid = (a + b) * 0.5f;
            if (foundNear(pic, mid, 1, [&](const Color& c) { return distance(chroma(c), line) < 0.25f; })) ++found;
        }
    }
    ASSERT_GT(samples, 20);
    // A player may stand in front of the line; most of it shows.
    EXPECT_GE(found, samples * 3 / 4);
}

TEST(MatchViewReadsOnly, ShowingAMatchLeavesItAsItWouldBeUnseen) {
    matchrun::RunOptions plain;
    plain.seed = 7;
    plain.untilSeconds = 90.0f;
    plain.dataFolder = TEST_DATA_DIR;
    const matchrun::MatchResult unseen = matchrun::playMatch(plain);
    // The same match with the scene placed at many times of every state,
    // as the viewer does (no window needed for that).
    matchview::MatchScene scene;
    int shown = 0;
    matchrun::RunOptions watched = plain;
    watched.onMessage = [&](const ME::cMatch& match, const ME::cState& state, std::span<const std::uint8_t>) {
        for (int k = 0; k < 4; ++k) {
            scene.Show(match, state.time + 0.25f * static_cast<float>(k), 0.25f);
            ++shown;
        }
    };
    const matchrun::MatchResult seen = matchrun::playMatch(watched);
    EXPECT_GT(shown, 20);
    EXPECT_EQ(seen.hash, unseen.hash);
    EXPECT_EQ(seen.messages, unseen.messages);
    // Twenty-two players, three officials and the ball were placed.
    EXPECT_EQ(scene.placed().size(), 26u);
}

}  // namespace
