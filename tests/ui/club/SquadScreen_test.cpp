// The squad screen on the menu shell: a page of the card pool drawn in a
// window and checked as pixels, page turns and taps through the event
// system, and the squad list's orders, colour tabs and releases as tables.
#include "support/ClubScreenScene.h"

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/club/squad/SquadList.h"
#include "ui/club/squad/SquadScreen.h"
#include "ui/widgets/PlayerCardView.h"

using namespace GVX;
using S = UIConstants::Screen;
using T = CardConstants::PlayerCardType;
using clubtest::Hex;
using clubtest::Near;

namespace {

// Each test seeds the account through OpenSquad(), since players have to be in place before
// Start(), and then compares the screen's own state with what its labels and pixels show. The
// lookups go through the live screen on every call, so a label read after a page turn is the
// current one.
struct SquadScreenshot : clubtest::ClubScreenshot {
    // n players rated 90 down; every third a green card.
    void OpenSquad(int n) {
        // Ratings fall by one while ids rise by one, so there are no ties and the best-first order
        // is the id order: place k in the list is player 100 + k. The green cards are i = 2, 5, 8
        // and so on, ids 102, 105, 108.
        for (int i = 0; i < n; ++i) Footballer(100 + i, 90 - i, 128, i % 3 == 2 ? 1 : 0);
        Start();
        shell().ChangeScreen(S::Squad);
        frames(30);  // past the rebinding's hidden time
    }
    SquadScreen* squad() { return Screen(S::Squad)->GetComponent<SquadScreen>(); }
    GameObject* bar() { return Find(Screen(S::Squad), "CardCollection/FilterBar"); }
    std::string text(const std::string& path) { return Find(bar(), path)->GetComponent<ui::Text>()->text; }
};

// Keeps the order of the list, so a comparison with the result checks the sorting as well as the
// membership.
std::vector<std::int32_t> ids(const std::vector<Player>& v) {
    std::vector<std::int32_t> out;
    for (const Player& p : v) out.push_back(p.PlayerID);
    return out;
}

}  // namespace

TEST_F(SquadScreenshot, APageOfTheCardPoolIsDrawnAndTurnsToTheNext) {
    OpenSquad(30);
    const render::Texture& f = Draw("squad");
    SquadScreen* s = squad();
    // Thirty players over a pool of 24 cards give a full first page and a second page of six,
    // players 124 to 129.
    ASSERT_EQ(s->cardInstances.size(), 24u);
    EXPECT_EQ(text("NumberofPlayers"), "Players 30 / 500");
    EXPECT_EQ(text("NumberofPages"), "Page  1 / 2");
    // Every pool card shows a player of the first page, best first.
    for (std::size_t k = 0; k < 24; ++k) {
        PlayerCardView* card = s->Card(k);
        ASSERT_TRUE(card->gameObject()->activeInHierarchy()) << k;
        EXPECT_EQ(card->PlayerID, 100 + static_cast<int>(k));
    }
    // The cards are drawn: their frames stand out from the screen's plate
    // and the name strokes are bright.
    const ui::Rect first = OnScreen(s->Card(0)->gameObject());
    EXPECT_GT(first.width, 60.0f);
    EXPECT_GT(Brightest(f, s->Card(0)->gameObject()), 0.7f);
    EXPECT_GT(Brightest(f, s->Card(23)->gameObject()), 0.7f);
    // The sample lies 8 pixels right of the first card at half its height. A bright pixel there
    // would mean that the cards overlap or that the gap is filled.
    const Color plate = At(f, first.x + first.width + 8, first.y + first.height / 2);
    EXPECT_LT(clubtest::Light(plate), 0.2f) << "the gap between two cards";

    Tap(Find(bar(), "NextPageButton"));
    frames(30);
    const render::Texture& g = Draw("squad-page-2");
    EXPECT_EQ(text("NumberofPages"), "Page  2 / 2");
    // The same card objects are bound again on a page turn: card 0 now stands for list place 24,
    // hence player 100 + 24.
    EXPECT_EQ(s->Card(0)->PlayerID, 124);
    EXPECT_TRUE(s->Card(5)->gameObject()->activeInHierarchy());
    EXPECT_FALSE(s->Card(6)->gameObject()->activeInHierarchy()) << "past the end of the list";
    const ui::Rect seventh = OnScreen(s->Card(6)->gameObject());
    // A hidden card still has its rectangle, so the place where it would stand can be sampled. It
    // has to be dark, or the first page's seventh card would still be showing.
    EXPECT_LT(clubtest::Light(At(g, seventh.x + seventh.width / 2, seventh.y + seventh.height / 2)), 0.2f);
    EXPECT_FALSE(Find(bar(), "NextPageButton")->GetComponent<ui::Button>()->interactable());
    EXPECT_TRUE(Find(bar(), "PrevPageButton")->GetComponent<ui::Button>()->interactable());
}

