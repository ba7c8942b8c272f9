// The shop group from its shipped layout on the menu shell, with its home
// screen: the two cards show the best-rated offer and the last (the free
// player), offers of equal rating keep their order, the tiles lead to the
// club items, the spotlight and the season pass, a claimed free player
// says so and cannot be tapped, a premium pass locks its tile; and the
// home drawn and read back as pixels.
#include "app/core/GVXController.h"
#include "app/events/AppEvents.h"
#include "economy/screens/ShopHome.h"
#include "economy/screens/ShopScreens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/shell/TextCase.h"

#include <fstream>
#include <iterator>
#include "support/BackendMenuSession.h"
#include "support/MenuShellScene.h"
#include "support/StoredRecord.h"
#include "support/OverlayPixels.h"
#include "ui/widgets/PlayerCardSmall.h"

#include <gtest/gtest.h>

using namespace GVX;
using nlohmann::json;
using testsupport::OverlayPixels;
using S = UIConstants::Screen;
using M = UIConstants::Modal;

namespace {

// Used as the first base of the scene below, so its constructor registers the shop screens before
// MenuShellScene is constructed.
struct Registered {
    Registered() { ShopScreens::Register(); }
};

// Builds an offer whose cost follows from its rating: a rating of 60 costs 240. The id goes on
// both the offer and its player data, and the surname is what the tests look for on the drawn
// card.
SpotlightPlayer offer(std::int32_t id, std::int32_t rating, const char* surname, bool purchased = false) {
    SpotlightPlayer o;
    o.PlayerID = id;
    o.Cost = rating * 4;
    o.Purchased = purchased;
    PlayerData d;
    d.PlayerID = id;
    d.Rating = rating;
    d.Forename = "A";
    d.Surname = surname;
    o.PlayerData = d;
    return o;
}

// The base order matters: the shop's registration comes first, then the menu shell, and only then
// does this constructor replace the shop group's data. That must happen before a test opens the
// home, or the shell's own group would be used.
struct ShopHomeScene : Registered, shelltest::MenuShellScene {
    ShopHomeScene() {
        // The shipped shop group, in place of the shell's stand-in.
        std::ifstream shipped(std::string(TEST_DATA_DIR) + "/ScreenGroups/ShopScreenGroup.json", std::ios::binary);
        data.write("ScreenGroups/ShopScreenGroup", std::string(std::istreambuf_iterator<char>(shipped), {}));
        // The season pass tile opens this modal, and the tiles test checks that it is active.
        StandInModal("SeasonPass");
    }
    static GVXAccount& account() { return GVXController::GVXaccount; }
    // Runs one frame after the change of screen, then looks for the home on the current screen. It
    // returns null when there is no current screen or the screen carries no ShopHome, so callers
    // assert the result first.
    ShopHome* open() {
        shell().ChangeScreen(S::ShopHome);
        frame();
        GameObject* current = shell().GetCurrentScreen();
        return current ? current->GetComponent<ShopHome>() : nullptr;
    }
    static std::string caption(ui::Button* tile) {
        return Find(tile->gameObject(), "Bottombanner/ButtonText")->GetComponent<ui::Text>()->text;
    }
    static std::string nameOn(PlayerCardSmall* card) {
        GameObject* name = Find(card->gameObject(), "PlayerName");
        return name && name->GetComponent<ui::Text>() ? name->GetComponent<ui::Text>()->text : "<none>";
    }
};

}  // namespace

// Follows the offers from the account to the cards: after the home has handled them, the stored
// list runs from the best rating down, the elite card shows its first offer and the free card its
// last.
TEST_F(ShopHomeScene, TheCardsShowTheBestOfferAndTheLastAndEqualRatingsKeepTheirOrder) {
    struct Case {
        const char* what;
        std::vector<SpotlightPlayer> offers;
        std::vector<std::int32_t> stored;
        const char *elite, *free;
    };
    // With ratings 60, 80 and 60 for players 11, 12 and 13, player 12 moves to the front and 11
    // stays ahead of 13, so the free card shows 13. A single offer is both first and last and
    // fills both cards.
    const Case cases[] = {
        {"three offers", {offer(11, 60, "Low"), offer(12, 80, "Top"), offer(13, 60, "Last")}, {12, 11, 13}, "Top", "Last"},
        {"a single offer", {offer(21, 70, "Only")}, {21}, "Only", "Only"},
    };
    ShopHome* home = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        account().SetSpotlightPlayer(c.offers);
        if (!home) {
            home = open();
            ASSERT_TRUE(home);
        } else {
            // The first case is in the account before the home opens. The second reaches a home
            // that is already open, which learns of the new offers through this event, so both
            // ways of filling the cards are covered.
            bus().Emit(RefreshSpotlight());
        }
        frame();
        ASSERT_TRUE(home->cardsInitiated);
        std::vector<std::int32_t> stored;
        for (const auto& o : account().SpotlightPlayer()) stored.push_back(o.PlayerID);
        EXPECT_EQ(stored, c.stored);
        // Searches for the surname within the text, so the card may show the forename as well.
        EXPECT_NE(nameOn(home->elitePlayerCard.get()).find(c.elite), std::string::npos) << nameOn(home->elitePlayerCard.get());
        EXPECT_NE(nameOn(home->freePlayerCard.get()).find(c.free), std::string::npos) << nameOn(home->freePlayerCard.get());
        EXPECT_EQ(caption(home->freePlayerButton.get()), ToUpperText(Translation::GetText("gvx-free-player")));
    }
    // The cards were made once.
    EXPECT_EQ(home->elitePlayerContainer->transform()->childCount(), 1);
}

