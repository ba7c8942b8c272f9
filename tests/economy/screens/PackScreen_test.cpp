// The packs tab from the shipped shop group against the real backend: the
// backend's pack products listed cheapest first with their tier colours,
// names, contents and prices, drawn and read back as pixels; a pack bought
// by tapping its coins button and the confirmation's buy button, the
// backend's price taken and its cards in the squad; and a purchase the
// backend refuses leaves the account as it was and frees the buttons.
#include "economy/screens/CashScreen.h"
#include "economy/screens/PackScreen.h"
#include "support/ShopTabScene.h"

#include <gtest/gtest.h>

using namespace GVX;
using nlohmann::json;
using S = UIConstants::Screen;
using M = UIConstants::Modal;

namespace {

// Fixture of the pack tests: they open the tab through open(), tap its buttons and compare the
// stored record, the account and the drawn frame.
struct PackScene : shoptest::ShopTabScene {
    PackScene() : ShopTabScene("pack-screen") {}
    using ShopTabScene::open;
    // Declaring open() here hides the base's template of the same name, so the using-declaration
    // is what lets the tests below call open<CashScreen>(S::Cash).
    PackScreen* open() { return ShopTabScene::open<PackScreen>(S::Pack); }
};

}  // namespace

TEST_F(PackScene, TheTabListsTheBackendsPacksCheapestFirstInTheirTierColours) {
    PackScreen* screen = open();
    ASSERT_TRUE(screen);
    // An assertion that ends the test, because the loop below indexes tiles 0 to 3 and must not
    // run past the end.
    ASSERT_EQ(screen->packTiles.size(), 4u);
    struct Row {
        const char* name;
        const char* coins;
        const char* cash;
        const char* colour;
    };
    // A row is matched to a tile by position, so the table also checks the order: 50, 100, 250,
    // 500 coins. Match and bronze share one colour and are told apart by name and price.
    const Row rows[] = {{"MATCH PACK", "50", "500", "#9B6B49"},
                        {"BRONZE PACK", "100", "1,000", "#9B6B49"},
                        {"SILVER PACK", "250", "2,500", "#C4C4C4"},
                        {"GOLD PACK", "500", "5,000", "#E0C823"}};
    frame();
    const render::Texture& f = Draw("shop-packs");
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(rows[i].name);
        GameObject* tile = screen->packTiles[i].get();
        ASSERT_TRUE(tile && tile->activeInHierarchy());
        EXPECT_EQ(textAt(tile, "ContentHeader/Text"), rows[i].name);
        EXPECT_EQ(textAt(tile, "x_Button_Coins/ButtonText"), rows[i].coins);
        EXPECT_EQ(textAt(tile, "x_Button_Cash/ButtonText"), rows[i].cash);
        EXPECT_EQ(textAt(tile, "BottomPanel/ContainsText"), "CONTAINS");
        // The tier colour beside the picture, the two buttons and the texts.
        const ui::Rect r = OnScreen(tile);
        // A fixed point, 10 in from the tile's x edge and 80 short of its far y edge; a part laid
        // over that spot changes the colour read.
        const Color plate = At(f, r.x + 10, r.y + r.height - 80);
        EXPECT_TRUE(Near(plate, Hex(rows[i].colour), 0.05f)) << plate.r << "," << plate.g << "," << plate.b;
        EXPECT_TRUE(Near(Centre(f, Find(tile, "x_Button_Coins/Circle")), Hex("#B7950B"), 0.06f));
        EXPECT_TRUE(Near(Centre(f, Find(tile, "x_Button_Cash/Circle")), Hex("#1E8449"), 0.06f));
        // Text is judged by its brightest pixel, since a set point could fall between the strokes
        // of the letters.
        EXPECT_GT(Brightest(f, Find(tile, "ContentHeader/Text")), 0.7f);
        EXPECT_GT(Brightest(f, Find(tile, "x_Button_Coins/ButtonText")), 0.7f);
        // What the pack holds: its players and its cash.
        int entries = 0;
        for (Transform* child : Find(tile, "BottomPanel/ContentsContainer")->transform()->children())
            if (child->gameObject()->activeSelf()) ++entries;
        // This test does not load the pack records; with them the next test finds five entries on
        // a tile.
        EXPECT_EQ(entries, 2);
    }
    EXPECT_EQ(shell().CurrentScreen, S::Pack);
}

