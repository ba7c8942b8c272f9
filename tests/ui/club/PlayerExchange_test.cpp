// The player exchange screen: auto-pick fills the six slots with cards of
// the colour asked for, a footballer once, drawn in a window and checked as
// pixels; redraws never pile cards up; submit sends the chosen cards and
// the backend's answer leaves every slot empty.
#include "support/ClubScreenScene.h"

#include "app/backend/requests/ExchangePlayers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/club/exchange/PlayerExchangeScreen.h"
#include "ui/club/tactics/CardLooks.h"
#include "ui/widgets/PlayerCardView.h"

using namespace GVX;
using S = UIConstants::Screen;
using clubtest::Near;

namespace {

struct ExchangeScreenshot : clubtest::ClubScreenshot {
    std::vector<std::shared_ptr<ServerCallBase>> calls;
    void SetUp() override {
        ClubScreenHooks::Current().requestServerCall = [this](std::shared_ptr<ServerCallBase> c) { calls.push_back(c); };
        for (int i = 0; i < 10; ++i) Footballer(200 + i, 60 + i, 128, 0);
        for (int i = 0; i < 20; ++i) Footballer(300 + i, 70, 128, 2);
        // Card 201 is a second card of the footballer of card 200.
        user["GVX_Players"]["201"]["PlayerDataID"] = 1200;
        StaticData::PlayerDataDict[201].PlayerDataID = 1200;
        Start();
        shell().ChangeScreen(S::PlayerExchange);
        frames(2);
    }
    PlayerExchangeScreen* screen() { return Screen(S::PlayerExchange)->GetComponent<PlayerExchangeScreen>(); }
    int cardsIn(int slot) {
        int n = 0;
        for (Transform* c : screen()->SlotObject(slot)->transform()->children())
            if (c->gameObject()->GetComponent<PlayerCardView>()) ++n;
        return n;
    }
};

}  // namespace

TEST_F(ExchangeScreenshot, AutoPickFillsTheSlotsAndTheAnswerEmptiesThem) {
    Tap(Find(Screen(S::PlayerExchange), "Container/ExchangeContainer/BottomButtons/AutoPickButton"));
    frames(2);
    const render::Texture& f = Draw("player-exchange");
    PlayerExchangeScreen* s = screen();
    std::vector<int> picked;
    for (const auto& [slot, id] : s->playersInSlots) picked.push_back(id);
    EXPECT_EQ(picked, (std::vector<int>{200, 202, 203, 204, 205, 206})) << "lowest first, card 201 repeats 200's footballer";
    EXPECT_EQ(Find(Screen(S::PlayerExchange), "Container/ExchangeContainer/TitleBar/HeaderTextBlue")
                  ->GetComponent<ui::Text>()->text,
              "Silver Exchange");
    EXPECT_EQ(s->currentAveragePlayerRating, 63);  // (60 + 62 + 63 + 64 + 65 + 66) / 6 = 63.3
    for (int slot = 0; slot < 6; ++slot) {
        EXPECT_EQ(cardsIn(slot), 1) << slot;
        EXPECT_GT(Brightest(f, s->SlotObject(slot)), 0.7f) << slot;
    }
    EXPECT_TRUE(Near(Centre(f, Find(Screen(S::PlayerExchange), "Container/ExchangeContainer/PlayerCardReward/PlayerCard")),
                     CardLooks::FrameOf(CardConstants::PlayerCardType::Green)));
    // Redraws replace the slot cards whole.
    for (int i = 0; i < 3; ++i) s->RefreshPlayerCards();
    for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(cardsIn(slot), 1) << slot;

    Tap(Find(Screen(S::PlayerExchange), "Container/ExchangeContainer/BottomButtons/SubmitButton"));
    Tap(Find(Screen(S::PlayerExchange), "Container/ExchangeContainer/BottomButtons/SubmitButton"));
    ASSERT_EQ(calls.size(), 1u) << "one request while the first is on its way";
    auto* exchange = dynamic_cast<ExchangePlayers*>(calls[0].get());
    ASSERT_TRUE(exchange);
    EXPECT_EQ(exchange->ExchangedPlayers.size(), 6u);
    PlayerData got;
    got.PlayerID = 900;
    exchange->UpdateUICallback(std::any(Player(got)));
    frames(2);
    Draw("player-exchange-done");
    EXPECT_EQ(s->receivedPlayerID, 900);
    for (int slot = 0; slot < 6; ++slot) {
        EXPECT_EQ(s->playersInSlots[slot], -1) << slot;
        EXPECT_EQ(cardsIn(slot), 0) << slot;
    }
}

TEST_F(ExchangeScreenshot, AnExchangeOfAnotherColourTakesItsCards) {
    auto req = std::make_shared<PlayerExchangeRequirementsInfo>();
    req->requiredPlayerCard = CardConstants::PlayerCardType::Blue;
    req->rewardCardType = CardConstants::PlayerCardType::Purple;
    bus().Emit(OnPlayerExchangeTypeSelected(req));
    screen()->AutopickForGeneralExchange();
    for (const auto& [slot, id] : screen()->playersInSlots) EXPECT_GE(id, 300) << slot;
    EXPECT_EQ(Find(Screen(S::PlayerExchange), "Container/ExchangeContainer/TitleBar/HeaderTextBlue")
                  ->GetComponent<ui::Text>()->text,
              "Blue Exchange");
    // Too few chosen: nothing is sent.
    screen()->OnReload();
    screen()->OnSubmit();
    EXPECT_TRUE(calls.empty());
}

TEST_F(ExchangeScreenshot, TheOptionsOpenTheExchangeOfTheColourChosen) {
    shell().ChangeScreen(S::PlayerExchangeOptions);
    frames(2);
    const render::Texture& f = Draw("exchange-options");
    GameObject* root = Screen(S::PlayerExchangeOptions);
    const std::string g = "ScreenContainer/ChallengeContainer/GeneralExchange/";
    EXPECT_EQ(Find(root, g + "CommonExchange/CardAmount/Text")->GetComponent<ui::Text>()->text, "10 Silver owned");
    EXPECT_EQ(Find(root, g + "RareExchange/CardAmount/Text")->GetComponent<ui::Text>()->text, "20 Blue owned");
    // Too few green cards: the green tile is dim and closed.
    EXPECT_TRUE(Near(Centre(f, Find(root, g + "CommonExchange/Holder/Image")), clubtest::Hex("#A6ACAF")));
    EXPECT_LT(clubtest::Light(Centre(f, Find(root, g + "UncommonExchange/Holder/Image"))), 0.2f);
    EXPECT_FALSE(Find(root, g + "UncommonExchange")->GetComponent<ui::Button>()->interactable());
    Tap(Find(root, g + "RareExchange"));
    frames(2);
    EXPECT_EQ(UIController::CurrentScreen, S::PlayerExchange);
    EXPECT_EQ(screen()->requirementsInfo.requiredPlayerCard, CardConstants::PlayerCardType::Blue);
    EXPECT_EQ(screen()->requirementsInfo.rewardCardType, CardConstants::PlayerCardType::Purple);
}
