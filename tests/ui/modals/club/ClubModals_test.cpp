// The player profile with its release, and the swap of a line-up entry from
// the paged list of candidates, opened on the menu shell from their shipped
// layouts over an account of the test's own.
#include "app/core/GVXController.h"
#include "app/account/GVXMetaData.h"
#include "app/data/StaticData.h"
#include "app/events/AppEvents.h"
#include "me/setup/FormationData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/FreshStaticData.h"
#include "support/MenuShellScene.h"
#include "ui/club/tactics/TacticsEvents.h"
#include "ui/modals/club/ClubModalRecords.h"
#include "ui/modals/club/PlayerProfileModal.h"
#include "ui/modals/club/SwapPlayerModal.h"

using namespace GVX;
using nlohmann::json;
using M = UIConstants::Modal;

namespace {

struct Card {
    std::int32_t id;
    std::int32_t position = 4; // a centre back
    std::int32_t rating = 50;
    int cardType = 0;
};

struct ClubModals : shelltest::MenuShellScene {
    std::vector<std::string> heard;
    void released(const OnPlayerReleased& e) { heard.push_back("released " + std::to_string(e.Player.PlayerID)); }
    void removed(const PlayerRemovedFromTactics&) { heard.push_back("removed from tactics"); }

    ClubModals() {
        bus().AddListener(this, &ClubModals::released);
        bus().AddListener(this, &ClubModals::removed);
    }
    ~ClubModals() override {
        bus().RemoveListener(this, &ClubModals::released);
        bus().RemoveListener(this, &ClubModals::removed);
        ResetStaticData();
    }
    // An account of these cards; the line-up names card ids (-1 empty).
    void account(const std::vector<Card>& cards, std::vector<std::int32_t> lineUp = {}, std::int32_t captain = 0) {
        ResetStaticData();
        json players = json::object();
        for (const Card& c : cards) {
            PlayerData record;
            record.PlayerID = c.id;
            record.PlayerDataID = 9000 + c.id;
            record.Position = c.position;
            record.Rating = c.rating;
            record.Forename = "Ben";
            record.Surname = "Card" + std::to_string(c.id);
            StaticData::PlayerDataDict[c.id] = record;
            players[std::to_string(c.id)] = {{"PlayerID", c.id}, {"PlayerDataID", record.PlayerDataID}, {"CardType", c.cardType},
                                             {"GoalsScored", 7}, {"CleanSheets", 3}, {"Assists", 2}, {"GamesPlayed", 11}};
        }
        if (lineUp.empty()) lineUp.assign(16, -1);
        CustomerDataController::Instance().LoadCustomerRecord(
            {{"userdata", {{"GVX_Players", players}, {"GVX_Club", {{"Name", "Harbour Town"}}},
                           {"GVX_Tactics", {{"lineUp", lineUp}, {"inst", {{"formationid", 1}, {"captainid", captain}}}}}}}});
    }
    static std::vector<Card> squad(int n, int keepers = 1) {
        std::vector<Card> cards;
        for (int i = 1; i <= n; ++i) cards.push_back({i, i <= keepers ? 1 : 4, 40 + i});
        return cards;
    }
    Player owned(std::int32_t id) { return GVXController::GVXaccount.Players().at(id); }
    GameObject* modal(const char* name) { return Find(shell().ModalPanel.get(), name); }
    std::vector<std::int32_t> lineUp() {
        std::vector<std::int32_t> ids;
        for (auto id : *GVXController::GVXaccount.Tactics()->lineUp) ids.push_back(id);
        return ids;
    }
};

}  // namespace

TEST_F(ClubModals, TheReleaseButtonKeepsSixteenPlayersAKeeperAndSeasonPassCards) {
    struct Case { const char* what; std::vector<Card> cards; std::int32_t shown; bool releasable; };
    std::vector<Card> withPass = squad(18);
    withPass[5].cardType = 6;
    const Case cases[] = {
        {"17 players: 16 stay", squad(17), 5, true},
        {"16 players", squad(16), 5, false},
        {"the only keeper", squad(18, 1), 1, false},
        {"one of two keepers", squad(18, 2), 2, true},
        {"a season-pass card", withPass, 6, false},
    };
    for (const Case& c : cases) {
        account(c.cards);
        bus().Emit(PlayerProfileModalOpts(owned(c.shown), false));
        frame();
        GameObject* m = modal("PlayerProfileModal");
        ASSERT_TRUE(m) << c.what;
        EXPECT_EQ(m->GetComponent<PlayerProfileModal>()->CanReleasePlayer(), c.releasable) << c.what;
        EXPECT_EQ(Find(m, "Modal_Template/Content/PlayerInfoContainer/ReleasePlayerBtn")->activeSelf(), c.releasable) << c.what;
        modals().CloseAllModal();
        frame();
    }
}

