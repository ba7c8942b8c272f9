// The end-of-season reward ladder on the menu shell against the real
// backend: a test account whose season the backend has just ended, the
// ladder drawn from the backend's packs with the club's pack under the next
// one, the rank-up for the backend's price and the ladder redrawn from its
// reply, the coins confirmation when the coins fall short, the pick made by
// taps and the pack the backend opens finishing the step; and the ladder's
// own rules on a made-up ladder (the rows' order, the price, the top pack,
// the picks' card sums, no picks at all).
#include "support/ShopTabScene.h"
#include "support/StoreFront.h"

#include "app/events/AppEvents.h"
#include "app/account/GVXAccount.h"
#include "app/data/StaticData.h"
#include "app/core/Translation.h"
#include "app/backend/ServerCallServices.h"
#include "economy/screens/CoinsScreen.h"
#include "economy/screens/EndOfSeasonOverviewScreen.h"
#include "economy/screens/EndofSeasonRewardLadderScreen.h"
#include "economy/screens/PlayerPickModal.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <optional>

using namespace GVX;
using nlohmann::json;
using S = UIConstants::Screen;
using M = UIConstants::Modal;

namespace {

struct LadderScene : shoptest::ShopTabScene {
    // `backendOptions` and `storeAddress` as the shop tab's scene takes them.
    explicit LadderScene(BackendProcess::Options backendOptions = {}, const std::string& storeAddress = {})
        : ShopTabScene("end-of-season-ladder", 150, std::move(backendOptions), storeAddress) {
        // The backend ends the test account's season now.
        const json reset = session.postAsUser("SeasonResetOrvexTempTest", json::object());
        EXPECT_TRUE(reset.value("success", false)) << reset.dump();
        session.load();
        bus().AddListener(this, &LadderScene::onStep);
    }
    ~LadderScene() override {
        bus().RemoveListener(this, &LadderScene::onStep);
        StaticData::EndOfSeasonPacksMeta.reset();
    }
    void onStep(const OnCompletedFlowStep& e) { steps.push_back(e.Data); }
    std::vector<std::any> steps;

    EndofSeasonRewardLadderScreen* ladder() { return open<EndofSeasonRewardLadderScreen>(S::EndofSeasonRewardLadder); }
    static GameObject* row(EndofSeasonRewardLadderScreen* l, std::size_t i) {
        return i < l->rewardObjectsList.size() ? l->rewardObjectsList[i].get() : nullptr;
    }
    // The rows' thresholds, top to bottom.
    static std::vector<std::string> thresholds(EndofSeasonRewardLadderScreen* l) {
        std::vector<std::string> shown;
        for (auto& r : l->rewardObjectsList)
            if (r.get()) shown.push_back(textAt(r.get(), "PackImage/ClubValueAmount"));
        return shown;
    }
    static bool on(GameObject* root, const std::string& path) {
        GameObject* go = Find(root, path);
        return go && go->activeInHierarchy();
    }
    // The amounts of the cards shown in a row's panel, in order.
    static std::vector<std::string> cards(GameObject* row, const std::string& panel) {
        std::vector<std::string> amounts;
        GameObject* container = Find(row, "RewardContents/Contents/" + panel + "/ContentsContainer");
        if (!container) return amounts;
        for (Transform* card : container->transform()->children())
            if (card->gameObject()->activeSelf()) amounts.push_back(textAt(card->gameObject(), "Amount"));
        return amounts;
    }
    std::string confirmation() {
        GameObject* modal = genericModal();
        return modal ? textAt(modal, "Modal_Template/Content/ContentText") : "<no confirmation>";
    }
    void redraw() {
        bus().Emit(RefreshTiers());
        frame();
    }
};

// The ladder with the store stand-in running and the backend holding its key.
struct StoreLadderScene : StoreFront, LadderScene {
    StoreLadderScene() : LadderScene(withStore(), store.address()) {}
};

json tier(std::int64_t threshold, const char* name, json picks = json::array()) {
    return {{"ClubValue", threshold}, {"PackName", name}, {"PackContent", json::array()}, {"playerPicks", std::move(picks)}};
}

}  // namespace