TEST_F(ShopHomeScene, TheTilesLeadToTheClubItemsTheSpotlightAndTheSeasonPass) {
    account().SetSpotlightPlayer({offer(11, 60, "Low")});
    ShopHome* home = open();
    ASSERT_TRUE(home);
    struct Case {
        const char* what;
        Handle<ui::Button> tile;
        S lands;
    };
    const Case cases[] = {{"club items", home->cosmeticsButton, S::ClubItems},
                          {"spotlight", home->playerSpotlightButton, S::Spotlight}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous tap left the shop, so the home is opened again before each one. The tile
        // handles come from the first opening, which means the test relies on the screen object
        // living on between visits.
        open();
        c.tile->onClick.Invoke();
        frame();
        EXPECT_EQ(shell().CurrentScreen, c.lands);
    }
    open();
    EXPECT_TRUE(home->seasonPassButton->interactable());
    EXPECT_FALSE(Find(home->seasonPassButton->gameObject(), "ClaimedImage")->activeSelf());
    home->seasonPassButton->onClick.Invoke();
    frame();
    // This tile differs from the other two: it goes to the landing screen and opens a modal there,
    // so both are checked.
    EXPECT_EQ(shell().CurrentScreen, S::Landing);
    EXPECT_TRUE(modals().CheckModalActive(M::SeasonPass));
    // Closed before the second half, which opens the home afresh to read the locked tile.
    modals().CloseModal(M::SeasonPass);
    frame();
    // A premium pass: the tile is locked and shows its claimed mark.
    UsersBattlePass pass = account().battlePassData();
    pass.IsPremium = true;
    // The pass was changed in a local copy, so it has to be set back on the account before the
    // home is opened again.
    account().SetbattlePassData(pass);
    open();
    EXPECT_FALSE(home->seasonPassButton->interactable());
    EXPECT_TRUE(Find(home->seasonPassButton->gameObject(), "ClaimedImage")->activeSelf());
}

// The free player is the last offer, so only that one is marked as purchased. The claimed state
// must hold in the caption, through a redraw of the texts, and against a tap.
TEST_F(ShopHomeScene, AClaimedFreePlayerSaysSoAndATapDoesNothing) {
    account().SetSpotlightPlayer({offer(11, 80, "Top"), offer(13, 60, "Free", true)});
    ShopHome* home = open();
    ASSERT_TRUE(home);
    EXPECT_EQ(caption(home->freePlayerButton.get()), "Claimed!");
    // A change of language makes the screen write its captions again, which must not bring back
    // the ordinary free player caption.
    bus().Emit(UpdateTranslations());
    EXPECT_EQ(caption(home->freePlayerButton.get()), "Claimed!") << "after a change of language";
    home->freePlayerButton->onClick.Invoke();
    frame();
    EXPECT_EQ(shell().CurrentScreen, S::ShopHome);
    const std::string bullets =
        Find(home->seasonPassButton->gameObject(), "BulletPoints")->GetComponent<ui::Text>()->text;
    // The three translated lines are put in capitals one by one and joined by a line break and a
    // dash, with no break after the last.
    EXPECT_EQ(bullets, "- " + ToUpperText(Translation::GetText("more-rewards")) + "\n- " +
                           ToUpperText(Translation::GetText("double-xp")) + "\n- " +
                           ToUpperText(Translation::GetText("faster-pack-openings")));
}

namespace {
struct ShopHomeScreenshot : ShopHomeScene, OverlayPixels {
    ShopHomeScreenshot() : OverlayPixels("shop-home", "economy-frames") {}
};
}  // namespace

