// The player exchange screen: auto-pick fills the six slots with cards of
// the colour asked for, a footballer once, drawn in a window and checked as
// pixels; redraws never pile cards up; submit sends the chosen cards and
// the backend's answer leaves every slot empty.
#include "support/ClubScreenScene.h"

#include "app/backend/requests/ExchangePlayers.h"
#include "app/core/Constants.h"
#include "app/core/Helpers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/club/exchange/PlayerExchangeOptionsScreen.h"
#include "ui/club/exchange/PlayerExchangeScreen.h"
#include "ui/club/tactics/CardLooks.h"
#include "ui/modals/club/PlayerExchangeModals.h"
#include "ui/widgets/PlayerCardView.h"

using namespace GVX;
using S = UIConstants::Screen;
using clubtest::Near;

namespace {

// The fixture owns two groups of cards that can be told apart by id alone: silver ones from 200 to
// 209 and blue ones from 300 to 319. Requests are collected in calls and stay unanswered until a
// test invokes the callback of one. The cards are set up before Start, and the exchange screen is
// already open when a test begins.
struct ExchangeScreenshot : clubtest::ClubScreenshot {
    std::vector<std::shared_ptr<ServerCallBase>> calls;
    void SetUp() override {
        ClubScreenHooks::Current().requestServerCall = [this](std::shared_ptr<ServerCallBase> c) { calls.push_back(c); };
        // The rating rises with the id, 60 for card 200 up to 69 for card 209, so a choice by
        // lowest rating can be read off the ids.
        for (int i = 0; i < 10; ++i) Footballer(200 + i, 60 + i, 128, 0);
        for (int i = 0; i < 20; ++i) Footballer(300 + i, 70, 128, 2);
        // Card 201 is a second card of the footballer of card 200.
        user["GVX_Players"]["201"]["PlayerDataID"] = 1200;
        // The footballer's id is changed in the user's record and in the static record alike, so
        // both places agree that the two cards show one person.
        StaticData::PlayerDataDict[201].PlayerDataID = 1200;
        Start();
        shell().ChangeScreen(S::PlayerExchange);
        frames(2);
    }
    PlayerExchangeScreen* screen() { return Screen(S::PlayerExchange)->GetComponent<PlayerExchangeScreen>(); }
    // Counts the card views among the slot's children and ignores whatever else the slot holds. A
    // count shows a second card stacked on the first, which a mere check for presence would miss.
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
    // Six slots reach up to card 206 and not 205, because 201 is passed over: its footballer is
    // already in the first slot through card 200.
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
    // Were a redraw to add its card without removing the old one, the slots would hold four cards
    // here.
    for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(cardsIn(slot), 1) << slot;

    Tap(Find(Screen(S::PlayerExchange), "Container/ExchangeContainer/BottomButtons/SubmitButton"));
    // Nothing has answered the first tap, so the second falls into the time when a request is on
    // its way and must not send the same cards again.
    Tap(Find(Screen(S::PlayerExchange), "Container/ExchangeContainer/BottomButtons/SubmitButton"));
    ASSERT_EQ(calls.size(), 1u) << "one request while the first is on its way";
    auto* exchange = dynamic_cast<ExchangePlayers*>(calls[0].get());
    ASSERT_TRUE(exchange);
    EXPECT_EQ(exchange->ExchangedPlayers.size(), 6u);
    PlayerData got;
    got.PlayerID = 900;
    // The answer is wrapped as a Player, not as the PlayerData it is made from, since std::any
    // gives its content back only as the exact type put in.
    exchange->UpdateUICallback(std::any(Player(got)));
    frames(2);
    Draw("player-exchange-done");
    EXPECT_EQ(s->receivedPlayerID, 900);
    for (int slot = 0; slot < 6; ++slot) {
        // A slot without a card holds -1, and its card view has to go as well, so both are
        // checked.
        EXPECT_EQ(s->playersInSlots[slot], -1) << slot;
        EXPECT_EQ(cardsIn(slot), 0) << slot;
    }
}

// The colour reaches the screen through an event on the bus, the way the options screen passes it
// on, and auto-pick then follows the new requirement. All silver ids are below 300, so one silver
// card left among the slots would fail the check.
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
    // The method is called directly, so its own check for missing cards is tested whatever state
    // the submit button is in.
    screen()->OnSubmit();
    EXPECT_TRUE(calls.empty());
}