// With the backend's pack records loaded (as the game loads them at its
// start) a tile shows its pack's odds by card type, one card a type (each
// slot holds each of the four one time in four: 1 - 0.75^players), then its
// cash.
TEST_F(PackScene, WithThePackRecordsATileShowsItsSlotsOddsAndItsCash) {
    LoadPackCatalogue();
    PackScreen* screen = open();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->packTiles.size(), 4u);
    struct Case {
        std::size_t tile;
        const char* header;
        std::vector<std::string> contents;
    };
    // Bronze holds three players: 1 - 0.75^3 = 0.578, shown as 58%. Gold holds five: 1 - 0.75^5 =
    // 0.763, shown as 76%. The last entry is the cash.
    const Case cases[] = {{1, "BRONZE PACK", {"58%", "58%", "58%", "58%", "50"}},
                          {3, "GOLD PACK", {"76%", "76%", "76%", "76%", "200"}}};
    for (const Case& c : cases) {
        GameObject* tile = screen->packTiles[c.tile].get();
        ASSERT_EQ(textAt(tile, "ContentHeader/Text"), c.header);
        std::vector<std::string> shown;
        for (Transform* child : Find(tile, "BottomPanel/ContentsContainer")->transform()->children())
            if (child->gameObject()->activeSelf()) shown.push_back(textAt(child->gameObject(), "Amount"));
        // Comparing the whole list checks order and count too, so a missing or extra active entry
        // fails as well.
        EXPECT_EQ(shown, c.contents) << c.header;
    }
    const render::Texture& f = Draw("shop-packs-odds");
    GameObject* gold = screen->packTiles[3].get();
    EXPECT_GT(Brightest(f, Find(gold, "BottomPanel/ContentsContainer")), 0.6f);
}

TEST_F(PackScene, APackBoughtByTapsIsTheBackendsAndARefusalLeavesTheAccountAsItWas) {
    PackScreen* screen = open();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->packTiles.size(), 4u);
    GameObject* bronze = screen->packTiles[1].get();
    ASSERT_EQ(textAt(bronze, "ContentHeader/Text"), "BRONZE PACK");
    // Counted before the purchase, as the check after it is relative to this size.
    const std::size_t squad = session.stored()["GVX_Players"].size();

    Tap(Find(bronze, "x_Button_Coins"));
    GameObject* modal = genericModal();
    ASSERT_TRUE(modal) << "the confirmation opens";
    EXPECT_NE(textAt(modal, "Modal_Template/Content/ContentText").find("100 Coins"), std::string::npos)
        << textAt(modal, "Modal_Template/Content/ContentText");
    EXPECT_EQ(textAt(modal, "Modal_Template/Buttons/ConfirmButton/ButtonText"), "100");
    Tap(Find(modal, "Modal_Template/Buttons/ConfirmButton"));
    // Must be read before the pump below: once the purchase has ended the button is on again.
    EXPECT_FALSE(buttonAt(bronze, "x_Button_Coins")->interactable()) << "while the purchase runs";
    // The recorded pack scene marks the end of the purchase; the stored record is read only after
    // it.
    ASSERT_TRUE(BackendMenuSession::pump([&] { return !packScenes.empty(); }));
    // rfind from position 0 tests for a prefix, so whatever follows the # is left open.
    EXPECT_EQ(packScenes[0].rfind("Bronze#", 0), 0u) << packScenes[0];
    json stored = session.stored();
    // The pack costs 100 coins, so the 50 left mean the record started with 150. The account's own
    // figure has to agree, which is checked below.
    EXPECT_EQ(stored["Credits"].get<std::int64_t>(), 50) << "the backend's price";
    EXPECT_EQ(stored["GVX_Players"].size(), squad + 3);
    EXPECT_EQ(account().PremiumCurrency(), 50);
    EXPECT_TRUE(buttonAt(bronze, "x_Button_Coins")->interactable());
    EXPECT_TRUE(buttonAt(bronze, "x_Button_Cash")->interactable());

    // The account believes in coins the backend does not hold: the backend refuses.
    account().UpdatePremiumCurrency(1000);
    // Silver costs 250 coins and the backend's record holds 50, so the refusal rests on the
    // backend's figure, not on the raised one in the account.
    GameObject* silver = screen->packTiles[2].get();
    Tap(Find(silver, "x_Button_Coins"));
    modal = genericModal();
    ASSERT_TRUE(modal);
    Tap(Find(modal, "Modal_Template/Buttons/ConfirmButton"));
    // A refusal records no pack scene to wait for, so the button coming back on is the signal.
    // That works because confirming turns it off first.
    ASSERT_TRUE(BackendMenuSession::pump([&] { return buttonAt(silver, "x_Button_Coins")->interactable(); }))
        << "the refusal ends the purchase";
    EXPECT_EQ(packScenes.size(), 1u);
    const json after = session.stored();
    // Compared with the record read after the bronze purchase, not with the one at the start.
    EXPECT_EQ(after["Credits"], stored["Credits"]);
    EXPECT_EQ(after["GVX_Cash"], stored["GVX_Cash"]);
    EXPECT_EQ(after["GVX_Players"], stored["GVX_Players"]);
    EXPECT_TRUE(modals().CheckModalActive(M::ServerFail)) << "the failure is shown";
}

