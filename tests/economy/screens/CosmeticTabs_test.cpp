// The club-items and stadium-items tabs from the shipped shop group against
// the real backend: the club items open on kits with their first sub-type,
// a kind's button lists that kind's products in its own panel and marks only
// its buttons, each tile captioned with the backend's coins price; a kit
// and a seat bought by taps are the backend's (its price taken, the id in
// its owned list) and marked purchased; a purchase the backend refuses
// leaves the account as it was and the tile buyable; a locked seat of the
// stadium cosmetic modal bought by taps loses its padlock; drawn and read
// back as pixels.
#include "economy/cosmetics/CosmeticModalRecords.h"
#include "economy/cosmetics/CosmeticScreens.h"
#include "economy/cosmetics/StadiumCosmeticModal.h"
#include "economy/screens/ClubItemsScreen.h"
#include "economy/screens/StadiumItemsScreen.h"
#include "economy/shop/ShopEvents.h"
#include "economy/shop/ShopInstall.h"
#include "app/account/CustomerDataController.h"
#include "app/core/Translation.h"
#include "app/data/StaticData.h"
#include "platform/DateTime.h"
#include "platform/ui/Image.h"
#include "support/ShopTabScene.h"
#include "ui/shell/TextCase.h"

#include <gtest/gtest.h>

using namespace GVX;
using nlohmann::json;
using S = UIConstants::Screen;
using Kind = GVXConstants::CosmeticType;

namespace {

// This is a base class, not a member or a call in the fixture's constructor, so that it runs
// early. C++ builds bases in the order they are listed, so the cosmetic screens are registered
// before the ShopTabScene part of the fixture is constructed. Swapping the two bases of
// CosmeticTabs would reverse that.
struct CosmeticModalsRegistered {
    CosmeticModalsRegistered() { CosmeticScreens::Register(); }
};

// No coin balance is passed here, so the tests rest on the scene's default of 150 coins. Their
// expected balances are worked from it: a kit at 50 leaves 100, a seat at 40 leaves 110. Changing
// that default means changing those numbers.
struct CosmeticTabs : CosmeticModalsRegistered, shoptest::ShopTabScene {
    CosmeticTabs() : ShopTabScene("cosmetic-tabs") {}
    // Returns the direct children that are switched on themselves, in child order, so an index
    // into the result matches the order of the tiles on the panel. Hidden children are left out of
    // the count. It looks at activeSelf, so a hidden parent does not empty the list.
    static std::vector<GameObject*> shownTiles(GameObject* content) {
        std::vector<GameObject*> tiles;
        for (Transform* t : content->transform()->children())
            if (t->gameObject()->activeSelf()) tiles.push_back(t->gameObject());
        return tiles;
    }
    // The object must carry an Image, because the component is used without a null check. Every
    // child of the top bar goes through here in the first test, so a child added there needs an
    // Image too.
    static Color colourOf(GameObject* go) { return go->GetComponent<ui::Image>()->color; }
};

}  // namespace

