// The post-match reward modal and the player pick modal on the menu shell:
// the reward modal shows what the match earned (table of results: match
// pack, division pack and change, season-pass rewards, the XP bar) and its
// confirm puts the match pack into one timed slot; its season-pass button
// opens the season pass over it; drawn and read back as pixels, the
// division panel with the shipped crests. The pick modal against the real backend: a card per offered
// player, a tap picks one, the backend gives him and the modal closes; a
// pick the backend refuses leaves the account as it was and the modal open.
// After a match the reward modal opens over the landing screen that follows
// the post-match screen, with what the backend granted, once.
#include "app/account/GVXMetaData.h"
#include "app/assets/AddressablesController.h"
#include "app/assets/SpriteTextures.h"
#include "app/data/StaticData.h"
#include "app/events/AppEvents.h"
#include "app/images/DivisionCrests.h"
#include "app/records/BattlePassLevel.h"
#include "app/backend/requests/GetMatchReadyData.h"
#include "economy/screens/PlayerPickModal.h"
#include "economy/screens/PostMatchRewardStep.h"
#include "economy/screens/RewardPackModal.h"
#include "support/ShopTabScene.h"

#include <gtest/gtest.h>

using namespace GVX;
using nlohmann::json;
using M = UIConstants::Modal;

namespace {

struct RewardScene : shoptest::Registered, shelltest::MenuShellScene, testsupport::OverlayPixels {
    RewardScene() : OverlayPixels("reward-modals", "economy-frames") {
        std::vector<::BattlePassLevel> table(3);
        for (int i = 0; i < 3; ++i) {
            table[i].Level = i;
            table[i].XPRequired = 100 * i;
            table[i].XPAccumlated = i == 0 ? 0 : 100 * i * (i + 1) / 2;
        }
        auto cash = std::make_shared<FreeCurrencyReward>();
        cash->freeCurrencyAmount = 250;
        table[1].FreeReward = cash;
        table[1].PremiumReward = cash;
        StaticData::BattlePassData = table;
        UsersBattlePass pass = account().battlePassData();
        pass.Level = 1;
        pass.XP = 150;
        account().SetbattlePassData(pass);
        // Ten divisions; the club is in the fifth from the bottom.
        GVXMetaData::DivisionData.Divisions.resize(10);
        UsersDivision division = account().Division();
        division.DivisionID = 5;
        account().SetDivision(division);
        // The asset service over the shipped catalogue, whose sprites the
        // drawing shows.
        GameObject::Create("Addressables")->AddComponent<AddressablesController>();
        textureLookup = SpriteTextures::FindTexture;
    }
    ~RewardScene() override {
        StaticData::BattlePassData.reset();
        GVXMetaData::DivisionData.Divisions.clear();
    }
    static GVXAccount& account() { return GVXController::GVXaccount; }
    RewardPackModal* modal() {
        GameObject* go = Find(shell().ModalPanel.get(), "RewardPackModal");
        return go && go->activeInHierarchy() ? go->GetComponent<RewardPackModal>() : nullptr;
    }
    static std::string textAt(GameObject* root, const std::string& path) {
        GameObject* go = Find(root, path);
        return go && go->GetComponent<ui::Text>() ? go->GetComponent<ui::Text>()->text : "<none>";
    }
};

ResultData result(bool matchPack, std::optional<DivisionUpdate::PromotionType> division, int levelsUp) {
    ResultData r;
    if (matchPack) {
        MatchReward reward;
        BaseTimePack pack;
        pack.PackID = "2#1#4";
        pack.PackOpenTime = 0;
        reward.packData = pack;
        r.matchReward = reward;
    }
    if (division) {
        DivisionUpdate update;
        update.reward = "1#1#1";
        update.promoType = *division;
        r.divisionUpdate = update;
    }
    BattlePassData pass;
    pass.BPLevelUpAmt = levelsUp;
    r.battlePassData = pass;
    return r;
}

}  // namespace

