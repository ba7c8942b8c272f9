// The packs and the store in the game's window against a real backend on
// loopback: the new user's first pack plays its 3D cut-scene (the pack
// rising in the first pack's colour, the best player's walk-out, the cards
// turned over with their ratings), its skip button leads to the pack's
// contents, and the launch flow goes on from them to the match day as
// before; a pack bought on the packs tab plays to its end before its
// contents; and a coin bundle is bought from the local store stand-in (a
// process of its own) and granted by the backend. The screenshots are read
// back as pixels.
#include "support/BackendProcess.h"
#include "support/GameProgram.h"
#include "support/ProgramProcess.h"
#include "support/StoreProcess.h"
#include "support/StoredRecord.h"
#include "support/XvfbDisplay.h"

#include "platform/render/Texture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <span>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using gametest::NewUserUpToTheFirstPack;
using gametest::NewUserUpToTheMatchDay;

fs::path freshFolder(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / ("matchday_pack_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

render::Texture loadPng(const fs::path& file) {
    render::Texture picture(1, 1);
    const std::string png = readFile(file);
    EXPECT_TRUE(picture.LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()))) << file;
    return picture;
}

// The pixels of a window rectangle (left, top, width, height; rows from the
// top, as the script's taps count them) that pass a test.
int count(const render::Texture& f, int left, int top, int width, int height, const std::function<bool(const Color&)>& test) {
    int n = 0;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            if (test(f.GetPixel(x, f.height() - 1 - y))) ++n;
    return n;
}

// The new user up to the club's creation (the onboarding's "Confirm", the
// left captain and "Continue", the blue colours, the name), then the first
// pack's cut-scene: shots while the pack rises, during the walk-out and on
// the first card; the skip button (bottom right); the contents' "Continue".
const std::string FIRST_PACK = NewUserUpToTheFirstPack() +
    "once pack:burst after 0.1 shot pack-burst.png\n"
    "once pack:walk-out-rating after 0.1 shot pack-walk-out.png\n"
    "once pack:card-rating after 0.05 shot pack-card.png\n"
    "once pack:card-rating after 0.2 tap 1152 662\n"
    "once modal:RewardPackContentsModal after 1.0 shot pack-contents.png\n"
    "once modal:RewardPackContentsModal after 1.3 tap 640 617\n"
    "once screen:PreMatchScreen after 0.3 quit\n"
    "at 120 quit\n";

// A new user up to the match day, headless (the game's first session).
const std::string NEW_USER = NewUserUpToTheMatchDay(60);

std::vector<std::string> gameArgs(const BackendProcess& backend, const fs::path& dir, const fs::path& script) {
    return {"--backend", backend.baseAddress(), "--ca", backend.caFile(), "--app-data", (dir / "app").string(),
            "--script", script.string(), "--shots", dir.string()};
}

// Makes the user of the folder's app data, who then stands at the landing screen.
void newUser(const BackendProcess& backend, const fs::path& dir) {
    const fs::path script = dir / "new.txt";
    std::ofstream(script) << NEW_USER;
    std::vector<std::string> args = gameArgs(backend, dir, script);
    args.push_back("--headless");
    ProgramProcess game(MATCHDAY_BINARY, args, dir / "new.out");
    ASSERT_EQ(game.waitForExit(std::chrono::seconds(90)), 0) << game.output();
}

// A returning user with `coins` plays `script` in a window of the display:
// his id and the game's output once it ended (empty when it did not end well).
struct WindowedRun {
    std::string uid, out;
};
WindowedRun playWithCoins(const BackendProcess& backend, const testsupport::XvfbDisplay& display, const fs::path& dir,
                          std::int64_t coins, const std::string& name, const std::string& script, int limitSeconds) {
    WindowedRun run;
    newUser(backend, dir);
    run.uid = nlohmann::json::parse(readFile(dir / "app" / "identity.json"))["uid"];
    editStoredRecord(backend, run.uid, [coins](nlohmann::json& r) { r["Userdata"]["Credits"] = coins; });
    const fs::path file = dir / (name + ".txt");
    std::ofstream(file) << script;
    ::setenv("DISPLAY", display.display().c_str(), 1);
    ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    ProgramProcess game(MATCHDAY_BINARY, gameArgs(backend, dir, file), dir / "out.txt");
    const int exit = game.waitForExit(std::chrono::seconds(limitSeconds));
    EXPECT_EQ(exit, 0) << game.output();
    if (exit == 0) run.out = game.output();
    return run;
}

}  // namespace