TEST_F(CosmeticTabs, TheClubItemsShowEachKindsProductsInItsPanelWithTheBackendsPrices) {
    auto* screen = open<ClubItemsScreen>(S::ClubItems);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->currentTab, Kind::Kit);
    EXPECT_EQ(screen->currentSubType, "Kit");
    // The part of typeButton after "Button-" also names the kind's panel and its sub-type button,
    // so one string serves three lookups. The prices are in tile order, and their number is the
    // number of tiles expected.
    struct Case {
        const char* what;
        const char* typeButton;
        Kind kind;
        const char* subTypeKey;
        std::vector<std::string> prices;
    };
    const Case cases[] = {{"kits", "Button-Kit", Kind::Kit, "gvx-kit", {"50", "80", "120"}},
                          {"badges", "Button-Badge", Kind::Badge, "gvx-badge", {"30", "60"}},
                          {"name plates", "Button-Nameplate", Kind::Nameplate, "gvx-nameplate", {"20", "40"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* typeButton = Find(screen->topBar.get(), c.typeButton);
        ASSERT_TRUE(typeButton);
        // The first case taps the kind that the screen already opened on, so its checks also show
        // that such a tap leaves the panel filled and the marks in place.
        Tap(typeButton);
        EXPECT_EQ(screen->currentTab, c.kind);
        GameObject* panel = screen->currentPanel.get();
        ASSERT_TRUE(panel);
        // substr(7) drops the seven characters of "Button-": "Button-Badge" gives "Badge", and so
        // the panel "ItemContainer-Badge".
        EXPECT_EQ(panel->name, "ItemContainer-" + std::string(c.typeButton).substr(7));
        const auto tiles = shownTiles(Find(panel, "ScrollView/Viewport/Content"));
        // This has to be an ASSERT: the loop below indexes the prices by tile, and an extra tile
        // would read past their end.
        ASSERT_EQ(tiles.size(), c.prices.size());
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            EXPECT_EQ(textAt(tiles[i], "x_Button_Coins/ButtonText"), c.prices[i]);
            EXPECT_TRUE(buttonAt(tiles[i], "x_Button_Coins")->interactable());
            EXPECT_FALSE(Find(tiles[i], "Purchased")->activeSelf());
        }
        // Only this kind's button and its one sub-type's are marked.
        for (Transform* b : screen->topBar->transform()->children())
            EXPECT_EQ(colourOf(b->gameObject()).b == ClubItemsScreen::selectedColour.b, b->gameObject() == typeButton)
                << b->gameObject()->name;
        GameObject* subType = Find(screen->sideBar.get(), "Button-" + std::string(c.typeButton).substr(7));
        ASSERT_TRUE(subType);
        // The mark is recognised by the blue channel alone, so the check tells marked from
        // unmarked only while the two colours differ in blue.
        EXPECT_EQ(colourOf(subType).b, ClubItemsScreen::selectedColour.b);
        EXPECT_EQ(textAt(subType, "ButtonText"), ToUpperText(Translation::GetText(c.subTypeKey)));
    }
    // Pressing the kind shown again changes nothing.
    Tap(Find(screen->topBar.get(), "Button-Nameplate"));
    // The loop ended on name plates, which makes the tap above a press on the kind already shown.
    EXPECT_EQ(screen->currentTab, Kind::Nameplate);
    Tap(Find(screen->topBar.get(), "Button-Kit"));
    frame();
    const render::Texture& f = Draw("shop-club-items");
    // The tiles are looked up again from currentPanel, since the tap on kits changed which panel
    // is current.
    const auto tiles = shownTiles(Find(screen->currentPanel.get(), "ScrollView/Viewport/Content"));
    ASSERT_EQ(tiles.size(), 3u);
    for (GameObject* tile : tiles) {
        // The middle of a tile may be its plain background or something bright drawn over it, so
        // either one passes.
        EXPECT_TRUE(Near(Centre(f, tile), Hex("#2C3E50"), 0.06f) || Light(Centre(f, tile)) > 0.9f) << tile->name;
        GameObject* buy = Find(tile, "x_Button_Coins");
        const ui::Rect r = OnScreen(buy);
        // Sampling four pixels in from the corner reads the button's own colour, away from the
        // caption in its middle.
        EXPECT_TRUE(Near(At(f, r.x + 4, r.y + 4), Hex("#B7950B"), 0.06f));
        // The brightest pixel within the caption's area is enough to show that text was drawn,
        // without depending on where its glyphs fall.
        EXPECT_GT(Brightest(f, Find(buy, "ButtonText")), 0.7f);
    }
    const ui::Rect kit = OnScreen(Find(screen->topBar.get(), "Button-Kit"));
    EXPECT_TRUE(Near(At(f, kit.x + 4, kit.y + 4), ClubItemsScreen::selectedColour, 0.06f));
}