TEST_F(ClubModals, AKeeperShowsCleanSheetsAndOthersGoals) {
    account(squad(17));
    for (std::int32_t id : {1, 5}) {
        bus().Emit(PlayerProfileModalOpts(owned(id), false));
        frame();
        GameObject* m = modal("PlayerProfileModal");
        const std::string stats = "Modal_Template/Content/PlayerContent/PlayerStats/";
        EXPECT_EQ(Find(m, stats + "Goals")->activeSelf(), id != 1);
        EXPECT_EQ(Find(m, stats + "CleanSheets")->activeSelf(), id == 1);
        EXPECT_EQ(Find(m, stats + "Apps/Apps/Apps")->GetComponent<ui::Text>()->text, "11");
        EXPECT_EQ(Find(m, "Modal_Template/TopPanel/Text")->GetComponent<ui::Text>()->text, "Ben Card" + std::to_string(id));
        modals().CloseAllModal();
        frame();
    }
}

TEST_F(ClubModals, AReleasedLineUpPlayerLeavesHisEntryAndACaptainIsPickedAgain) {
    // Released from the bench, from the pitch as captain, and from outside
    // the line-up: only a line-up player's entry is emptied.
    struct Case { std::int32_t id; std::int32_t captain; std::vector<std::string> heard; };
    for (const Case& c : {Case{14, 0, {"released 14", "removed from tactics"}},
                          Case{3, 3, {"released 3", "removed from tactics"}},
                          Case{17, 0, {"released 17"}}}) {
        std::vector<std::int32_t> ids;
        for (int i = 1; i <= 16; ++i) ids.push_back(i);
        account(squad(17), ids, c.captain);
        heard.clear();
        bus().Emit(PlayerProfileModalOpts(owned(c.id), false));
        frame();
        auto* profile = modal("PlayerProfileModal")->GetComponent<PlayerProfileModal>();
        EXPECT_EQ(profile->playerIsInFirstTeam, c.id <= 16);
        // The backend's reply to the release arrives as its post-callback event.
        bus().Emit(ReleasePlayersCall(profile->playerIsInFirstTeam));
        frame();
        EXPECT_EQ(heard, c.heard) << c.id;
        const auto now = lineUp();
        EXPECT_EQ(std::count(now.begin(), now.end(), c.id), 0) << c.id;
        EXPECT_EQ(std::count(now.begin(), now.end(), -1), c.id <= 16 ? 1 : 0) << c.id;
        if (c.captain) {
            EXPECT_NE(GVXController::GVXaccount.Tactics()->inst->captainid, c.captain);
        }
        EXPECT_EQ(modals().ModalCount(), 0) << "every modal closes";
    }
}

TEST_F(ClubModals, TheReleaseConfirmationNamesThePlayerAndHisPoints) {
    account(squad(17));
    const json tiers = {{"0", 100}, {"1", 200}, {"2", 300}, {"3", 400}, {"4", 500}, {"LimitedEdition", 600}};
    for (const char* table : {"BaseCardClubValuePoints", "CardClubValuePointsIncreases", "ClubValueBaseRating"})
        GVXMetaData::Sections[table] = tiers;
    bus().Emit(ReleasePlayerOpts(owned(5), false));
    frame();
    GameObject* m = modal("GenericModal");
    ASSERT_TRUE(m);
    EXPECT_EQ(Find(m, "Modal_Template/TopPanel/Text")->GetComponent<ui::Text>()->text, "Release player");
    const std::string body = Find(m, "Modal_Template/Content/ContentText")->GetComponent<ui::Text>()->text;
    EXPECT_NE(body.find("Card5"), std::string::npos) << body;
    const std::string label = Find(m, "Modal_Template/Buttons/ConfirmButton/ButtonText")->GetComponent<ui::Text>()->text;
    EXPECT_EQ(label.substr(0, 1), "+");
    EXPECT_NE(label, "+-") << "the points are known";
    GVXMetaData::Sections.clear();
}