TEST_F(ShopHomeScreenshot, TheHomeShowsItsTilesCaptionsAndTheTwoCards) {
    account().SetSpotlightPlayer({offer(11, 80, "Top"), offer(13, 60, "Free")});
    ShopHome* home = open();
    ASSERT_TRUE(home);
    frame();
    const render::Texture& f = Draw("shop-home");
    struct Tile {
        Handle<ui::Button> tile;
        const char* colour;
    };
    for (const Tile& t : {Tile{home->cosmeticsButton, "#1F618D"}, Tile{home->playerSpotlightButton, "#B9770E"},
                          Tile{home->seasonPassButton, "#A93226"}, Tile{home->freePlayerButton, "#117A65"}}) {
        // The colour is read near a corner of the tile, not at its centre: for a tile at x 100 and
        // y 50 with a height of 200, the pixel read is (106, 244).
        GameObject* go = t.tile->gameObject();
        const ui::Rect r = OnScreen(go);
        const Color got = At(f, r.x + 6, r.y + r.height - 6);  // above its banner
        EXPECT_TRUE(Near(got, Hex(t.colour), 0.05f)) << go->name << " " << got.r << "," << got.g << "," << got.b << " at " << r.x << "," << r.y;
        // One bright pixel within the caption's rectangle is enough to show that text was drawn,
        // without tying the test to the shapes of the letters.
        EXPECT_GT(Brightest(f, Find(go, "Bottombanner/ButtonText")), 0.7f) << go->name;
    }
    // Each card stands inside its tile and shows its player's name.
    for (PlayerCardSmall* card : {home->elitePlayerCard.get(), home->freePlayerCard.get()}) {
        ASSERT_TRUE(card);
        EXPECT_GT(Brightest(f, Find(card->gameObject(), "PlayerName")), 0.6f);
    }
    // The tabs are not below the home but beside it, so the search starts from the home's parent.
    GameObject* tab = Find(home->transform()->parent()->gameObject(), "Tabs/ShopHome/ButtonText");
    ASSERT_TRUE(tab);
    EXPECT_GT(Brightest(f, tab), 0.7f);
}

namespace {
// The shop home against the real backend: the backend's spotlight offers
// loaded into the account, its free player claimed from the home.
struct BackendShopHomeScene : ShopHomeScene {
    // Members are constructed after the base classes, so the scene's event bus already exists when
    // the session receives it.
    BackendMenuSession session{bus()};
    BackendShopHomeScene() {
        session.postAsUser("GetSpotlightPlayers", json::object());
        // Coins enough for any offer, as matches would have earned them.
        editStoredRecord(*session.backend, session.uid, [](json& r) { r["Userdata"]["Credits"] = 5000; });
        // Loading comes last, so the account receives both the offers and the raised coins. Loaded
        // earlier, it would still hold the old balance.
        session.load();
    }
};
}  // namespace

TEST_F(BackendShopHomeScene, ClaimingTheFreePlayerGoesToTheSpotlightAtOnceAndTheBackendGivesHim) {
    const auto offers = account().SpotlightPlayer();
    ASSERT_FALSE(offers.empty());
    ShopHome* home = open();
    ASSERT_TRUE(home);
    // Read after the home is open, when the stored list has the order the cards use. The last
    // entry is the player on the free card.
    const SpotlightPlayer free = account().SpotlightPlayer().back();
    const std::int64_t coins = session.stored()["Credits"].get<std::int64_t>();
    // The claim has to be affordable, or the backend's refusal would be mistaken for a fault in
    // the claim itself.
    ASSERT_GE(coins, free.Cost);
    home->freePlayerButton->onClick.Invoke();
    frame();
    // Only one frame has run since the tap and nothing has waited for the backend, so the change
    // of screen cannot depend on the purchase succeeding.
    EXPECT_EQ(shell().CurrentScreen, S::Spotlight) << "before the reply";
    ASSERT_TRUE(BackendMenuSession::pump([&] {
        const auto now = account().SpotlightPlayer();
        // The list is checked for being empty first, because back() on an empty vector is
        // undefined.
        return !now.empty() && now.back().Purchased;
    }));
    const json stored = session.stored();
    EXPECT_TRUE(stored["GVX_Players"].contains(std::to_string(free.PlayerID)));
    EXPECT_EQ(stored["Credits"].get<std::int64_t>(), coins - free.Cost) << "the backend's price";
    EXPECT_EQ(caption(home->freePlayerButton.get()), "Claimed!");
}