TEST_F(RewardScene, TheRewardModalShowsWhatTheMatchEarnedAndItsConfirmFillsOneSlot) {
    using P = DivisionUpdate::PromotionType;
    struct Case {
        const char* what;
        ResultData result;
        bool matchPack, divisionPack, freeReward;
        const char* trigger;
    };
    const Case cases[] = {
        {"a match pack only", result(true, std::nullopt, 0), true, false, false, "noPromotion"},
        {"promoted with a level up", result(true, P::Promotion, 1), true, true, true, "Promotion"},
        {"champions", result(false, P::Champions, 0), false, true, false, "Promotion"},
        {"relegated", result(false, P::Relegation, 0), false, true, false, "Relegation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PostMatchRewardsData rewards;
        rewards.ResultRewards = c.result;
        bus().Emit(RewardPackModalOpts(rewards));
        frame();
        RewardPackModal* m = modal();
        ASSERT_TRUE(m);
        EXPECT_EQ(m->matchPackReward->activeSelf(), c.matchPack);
        if (c.matchPack) {
            EXPECT_EQ(textAt(m->matchPackReward.get(), "PackRewardText"), "Match Pack");
        }
        EXPECT_EQ(m->divisionPackReward->activeSelf(), c.divisionPack);
        EXPECT_EQ(m->freeSeasonPassReward->activeSelf(), c.freeReward);
        EXPECT_FALSE(m->premiumSeasonPassReward->activeSelf()) << "the pass is not premium";
        EXPECT_EQ(m->animatorTrigger, c.trigger);
        EXPECT_EQ(m->newDivision->activeSelf(), std::string(c.trigger) != "noPromotion");
        // Level 1 with 150 XP: 50 gathered of the 200 the next level needs.
        EXPECT_EQ(textAt(m->xpBar.get(), "CurrentLevel"), "Level 1");
        EXPECT_EQ(textAt(m->xpBar.get(), "XPAmount"), "50/200");
        if (std::string(c.what) == "promoted with a level up") {
            frame();  // the crests arrive
            frame();
            const render::Texture& f = Draw("reward-pack-modal");
            // The division panel shows the current division's crest and the
            // new one's, each in its own colour on the panel's navy, which
            // stands clear around the shields.
            for (const auto& [path, crest] : {std::pair{"CurrentDiv", 5}, std::pair{"NewDiv", 6}}) {
                const ui::Rect r = OnScreen(Find(m->newDivision.get(), path));
                EXPECT_TRUE(Near(At(f, r.x + r.width / 4, r.y + r.height / 2), DivisionCrests::Body(crest), 0.03f)) << path;
                EXPECT_TRUE(Near(At(f, r.x + 2, r.y + 2), Hex("#14325C"), 0.03f)) << path << ": its clear corner";
                float number = 0;  // the white strokes of its number, across its middle
                for (float y = r.y + r.height * 0.35f; y < r.y + r.height * 0.65f; ++y)
                    for (float x = r.x + r.width * 0.4f; x < r.x + r.width * 0.6f; ++x) number = std::max(number, Light(At(f, x, y)));
                EXPECT_GT(number, 0.95f) << path << ": the division's number";
            }
            EXPECT_TRUE(Near(Centre(f, m->matchPackReward.get()), Hex("#9B6B49"), 0.3f) ||
                        Brightest(f, Find(m->matchPackReward.get(), "PackRewardText")) > 0.7f);
            EXPECT_GT(Brightest(f, Find(m->matchPackReward.get(), "PackRewardText")), 0.7f);
            EXPECT_GT(Brightest(f, Find(m->freeSeasonPassReward.get(), "Text")), 0.7f);
            const ui::Rect bar = OnScreen(Find(m->xpBar.get(), "ProgBar/Fill"));
            const ui::Rect whole = OnScreen(Find(m->xpBar.get(), "ProgBar"));
            EXPECT_NEAR(bar.width / whole.width, 0.25f, 0.02f);
            EXPECT_TRUE(Near(At(f, bar.x + 2, bar.y + bar.height / 2), Hex("#2E86C1"), 0.05f));
            EXPECT_EQ(textAt(m->newDivision.get(), "CurrentDiv/CurrentDivText"), "Division 6");
            EXPECT_EQ(textAt(m->newDivision.get(), "NewDiv/NewDivText"), "Division 5");
            // The season-pass button opens the pass over the rewards, which
            // stand again once it is closed.
            GameObject* pass = Find(m->gameObject(), "Modal_Template/Buttons/SeasonPassButton");
            ASSERT_TRUE(pass && m->seasonPassButton);
            const ui::Rect button = OnScreen(pass);
            EXPECT_TRUE(Near(At(f, button.x + 4, button.y + 4), Hex("#F2C733"), 0.1f)) << "drawn gold";
            EXPECT_EQ(textAt(pass, "ButtonText"), "SEASON PASS");
            m->seasonPassButton->onClick.Invoke();
            frame();
            EXPECT_TRUE(modals().CheckModalActive(M::SeasonPass));
            EXPECT_EQ(modals().ActiveModals().back(), M::SeasonPass);
            modals().CloseModal(M::SeasonPass);
            frame();
            EXPECT_FALSE(modals().CheckModalActive(M::SeasonPass));
            ASSERT_EQ(modal(), m) << "the rewards stand again";
        }
        const auto slotsHolding = [] {
            int n = 0;
            for (const auto& [slot, pack] : account().TimedPacks())
                if (pack && pack->PackID == "2#1#4") ++n;
            return n;
        };
        const int before = slotsHolding();
        ui::Button* confirm = m->confirmButton.get();
        ASSERT_TRUE(confirm);
        confirm->onClick.Invoke();
        frame();
        EXPECT_FALSE(modals().CheckModalActive(M::RewardPack));
        EXPECT_EQ(slotsHolding(), c.matchPack ? std::max(before, 1) : before) << "one slot holds the match pack";
    }
}

namespace {
struct PickScene : shoptest::ShopTabScene {
    std::vector<SpotlightPlayer> offered;
    PickScene() : ShopTabScene("player-pick") {
        // Players the squad does not hold, offered in an open pick.
        session.postAsUser("GetSpotlightPlayers", json::object());
        session.load();
        offered = account().SpotlightPlayer();
        json candidates = json::array();
        for (std::size_t i = 0; i < 3 && i < offered.size(); ++i) candidates.push_back(offered[i].PlayerID);
        editStoredRecord(*session.backend, session.uid, [&](json& r) {
            r["Userdata"]["EndOfSeasonData"]["playerPicks"] =
                json::array({{{"Candidates", candidates}, {"PickedPlayerID", -1}, {"Picked", false}}});
        });
    }
    void onPicked(const PlayerPicked&) { ++picked; }
    int picked = 0;
    PlayerPickModal* modal() {
        GameObject* go = Find(shell().ModalPanel.get(), "PlayerPickModal");
        return go && go->activeInHierarchy() ? go->GetComponent<PlayerPickModal>() : nullptr;
    }
    void openPick() {
        PlayerPicks picks;
        for (std::size_t i = 0; i < 3; ++i) picks.PlayerData.push_back(*offered[i].PlayerData);
        bus().Emit(PlayerPickModalOpts(picks));
        frame();
    }
};
}  // namespace

TEST_F(PickScene, APickByATapIsTheBackendsAndARefusedOneLeavesTheAccountAndTheModal) {
    ASSERT_GE(offered.size(), 3u);
    bus().AddListener(static_cast<PickScene*>(this), &PickScene::onPicked);
    openPick();
    PlayerPickModal* m = modal();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->pickPlayerText->text, "Choose a player");
    const auto& slots = m->cardPickParent->transform()->children();
    frame();
    const render::Texture& f = Draw("player-pick");
    for (std::size_t i = 0; i < 3; ++i) {
        GameObject* card = Find(slots[i]->gameObject(), "PlayerCard");
        ASSERT_TRUE(card);
        EXPECT_GT(Brightest(f, Find(card, "PlayerInfoBar/PlayerName") ? Find(card, "PlayerInfoBar/PlayerName")
                                                                      : Find(card, "PlayerName")),
                  0.6f);
        EXPECT_TRUE(Near(Centre(f, Find(slots[i]->gameObject(), "x_Button_Primary/ButtonText")), Hex("#1E8449"), 0.3f) ||
                    Brightest(f, Find(slots[i]->gameObject(), "x_Button_Primary/ButtonText")) > 0.7f);
    }
    const std::int32_t chosen = offered[1].PlayerID;
    Tap(Find(slots[1]->gameObject(), "x_Button_Primary"));
    ASSERT_TRUE(BackendMenuSession::pump([&] { return picked == 1; }));
    frame();
    EXPECT_FALSE(modals().CheckModalActive(M::PlayerPick));
    json stored = session.stored();
    EXPECT_TRUE(stored["GVX_Players"].contains(std::to_string(chosen)));
    EXPECT_EQ(stored["EndOfSeasonData"]["playerPicks"][0]["PickedPlayerID"], chosen);
    EXPECT_EQ(account().Players().count(chosen), 1u);

    // The pick is made: another one is refused and changes nothing.
    openPick();
    m = modal();
    ASSERT_TRUE(m);
    Tap(Find(m->cardPickParent->transform()->children()[2]->gameObject(), "x_Button_Primary"));
    ASSERT_TRUE(BackendMenuSession::pump([&] { return modals().CheckModalActive(M::ServerFail); }));
    EXPECT_TRUE(modals().CheckModalActive(M::PlayerPick)) << "the modal stays";
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(session.stored(), stored);
    bus().RemoveListener(static_cast<PickScene*>(this), &PickScene::onPicked);
}

