// The season pass modal from its shipped layout on the menu shell against
// the real backend, drawn in a window and read back as pixels: the levels
// reached in full, the levels ahead faded, the premium side locked for a
// pass that is not premium, the rank-up bought by taps for the backend's
// coins with the strip drawn again at the level the backend sold; a premium
// pass scrolled to its level, whose reached packs still held open by a tap
// through the backend and go to the pack opening; at the top level no
// rank-up and the last level in view; the tooltip asks for its tutorial.
#include "app/backend/ServerCallServices.h"
#include "app/core/Translation.h"
#include "app/data/StaticData.h"
#include "app/json/JsonFields.h"
#include "economy/screens/BattlePassModal.h"
#include "economy/screens/SeasonPassStrip.h"
#include "platform/ui/Image.h"
#include "support/ShopTabScene.h"
#include "ui/shell/ShellServices.h"

#include <gtest/gtest.h>

#include <fstream>
#include <utility>
#include <vector>

using namespace GVX;
using nlohmann::json;
using M = UIConstants::Modal;

namespace {

std::vector<BattlePassLevel> gameTable() {
    std::ifstream in(std::string(TEST_DATA_DIR) + "/addressables/BattlePassJson.json");
    return Json::ReadList<BattlePassLevel>(json::parse(in), false);
}

struct SeasonPassScene : shoptest::ShopTabScene {
    SeasonPassScene() : ShopTabScene("season-pass-modal", 150) { StaticData::BattlePassData = gameTable(); }
    ~SeasonPassScene() override { StaticData::BattlePassData.reset(); }

    // The account's pass as the backend stores it.
    void pass(const json& battlePass, const json& packs = json::object()) {
        editStoredRecord(*session.backend, session.uid, [&](json& r) {
            r["Userdata"]["GVX_BattlePass"] = battlePass;
            for (const auto& [key, count] : packs.items()) r["Userdata"]["GVX_Packs"][key] = count;
        });
        session.load();
    }
    BattlePassModal* openModal() {
        modals().ShowModal(M::SeasonPass);
        frame();
        frame();
        GameObject* m = Find(shell().ModalPanel.get(), "SeasonPassModal");
        return m ? m->GetComponent<BattlePassModal>() : nullptr;
    }
    static const SeasonPassStrip::Column& column(BattlePassModal* m, int level) {
        return m->strip()->columns.at(static_cast<std::size_t>(level - 1));
    }
    static bool shown(GameObject* go) { return go && go->activeInHierarchy(); }
};

}  // namespace

