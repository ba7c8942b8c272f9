// A season's end as a user meets it in the game, against a real backend on
// loopback: a club made in the game, the backend's season finishing while
// the user is away; at the next start the game runs the new season's
// steps in the window: the overview of the season, the reward ladder with
// the club's pack, the player pick decided by the backend, the pack's
// contents and then the landing screen; the account after a reload holds
// the pick and a fresh season pass, and a third start goes straight to the
// landing screen. The two screens are checked as pixels of their shots
// (window pixels from the top left). And the offline match that ends a
// division season: the title's cut-scene, skipped, and then the reward
// modal shows the division.
#include "support/BackendProcess.h"
#include "support/FileText.h"
#include "support/GameProgram.h"
#include "support/ProgramProcess.h"
#include "support/StoredRecord.h"
#include "support/XvfbDisplay.h"

#include "platform/render/Texture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path freshFolder(const std::string& name) { return gametest::FreshFolder("season_" + name); }
using gametest::FIRST_PACK_CONTINUE;
using gametest::NewUserUpToTheFirstPack;
using gametest::NewUserUpToTheMatchDay;
using gametest::Shown;

// The game playing `script`, in a window of the display when one is given;
// its output once it ended.
std::string play(const BackendProcess& backend, const fs::path& dir, const std::string& name, const std::string& script,
                 const std::string& display = "") {
    std::ofstream(dir / (name + ".txt")) << script;
    std::vector<std::string> args = {"--backend", backend.baseAddress(), "--ca", backend.caFile(),
                                     "--app-data", (dir / "app").string(), "--script", (dir / (name + ".txt")).string()};
    if (display.empty()) {
        args.push_back("--headless");
    } else {
        ::setenv("DISPLAY", display.c_str(), 1);
        ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        args.insert(args.end(), {"--shots", dir.string()});
    }
    ProgramProcess game(MATCHDAY_BINARY, args, dir / (name + ".out"));
    EXPECT_EQ(game.waitForExit(std::chrono::seconds(200)), 0) << game.output();
    return game.output();
}

struct Picture {
    render::Texture texture{1, 1};
    explicit Picture(const fs::path& file) {
        const std::string png = FileText(file);
        EXPECT_TRUE(texture.LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()))) << file;
    }
    Color at(int x, int yTop) const { return texture.GetPixel(x, texture.height() - 1 - yTop); }
    int count(int x0, int y0, int x1, int y1, const std::function<bool(const Color&)>& test) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (test(at(x, y))) ++n;
        return n;
    }
};

bool near(const Color& c, int hex) {
    const float r = ((hex >> 16) & 0xFF) / 255.0f, g = ((hex >> 8) & 0xFF) / 255.0f, b = (hex & 0xFF) / 255.0f;
    return std::abs(c.r - r) < 0.06f && std::abs(c.g - g) < 0.06f && std::abs(c.b - b) < 0.06f;
}
bool bright(const Color& c) { return c.r > 0.7f && c.g > 0.7f && c.b > 0.7f; }

// The new user's way from the onboarding to the match day.
const std::string NEW_USER = NewUserUpToTheMatchDay(40);

// The new season's taps: the overview's "Claim rewards"; on the ladder the
// club's own pack (the second row, under the next pack's) and its "Open
// pack"; the pick's middle card's button; the pack contents' "Continue".
constexpr const char* NEW_SEASON =
    "once screen:EndOfSeasonOverviewScreen after 1.0 shot overview.png\n"
    "once screen:EndOfSeasonOverviewScreen after 1.3 tap 640 656\n"
    "once screen:EndofSeasonRewardLadderScreen after 1.0 shot ladder.png\n"
    "once screen:EndofSeasonRewardLadderScreen after 1.3 tap 930 286\n"
    "once modal:PlayerPickModal after 1.5 tap 640 566\n"
    "once modal:RewardPackContentsModal after 1.2 tap 640 617\n"
    "once screen:LandingScreen after 0.5 quit\n"
    "at 60 quit\n";

}  // namespace