TEST_F(LadderScene, TheNextPackComesFirstAndItsRankUpIsTheBackendsAtItsPrice) {
    ASSERT_TRUE(StaticData::EndOfSeasonPacksMeta) << "the backend sends its ladder";
    ASSERT_EQ(account().Club_Value(), 1000);
    EndofSeasonRewardLadderScreen* l = ladder();
    ASSERT_TRUE(l);
    // A club value of 1000: the silver pack's; gold (2000) above it first.
    EXPECT_EQ(thresholds(l), (std::vector<std::string>{"2000", "1000", "0", "4000", "8000"}));
    EXPECT_EQ(textAt(row(l, 1), "RewardContents/RewardTitle"), "Silver pack");
    EXPECT_TRUE(on(row(l, 0), "Tierline/x_Button_Primary"));
    EXPECT_FALSE(on(row(l, 0), "PackImage/x_Button_Primary"));
    EXPECT_TRUE(on(row(l, 1), "PackImage/x_Button_Primary"));
    EXPECT_TRUE(on(row(l, 1), "CurrentRewardImage"));
    EXPECT_TRUE(on(row(l, 1), "DraftLevelImage"));
    for (std::size_t i : {2u, 3u, 4u}) {
        EXPECT_FALSE(on(row(l, i), "Tierline")) << i;
        EXPECT_FALSE(on(row(l, i), "PackImage/x_Button_Primary")) << i;
        EXPECT_FALSE(on(row(l, i), "DraftLevelImage")) << i;
    }
    EXPECT_TRUE(OverlayPixels::Near(row(l, 0)->GetComponent<ui::Image>()->color, EndofSeasonRewardLadderScreen::NextTier, 0.02f));
    EXPECT_TRUE(OverlayPixels::Near(row(l, 1)->GetComponent<ui::Image>()->color, EndofSeasonRewardLadderScreen::CurrentTier, 0.02f));
    EXPECT_EQ(cards(row(l, 1), "BottomPanelPlayers"), (std::vector<std::string>{"x3"}));
    EXPECT_EQ(cards(row(l, 1), "BottomPanelPicks"), (std::vector<std::string>{"x1"}));
    EXPECT_EQ(textAt(l->gameObject(), "Modal_Template/TopPanel/Credits/Left/Amount"), "150");

    // (2000 - 1000) / 20 = 50 coins; the backend charges them and lifts the club value.
    Tap(Find(row(l, 0), "Tierline/x_Button_Primary"));
    EXPECT_NE(confirmation().find("50 coins"), std::string::npos) << confirmation();
    Tap(Find(genericModal(), "Modal_Template/Buttons/ConfirmButton2"));
    EXPECT_FALSE(genericModal()) << "the confirmation closes";
    ASSERT_TRUE(BackendMenuSession::pump([&] { return account().Club_Value() == 2000; }));
    frame();
    EXPECT_EQ(thresholds(l), (std::vector<std::string>{"4000", "2000", "0", "1000", "8000"}));
    EXPECT_EQ(textAt(l->gameObject(), "Modal_Template/TopPanel/Credits/Left/Amount"), "100");
    EXPECT_EQ(textAt(l->gameObject(), "Modal_Template/TopPanel/CurrentClubValue/ClubValueAmount"), "2000");
    json stored = session.stored();
    EXPECT_EQ(stored["Credits"], 100);
    EXPECT_EQ(stored["Club_Value"], 2000);
    EXPECT_EQ(stored["EndOfSeasonData"]["packAchieved"], "3");

    // With 60 coins the next (100) asks for 40 more, and nothing is bought.
    editStoredRecord(*session.backend, session.uid, [](json& r) { r["Userdata"]["Credits"] = 60; });
    session.load();
    redraw();
    Tap(Find(row(l, 0), "Tierline/x_Button_Primary"));
    EXPECT_NE(confirmation().find("40 more coins"), std::string::npos) << confirmation();
    modals().CloseModal(M::Generic);
    frame();
    EXPECT_EQ(session.stored()["Club_Value"], 2000);

    // Shown again, the ladder is drawn once more, not twice.
    shell().ChangeScreen(S::Landing, true);
    frame();
    l = ladder();
    ASSERT_TRUE(l);
    frame();
    int shownRows = 0;
    for (Transform* child : l->rewardTierBoxParent->transform()->children())
        if (child->gameObject()->activeSelf() && !child->gameObject()->IsDestroying()) ++shownRows;
    EXPECT_EQ(shownRows, 5);
    EXPECT_EQ(thresholds(l), (std::vector<std::string>{"4000", "2000", "0", "1000", "8000"}));
}