TEST_F(RewardScene, AfterThePostMatchScreenTheLandingScreenShowsWhatTheBackendGrantedOnce) {
    using S = UIConstants::Screen;
    PostMatchRewardStep step;
    // No rewards reported: nothing opens.
    GetMatchReadyData::MatchRewards.reset();
    step.Update(S::PostMatch);
    step.Update(S::Landing);
    frame();
    EXPECT_FALSE(modal());

    GetMatchReadyData::MatchRewards = result(true, std::nullopt, 0);
    // Not before the post-match screen, nor while it shows.
    step.Update(S::Landing);
    frame();
    EXPECT_FALSE(modal());
    step.Update(S::PostMatch);
    frame();
    EXPECT_FALSE(modal());
    EXPECT_TRUE(step.Waiting());
    EXPECT_FALSE(GetMatchReadyData::MatchRewards) << "taken once";
    step.Update(S::Landing);
    frame();
    RewardPackModal* m = modal();
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->matchPackReward->activeSelf());
    EXPECT_FALSE(step.Waiting());
    ASSERT_TRUE(m->confirmButton);
    m->confirmButton->onClick.Invoke();
    frame();
    EXPECT_FALSE(modal());
    step.Update(S::Landing);
    step.Update(S::PostMatch);
    step.Update(S::Landing);
    frame();
    EXPECT_FALSE(modal()) << "opened once";
}