TEST(EndOfSeasonGame, ASeasonsEndRunsTheOverviewTheLadderThePickAndThePackOnce) {
    BackendProcess backend;
    const fs::path dir = freshFolder("end");
    const std::string made = play(backend, dir, "new", NEW_USER);
    ASSERT_NE(Shown(made).back(), "") << made;
    const std::string uid = nlohmann::json::parse(FileText(dir / "app" / "identity.json"))["uid"];
    // While the user is away the season's finish passes (the record was last
    // seen in the season before), with a season behind it: six wins, two
    // draws, a defeat, the pass at level 5 and premium.
    editStoredRecord(backend, uid, [](nlohmann::json& r) {
        r["SeasonFinishApplied"] = 0;
        r["Userdata"]["SeasonalData"] = {{"Wins", 6}, {"Losses", 1}, {"Draws", 2}};
        r["Userdata"]["GVX_BattlePass"] = {{"Level", 5}, {"XP", 900}, {"IsPremium", true},
                                           {"ClaimedFree", {1, 2, 3, 4, 5}}, {"ClaimedPrem", {1, 2, 3, 4, 5}}};
    });

    nlohmann::json candidates;
    {
        testsupport::XvfbDisplay display;
        const std::string out = play(backend, dir, "season", NEW_SEASON, display.display());
        EXPECT_EQ(Shown(out), (std::vector<std::string>{"LaunchLoadingScreen", "EndOfSeasonOverviewScreen",
                                                        "EndofSeasonRewardLadderScreen", "PlayerPickModal",
                                                        "RewardPackContentsModal", "LandingScreen"}))
            << out;
    }

    // The overview: the stats' boxes on the season panel, the club's figures
    // in light letters, the free pass's grey mark (the new season's pass is
    // not premium), the pack's green box and the claim button.
    const Picture overview(dir / "overview.png");
    ASSERT_EQ(overview.texture.width(), 1280);
    EXPECT_TRUE(near(overview.at(70, 120), 0x101828));
    EXPECT_TRUE(near(overview.at(160, 178), 0x24304D));
    EXPECT_TRUE(near(overview.at(110, 380), 0x18223A));
    EXPECT_GT(overview.count(260, 220, 340, 275, bright), 60) << "the wins' figure";
    EXPECT_TRUE(near(overview.at(640, 376), 0x8A94A8)) << "the free pass";
    EXPECT_TRUE(near(overview.at(560, 520), 0x3E6B2E)) << "the pack earned";
    EXPECT_GT(overview.count(600, 518, 1100, 565, bright), 60) << "the pack's name";
    EXPECT_TRUE(near(overview.at(470, 620), 0x2FB45A));
    EXPECT_GT(overview.count(470, 620, 810, 690, bright), 100) << "\"CLAIM REWARDS\"";

    // The ladder: the next pack first in purple with its rank-up button, the
    // club's own second in green with the gold marker and its open button,
    // the others in the template's slate; the club value on the top panel.
    const Picture ladder(dir / "ladder.png");
    EXPECT_TRUE(near(ladder.at(70, 200), 0xC000FF)) << "the next pack";
    EXPECT_TRUE(near(ladder.at(1060, 135), 0x6C1FA8)) << "its rank-up";
    EXPECT_FALSE(near(ladder.at(860, 286 - 108), 0x1E8449)) << "no open button but on the club's pack";
    EXPECT_TRUE(near(ladder.at(70, 300), 0x00FF4D)) << "the club's pack";
    EXPECT_TRUE(near(ladder.at(48, 264), 0xF2C230)) << "its marker";
    EXPECT_TRUE(near(ladder.at(860, 286), 0x1E8449)) << "its open button";
    for (int row = 2; row < 5; ++row) EXPECT_TRUE(near(ladder.at(70, 156 + 108 * row + 44), 0x2A3350)) << row;
    EXPECT_GT(ladder.count(400, 60, 880, 95, bright), 80) << "the club value";

    // The backend decided the pick and the pack: the middle candidate is the
    // user's, the pack is opened, the stage idle, the season pass fresh.
    nlohmann::json stored;
    editStoredRecord(backend, uid, [&](nlohmann::json& r) { stored = r["Userdata"]; });
    const nlohmann::json& pick = stored["EndOfSeasonData"]["playerPicks"][0];
    ASSERT_EQ(pick["Candidates"].size(), 3u) << stored["EndOfSeasonData"];
    EXPECT_EQ(pick["PickedPlayerID"], pick["Candidates"][1]);
    EXPECT_TRUE(stored["GVX_Players"].contains(pick["Candidates"][1].dump()));
    EXPECT_EQ(stored["EndOfSeasonData"]["packAchieved"], "0") << "the pack is opened";
    EXPECT_EQ(stored["GameStage"]["State"], 1);
    EXPECT_EQ(stored["GVX_BattlePass"]["Level"], 1);
    EXPECT_EQ(stored["GVX_BattlePass"]["XP"], 0);
    EXPECT_EQ(stored["GVX_BattlePass"]["IsPremium"], false);
    EXPECT_EQ(stored["SeasonalData"]["Wins"], 0);

    // Started again, the user is at the landing screen: the season's end ran once.
    const std::string again = play(backend, dir, "again", "once screen:LandingScreen after 0.5 quit\nat 40 quit\n");
    EXPECT_EQ(Shown(again), (std::vector<std::string>{"LaunchLoadingScreen", "LandingScreen"})) << again;
}