TEST_F(SquadScreenshot, AColourTabNarrowsTheCardsAndATapAsksForTheProfile) {
    OpenSquad(30);
    Tap(Find(bar(), "CardTypeFilters/Green"));
    frames(30);
    Draw("squad-green-tab");
    SquadScreen* s = squad();
    // Of i = 0 to 29, the ten values 2, 5, ... 29 are green, which fit on one page of 24.
    EXPECT_EQ(s->list.filteredPlayers.size(), 10u);
    EXPECT_EQ(text("NumberofPages"), "Page  1 / 1");
    EXPECT_EQ(s->Card(0)->PlayerID, 102);
    EXPECT_FALSE(s->Card(10)->gameObject()->activeInHierarchy());
    EXPECT_TRUE(Find(bar(), "CardTypeFilters/Green/Selected")->activeSelf());
    // Deselecting the only tab shows the whole squad again.
    Tap(Find(bar(), "CardTypeFilters/Green"));
    frames(30);
    EXPECT_EQ(s->list.filteredPlayers.size(), 30u);
    EXPECT_FALSE(Find(bar(), "CardTypeFilters/Green/Selected")->activeSelf());
    Tap(s->Card(1)->gameObject());
    // Card 1 is player 101 only if the tab's removal also restored the rating order. Under the
    // green tab the same card stood for player 105.
    EXPECT_EQ(s->profileRequested, 101);
}

// With 25 players the second page holds player 124 alone. Releasing that one leaves 24, exactly
// one full page, so page index 1 no longer exists and the screen has to fall back to index 0.
TEST_F(SquadScreenshot, AReleaseThatEmptiesTheLastPageStepsBack) {
    OpenSquad(25);
    Tap(Find(bar(), "NextPageButton"));
    frames(30);
    EXPECT_EQ(squad()->list.currentPageIndex, 1);
    // The event carries the player's record, which is looked up in the account and dereferenced,
    // so the id has to belong to a player the account holds.
    bus().Emit(OnPlayerReleased(*account().GetPlayer(124)));
    frames(30);
    EXPECT_EQ(squad()->list.currentPageIndex, 0);
    EXPECT_EQ(text("NumberofPages"), "Page  1 / 1");
}

TEST_F(SquadScreenshot, ASmallSquadHasOnePageOfItsOwnSize) {
    OpenSquad(10);
    // The pool is no larger than the squad: ten cards are created here, not the 24 of a full page.
    EXPECT_EQ(squad()->cardInstances.size(), 10u);
    EXPECT_EQ(text("NumberofPages"), "Page  1 / 1");
    EXPECT_FALSE(Find(bar(), "NextPageButton")->GetComponent<ui::Button>()->interactable());
    EXPECT_FALSE(Find(bar(), "PrevPageButton")->GetComponent<ui::Button>()->interactable());
}

// Exercises the list alone, with no shell or drawing. The static player table is shared by the
// whole process, so it is reset both before the rows go in and after each test.
struct SquadListTest : ::testing::Test {
    SquadList list;
    void SetUp() override {
        ResetStaticData();
        // id, rating, country, position, card type
        const int rows[][5] = {{1, 80, 2, 128, 1}, {2, 85, 1, 8, 2}, {3, 70, 2, 1, 1}, {4, 90, 3, 128, 6},
                               {5, 85, 1, 1, 5}, {6, 60, 2, 8, 2}, {7, 75, 1, 128, 20}};
        std::vector<Player> players;
        for (const auto& r : rows) {
            PlayerData& d = StaticData::PlayerDataDict[r[0]];
            d.PlayerID = r[0];
            d.Rating = r[1];
            d.CountryDataID = r[2];
            d.Position = r[3];
            Player p(d);
            // The card type is set on the player and not on the static record, unlike the rating,
            // country and position.
            p.CardType = static_cast<T>(r[4]);
            players.push_back(p);
        }
        // Build() is given the squad best first. Players 2 and 5 both have 85, and the stable sort
        // keeps them in row order, which gives 4, 2, 5, 1, 7, 3, 6.
        std::stable_sort(players.begin(), players.end(),
                         [](const Player& a, const Player& b) { return a.GetLevelRating() > b.GetLevelRating(); });
        list.Build(players, 24);
    }
    void TearDown() override { ResetStaticData(); }
};