TEST_F(LadderScene, ThePickByTapsAndThePackAreTheBackendsAndFinishTheStep) {
    EndofSeasonRewardLadderScreen* l = ladder();
    ASSERT_TRUE(l);
    const json offered = session.stored()["EndOfSeasonData"]["playerPicks"][0]["Candidates"];
    ASSERT_EQ(offered.size(), 3u);
    const std::size_t squad = session.stored()["GVX_Players"].size();
    Tap(Find(row(l, 1), "PackImage/x_Button_Primary"));
    GameObject* modal = Find(shell().ModalPanel.get(), "PlayerPickModal");
    ASSERT_TRUE(modal && modal->activeInHierarchy());
    auto* pick = modal->GetComponent<PlayerPickModal>();
    ASSERT_EQ(pick->playerPicks.PlayerData.size(), 3u);
    EXPECT_TRUE(steps.empty());
    frame();
    Tap(Find(pick->cardPickParent->transform()->children()[2]->gameObject(), "x_Button_Primary"));
    ASSERT_TRUE(BackendMenuSession::pump([&] { return !steps.empty(); }));
    // The pack's players (the silver pack: three) hand the step on.
    const auto* players = std::any_cast<std::map<std::int32_t, std::optional<Player>>>(&steps[0]);
    ASSERT_TRUE(players);
    EXPECT_EQ(players->size(), 3u);
    const json stored = session.stored();
    EXPECT_EQ(stored["EndOfSeasonData"]["playerPicks"][0]["PickedPlayerID"], offered[2]);
    EXPECT_EQ(stored["EndOfSeasonData"]["packAchieved"], "0");
    EXPECT_EQ(stored["GVX_Players"].size(), squad + 4);
    EXPECT_EQ(account().Players().count(offered[2].get<std::int32_t>()), 1u);
    EXPECT_EQ(steps.size(), 1u);
}

TEST_F(LadderScene, TheLaddersRowsPricesAndPicksFollowItsRules) {
    // Thresholds 0, 1000 and 5000; picks of card types 2, 2 and 5 in the middle pack.
    StaticData::EndOfSeasonPacksMeta = json::array(
        {tier(5000, "gvx-eos-pack-gold"), tier(0, "gvx-eos-pack-bronze"),
         tier(1000, "gvx-eos-pack-silver",
              json::array({{{"CardType", 2}, {"AmountofPlayerPicks", 1}},
                           {{"CardType", 2}, {"AmountofPlayerPicks", 2}},
                           {{"CardType", 5}, {"AmountofPlayerPicks", 1}}}))});
    account().UpdateClubValue(1200);
    account().UpdatePremiumCurrency(150);
    EndofSeasonRewardLadderScreen* l = ladder();
    ASSERT_TRUE(l);
    EXPECT_EQ(thresholds(l), (std::vector<std::string>{"5000", "1000", "0"}));
    EXPECT_EQ(l->currentTierIndex, 1);
    EXPECT_EQ(l->allTiersCounter, 3);
    EXPECT_EQ(cards(row(l, 1), "BottomPanelPicks"), (std::vector<std::string>{"x3", "x1"}));
    EXPECT_EQ(EndofSeasonRewardLadderScreen::RankUpPrice(5000, 1200), 190);
    // 150 coins against 190: 40 more.
    Tap(Find(row(l, 0), "Tierline/x_Button_Primary"));
    EXPECT_NE(confirmation().find("40 more coins"), std::string::npos) << confirmation();
    modals().CloseModal(M::Generic);

    // 11 short of the next threshold costs nothing: straight to the rank-up.
    StaticData::EndOfSeasonPacksMeta = json::array({tier(0, "gvx-eos-pack-bronze"), tier(1230, "gvx-eos-pack-silver")});
    account().UpdateClubValue(1219);
    redraw();
    Tap(Find(row(l, 0), "Tierline/x_Button_Primary"));
    EXPECT_NE(confirmation().find("for 0 coins"), std::string::npos) << confirmation();
    modals().CloseModal(M::Generic);

    // At the top pack there is no next row and no rank-up.
    account().UpdateClubValue(6000);
    redraw();
    EXPECT_EQ(thresholds(l), (std::vector<std::string>{"1230", "0"}));
    for (std::size_t i = 0; i < l->rewardObjectsList.size(); ++i) EXPECT_FALSE(on(row(l, i), "Tierline")) << i;

    // Without picks the pack button ends the step at once.
    account().SetendOfSeasonData(EndOfSeasonData{});
    Tap(Find(row(l, 0), "PackImage/x_Button_Primary"));
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_TRUE(std::any_cast<FlowStepCompletedDebug>(&steps[0]));
    EXPECT_FALSE(modals().CheckModalActive(M::PlayerPick));
}