TEST_F(ExchangeScreenshot, TheOptionsOpenTheExchangeOfTheColourChosen) {
    shell().ChangeScreen(S::PlayerExchangeOptions);
    frames(2);
    const render::Texture& f = Draw("exchange-options");
    GameObject* root = Screen(S::PlayerExchangeOptions);
    const std::string g = "ScreenContainer/ChallengeContainer/GeneralExchange/";
    // The tile counts cards, not footballers: 200 and 201 show the same person and still make ten.
    EXPECT_EQ(Find(root, g + "CommonExchange/CardAmount/Text")->GetComponent<ui::Text>()->text, "10 Silver owned");
    EXPECT_EQ(Find(root, g + "RareExchange/CardAmount/Text")->GetComponent<ui::Text>()->text, "20 Blue owned");
    // Too few green cards: the green tile is dim and closed.
    EXPECT_TRUE(Near(Centre(f, Find(root, g + "CommonExchange/Holder/Image")), clubtest::Hex("#A6ACAF")));
    // The tiles stand for silver, green and blue in the order common, uncommon, rare. No green
    // card is owned, so the uncommon one cannot be opened.
    EXPECT_LT(clubtest::Light(Centre(f, Find(root, g + "UncommonExchange/Holder/Image"))), 0.2f);
    EXPECT_FALSE(Find(root, g + "UncommonExchange")->GetComponent<ui::Button>()->interactable());
    // The tap has to do two things: change the screen and hand over the colour asked for with its
    // reward, here blue for purple.
    Tap(Find(root, g + "RareExchange"));
    frames(2);
    EXPECT_EQ(UIController::CurrentScreen, S::PlayerExchange);
    EXPECT_EQ(screen()->requirementsInfo.requiredPlayerCard, CardConstants::PlayerCardType::Blue);
    EXPECT_EQ(screen()->requirementsInfo.rewardCardType, CardConstants::PlayerCardType::Purple);
}

// A blue exchange pays a purple card, so it makes sense only while a purple player is still
// missing. With a total of 0 the 0 owned are already everyone and the tile closes; with a total of
// 5 and 0 owned it opens.
TEST_F(ExchangeScreenshot, AColourWhoseEveryPlayerIsOwnedClosesTheTileBelowIt) {
    // Owned: ten silver, twenty blue, no green, no purple.
    struct Case {
        std::int32_t purpleTotal;  // the game's purple players
        bool blueOpen;
    } cases[] = {{0, false}, {5, true}};
    for (const Case& c : cases) {
        GVXMetaData::PlayerData.CardTypeCriteria[3].TotalPlayerCount = c.purpleTotal;
        // The detour over the squad screen makes each round a real change of screen. In the second
        // round the options screen is already showing and would otherwise be asked to change to
        // itself.
        shell().ChangeScreen(S::Squad);
        shell().ChangeScreen(S::PlayerExchangeOptions);
        frames(1);
        GameObject* blue = Find(Screen(S::PlayerExchangeOptions), "ScreenContainer/ChallengeContainer/GeneralExchange/RareExchange");
        EXPECT_EQ(blue->GetComponent<ui::Button>()->interactable(), c.blueOpen) << c.purpleTotal;
        const render::Texture& f = Draw("exchange-options-purple-" + std::to_string(c.purpleTotal));
        const float light = clubtest::Light(Centre(f, Find(blue, "Holder/Image")));
        if (c.blueOpen) EXPECT_GT(light, 0.3f);
        else EXPECT_LT(light, 0.2f) << "every purple player owned: the blue tile is dimmed";
    }
    // The criteria are static data and would carry the purple total into the next test.
    GVXMetaData::PlayerData.CardTypeCriteria.clear();
}

