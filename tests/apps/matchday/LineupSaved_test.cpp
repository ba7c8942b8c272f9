// A new user's line-up in the game, against a real backend on loopback: the
// first pack's auto-pick fills the sixteen places and the game saves them
// with the profile save, which the backend checks and stores; the game
// started again shows that line-up on the tactics screen (in a window under
// a virtual X server), and a save the backend's checks refuse leaves the
// stored line-up as it was.
#include "support/BackendProcess.h"
#include "support/BackendUserCalls.h"
#include "support/FileText.h"
#include "support/GameProgram.h"
#include "support/XvfbDisplay.h"

#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace gametest;
using nlohmann::json;

// The bottom bar's "TACTICS" in the 1280 x 720 window.
constexpr const char* TACTICS = "640 683";

// The game's user as the backend knows him, with a fresh identity token.
BackendUser gameUser(const BackendProcess& backend, const fs::path& app) {
    const json identity = json::parse(FileText(app / "identity.json"), nullptr, false);
    const json reply = BackendUserCalls(backend).post(
        "RefreshIdToken", {{"uid", identity.value("uid", "")}, {"refreshToken", identity.value("refreshToken", "")}});
    return {identity.value("uid", ""), reply.value("idToken", "")};
}

json storedLineUp(const BackendProcess& backend, const BackendUser& user) {
    const json record = BackendUserCalls(backend).call("RetrieveUserData", user);
    if (!record.is_object() || !record.contains("Userdata")) return nullptr;
    const json& data = record["Userdata"];
    return data.contains("GVX_Tactics") ? data["GVX_Tactics"].value("lineUp", json()) : json();
}

// The pixels of the pitch that show an empty card: the empty
// card's dark slate face (the colour the unsaved line-up's empty cards
// showed over the pitch, eighteen thousand of these pixels).
int emptyCardPixels(const render::Texture& shot) {
    int n = 0;
    for (int y = 150; y < 620; y += 2)
        for (int x = 280; x < 930; x += 2) n += Near(shot.GetPixel(x, 719 - y), 0.20f, 0.26f, 0.34f);
    return n;
}

}  // namespace

TEST(LineupSaved, ANewUsersAutoPickedLineUpIsStoredByTheBackendAndShownWhenTheGameStartsAgain) {
    BackendProcess backend;
    const fs::path dir = FreshFolder("lineup_saved");
    {
        const auto script = WriteScript(dir, "new.txt", gametest::NewUserUpToTheMatchDayWithClub("Lineup FC"));
        GameRun game({"--backend", backend.baseAddress(), "--ca", backend.caFile(), "--app-data",
                      (dir / "app").string(), "--script", script.string(), "--headless"},
                     dir / "new.out");
        ASSERT_EQ(game.waitExit(), 0) << game.output();
        ASSERT_TRUE(game.waitShown("PreMatchScreen", std::chrono::seconds(1))) << game.output();
    }
    // The backend took the save and stores sixteen places, every one a card
    // of the user's own, no footballer twice.
    const BackendUser user = gameUser(backend, dir / "app");
    ASSERT_FALSE(user.token.empty());
    const json stored = storedLineUp(backend, user);
    ASSERT_TRUE(stored.is_array()) << stored.dump();
    const auto lineUp = stored.get<std::vector<int>>();
    ASSERT_EQ(lineUp.size(), 16u);
    EXPECT_EQ(std::count(lineUp.begin(), lineUp.end(), -1), 0) << stored.dump();
    EXPECT_EQ(std::set<int>(lineUp.begin(), lineUp.end()).size(), 16u) << stored.dump();
    const json record = BackendUserCalls(backend).call("RetrieveUserData", user)["Userdata"];
    for (int id : lineUp) EXPECT_TRUE(record["GVX_Players"].contains(std::to_string(id))) << id;

    // Started again: the tactics screen shows the stored line-up's cards,
    // no empty card on the pitch.
    const std::string out = PlayInWindow(backend, dir,
                                         std::string("once screen:LandingScreen after 0.8 tap ") + TACTICS + "\n"
                                         "once screen:TacticsScreen after 1.5 shot tactics.png\n"
                                         "once screen:TacticsScreen after 1.7 quit\nat 40 quit\n");
    const std::vector<std::string> shown = Shown(out);
    ASSERT_NE(std::find(shown.begin(), shown.end(), "TacticsScreen"), shown.end()) << out;
    const int empty = emptyCardPixels(LoadPng(dir / "tactics.png"));
    std::printf("empty card pixels on the pitch: %d\n", empty);
    EXPECT_LT(empty, 500);
    EXPECT_EQ(storedLineUp(backend, user), stored);

    // The backend checks every save itself: one naming a card the user does
    // not own, or one card in two places, is refused and the stored line-up stays.
    std::vector<int> forged = lineUp;
    forged[0] = 999999;
    std::vector<int> twice = lineUp;
    twice[1] = twice[2];
    for (const auto& bad : {forged, twice}) {
        const json profile = {{"GVX_Tactics", {{"lineUp", bad}}}};
        const json reply = BackendUserCalls(backend).call("SaveUserGVX", user, {{"userprofile", profile.dump()}});
        EXPECT_FALSE(reply.value("success", true)) << reply.dump();
        EXPECT_EQ(storedLineUp(backend, user), stored);
    }
}