TEST(PackOpening, TheFirstPackPlaysItsCutSceneAndItsSkipLeadsToTheContentsAndOnToTheMatchDay) {
    BackendProcess backend;
    testsupport::XvfbDisplay display;
    const fs::path dir = freshFolder("first");
    const fs::path script = dir / "script.txt";
    std::ofstream(script) << FIRST_PACK;
    ::setenv("DISPLAY", display.display().c_str(), 1);
    ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    ProgramProcess game(MATCHDAY_BINARY,
                        {"--backend", backend.baseAddress(), "--ca", backend.caFile(), "--app-data", (dir / "app").string(),
                         "--script", script.string(), "--shots", dir.string()},
                        dir / "out.txt");
    ASSERT_EQ(game.waitForExit(std::chrono::seconds(180)), 0) << game.output();
    const std::string out = game.output();

    // The scene loaded beside the menus, played up to the first card, was
    // skipped, unloaded, and the contents opened; the flow went on.
    std::smatch cards;
    ASSERT_TRUE(std::regex_search(out, cards, std::regex("pack opening Initial: ([0-9]+) cards"))) << out;
    EXPECT_GT(std::stoi(cards[1]), 0);
    const auto at = [&out](const std::string& line) { return out.find(line); };
    ASSERT_NE(at("scene PackOpeningScene"), std::string::npos) << out;
    EXPECT_LT(at("scene PackOpeningScene"), at("pack opening: walk-out"));
    EXPECT_LT(at("pack opening: walk-out"), at("pack opening: card"));
    EXPECT_LT(at("pack opening: card"), at("pack opening skipped"));
    EXPECT_LT(at("pack opening skipped"), at("shown RewardPackContentsModal"));
    EXPECT_LT(at("shown RewardPackContentsModal"), at("shown PreMatchScreen"));
    EXPECT_EQ(out.find("pack opening played"), std::string::npos);

    // The first pack's diamond colour in the middle of the tunnel.
    const render::Texture burst = loadPng(dir / "pack-burst.png");
    EXPECT_GT(count(burst, 440, 150, 400, 400, [](const Color& c) { return c.b > 0.55f && c.g > 0.5f && c.r < 0.5f; }), 3000);
    // No menu over the scene: the top of the tunnel is dark.
    EXPECT_GT(count(burst, 0, 0, 1280, 60, [](const Color& c) { return c.r + c.g + c.b < 0.6f; }), 60000);
    // The walk-out: the best player's rating in gold at the top, the skip
    // button's dark plate with its light label at the bottom right.
    const auto gold = [](const Color& c) { return c.r > 0.8f && c.g > 0.65f && c.b < 0.5f; };
    const render::Texture walk = loadPng(dir / "pack-walk-out.png");
    EXPECT_GT(count(walk, 540, 30, 200, 110, gold), 300) << "the rating";
    EXPECT_GT(count(walk, 1060, 640, 180, 45, [](const Color& c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; }), 80)
        << "the skip label";
    // The first card turned over, its rating written above it.
    const render::Texture card = loadPng(dir / "pack-card.png");
    EXPECT_GT(count(card, 540, 30, 200, 110, gold), 300) << "the card's rating";
    EXPECT_GT(count(card, 540, 220, 200, 260, [](const Color& c) { return c.r + c.g + c.b > 1.2f; }), 4000) << "the card";
    // The contents over the menus once the scene is gone.
    const render::Texture contents = loadPng(dir / "pack-contents.png");
    EXPECT_LT(count(contents, 440, 150, 400, 400, [](const Color& c) { return c.b > 0.55f && c.g > 0.5f && c.r < 0.5f; }), 3000);
}