namespace {
// Has no SetUp of its own, so the test can choose its cards before it calls Start.
struct SquadSizeScreenshot : clubtest::ClubScreenshot {};
}  // namespace

// The squad left counts the card received: 21 - 6 + 1 = 16 is enough, 20 - 6 + 1 = 15 is not. The
// two cases sit on either side of that limit.
TEST_F(SquadSizeScreenshot, TheExchangeOpensOnlyWhenTheSquadLeftIsBigEnoughByTheBackendsRule) {
    // Six silver cards and fifteen others: 21 counted cards leave 16 after a
    // six-card exchange; one fewer leaves 15.
    for (int i = 0; i < 6; ++i) Footballer(200 + i, 60 + i, 128, 0);
    for (int i = 0; i < 15; ++i) Footballer(300 + i, 70, 128, 2);
    Start();
    struct Case {
        int counted;
        bool open;
    } cases[] = {{21, true}, {20, false}};
    for (const Case& c : cases) {
        // Card 314 is the last of the fifteen others, so the six silver cards stay complete and
        // the squad's size alone closes the exchange. The removal is not undone, so the case with
        // 21 has to run first.
        if (c.counted == 20) account().RemovePlayersWithID({314});
        shell().ChangeScreen(S::Squad);
        shell().ChangeScreen(S::PlayerExchange);
        frames(1);
        GameObject* root = Screen(S::PlayerExchange);
        // Guards the premise: if the count were off, the checks below would be testing some other
        // squad size.
        ASSERT_EQ(account().GetPlayerCountExcludingDuplicates(), c.counted);
        auto* s = root->GetComponent<PlayerExchangeScreen>();
        EXPECT_EQ(s->canUpcycle, c.open) << c.counted;
        EXPECT_EQ(Find(root, "Container/ExchangeContainer/BottomButtons/SubmitButton")->activeSelf(), c.open) << c.counted;
        // Auto-pick stays visible in both cases. A squad too small hides the submit button and
        // closes the slots.
        EXPECT_TRUE(Find(root, "Container/ExchangeContainer/BottomButtons/AutoPickButton")->activeSelf()) << c.counted;
        EXPECT_EQ(s->SlotObject(0)->GetComponent<ui::Button>()->interactable(), c.open) << c.counted;
        GameObject* line = Find(root, "Container/ExchangeContainer/SelectCardsContainer/HeaderTextBlue");
        const render::Texture& f = Draw("player-exchange-squad-" + std::to_string(c.counted));
        // The line's strokes: white when the exchange may go, red when not.
        const ui::Rect r = OnScreen(line);
        // Searches for the reddest pixel, because white and red strokes are both strong in red and
        // stand out from the background that way. Blue then tells them apart: above 0.8 it is
        // white, below 0.4 it is red.
        Color stroke{0, 0, 0, 1};
        for (int y = static_cast<int>(r.y) + 1; y < static_cast<int>(r.y + r.height) - 1; ++y)
            for (int x = static_cast<int>(r.x) + 1; x < static_cast<int>(r.x + r.width) - 1; ++x)
                if (const Color p = f.GetPixel(x, y); p.r > stroke.r) stroke = p;
        if (c.open) EXPECT_GT(stroke.b, 0.8f) << "white";
        else EXPECT_TRUE(stroke.r > 0.7f && stroke.b < 0.4f) << "red";
    }
}