TEST_F(SeasonPassScene, TheLadderShowsTheLevelsReachedAndItsRankUpBuysTheNextLevelFromTheBackend) {
    pass({{"Level", 3}, {"XP", 300}, {"IsPremium", false}, {"ClaimedFree", {1, 2, 3}}, {"ClaimedPrem", json::array()}});
    BattlePassModal* m = openModal();
    ASSERT_TRUE(m);
    GameObject* root = m->gameObject();
    EXPECT_EQ(textAt(root, "Modal_Template/TopPanel/Text"), "SEASON PASS");
    EXPECT_EQ(textAt(root, "Modal_Template/ContentSideBar/PaidRewardContainer/BulletPoints"),
              "- MORE REWARDS\n- DOUBLE XP\n- FASTER PACK OPENINGS");
    EXPECT_NE(textAt(root, "Modal_Template/TopPanel/SeasonTimeRemaining"), "");
    ASSERT_EQ(m->strip()->columns.size(), 50u) << "every level of the table but its start";
    EXPECT_EQ(textAt(root, "Modal_Template/Content/RankUp/x_Button_Primary/ButtonText"), "RANK UP");

    const render::Texture& f = Draw("season-pass-level-3");
    // Level 3 reached: its contracts in full, its tick; level 5 ahead: its
    // cosmetic at half opacity over the view; the premium side locked.
    const Color contracts = SeasonPassStrip::RewardColour(StaticData::BattlePassData->at(3).FreeReward.get());
    EXPECT_TRUE(Near(Centre(f, column(m, 3).freeCell->gameObject()), contracts, 0.06f));
    EXPECT_TRUE(shown(column(m, 3).freeTick->gameObject()));
    // A currency reward's amount on its cell (level 1: 5 coins, level 5: 1,250 cash).
    EXPECT_EQ(textAt(column(m, 1).freeCell->gameObject(), "CurrencyAmount"), "5");
    EXPECT_EQ(textAt(column(m, 5).premiumCell->gameObject(), "CurrencyAmount"), "1,250");
    EXPECT_FALSE(shown(Find(column(m, 3).freeCell->gameObject(), "CurrencyAmount")));
    const Color cosmetic = SeasonPassStrip::RewardColour(StaticData::BattlePassData->at(5).FreeReward.get());
    const Color back = Hex("#0F1830");
    const Color half{(cosmetic.r + back.r) / 2, (cosmetic.g + back.g) / 2, (cosmetic.b + back.b) / 2, 1};
    EXPECT_TRUE(Near(Centre(f, column(m, 5).freeCell->gameObject()), half, 0.06f));
    EXPECT_FALSE(shown(column(m, 5).freeTick->gameObject()));
    for (int level : {1, 3, 5}) {
        EXPECT_TRUE(shown(column(m, level).padlock->gameObject())) << level;
        EXPECT_FALSE(shown(column(m, level).premiumTick->gameObject())) << level;
    }
    // No pack to open on a pass that is not premium (level 1's is premium).
    EXPECT_EQ(m->OpenPackButton(1, true), nullptr);
    // The rank-up button in the modal's green.
    EXPECT_TRUE(Near(At(f, OnScreen(Find(root, "Modal_Template/Content/RankUp")).x + 8,
                        OnScreen(Find(root, "Modal_Template/Content/RankUp")).y + 8),
                     Hex("#2E9E5B"), 0.06f));

    // Rank up by taps: the backend sells the next level for its coins.
    Tap(Find(root, "Modal_Template/Content/RankUp/x_Button_Primary"));
    GameObject* confirmation = genericModal();
    ASSERT_TRUE(confirmation) << "the confirmation opens";
    EXPECT_EQ(textAt(confirmation, "Modal_Template/Buttons/ConfirmButton/ButtonText"), "60");
    Confirm();
    ASSERT_TRUE(BackendMenuSession::pump([&] { return m->currentLevel == 4; }));
    const json stored = session.stored();
    EXPECT_EQ(stored["Credits"], 90) << "the backend's price";
    EXPECT_EQ(stored["GVX_BattlePass"]["Level"], 4);
    EXPECT_EQ(account().PremiumCurrency(), 90);
    for (int i = 0; i < 30; ++i) frame();
    const render::Texture& after = Draw("season-pass-level-4");
    EXPECT_TRUE(column(m, 4).reached);
    const Color none = SeasonPassStrip::RewardColour(nullptr);
    EXPECT_TRUE(Near(Centre(after, column(m, 4).freeCell->gameObject()), none, 0.06f)) << "level 4 in full";

    // A purchase the backend refuses leaves the ladder as it was.
    editStoredRecord(*session.backend, session.uid, [](json& r) { r["Userdata"]["Credits"] = 0; });
    Tap(Find(root, "Modal_Template/Content/RankUp/x_Button_Primary"));
    ASSERT_TRUE(genericModal());
    Confirm();
    auto* rankUp = buttonAt(root, "Modal_Template/Content/RankUp/x_Button_Primary");
    ASSERT_TRUE(BackendMenuSession::pump([&] { return rankUp->interactable(); })) << "the refusal ends the purchase";
    EXPECT_EQ(m->currentLevel, 4);
    EXPECT_EQ(session.stored()["GVX_BattlePass"]["Level"], 4);
}

TEST_F(SeasonPassScene, APremiumPassScrollsToItsLevelAndItsPacksStillHeldOpenThroughTheBackend) {
    pass({{"Level", 20}, {"XP", 6000}, {"IsPremium", true}, {"ClaimedFree", json::array()}, {"ClaimedPrem", json::array()}},
         {{"Silver#SeasonPass#2", 1}});
    BattlePassModal* m = openModal();
    ASSERT_TRUE(m);
    GameObject* root = m->gameObject();
    Draw("season-pass-premium");
    // The next level's column stands in the middle of the view.
    const ui::Rect view = OnScreen(Find(root, "Modal_Template/Content/ScrollView"));
    const ui::Rect next = OnScreen(column(m, 21).freeCell->gameObject());
    EXPECT_NEAR(next.x + next.width / 2, view.x + view.width / 2, 3);
    // Premium: no padlocks, the premium ticks of the levels reached.
    EXPECT_FALSE(shown(column(m, 20).padlock->gameObject()));
    EXPECT_TRUE(shown(column(m, 20).premiumTick->gameObject()));
    EXPECT_FALSE(shown(column(m, 21).premiumTick->gameObject()));
    // The silver packs of the premium side (levels 1, 7, 19 ...) are still
    // held: their buttons stand in place of the ticks; the free side's coins
    // have none.
    GameObject* seven = m->OpenPackButton(7, true);
    ASSERT_TRUE(seven);
    EXPECT_TRUE(m->OpenPackButton(1, true));
    EXPECT_EQ(m->OpenPackButton(7, false), nullptr);
    EXPECT_FALSE(shown(column(m, 7).premiumTick->gameObject()));
    EXPECT_TRUE(shown(column(m, 7).freeTick->gameObject()));
    EXPECT_EQ(textAt(seven, "ButtonText"), "Open pack");

    // Level 7 on the screen, then its pack opened by a tap: the backend's.
    GameObject* content = Find(root, "Modal_Template/Content/ScrollView/Viewport/RewardRowContainer");
    content->GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, 0});
    frame();
    Draw("season-pass-level-7");
    Tap(seven);
    ASSERT_TRUE(BackendMenuSession::pump([&] { return !packScenes.empty(); }));
    EXPECT_EQ(packScenes[0], "Silver#SeasonPass#2");
    EXPECT_EQ(session.stored()["GVX_Packs"].value("Silver#SeasonPass#2", 0), 0);
    EXPECT_FALSE(modals().CheckModalActive(M::SeasonPass)) << "the pack opening follows";
}