TEST_F(CosmeticTabs, AKitBoughtByTapsIsTheBackendsAndARefusalLeavesTheAccountAsItWas) {
    auto* screen = open<ClubItemsScreen>(S::ClubItems);
    ASSERT_TRUE(screen);
    const auto tiles = shownTiles(Find(screen->currentPanel.get(), "ScrollView/Viewport/Content"));
    ASSERT_EQ(tiles.size(), 3u);
    Tap(Find(tiles[0], "x_Button_Coins"));
    ASSERT_TRUE(genericModal()) << "the confirmation opens";
    EXPECT_EQ(textAt(genericModal(), "Modal_Template/Buttons/ConfirmButton/ButtonText"), "50");
    Confirm();
    // The purchase finishes asynchronously, so the test pumps until the tile is marked. Reading
    // the stored record before that could still find the old balance.
    ASSERT_TRUE(BackendMenuSession::pump([&] { return Find(tiles[0], "Purchased")->activeSelf(); }));
    EXPECT_FALSE(buttonAt(tiles[0], "x_Button_Coins")->interactable()) << "owned now";
    json stored = session.stored();
    EXPECT_EQ(stored["Credits"].get<std::int64_t>(), 100);
    // The id is checked in the backend's record and then in the client's account, as either could
    // be updated without the other.
    EXPECT_EQ(stored["Cosmetics_Kits"], json::array({1}));
    EXPECT_EQ(account().Cosmetics_Kits(), std::vector<std::int32_t>({1}));

    // The backend holds fewer coins than the account believes: it refuses.
    editStoredRecord(*session.backend, session.uid, [](json& r) { r["Userdata"]["Credits"] = 10; });
    // The snapshot is taken again after the edit, so the comparison at the end starts from 10
    // coins and not 100. The client's account is not reloaded: it still believes in 100 coins,
    // enough for this kit at 80, which leaves the refusal to the backend.
    stored = session.stored();
    Tap(Find(tiles[1], "x_Button_Coins"));
    Confirm();
    // A refusal sets no Purchased mark to wait for, so the button becoming pressable again serves
    // as the sign that the purchase is over.
    ASSERT_TRUE(BackendMenuSession::pump([&] { return buttonAt(tiles[1], "x_Button_Coins")->interactable(); }));
    EXPECT_FALSE(Find(tiles[1], "Purchased")->activeSelf());
    EXPECT_EQ(session.stored(), stored) << "the account is as it was";
}

TEST_F(CosmeticTabs, TheStadiumItemsListTheirThreeKindsAndASeatBoughtByTapsIsTheBackends) {
    auto* screen = open<StadiumItemsScreen>(S::StadiumItems);
    ASSERT_TRUE(screen);
    struct Case {
        Handle<GameObject> tile;
        const char* price;
    };
    for (const Case& c : {Case{screen->cornerFlagTile, "10"}, Case{screen->pitchPatternTile, "70"}, Case{screen->seatsTile, "40"}}) {
        ASSERT_TRUE(c.tile && c.tile->activeInHierarchy());
        EXPECT_EQ(textAt(c.tile.get(), "x_Button_Coins/ButtonText"), c.price);
    }
    // One product for each of the three kinds, each shown on that kind's own tile.
    EXPECT_EQ(screen->loadedItems.size(), 3u);
    frame();
    const render::Texture& f = Draw("shop-stadium-items");
    for (GameObject* tile : {screen->cornerFlagTile.get(), screen->pitchPatternTile.get(), screen->seatsTile.get()}) {
        const ui::Rect r = OnScreen(Find(tile, "x_Button_Coins"));
        EXPECT_TRUE(Near(At(f, r.x + 4, r.y + 4), Hex("#B7950B"), 0.06f)) << tile->name;
        EXPECT_GT(Brightest(f, Find(tile, "x_Button_Coins/ButtonText")), 0.7f);
    }
    GameObject* seat = screen->seatsTile.get();
    Tap(Find(seat, "x_Button_Coins"));
    ASSERT_TRUE(genericModal());
    Confirm();
    ASSERT_TRUE(BackendMenuSession::pump([&] { return Find(seat, "Purchased")->activeSelf(); }));
    const json stored = session.stored();
    EXPECT_EQ(stored["Credits"].get<std::int64_t>(), 110);
    EXPECT_EQ(stored["Cosmetics_StadiumSeats"], json::array({1}));
    // A renewal of the shop's cosmetics lists them again, the first on the template.
    bus().Emit(Shop::Events::RefreshShopCosmeticScreens());
    // Three again, not six: a renewal must replace the list and not append to it.
    EXPECT_EQ(screen->loadedItems.size(), 3u);
    // The third entry is the same object as before, so the seat's tile is reused by the renewal
    // and the screen's handle to it stays valid.
    EXPECT_EQ(screen->loadedItems[2].get(), screen->seatsTile.get());
    EXPECT_FALSE(buttonAt(screen->seatsTile.get(), "x_Button_Coins")->interactable()) << "owned";
    // The renewal's listener goes with the screen: a later renewal reaches nothing of it.
    const int listening = bus().DelegateLookupCount();
    Object::Destroy(screen->gameObject());
    // The count of listeners is read only after a frame has run, which gives the destruction time
    // to take effect.
    frame();
    EXPECT_LT(bus().DelegateLookupCount(), listening);
    bus().Emit(Shop::Events::RefreshShopCosmeticScreens());
}