namespace {

// Challenges on the server clock at Now: "done" completed, "later" opening
// in three hours, "running" open for another hour and a half.
constexpr std::int64_t Now = 1'800'000'000'000;

// Start and end are milliseconds since the Unix epoch, the same count as Now, so a case can be
// written as an offset from Now.
PlayerExchangeData Challenge(const char* key, std::int32_t footballer, std::int32_t cards, std::int64_t start,
                             std::int64_t end) {
    PlayerExchangeData c;
    c.PK = key;
    c.PlayerID = footballer;
    c.Criteria.PlayersRequired = cards;
    // A text key, not the title itself: the tile and the exchange screen show it as BACK LINE.
    c.Title = "gvx-exchange-challenge-back-line";
    c.StartDate = start;
    c.EndDate = end;
    return c;
}

// The tiles keep the order of the challenge list: 0 is the completed challenge, 1 the one to come,
// 2 the running one. Build is called by each test and not by SetUp, because the number of owned
// cards differs and must be settled before Start.
struct ChallengeScreenshot : clubtest::ClubScreenshot {
    std::vector<std::shared_ptr<ServerCallBase>> calls;
    PlayerExchangeData running = Challenge("running", 500, 4, Now - 60'000, Now + 90 * 60'000);

    // `cards` owned footballers: ratings 60 up, countries 3 for the first
    // three, centre backs (4) for ids 202 and 203, the rest strikers.
    void Build(int cards) {
        ClubScreenHooks::Current().requestServerCall = [this](std::shared_ptr<ServerCallBase> c) { calls.push_back(c); };
        // The server clock is set to Now before the game starts, so the states and times of the
        // challenges do not depend on the machine's clock.
        CustomerDataController::Instance().ServerTime = Constants::UnixEpochTime().AddMilliseconds(Now);
        // Card 202 belongs to both groups: it is the third of country 3 and the first centre back.
        // The tick cases further down use this.
        for (int i = 0; i < cards; ++i) Footballer(200 + i, 60 + i, i == 2 || i == 3 ? 4 : 16384, 0, i < 3 ? 3 : 7);
        // The reward footballer exists in the static records alone. He is not among the owned
        // cards and so does not count towards the squad.
        PlayerData& star = StaticData::PlayerDataDict[500];
        star.PlayerID = 500;
        star.Rating = 91;
        star.Forename = "Star";
        star.Surname = "Forward";
        // The criteria must be filled in before the list below is built, because the list takes a
        // copy of running. The pairs read as id and number needed: two players of country 3, one
        // in position 4.
        running.Criteria.MinRating = 62;
        running.Criteria.Nationality = {{3, 2}};
        running.Criteria.Position = {{4, 1}};
        StaticData::PlayerExchangeChallengeData = std::vector<PlayerExchangeData>{
            Challenge("done", 500, 6, Now - 60'000, Now + 90 * 60'000),
            Challenge("later", 500, 6, Now + 3 * 3'600'000, Now + 9 * 3'600'000), running};
        // The completed challenge has the same start and end as the running one. This entry alone
        // makes the difference between them.
        user["PlayerExchangeChallenges"] = {"done"};
        Start();
    }
    GameObject* options() { return Screen(S::PlayerExchangeOptions); }
    GameObject* tile(int i) {
        return Find(options(), "ScreenContainer/ChallengeContainer/ChallengeExchange/ScrollViewHorizontal/Viewport/OptionsPanel/"
                               "ChallengeExchange" + std::to_string(i));
    }
    // A missing object gives a text of its own, so the comparison fails and shows that the path
    // was not found, which an empty text would not.
    static std::string TextOf(GameObject* root, const std::string& path) {
        GameObject* go = Find(root, path);
        return go ? go->GetComponent<ui::Text>()->text : "(none)";
    }
    PlayerExchangeScreen* exchange() { return Screen(S::PlayerExchange)->GetComponent<PlayerExchangeScreen>(); }
    // Returns the tile numbers that still have a countdown. The local list hides the fixture's
    // challenge of the same name inside this method.
    std::vector<int> screenChallengeTimers() {
        std::vector<int> running;
        for (const auto& [i, end] : options()->GetComponent<PlayerExchangeOptionsScreen>()->challengeTimers) running.push_back(i);
        return running;
    }
    // A pixel just inside a part's lower left corner (clear of its text).
    static Color Corner(const render::Texture& f, GameObject* go) {
        // The middle of a button or header may be covered by its lettering, so the plain colour is
        // read four pixels in from the corner.
        const ui::Rect r = OnScreen(go);
        return At(f, r.x + 4, r.y + 4);
    }
};

}  // namespace