TEST_F(SeasonPassScene, WithAFullSquadAHeldPacksButtonOnlySaysWhyItCannotOpen) {
    pass({{"Level", 7}, {"XP", 1100}, {"IsPremium", true}, {"ClaimedFree", json::array()}, {"ClaimedPrem", json::array()}},
         {{"Silver#SeasonPass#2", 1}});
    // The squad as the account holds it: full.
    std::map<std::int32_t, Player> players;
    for (int i = 0; i < 550; ++i) players[100000 + i] = Player{};
    account().SetPlayers(std::move(players));
    std::vector<std::string> toasts;
    const auto keep = ServerCallServices::ShowToast;
    ServerCallServices::ShowToast = [&toasts](const std::string& t) { toasts.push_back(t); };
    BattlePassModal* m = openModal();
    ASSERT_TRUE(m);
    GameObject* content = Find(m->gameObject(), "Modal_Template/Content/ScrollView/Viewport/RewardRowContainer");
    content->GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, 0});
    frame();
    GameObject* seven = m->OpenPackButton(7, true);
    ASSERT_TRUE(seven);
    Tap(seven);
    for (int i = 0; i < 10; ++i) frame();
    ServerCallServices::ShowToast = keep;
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0], Translation::GetText(GVXAccount::GetAccountWarningText(GVXAccount::AccountPlayerCapState::Full)));
    EXPECT_TRUE(packScenes.empty()) << "nothing opened";
    EXPECT_EQ(session.stored()["GVX_Packs"].value("Silver#SeasonPass#2", 0), 1);
    EXPECT_TRUE(modals().CheckModalActive(M::SeasonPass));
}

// At the top level nothing lies ahead: the rank-up is hidden, the view shows
// the last level's column, the level bar is full without an XP count, and
// the rows of the levels ahead (the tutorial's) have no width.
TEST_F(SeasonPassScene, AtTheTopLevelTheRankUpIsHiddenAndTheViewShowsTheLastLevel) {
    pass({{"Level", 50}, {"XP", 29400}, {"IsPremium", false}, {"ClaimedFree", json::array()}, {"ClaimedPrem", json::array()}});
    BattlePassModal* m = openModal();
    ASSERT_TRUE(m);
    GameObject* root = m->gameObject();
    const render::Texture& f = Draw("season-pass-top");
    EXPECT_FALSE(shown(m->rankUpParent.get()));
    EXPECT_EQ(m->ScrollTargetLevel(), 50);
    const ui::Rect view = OnScreen(Find(root, "Modal_Template/Content/ScrollView"));
    const ui::Rect last = OnScreen(column(m, 50).freeCell->gameObject());
    EXPECT_GE(last.x, view.x);
    EXPECT_LE(last.x + last.width, view.x + view.width + 1);
    EXPECT_EQ(m->strip()->progressText->text, "");
    const ui::Rect bar = OnScreen(Find(root, "Modal_Template/Content/x_LevelProg/ProgressBar/Fill"));
    EXPECT_TRUE(Near(At(f, bar.x + bar.width - 3, bar.y + bar.height / 2), Color{0.58f, 1.00f, 0.47f, 1}, 0.08f));
    for (const char* row : {"RewardRowFree", "RewardRowPaid"})
        EXPECT_EQ(OnScreen(m->strip()->lockedRows->transform()->Find(row)->gameObject()).width, 0) << row;
    // The tooltip asks for the pass's tutorial, shown every time (not once only).
    std::vector<std::pair<M, bool>> asked;
    const auto keep = ShellServices::ShowTutorialForModal;
    ShellServices::ShowTutorialForModal = [&asked](M modal, bool once) { asked.emplace_back(modal, once); };
    Tap(Find(root, "Modal_Template/TopPanel/x_ToolTip"));
    ShellServices::ShowTutorialForModal = keep;
    EXPECT_EQ(asked, (std::vector<std::pair<M, bool>>{{M::SeasonPass, false}}));
}