TEST_F(SquadListTest, OrdersAreStableWithTheirSecondKeys) {
    struct Case {
        SquadList::Order order;
        std::vector<std::int32_t> ids;
    } cases[] = {
        {SquadList::Order::Rating, {4, 2, 5, 1, 7, 3, 6}},
        // Country first, then the lowest rating first.
        {SquadList::Order::Nationality, {7, 2, 5, 6, 3, 1, 4}},
        // Upgrades keep the present order.
        {SquadList::Order::Upgrades, {4, 2, 5, 1, 7, 3, 6}},
        // The position mask, then the highest rating first.
        {SquadList::Order::Position, {5, 3, 2, 6, 4, 1, 7}},
    };
    for (const Case& c : cases) {
        // Each case starts from the full list in its built order. Without this the Upgrades case,
        // which changes nothing, would still show the Nationality order of the case before it.
        list.ShowAll();
        list.Organise(c.order);
        EXPECT_EQ(ids(list.filteredPlayers), c.ids) << static_cast<int>(c.order);
    }
}

// The number passed with each call is how many tabs are selected after it. At 1 a result replaces
// what is shown, at 2 it is appended, and a removal that leaves 0 brings back the whole squad.
// Results stay in the order the tabs were chosen: player 2 with 85 comes after player 3 with 70.
TEST_F(SquadListTest, ColourTabsCombineTabByTab) {
    list.ShowResult(list.ResultOf(T::Green), 1);
    EXPECT_EQ(ids(list.filteredPlayers), (std::vector<std::int32_t>{1, 3}));
    list.ShowResult(list.ResultOf(T::Blue), 2);
    EXPECT_EQ(ids(list.filteredPlayers), (std::vector<std::int32_t>{1, 3, 2, 6}));
    list.RemoveTab(T::Green, 1);
    EXPECT_EQ(ids(list.filteredPlayers), (std::vector<std::int32_t>{2, 6}));
    list.RemoveTab(T::Blue, 0);
    EXPECT_EQ(list.filteredPlayers.size(), 7u) << "no tab left: the whole squad";
    // The captain-card tab stands for every special card.
    EXPECT_EQ(ids(list.ResultOf(T::CaptainCard)), (std::vector<std::int32_t>{4, 5, 7}));
    list.ShowResult(list.ResultOf(T::Green), 1);
    list.ShowResult(list.ResultOf(T::CaptainCard), 2);
    // Removing this tab has to take out players 4, 5 and 7 together, although their card types 6,
    // 5 and 20 all differ.
    list.RemoveTab(T::CaptainCard, 1);
    EXPECT_EQ(ids(list.filteredPlayers), (std::vector<std::int32_t>{1, 3}));
    list.ShowAll();
    EXPECT_EQ(list.filteredPlayers.size(), 7u);
}

TEST_F(SquadListTest, PagesAndReleases) {
    list.cardsPerPage = 3;
    list.ShowAll();
    // Seven players at three a page need 3 + 3 + 1. After one release six fill two pages exactly,
    // and no empty third page may be counted.
    EXPECT_EQ(list.PagesOf(), 3);
    list.Release(7);
    EXPECT_EQ(list.PagesOf(), 2);
    EXPECT_EQ(list.allPlayers.size(), 6u);
    // An empty narrowed list can mean that no tab is chosen or that the chosen tab matches nobody.
    // The flag given to Source() tells the two apart: false yields the squad, true the empty
    // result.
    list.filteredPlayers.clear();
    EXPECT_EQ(list.PagesOf(), 1) << "never fewer than one page";
    EXPECT_EQ(list.Source(false).size(), 6u) << "nothing narrowed: the squad list";
    EXPECT_EQ(list.Source(true).size(), 0u);
}