TEST_F(CosmeticTabs, AConfirmationLeftOpenClosesWhenTheShopRenewsItsCosmetics) {
    auto* screen = open<ClubItemsScreen>(S::ClubItems);
    ASSERT_TRUE(screen);
    const auto tiles = shownTiles(Find(screen->currentPanel.get(), "ScrollView/Viewport/Content"));
    ASSERT_FALSE(tiles.empty());
    Tap(Find(tiles[0], "x_Button_Coins"));
    ASSERT_TRUE(genericModal());
    bus().Emit(Shop::Events::AwaitingShopRegen());
    frame();
    EXPECT_FALSE(genericModal());
    // The modal's object being gone and the manager no longer counting it as active are separate
    // facts, and both are checked.
    EXPECT_FALSE(modals().CheckModalActive(UIConstants::Modal::Generic));
    // A later renewal with no confirmation open closes nothing.
    bus().Emit(Shop::Events::AwaitingShopRegen());
    frame();
    EXPECT_EQ(session.stored()["Credits"].get<std::int64_t>(), 150) << "nothing was bought";
}

TEST_F(CosmeticTabs, ALockedSeatInTheStadiumModalIsBoughtByTapsAndItsPadlockGoes) {
    // The modal is opened by an event carrying the cosmetic to show, not by a call to ShowModal.
    bus().Emit(StadiumCosmeticModalOpts(std::make_shared<SeatCosmetic>(0)));
    frame();
    GameObject* go = Find(shell().ModalPanel.get(), "StadiumCosmeticModal");
    ASSERT_TRUE(go);
    auto* modal = go->GetComponent<StadiumCosmeticModal>();
    ASSERT_TRUE(modal);
    ASSERT_EQ(modal->cosmeticButtonInstances.size(), 1u) << "the backend sells one seat";
    GameObject* cell = modal->cosmeticButtonInstances[0].get();
    ASSERT_TRUE(Find(cell, "Padlock")->activeSelf());
    Tap(Find(cell, "x_Button_Coins"));
    ASSERT_TRUE(genericModal()) << "the stadium cosmetic's confirmation opens";
    Confirm();
    // In this modal a finished purchase shows by the buy button being hidden, where the shop tabs
    // switch on a Purchased mark. The cell pointer is used across the purchase, so the cell must
    // not be rebuilt by it.
    ASSERT_TRUE(BackendMenuSession::pump([&] { return !Find(cell, "x_Button_Coins")->activeSelf(); }));
    EXPECT_FALSE(Find(cell, "Padlock")->activeSelf());
    const json stored = session.stored();
    EXPECT_EQ(stored["Credits"].get<std::int64_t>(), 110);
    EXPECT_EQ(stored["Cosmetics_StadiumSeats"], json::array({1}));
}

TEST_F(CosmeticTabs, TheTutorialsBadgeOpensItsConfirmationButBuysNothingItself) {
    // The shop tutorial's badge, as the catalogue would list it.
    Shop::Product badge = *ShopInstall::Loader()->Controller.GetProductByName("Badge 1");
    // The copy keeps the price and other fields of a real badge and changes only its name, id and
    // picture. The name is the one the screen holds as TutorialProduct.
    badge.Name = ClubItemsScreen::TutorialProduct;
    badge.ID = 1121;
    badge.ImageReference = "21";
    // The product is added before the screen is opened, so that it is in the catalogue when the
    // tab lists its badges. It comes after the backend's two, which makes it tiles[2] below.
    ShopInstall::Loader()->Controller.GetCategoryByName("Cosmetics")->AddProduct(badge);
    auto* screen = open<ClubItemsScreen>(S::ClubItems);
    ASSERT_TRUE(screen);
    Tap(Find(screen->topBar.get(), "Button-Badge"));
    const auto tiles = shownTiles(Find(screen->currentPanel.get(), "ScrollView/Viewport/Content"));
    ASSERT_EQ(tiles.size(), 3u);
    const json stored = session.stored();
    Tap(Find(tiles[2], "x_Button_Coins"));
    ASSERT_TRUE(genericModal());
    Confirm();
    frame();
    EXPECT_TRUE(buttonAt(tiles[2], "x_Button_Coins")->interactable()) << "no purchase started";
    EXPECT_EQ(session.stored(), stored);
}