// The overview names the pack earned by its place on the backend's ladder.
TEST(EndOfSeasonOverview, ThePackEarnedIsNamedByItsPlaceOnTheLadder) {
    Translation::LoadTranslationFromFile();
    StaticData::EndOfSeasonPacksMeta = json::array({tier(2000, "gvx-eos-pack-gold"), tier(0, "gvx-eos-pack-bronze"),
                                                    tier(1000, "gvx-eos-pack-silver")});
    const std::pair<const char*, const char*> cases[] = {
        {"1", "Bronze pack"}, {"2", "Silver pack"}, {"3", "Gold pack"}, {"4", "4"},
        {"0", "-"},           {"", "-"},            {"gvx-eos-pack-gold", "Gold pack"},
    };
    for (const auto& [achieved, name] : cases) EXPECT_EQ(EndOfSeasonOverviewScreen::PackName(achieved), name) << achieved;
    StaticData::EndOfSeasonPacksMeta.reset();
    EXPECT_EQ(EndOfSeasonOverviewScreen::PackName("2"), "2") << "without the ladder";
}

// The ladder's own coins shop: the coins confirmation's confirm and the top
// panel's toggle show it in place of the tiers with the store's bundles; a
// bundle bought there is sold by the store and granted by the backend, and
// the ladder comes back with the backend's balance.
TEST_F(StoreLadderScene, TheCoinsShopStandsInForTheTiersAndABundleBoughtThereComesBackWithTheBackendsCoins) {
    std::vector<std::string> toasts;
    ServerCallServices::ShowToast = [&toasts](const std::string& t) { toasts.push_back(t); };
    EndofSeasonRewardLadderScreen* l = ladder();
    ASSERT_TRUE(l);
    GameObject* root = l->gameObject();
    const std::string toggle = "Modal_Template/TopPanel/ShopToggleButton";
    EXPECT_EQ(textAt(root, toggle + "/Text"), Translation::GetText("gvx-get-more-coins"));
    EXPECT_FALSE(l->CoinsScreenShown());
    // 20 coins against the next pack's 50: the confirmation for the missing
    // coins leads to the shop.
    editStoredRecord(*session.backend, session.uid, [](json& r) { r["Userdata"]["Credits"] = 20; });
    session.load();
    redraw();
    Tap(Find(row(l, 0), "Tierline/x_Button_Primary"));
    EXPECT_NE(confirmation().find("30 more coins"), std::string::npos) << confirmation();
    Tap(Find(genericModal(), "Modal_Template/Buttons/ConfirmButton2"));
    frame();
    EXPECT_FALSE(genericModal());
    ASSERT_TRUE(l->CoinsScreenShown());
    EXPECT_FALSE(on(root, "Modal_Template/Content/ScrollView"));
    EXPECT_EQ(textAt(root, toggle + "/Text"), Translation::GetText("gvx-go-back"));
    CoinsScreen* shop = l->coinsScreen.get();
    ASSERT_TRUE(shop);
    ASSERT_EQ(shop->packTiles.size(), 3u) << "the store's bundles, six at most";
    const render::Texture& f = Draw("ladder-coins-shop");
    EXPECT_GT(Brightest(f, Find(shop->packTiles[0].get(), "x_Button_Coins")), 0.6f);

    // The toggle goes back and forth (pressed: the shell's bar lies over the
    // ladder's top panel here, which the game hides).
    buttonAt(root, toggle)->onClick.Invoke();
    frame();
    EXPECT_FALSE(l->CoinsScreenShown());
    EXPECT_TRUE(on(root, "Modal_Template/Content/ScrollView"));
    EXPECT_EQ(textAt(root, toggle + "/Text"), Translation::GetText("gvx-get-more-coins"));
    buttonAt(root, toggle)->onClick.Invoke();
    frame();
    ASSERT_TRUE(l->CoinsScreenShown());

    // A bundle bought there: the store's sale, the backend's grant.
    Tap(Find(shop->packTiles[0].get(), "x_Button_Coins"));
    ASSERT_TRUE(BackendMenuSession::pump([&] {
        frame();
        return !l->CoinsScreenShown();
    })) << store.output();
    EXPECT_EQ(session.stored()["Credits"].get<std::int64_t>(), 120);
    EXPECT_EQ(account().PremiumCurrency(), 120);
    EXPECT_EQ(textAt(root, "Modal_Template/TopPanel/Credits/Left/Amount"), "120");
    EXPECT_TRUE(on(root, "Modal_Template/Content/ScrollView"));
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), Translation::GetText("gvx-purchased")), toasts.end());
    ServerCallServices::ShowToast = [](const std::string&) {};
}