TEST_F(ChallengeScreenshot, TheChallengeTabShowsEachChallengesStateAndCountsDownOnTheServerClock) {
    // With 24 cards the squad is large enough for a four-card exchange, 24 - 4 + 1 = 21, so the
    // running tile is not closed for its size.
    Build(24);
    shell().ChangeScreen(S::PlayerExchangeOptions);
    frames(2);
    ui::Button* tab = Find(options(), "ScreenContainer/Tabs/ChallengeExchangeButton")->GetComponent<ui::Button>();
    EXPECT_TRUE(tab->interactable());
    Tap(Find(options(), "ScreenContainer/Tabs/ChallengeExchangeButton"));
    frames(2);
    EXPECT_FALSE(Find(options(), "ScreenContainer/ChallengeContainer/GeneralExchange")->activeSelf());
    const render::Texture& f = Draw("exchange-challenges");
    // Completed: the completed text and panel, no button, no timer.
    EXPECT_EQ(TextOf(tile(0), "CompletedText"), "EXCHANGE COMPLETE");
    EXPECT_TRUE(Find(tile(0), "CompletedPanel")->activeSelf());
    EXPECT_FALSE(Find(tile(0), "x_Button_Primary")->activeSelf());
    EXPECT_FALSE(Find(tile(0), "TimerText")->activeSelf());
    // Coming soon: the time to the start, written once; the view button closed.
    EXPECT_EQ(TextOf(tile(1), "TimerText"),
              "COMING SOON\n" + Helpers::FormatTimeWithIdentifiers(TimeSpan::FromMilliseconds(3 * 3'600'000)));
    EXPECT_EQ(TextOf(tile(1), "x_Button_Primary/ButtonText"), "VIEW");
    EXPECT_FALSE(Find(tile(1), "x_Button_Primary")->GetComponent<ui::Button>()->interactable());
    // Running: the view button open, the time to the end.
    EXPECT_TRUE(Find(tile(2), "x_Button_Primary")->GetComponent<ui::Button>()->interactable());
    EXPECT_EQ(TextOf(tile(2), "TimerText"), Helpers::FormatTimeWithIdentifiers(TimeSpan::FromMilliseconds(90 * 60'000)));
    // The challenge to come shows a time too but has no entry here: its text is written once and
    // not counted down.
    ASSERT_EQ(screenChallengeTimers(), (std::vector<int>{2}));
    EXPECT_EQ(TextOf(tile(2), "ContentHeader/Text"), "BACK LINE");
    // Each open tile is drawn: its header's colour, its footballer's card;
    // the completed tile under its green panel; the running tile's open button.
    for (int i = 1; i < 3; ++i) {
        EXPECT_TRUE(Near(Corner(f, Find(tile(i), "ContentHeader")), clubtest::Hex("#6B2340"), 0.08f)) << i;
        EXPECT_GT(Brightest(f, Find(tile(i), "ImageContainer")), 0.6f) << i;
    }
    // The same corner is read on the completed and on the running tile, so the check asks for a
    // difference in green and does not depend on the exact mixture of panel and tile.
    const Color done = Corner(f, Find(tile(0), "CompletedPanel")), open = Corner(f, Find(tile(2), "CompletedPanel"));
    EXPECT_GT(done.g, open.g + 0.15f) << "the completed panel tints its tile green";
    EXPECT_TRUE(Near(Corner(f, Find(tile(2), "x_Button_Primary")), clubtest::Hex("#E6155A"), 0.08f));

    // A second showing redraws the tiles: one footballer card in each.
    shell().ChangeScreen(S::PlayerExchange);
    shell().ChangeScreen(S::PlayerExchangeOptions);
    frames(2);
    for (int i = 0; i < 3; ++i) {
        int cards = 0;
        for (Transform* c : Find(tile(i), "ImageContainer")->transform()->children())
            if (c->gameObject()->GetComponent<PlayerCardView>()) ++cards;
        EXPECT_EQ(cards, 1) << i;
    }

    // The countdown follows the server clock and stops past the end.
    CustomerDataController::Instance().ServerTime = Constants::UnixEpochTime().AddMilliseconds(Now + 61'000);
    frames(1);
    // 90 minutes less 61 seconds leaves 5339000 ms, which is 1 hour, 28 minutes and 59 seconds.
    EXPECT_EQ(TextOf(tile(2), "TimerText"),
              Helpers::FormatTimeWithIdentifiers(TimeSpan::FromMilliseconds(90 * 60'000 - 61'000)));
    // One millisecond past the end is the earliest moment at which the countdown has to be over.
    // Its entry is dropped then, and the jump of nearly nine minutes further on must not touch the
    // text.
    CustomerDataController::Instance().ServerTime = Constants::UnixEpochTime().AddMilliseconds(Now + 90 * 60'000 + 1);
    frames(1);
    const std::string last = TextOf(tile(2), "TimerText");
    EXPECT_TRUE(screenChallengeTimers().empty());
    CustomerDataController::Instance().ServerTime = Constants::UnixEpochTime().AddMilliseconds(Now + 99 * 60'000);
    frames(1);
    EXPECT_EQ(TextOf(tile(2), "TimerText"), last) << "a finished countdown leaves its last text";

    // A later load with one challenge: the other tiles go.
    StaticData::PlayerExchangeChallengeData->resize(1);
    shell().ChangeScreen(S::PlayerExchange);
    shell().ChangeScreen(S::PlayerExchangeOptions);
    frames(1);
    EXPECT_TRUE(tile(0)->activeSelf());
    // The surplus tiles are still found by their paths and are merely inactive, so they are hidden
    // and not destroyed.
    EXPECT_FALSE(tile(1)->activeSelf());
    EXPECT_FALSE(tile(2)->activeSelf());
}

// The limit is the same as for the general exchange, but the number of cards comes from the
// challenge: 19 - 4 + 1 = 16 opens it, 18 - 4 + 1 = 15 closes it and changes the button's text to
// give the reason.
TEST_F(ChallengeScreenshot, ARunningChallengeOpensOnlyWithASquadTheBackendsRuleLeavesBigEnough) {
    // Four cards asked for: 19 counted cards leave 16 after the exchange, 18 leave 15.
    Build(19);
    struct Case {
        int cards;
        bool open;
        const char* text;
    };
    for (const Case c : {Case{19, true, "VIEW"}, Case{18, false, "NOT ENOUGH PLAYERS"}}) {
        // Card 218 is the last one built. It stays removed, so the case with 19 cards has to come
        // first.
        if (c.cards == 18) account().RemovePlayersWithID({218});
        shell().ChangeScreen(S::Squad);
        shell().ChangeScreen(S::PlayerExchangeOptions);
        frames(1);
        ASSERT_EQ(account().GetPlayerCountExcludingDuplicates(), c.cards);
        EXPECT_EQ(TextOf(tile(2), "x_Button_Primary/ButtonText"), c.text) << c.cards;
        EXPECT_EQ(Find(tile(2), "x_Button_Primary")->GetComponent<ui::Button>()->interactable(), c.open) << c.cards;
    }
}

// Follows one challenge from its tile to the reward: the tile hands over the criteria, the picks
// are weighed against them, a first request is refused, and the second is answered.
TEST_F(ChallengeScreenshot, TheChallengesExchangeListsItsRequirementsTicksThemAndSendsItsKey) {
    Build(24);
    shell().ChangeScreen(S::PlayerExchangeOptions);
    frames(1);
    Tap(Find(options(), "ScreenContainer/Tabs/ChallengeExchangeButton"));
    Tap(Find(tile(2), "x_Button_Primary"));
    frames(2);
    ASSERT_EQ(UIController::CurrentScreen, S::PlayerExchange);
    PlayerExchangeScreen* s = exchange();
    ASSERT_TRUE(s->IsChallenge());
    EXPECT_EQ(s->requirementsInfo.rewardCardType, CardConstants::PlayerCardType::CaptainCard);
    // The number comes from the challenge's PlayersRequired and replaces the usual six, which is
    // why slots 4 and 5 are hidden further down.
    EXPECT_EQ(s->requirementsInfo.NumberOfPlayersRequired, 4);
    GameObject* root = Screen(S::PlayerExchange);
    const std::string rows = "Container/ExchangeContainer/SpecificRequirementsContainer/ScrollView/Viewport/OptionsPanel/";
    EXPECT_EQ(TextOf(root, "Container/ExchangeContainer/TitleBar/HeaderTextBlue"), "BACK LINE");
    EXPECT_FALSE(Find(root, "Container/ExchangeContainer/BottomButtons/AutoPickButton")->activeSelf());
    EXPECT_EQ(TextOf(root, "Container/ExchangeContainer/SpecificRequirementsContainer/Title"), "REQUIREMENTS");
    // The rows follow a fixed order that the tick cases rely on: 0 is the rating, 1 the country, 2
    // the position.
    EXPECT_EQ(TextOf(root, rows + "Criteria0"), "MINIMUM AVERAGE RATING 62");
    EXPECT_EQ(TextOf(root, rows + "Criteria1"), "2 from " + StaticData::GetNationality(3));
    EXPECT_EQ(TextOf(root, rows + "Criteria2"), "1 playing " + Helpers::GetPlayerPosString(4));
    for (int slot = 4; slot < 6; ++slot) EXPECT_FALSE(s->SlotObject(slot)->activeSelf()) << slot;
    // The reward is the challenge's footballer.
    int rewardCards = 0;
    for (Transform* c : Find(root, "Container/ExchangeContainer/PlayerCardReward/PlayerCard")->transform()->children())
        if (c->gameObject()->GetComponent<PlayerCardView>()) ++rewardCards;
    EXPECT_EQ(rewardCards, 1);

    // Which rows are ticked as cards are picked: rating, country 3 (200 to
    // 202), a centre back (202, 203). Ratings are 60 + (id - 200).
    struct Case {
        // The average is taken over the cards picked so far, not over four slots: 210 and 211
        // alone give 70.5 and tick the rating. It is rounded before it is compared with 62, so 200
        // and 201 with 60.5 stay below, while 200 to 203 with 61.5 just reach it.
        std::vector<int> picked;
        std::array<bool, 3> ticks;
    } cases[] = {
        {{}, {false, false, false}},
        {{200}, {false, false, false}},
        {{200, 201}, {false, true, false}},
        {{200, 201, 202}, {false, true, true}},       // average 61
        {{200, 201, 202, 203}, {true, true, true}},   // 61.5 rounds to 62
        {{200, 203, 210, 211}, {true, false, true}},  // one of country 3
        {{210, 211}, {true, false, false}},
    };
    auto tickShown = [&](int row) { return Find(root, rows + "Criteria" + std::to_string(row) + "/Checkbox/Tick")->activeSelf(); };
    for (const Case& c : cases) {
        // Emptying the slots first keeps the cards of the previous case out of the average and the
        // counts.
        s->OnReload();
        for (std::size_t i = 0; i < c.picked.size(); ++i)
            bus().Emit(PlayerExchangePickPlayerEvent(c.picked[i], -1, static_cast<std::int32_t>(i)));
        for (int row = 0; row < 3; ++row) EXPECT_EQ(tickShown(row), c.ticks[static_cast<std::size_t>(row)]) << c.picked.size() << " row " << row;
    }
    // The last case is drawn: the rating's tick green, the country's box red.
    frames(1);
    const render::Texture& f = Draw("exchange-challenge");
    // Cards 210 and 211 are still in the slots, since nothing was reset after the loop. They
    // satisfy the rating and not the country, so one drawing shows both looks of a row.
    EXPECT_TRUE(Near(Centre(f, Find(root, rows + "Criteria0/Checkbox/Tick")), clubtest::Hex("#2ECC71")));
    EXPECT_TRUE(Near(Centre(f, Find(root, rows + "Criteria1/Checkbox")), clubtest::Hex("#E6155A")));
    EXPECT_GT(Brightest(f, Find(root, rows + "Criteria1")), 0.7f) << "the row's text is drawn";

    // Submit sends the four cards with the challenge's key.
    s->OnReload();
    // Cards 200 to 203 are the set that ticked all three rows above, so the requirements cannot be
    // what holds the submit back.
    for (int i = 0; i < 4; ++i) bus().Emit(PlayerExchangePickPlayerEvent(200 + i, -1, i));
    Tap(Find(root, "Container/ExchangeContainer/BottomButtons/SubmitButton"));
    ASSERT_EQ(calls.size(), 1u);
    auto* sent = dynamic_cast<ExchangePlayers*>(calls[0].get());
    ASSERT_TRUE(sent);
    // The ids travel as strings and in the order of the slots.
    EXPECT_EQ(sent->ExchangedPlayers, (std::vector<std::string>{"200", "201", "202", "203"}));
    EXPECT_EQ(sent->challengeIdentifier, "running");
    // Refused by the backend: the cards stay chosen and the exchange may be sent again.
    Tap(Find(root, "Container/ExchangeContainer/BottomButtons/SubmitButton"));
    EXPECT_EQ(calls.size(), 1u) << "one request while the first is on its way";
    // The error event carries the first request. It has to end the waiting state without emptying
    // the slots, or the next tap would either be ignored or have nothing to send.
    bus().Emit(ServerCallError(calls[0]));
    EXPECT_EQ(s->FilledSlots(), 4);
    Tap(Find(root, "Container/ExchangeContainer/BottomButtons/SubmitButton"));
    ASSERT_EQ(calls.size(), 2u);
    // The backend's answer: the footballer on a captain card, revealed by the reward dialog.
    struct Heard {
        std::vector<std::int32_t> rewards;
        void on(const RewardedPlayerModalEvent& e) { rewards.push_back(e.RewardInfo.RewardPlayerID); }
    } heard;
    bus().AddListener(&heard, &Heard::on);
    // This is a copy, so turning the footballer into a captain card leaves his static record as it
    // was.
    PlayerData got = StaticData::PlayerDataDict[500];
    got.CardType = static_cast<std::int32_t>(CardConstants::PlayerCardType::CaptainCard);
    // The second request is the one answered, as the first was refused and merely keeps its place
    // in calls.
    dynamic_cast<ExchangePlayers*>(calls[1].get())->UpdateUICallback(std::any(Player(got)));
    bus().RemoveListener(&heard, &Heard::on);
    EXPECT_EQ(heard.rewards, (std::vector<std::int32_t>{500}));
    EXPECT_EQ(s->FilledSlots(), 0);
    // With the slots empty no requirement is met any more, so the ticks of the exchange just made
    // have to go out with the cards.
    for (int row = 0; row < 3; ++row) EXPECT_FALSE(tickShown(row)) << row;
}