TEST_F(PackScene, TheFreePackOpensOnceItIsDueAndTheRevealShowsWhatTheBackendGave) {
    editStoredRecord(*session.backend, session.uid, [](json& r) { r["Userdata"]["FreePackNextAvailable"] = 0; });
    // The edit above changes only the backend's record; loading again brings the due time into the
    // account.
    session.load();
    ASSERT_TRUE(account().CanOpenFreePack());
    PackScreen* screen = open();
    ASSERT_TRUE(screen);
    GameObject* button = Find(screen->gameObject(), "ScreenContainer/FreePackButton");
    ASSERT_TRUE(button);
    EXPECT_EQ(textAt(button, "FreePack/Timer"), "OPEN NOW");
    frame();
    const render::Texture& f = Draw("shop-free-pack");
    const ui::Rect r = OnScreen(button);
    EXPECT_TRUE(Near(At(f, r.x + 6, r.y + 6), Hex("#117A65"), 0.05f));
    EXPECT_GT(Brightest(f, Find(button, "FreePack/Timer")), 0.7f);

    const json before = session.stored();
    Tap(button);
    ASSERT_TRUE(BackendMenuSession::pump([&] { return !packScenes.empty(); }));
    EXPECT_EQ(packScenes[0], "Free");
    const json after = session.stored();
    // The next time depends on the clock and the test fixes no cash amount, so both are only
    // checked to have grown.
    EXPECT_GT(after["FreePackNextAvailable"].get<std::int64_t>(), 0);
    EXPECT_GT(after["GVX_Cash"].get<std::int64_t>(), before["GVX_Cash"].get<std::int64_t>());
    EXPECT_EQ(account().GVXCash(), after["GVX_Cash"].get<std::int64_t>()) << "the account has what the reveal shows";
    EXPECT_FALSE(account().CanOpenFreePack());
    // Right after the opening the label is plain; the countdown is expected only once the tab has
    // been left and shown again.
    EXPECT_EQ(textAt(button, "FreePack/Timer"), "FREE PACK");
    // Not due again: a tap sends nothing.
    Tap(button);
    frame();
    EXPECT_EQ(packScenes.size(), 1u);
    EXPECT_EQ(session.stored(), after);
    // Shown again, the button counts down to the next one.
    open<CashScreen>(S::Cash);
    // The button found earlier is read again after this, so the screen's objects have to outlive
    // the switch to the cash tab.
    open();
    frame();
    // The time left varies from run to run, so only the colon of a countdown is looked for.
    EXPECT_NE(textAt(button, "FreePack/Timer").find(':'), std::string::npos) << textAt(button, "FreePack/Timer");
}

TEST_F(PackScene, AtTheSquadCapEveryBuyButtonIsOffWithTheCapTextAndBelowItThePricesReturn) {
    // auto makes a copy, which stays unchanged while the account's squad is replaced and is put
    // back later.
    const auto squad = account().Players();
    auto full = squad;
    // The loop runs on the map's size, not on i: a squad of 20 gets 530 more. An ID already held
    // would not raise the size, and the loop would simply go on.
    for (std::int32_t i = 0; static_cast<int>(full.size()) < 550; ++i) {
        Player p;
        p.PlayerID = 900000 + i;
        full[p.PlayerID] = p;
    }
    // Set before the tab opens, and only in the account; the backend's record keeps its real
    // squad.
    account().SetPlayers(full);
    PackScreen* screen = open();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->packTiles.size(), 4u);
    for (auto& tile : screen->packTiles)
        for (const char* button : {"x_Button_Coins", "x_Button_Cash"}) {
            EXPECT_FALSE(buttonAt(tile.get(), button)->interactable()) << tile->name << " " << button;
            EXPECT_EQ(textAt(tile.get(), std::string(button) + "/ButtonText"), Translation::GetText("gvx-squad-cap-limit"));
        }
    account().SetPlayers(squad);
    // Leaving the tab and opening it again makes the buttons follow the restored squad.
    open<CashScreen>(S::Cash);
    open();
    EXPECT_TRUE(buttonAt(screen->packTiles[1].get(), "x_Button_Coins")->interactable());
    EXPECT_EQ(textAt(screen->packTiles[1].get(), "x_Button_Coins/ButtonText"), "100");
    EXPECT_EQ(textAt(screen->packTiles[1].get(), "x_Button_Cash/ButtonText"), "1,000");
}