// The division pack the backend grants at a season's end is named in the
// reward modal by the backend's own pack records: its reward names the
// pack as the game's pack catalogue finds it.
struct DivisionPackScene : shoptest::ShopTabScene {
    DivisionPackScene() : ShopTabScene("division-pack") {}
};

TEST_F(DivisionPackScene, TheDivisionPackIsNamedFromTheBackendsPackRecords) {
    LoadPackCatalogue();
    struct Case {
        const char* reward;
        const char* name;
    };
    const Case cases[] = {{"Gold#3#3", "Gold Pack"}, {"Silver#2#2", "Silver Pack"}, {"Bronze#1#1", "Bronze Pack"},
                          {"1#3#3", ""}, {"gold#3#3", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        ResultData r;
        DivisionUpdate update;
        update.reward = c.reward;
        update.promoType = DivisionUpdate::PromotionType::Champions;
        r.divisionUpdate = update;
        PostMatchRewardsData rewards;
        rewards.ResultRewards = r;
        bus().Emit(RewardPackModalOpts(rewards));
        frame();
        GameObject* go = Find(shell().ModalPanel.get(), "RewardPackModal");
        ASSERT_TRUE(go && go->activeInHierarchy());
        auto* m = go->GetComponent<RewardPackModal>();
        ASSERT_TRUE(m->divisionPackReward->activeSelf());
        EXPECT_EQ(textAt(m->divisionPackReward.get(), "PackRewardText"), c.name);
        modals().CloseModal(UIConstants::Modal::RewardPack);
        frame();
    }
}