// The division season's last game played offline in the game: the club is
// at nine games with the bottom division's title points when its first
// match starts; the backend ends the division season with the result, and
// after the post-match screen the reward modal over the landing screen
// shows the division panel, drawn in the window, and its season-pass button
// opens the season pass over it; the club is in the next division and holds
// the title's division pack.
TEST(EndOfSeasonGame, TheOfflineMatchThatEndsADivisionSeasonShowsTheDivisionInTheRewards) {
    BackendProcess backend;
    testsupport::XvfbDisplay display;
    const fs::path dir = freshFolder("division");
    std::ofstream(dir / "match.txt")
        << NewUserUpToTheFirstPack() << FIRST_PACK_CONTINUE
        << "on pause after 1.2 swipe 640 385 640 300 0.3\n"
           "on tactics after 1.0 tap @tactics-continue\n"
           "once screen:PostMatchScreen after 0.8 tap 140 666\n"
           "once cutscene:ChampionshipScene after 0.8 shot champions.png\n"
           "once cutscene:ChampionshipScene after 1.2 tap 1147 660\n"
           "once modal:RewardPackModal after 0.8 shot rewards.png\n"
           "once modal:RewardPackModal after 1.1 tap 913 570\n"
           "once modal:SeasonPassModal after 0.6 shot rewards-pass.png\n"
           "once modal:SeasonPassModal after 0.8 quit\n"
           "at 200 quit\n";
    ::setenv("DISPLAY", display.display().c_str(), 1);
    ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    ProgramProcess game(MATCHDAY_BINARY,
                        {"--backend", backend.baseAddress(), "--ca", backend.caFile(), "--app-data", (dir / "app").string(),
                         "--script", (dir / "match.txt").string(), "--shots", dir.string(), "--match-speed", "5"},
                        dir / "match.out");
    game.waitFor(std::regex("shown PreMatchScreen"), std::chrono::seconds(60));
    const std::string uid = nlohmann::json::parse(FileText(dir / "app" / "identity.json"))["uid"];
    // Seven wins and two defeats: 21 points, the bottom division's title line.
    editStoredRecord(backend, uid, [](nlohmann::json& r) {
        r["Userdata"]["GVX_Division"] = {{"DivisionID", 0}, {"TotalPoints", 21}, {"Wins", 7}, {"Draws", 0},
                                         {"Losses", 2}, {"GamesPlayed", 9}, {"overallDivGames", 10},
                                         {"MatchHistory", nlohmann::json::array()}};
    });
    ASSERT_EQ(game.waitForExit(std::chrono::seconds(420)), 0) << game.output();
    const std::vector<std::string> names = Shown(game.output());
    ASSERT_NE(std::find(names.begin(), names.end(), "RewardPackModal"), names.end()) << game.output();

    nlohmann::json stored;
    editStoredRecord(backend, uid, [&](nlohmann::json& r) { stored = r["Userdata"]; });
    EXPECT_EQ(stored["GVX_Division"]["DivisionID"], 1) << stored["GVX_Division"];
    EXPECT_EQ(stored["GVX_Packs"]["Gold#Division#0"], 1) << stored["GVX_Packs"];
    // The reward modal's division panel, its navy beside the modal's slate.
    // The title's cut-scene over the menus, between the post-match screen
    // and the rewards: its backdrop where the old division's crest is
    // hidden, the new division's crest, the people and the skip that ended
    // it.
    const std::string out = game.output();
    const auto cut = out.find("division cut-scene ChampionshipScene playing");
    ASSERT_NE(cut, std::string::npos) << out;
    EXPECT_LT(out.find("shown PostMatchScreen"), cut);
    EXPECT_LT(cut, out.find("division cut-scene ChampionshipScene ended"));
    EXPECT_LT(out.find("division cut-scene ChampionshipScene ended"), out.find("shown RewardPackModal"));
    const Picture title(dir / "champions.png");
    EXPECT_TRUE(near(title.at(640, 120), 0x2A210B)) << "the cut-scene's backdrop";
    EXPECT_TRUE(near(title.at(360, 333), 0x2A210B)) << "the old division's crest, hidden";
    // The new division's crest (crest 2, "Division 9"): its pink body left of
    // the number, the number's white strokes across its middle, and the
    // backdrop around the shield.
    EXPECT_TRUE(near(title.at(590, 333), 0xD6457A)) << "the new division's crest";
    EXPECT_GT(title.count(620, 310, 660, 360, bright), 200) << "its number";
    EXPECT_TRUE(near(title.at(545, 238), 0x2A210B)) << "its clear corner";
    EXPECT_TRUE(near(title.at(1147, 672), 0x33384A)) << "the skip button";
    // The line-up stands in two rows below the crests in the club's kit,
    // lit: the blue shirts and socks and the white shorts of the blue
    // scheme the new user chose, over the backdrop; the crest and the skip
    // button stay over them, and nothing stands above the crests.
    auto backdrop = [](const Color& c) { return near(c, 0x2A210B); };
    auto blue = [](const Color& c) { return c.b > 0.45f && c.b > c.r + 0.25f; };
    auto white = [](const Color& c) { return c.r > 0.75f && c.g > 0.75f && c.b > 0.75f; };
    EXPECT_GT(title.count(300, 440, 1040, 720, blue), 8000) << "the blue shirts and socks";
    EXPECT_GT(title.count(300, 440, 1040, 720, white), 2000) << "the white shorts";
    EXPECT_EQ(title.count(0, 0, 1280, 220, [&](const Color& c) { return !backdrop(c); }), 0) << "above the crests";
    const Picture rewards(dir / "rewards.png");
    EXPECT_TRUE(near(rewards.at(760, 200), 0x14325C)) << "the division panel";
    // On it the bottom division's crest (slate) over the new one's (pink).
    EXPECT_TRUE(near(rewards.at(858, 246), 0x5D6D7E)) << "the old division's crest";
    EXPECT_TRUE(near(rewards.at(858, 426), 0xD6457A)) << "the new division's crest";
    EXPECT_TRUE(near(rewards.at(300, 600), 0x1C2A44)) << "the modal";
    EXPECT_TRUE(near(rewards.at(830, 570), 0xF2C733)) << "the season-pass button";
    // Its season-pass button opens the pass over the rewards: its gold title
    // bar where the rewards' navy one stood.
    EXPECT_LT(out.find("shown RewardPackModal"), out.find("shown SeasonPassModal"));
    const Picture pass(dir / "rewards-pass.png");
    EXPECT_GT(pass.count(300, 60, 600, 120, [](const Color& c) { return near(c, 0xF2C733); }), 12000) << "the pass's title bar";
}