// The club-items tab's timer counts down to the renewal the backend's shop
// metadata names, drawn in the tab's top bar; when it is due it shows the
// renewal message with a spinner for five seconds, then asks the backend
// for the products and the metadata again, puts the cosmetics back in the
// catalogue, tells the tabs to redraw and counts down to the next renewal.
TEST_F(CosmeticTabs, TheClubItemsTimerCountsDownToTheBackendsRenewalAndThenRenewsTheCosmetics) {
    struct Renewals {
        int heard = 0;
        void on(const Shop::Events::RefreshShopCosmeticScreens&) { ++heard; }
    } renewals;
    bus().AddListener(&renewals, &Renewals::on);
    // Sets the renewal a number of milliseconds from the server's present time, and a negative
    // number makes it overdue. The moment is converted from Unix milliseconds to ticks and written
    // as ISO 8601 text. The whole of the shop metadata is replaced, leaving the timestamp as its
    // only key.
    auto renewalIn = [](std::int64_t ms) {
        const std::int64_t at = CustomerDataController::Instance().ServerTimeMilliseconds() + ms;
        StaticData::ShopMetaData = json{
            {"shopRegenTimestampAdjusted",
             DateTime::FromTicks(DateTime::UnixEpochTicks + at * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc).ToIso8601()}};
    };
    // Two hours and five minutes are 7,500 seconds, and the extra 500 ms keep the display from
    // falling below 02:05:00 at once. A slower run may already show 02:04:59, so both are accepted
    // below.
    renewalIn((2 * 3600 + 5 * 60) * 1000 + 500);
    auto* screen = open<ClubItemsScreen>(S::ClubItems);
    ASSERT_TRUE(screen);
    GameObject* timer = Find(screen->gameObject(), "CosmeticsTimer");
    ASSERT_TRUE(timer);
    frame();
    const std::string shown = textAt(screen->gameObject(), "CosmeticsTimer");
    EXPECT_TRUE(shown == "02:05:00" || shown == "02:04:59") << shown;
    EXPECT_FALSE(Find(timer, "OverlayContainer")->activeSelf());
    const render::Texture& counting = Draw("shop-cosmetics-timer");
    EXPECT_GT(Brightest(counting, timer), 0.7f) << "the time left is drawn";

    renewalIn(-1000);
    frame();
    EXPECT_EQ(textAt(screen->gameObject(), "CosmeticsTimer"), Translation::GetText("gvx-shop-regen-message"));
    ASSERT_TRUE(Find(timer, "OverlayContainer")->activeSelf());
    EXPECT_EQ(Find(timer, "OverlayContainer/SpinnerRoot")->transform()->childCount(), 1) << "the spinner";
    // Sixteen frames of 0.25 s make four seconds, still short of the five. The eight after them
    // bring the total to six, past the end of the message, and the pump then waits for the
    // backend's answer.
    for (int i = 0; i < 16; ++i) frame(0.25);
    EXPECT_EQ(renewals.heard, 0) << "the message stands for five seconds";
    for (int i = 0; i < 8; ++i) frame(0.25);
    ASSERT_TRUE(BackendMenuSession::pump([&] { return renewals.heard == 1; })) << "renewed";
    frame();
    EXPECT_FALSE(Find(timer, "OverlayContainer")->activeSelf());
    EXPECT_FALSE(ShopInstall::Loader()->Controller.GetProductsByCategoryName("Cosmetics").empty()) << "the backend's cosmetics again";
    EXPECT_FALSE(ShopInstall::Loader()->Controller.GetProductsByCategoryName("Pack").empty()) << "the other products stay";
    const std::string next = textAt(screen->gameObject(), "CosmeticsTimer");
    // The time of the next renewal is the backend's to choose, so only the shape is checked: eight
    // characters with a colon at index 2, as in "02:05:00".
    EXPECT_EQ(next.size(), 8u) << "counting to the backend's next renewal: " << next;
    EXPECT_EQ(next.find(':'), 2u) << next;
    bus().RemoveListener(EventDelegate<Shop::Events::RefreshShopCosmeticScreens>(&renewals, &Renewals::on));
}