// A returning user buys a pack on the packs tab: its cut-scene plays to its
// end, its cash shown and every card turned over, and the contents follow
// with what the backend gave.
TEST(PackOpening, ABoughtPackPlaysItsCutSceneToTheEndBeforeItsContents) {
    BackendProcess backend;
    testsupport::XvfbDisplay display;
    const fs::path dir = freshFolder("shop");
    // The top bar's shop button, the silver pack's coins button, the
    // confirmation's buy button.
    const WindowedRun run = playWithCoins(backend, display, dir, 1000, "shop",
                                          "once screen:LandingScreen after 0.8 tap 1110 42\n"
                                          "once screen:PackScreen after 1.0 tap 565 363\n"
                                          "once modal:GenericModal after 0.5 tap 840 570\n"
                                          "once pack:card-rating after 0.1 shot pack-shop-card.png\n"
                                          "once modal:RewardPackContentsModal after 1.0 shot pack-shop-contents.png\n"
                                          "once modal:RewardPackContentsModal after 1.3 quit\n"
                                          "at 90 quit\n",
                                          120);
    ASSERT_FALSE(run.out.empty());
    const std::string& out = run.out;
    const std::string& uid = run.uid;
    std::smatch cards;
    ASSERT_TRUE(std::regex_search(out, cards, std::regex("pack opening Silver#[0-9]+#Shop: ([0-9]+) cards"))) << out;
    EXPECT_EQ(cards[1], "4");
    const auto at = [&out](const std::string& line) { return out.find(line); };
    ASSERT_NE(at("pack opening played"), std::string::npos) << out;
    EXPECT_EQ(at("pack opening skipped"), std::string::npos);
    EXPECT_LT(at("pack opening: end"), at("shown RewardPackContentsModal"));
    // The pack's cash first, then four cards turned over, one after the other.
    ASSERT_NE(at("pack opening: currency"), std::string::npos) << out;
    EXPECT_LT(at("pack opening: walk-out"), at("pack opening: currency"));
    EXPECT_LT(at("pack opening: currency"), at("pack opening: card"));
    std::size_t turned = 0;
    for (std::size_t i = out.find("pack opening: card\n"); i != std::string::npos; i = out.find("pack opening: card\n", i + 1)) ++turned;
    EXPECT_EQ(turned, 4u);
    nlohmann::json stored;
    editStoredRecord(backend, uid, [&](nlohmann::json& r) { stored = r["Userdata"]; });
    EXPECT_EQ(stored["Credits"].get<std::int64_t>(), 750) << "the backend's price of the silver pack";
    // A card turned over in the tunnel, its rating written above it.
    const render::Texture card = loadPng(dir / "pack-shop-card.png");
    EXPECT_GT(count(card, 540, 30, 200, 110, [](const Color& c) { return c.r > 0.8f && c.g > 0.65f && c.b < 0.5f; }), 300);
    EXPECT_GT(count(card, 540, 220, 200, 260, [](const Color& c) { return c.r + c.g + c.b > 1.2f; }), 4000);
    // The contents: the currency bar above the modal (cash green, coins
    // gold) and the pack's cash on its plate after the players.
    const render::Texture contents = loadPng(dir / "pack-shop-contents.png");
    const auto green = [](const Color& c) { return c.g > 0.65f && c.r < 0.45f && c.b < 0.55f; };
    const auto gold = [](const Color& c) { return c.r > 0.85f && c.g > 0.7f && c.b < 0.35f; };
    EXPECT_GT(count(contents, 395, 10, 236, 40, green), 4000) << "the cash counter";
    EXPECT_GT(count(contents, 649, 10, 236, 40, gold), 4000) << "the coins counter";
    EXPECT_GT(count(contents, 249, 469, 196, 49, green), 4000) << "the pack's cash";
    // The opening's analytics in the game's event log.
    const std::string events = readFile(dir / "app" / "events.jsonl");
    EXPECT_NE(events.find("\"event\":\"packOpen\""), std::string::npos) << events;
}