TEST_F(ClubModals, TheSwapListsPlayersOutsideTheLineUpFifteenToAPage) {
    // 20 cards out of the line-up: two pages, the best rated first; no
    // keeper is offered for an outfield entry on the pitch.
    std::vector<Card> cards = squad(36, 2);
    std::vector<std::int32_t> ids;
    for (int i = 1; i <= 16; ++i) ids.push_back(i);
    account(cards, ids);
    bus().Emit(SwapPlayerModalOpts(4, 5, 5));
    frame();
    auto* swap = modal("SwapPlayerModal")->GetComponent<SwapPlayerModal>();
    ASSERT_TRUE(swap);
    EXPECT_EQ(swap->bestPlayersPlayerList.size(), 20u);
    EXPECT_EQ(swap->bestPlayersPlayerList.front().PlayerID, 36) << "the highest rating first";
    for (const Player& p : swap->bestPlayersPlayerList) EXPECT_GT(p.PlayerID, 16) << "only players outside the line-up";
    EXPECT_EQ(Find(modal("SwapPlayerModal"), "Modal_Template/Content/PlayersAvailable/PlayerList/PageUI/PageNumber")
                  ->GetComponent<ui::Text>()->text.find("1/2") != std::string::npos, true);
    // On the pitch an outfield player cannot take the goalkeeper option.
    EXPECT_FALSE(swap->enabledOptions.at(1));
    swap->UpdatePositionSelection(1);
    EXPECT_EQ(swap->bestPlayersPlayerList.size(), 20u) << "the refused option changes nothing";
    // The chosen candidate takes the entry.
    bus().Emit(SwapPlayerEvent(30));
    frame();
    EXPECT_EQ(lineUp()[5], 30);
    EXPECT_EQ(modals().ModalCount(), 0);
}

TEST_F(ClubModals, OnThePitchAKeeperIsSwappedOnlyForAKeeperAndABenchEntryTakesAnyone) {
    std::vector<Card> cards = squad(20, 1);
    cards.push_back({21, 1, 60}); // a second keeper outside the line-up
    std::vector<std::int32_t> ids;
    for (int i = 1; i <= 16; ++i) ids.push_back(i);
    account(cards, ids);
    bus().Emit(SwapPlayerModalOpts(1, 1, 0));
    frame();
    auto* swap = modal("SwapPlayerModal")->GetComponent<SwapPlayerModal>();
    for (std::size_t i = 0; i < swap->enabledOptions.size(); ++i) EXPECT_EQ(swap->enabledOptions[i], i == 1) << i;
    bus().Emit(SwapPlayerEvent(18)); // an outfield player for the keeper: refused
    frame();
    EXPECT_EQ(lineUp()[0], 1);
    ASSERT_EQ(modals().ModalCount(), 1) << "the modal stays open";
    bus().Emit(SwapPlayerEvent(21));
    frame();
    EXPECT_EQ(lineUp()[0], 21);

    bus().Emit(SwapPlayerModalOpts(0xFFFF, 14, 14));
    frame();
    swap = modal("SwapPlayerModal")->GetComponent<SwapPlayerModal>();
    for (bool on : swap->enabledOptions) EXPECT_TRUE(on);
    bus().Emit(SwapPlayerEvent(1)); // the former keeper onto the bench
    frame();
    EXPECT_EQ(lineUp()[14], 1);
}

TEST_F(ClubModals, AGoalkeeperSlotListsNoOutfieldPlayersEvenWhenNoKeeperIsLeft) {
    std::vector<std::int32_t> ids;
    for (int i = 1; i <= 16; ++i) ids.push_back(i);
    account(squad(20, 1), ids);
    bus().Emit(SwapPlayerModalOpts(1, 1, 0));
    frame();
    auto* swap = modal("SwapPlayerModal")->GetComponent<SwapPlayerModal>();
    EXPECT_TRUE(swap->bestPlayersPlayerList.empty());
    EXPECT_TRUE(Find(modal("SwapPlayerModal"), "Modal_Template/Content/PlayersAvailable/NoPlayershop")->activeSelf());
    // An outfield entry whose position nobody plays lists every candidate.
    modals().CloseAllModal();
    frame();
    bus().Emit(SwapPlayerModalOpts(16384, 10, 10));
    frame();
    swap = modal("SwapPlayerModal")->GetComponent<SwapPlayerModal>();
    EXPECT_EQ(swap->bestPlayersPlayerList.size(), 4u);
}

// --- Drawn in a window --------------------------------------------------------

#include "app/assets/AddressablesController.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/GlWindow.h"
#include "platform/gl/UiOverlay.h"
#include "platform/math/ColorConversions.h"
#include "platform/render/RenderTarget.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDrawBuilder.h"
#include "support/MesaLeakSuppressions.h"
#include "support/XvfbDisplay.h"

#include <cmath>
#include <filesystem>

namespace {
constexpr int W = 1280, H = 720;
float light(const Color& c) { return (c.r + c.g + c.b) / 3; }
bool near(const Color& a, const Color& b, float tolerance = 0.08f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

struct ClubModalScreenshot : ClubModals {
    testsupport::XvfbDisplay display;
    gl::GlWindow window{"club modals", W, H, true};
    gl::GlRenderer renderer;
    render::RenderTarget target{W, H};
    ClubModalScreenshot() { GameObject::Create("Assets")->AddComponent<AddressablesController>(); }
    ~ClubModalScreenshot() override { renderer.ReleaseTarget(&target); }

    const render::Texture& Draw(const std::string& name) {
        target.colour().Fill({0, 0, 0, 1});
        ui::UiDrawBuilder builder;
        gl::UiOverlay overlay;
        render::OverlayBatch batch;
        overlay.Append(builder.Build(), batch);
        renderer.DrawOverlay(batch, W, H, &target);
        const auto dir = std::filesystem::temp_directory_path() / "club-modal-frames";
        std::filesystem::create_directories(dir);
        target.colour().WritePNG((dir / (name + ".png")).string());
        return target.colour();
    }
    static ui::Rect OnScreen(GameObject* go) {
        auto* rt = go->GetComponent<ui::RectTransform>();
        const float k = rt->gameObject()->GetComponentInParent<ui::Canvas>()->rootCanvas()->scaleFactor();
        const ui::Rect r = rt->canvasRect();
        return {r.x * k, r.y * k, r.width * k, r.height * k};
    }
    static Color Centre(const render::Texture& f, GameObject* go) {
        const ui::Rect r = OnScreen(go);
        return f.GetPixel(static_cast<int>(std::lround(r.x + r.width / 2)), static_cast<int>(std::lround(r.y + r.height / 2)));
    }
    static float Brightest(const render::Texture& f, GameObject* go) {
        const ui::Rect r = OnScreen(go);
        float best = 0;
        for (int y = static_cast<int>(r.y) + 1; y < static_cast<int>(r.y + r.height) - 1; ++y)
            for (int x = static_cast<int>(r.x) + 1; x < static_cast<int>(r.x + r.width) - 1; ++x)
                best = std::max(best, light(f.GetPixel(x, y)));
        return best;
    }
};
}  // namespace

TEST_F(ClubModalScreenshot, TheProfileAndTheSwapList) {
    std::vector<std::int32_t> ids;
    for (int i = 1; i <= 16; ++i) ids.push_back(i);
    account(squad(24, 2), ids);
    bus().Emit(PlayerProfileModalOpts(owned(5), false));
    for (int i = 0; i < 10; ++i) frame();
    GameObject* profile = modal("PlayerProfileModal");
    ASSERT_TRUE(profile);
    const render::Texture& p = Draw("player-profile");
    EXPECT_GT(Brightest(p, Find(profile, "Modal_Template/TopPanel/Text")), 0.7f);
    EXPECT_GT(Brightest(p, Find(profile, "Modal_Template/Content/PlayerContent/PlayerStats/Goals/Goals")), 0.7f);
    EXPECT_TRUE(near(Centre(p, Find(profile, "Modal_Template/Content/PlayerInfoContainer/ReleasePlayerBtn")),
                     *ColorConversions::ParseHex("#C0392B")) ||
                Brightest(p, Find(profile, "Modal_Template/Content/PlayerInfoContainer/ReleasePlayerBtn/ButtonText")) > 0.7f);
    modals().CloseAllModal();
    frame();

    bus().Emit(SwapPlayerModalOpts(4, 5, 5));
    for (int i = 0; i < 10; ++i) frame();
    GameObject* swap = modal("SwapPlayerModal");
    ASSERT_TRUE(swap);
    const render::Texture& s = Draw("swap-player");
    EXPECT_GT(Brightest(s, Find(swap, "Modal_Template/Content/PlayersAvailable/PlayerList/Title")), 0.7f);
    EXPECT_GT(Brightest(s, Find(swap, "Modal_Template/Content/PlayersAvailable/PlayerList/PageUI/PageNumber")), 0.6f);
    EXPECT_TRUE(near(Centre(s, Find(swap, "Modal_Template/Content/PlayerInfoContainer/ActionButtons/RemovePlayer")),
                     *ColorConversions::ParseHex("#C0392B")) ||
                Brightest(s, Find(swap, "Modal_Template/Content/PlayerInfoContainer/ActionButtons/RemovePlayer/ButtonText")) > 0.7f);
}