// With the local store stand-in, a coin bundle bought on the coins tab is
// sold there and granted by the backend for the store's receipt.
TEST(StoreStandIn, ACoinBundleBoughtOnTheCoinsTabIsSoldByTheStoreAndGrantedByTheBackend) {
    StoreProcess store;
    BackendProcess::Options options;
    options.config["storePublicKey"] = store.publicKeyFile().string();
    BackendProcess backend(options);
    testsupport::XvfbDisplay display;
    const fs::path dir = freshFolder("store");
    newUser(backend, dir);
    const fs::path script = dir / "store.txt";
    // The top bar's shop button, the tabs' "COINS", the bag of coins' price.
    std::ofstream(script) << "once screen:LandingScreen after 0.8 tap 1110 42\n"
                             "once screen:PackScreen after 1.0 tap 443 116\n"
                             "once screen:CoinsScreen after 1.0 tap 340 340\n"
                             "once screen:CoinsScreen after 5.0 shot coins.png\n"
                             "once screen:CoinsScreen after 5.3 quit\n"
                             "at 60 quit\n";
    ::setenv("DISPLAY", display.display().c_str(), 1);
    // Mesa leaves its drivers' allocations at exit: no leak check for the
    // windowed game in the sanitizer build.
    ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    std::vector<std::string> args = gameArgs(backend, dir, script);
    args.insert(args.end(), {"--store", store.address()});
    const std::string uid = nlohmann::json::parse(readFile(dir / "app" / "identity.json"))["uid"];
    nlohmann::json before;
    editStoredRecord(backend, uid, [&](nlohmann::json& r) { before = r["Userdata"]; });
    ProgramProcess game(MATCHDAY_BINARY, args, dir / "out.txt");
    ASSERT_EQ(game.waitForExit(std::chrono::seconds(120)), 0) << game.output();
    const std::string out = game.output();
    EXPECT_NE(store.output().find("sold tzl_credits_medium to " + uid), std::string::npos) << store.output();
    nlohmann::json after, transactions;
    editStoredRecord(backend, uid, [&](nlohmann::json& r) {
        after = r["Userdata"];
        transactions = r["StoreTransactions"];
    });
    EXPECT_EQ(after["Credits"].get<std::int64_t>(), before["Credits"].get<std::int64_t>() + 550) << out;
    EXPECT_EQ(transactions.size(), 1u) << "the store's one transaction, granted once";
    EXPECT_EQ(out.find("no purchaser"), std::string::npos) << out;
    // The top bar's coins drawn (the backend's balance, 650).
    const render::Texture coins = loadPng(dir / "coins.png");
    EXPECT_GT(count(coins, 470, 25, 150, 36, [](const Color& c) { return c.r > 0.8f && c.g > 0.7f && c.b < 0.5f; }), 100);
}

// The season pass from the landing screen: its ladder at the account's
// level, a level bought by its rank-up and the confirmation's buy button
// for the backend's coins, and its tutorial paged through from its "?".
TEST(SeasonPassGame, TheLandingsPassOpensTheLadderAndItsRankUpBuysALevelFromTheBackend) {
    BackendProcess backend;
    testsupport::XvfbDisplay display;
    const fs::path dir = freshFolder("pass");
    // The landing's pass, the modal's rank-up, the confirmation's buy button.
    const WindowedRun run = playWithCoins(backend, display, dir, 200, "pass",
                                          "once screen:LandingScreen after 0.8 tap 1133 140\n"
                                          "once modal:SeasonPassModal after 0.5 shot season-pass.png\n"
                                          "once modal:SeasonPassModal after 0.7 tap 773 610\n"
                                          "once modal:GenericModal after 0.5 tap 840 570\n"
                                          "once modal:SeasonPassModal after 3.0 shot season-pass-ranked.png\n"
                                          "once modal:SeasonPassModal after 3.2 tap 93 90\n"
                                          "once modal:TutorialHolderModal after 0.5 shot tutorial-1.png\n"
                                          "once modal:TutorialHolderModal after 0.7 tap 487 670\n"
                                          "once modal:TutorialHolderModal after 1.2 shot tutorial-2.png\n"
                                          "once modal:TutorialHolderModal after 1.4 tap 813 670\n"
                                          "once modal:TutorialHolderModal after 1.9 shot tutorial-3.png\n"
                                          "once modal:TutorialHolderModal after 2.1 tap 1140 470\n"
                                          "once modal:TutorialHolderModal after 2.6 shot tutorial-4.png\n"
                                          "once modal:TutorialHolderModal after 2.8 tap 813 270\n"
                                          "once modal:TutorialHolderModal after 3.3 shot tutorial-closed.png\n"
                                          "once modal:TutorialHolderModal after 3.5 quit\n"
                                          "at 60 quit\n",
                                          90);
    ASSERT_FALSE(run.out.empty());
    const std::string& out = run.out;
    const std::string& uid = run.uid;
    ASSERT_NE(out.find("shown SeasonPassModal"), std::string::npos) << out;
    nlohmann::json stored;
    editStoredRecord(backend, uid, [&](nlohmann::json& r) { stored = r["Userdata"]; });
    // The backend's price of a level, 60 coins, and the first grant of the
    // pass pays level 1's 5 coins.
    EXPECT_EQ(stored["Credits"].get<std::int64_t>(), 200 - 60 + 5);
    EXPECT_EQ(stored["GVX_BattlePass"]["Level"], 2);
    const auto gold = [](const Color& c) { return c.r > 0.85f && c.g > 0.7f && c.b < 0.35f; };
    const auto green = [](const Color& c) { return c.g > 0.55f && c.r < 0.3f && c.b < 0.45f; };
    for (const char* shot : {"season-pass.png", "season-pass-ranked.png"}) {
        SCOPED_TRACE(shot);
        const render::Texture pass = loadPng(dir / shot);
        EXPECT_GT(count(pass, 100, 60, 300, 60, gold), 12000) << "the title bar";
        EXPECT_GT(count(pass, 660, 585, 220, 45, green), 6000) << "the rank-up button";
    }
    // Level 2 reached after the purchase: its column in full, level 3's faded.
    const render::Texture ranked = loadPng(dir / "season-pass-ranked.png");
    const render::Texture before = loadPng(dir / "season-pass.png");
    EXPECT_GT(ranked.GetPixel(509, 719 - 398).r, before.GetPixel(509, 719 - 398).r + 0.2f) << "level 2's premium cell";

    // The top panel's "?" showed the pass's tutorial, every page framing its
    // part of the modal: the level bar, the free rewards ahead (from level
    // 3), the rank-up, the premium rewards ahead; closed on its last page.
    EXPECT_NE(out.find("shown TutorialHolderModal"), std::string::npos) << out;
    EXPECT_EQ(out.find("is not on show"), std::string::npos) << out;
    const std::string events = readFile(dir / "app" / "events.jsonl");
    EXPECT_NE(events.find("\"event\":\"faq/tutorial\",\"params\":{\"screen\":\"SeasonPass\""), std::string::npos) << events;
    const auto frame = [](const Color& c) {
        return std::abs(c.r - 0.95f) < 0.08f && std::abs(c.g - 0.78f) < 0.08f && std::abs(c.b - 0.2f) < 0.1f;
    };
    struct Edge {
        const char* shot;
        const char* what;
        int left, top, width, height, least;
    };
    const Edge edges[] = {
        {"tutorial-1.png", "the level bar's top edge", 360, 146, 830, 12, 2400},
        {"tutorial-2.png", "the free rows' left edge at level 3", 560, 225, 15, 90, 250},
        {"tutorial-3.png", "the rank-up's left edge", 640, 585, 12, 50, 140},
        {"tutorial-4.png", "the premium rows' top edge", 580, 337, 620, 12, 1800},
    };
    for (const Edge& e : edges) {
        SCOPED_TRACE(e.shot);
        const render::Texture page = loadPng(dir / e.shot);
        EXPECT_GT(count(page, e.left, e.top, e.width, e.height, frame), e.least) << e.what;
        EXPECT_LT(count(ranked, e.left, e.top, e.width, e.height, frame), e.least / 4) << e.what << ", not framed before";
    }
    const render::Texture closed = loadPng(dir / "tutorial-closed.png");
    EXPECT_LT(count(closed, 360, 146, 830, 12, frame), 600) << "no frame once closed";
    EXPECT_GT(count(closed, 100, 60, 300, 60, gold), 12000) << "the pass stands";
}
