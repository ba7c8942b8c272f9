// The spotlight tab from the shipped shop group against the real backend:
// the backend's offers on the cards with their prices, the refresh controls
// by the refresh count, drawn and read back as pixels; an offer bought by a
// tap is the backend's (its price taken, the player in the squad) and shows
// purchased; a purchase the backend refuses leaves the account as it was;
// a refresh for coins is the backend's, at the price it answered, and moves
// the count on; after the sixth none is offered.
#include "app/backend/ServerCallServices.h"
#include "app/events/AppEvents.h"
#include "economy/ads/AdsController.h"
#include "economy/ads/StandInAdvert.h"
#include "economy/screens/SpotlightScreen.h"
#include "support/ShopTabScene.h"
#include "ui/shell/TextCase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

using namespace GVX;
using nlohmann::json;
using S = UIConstants::Screen;
using M = UIConstants::Modal;

namespace {

// Prepares the backend's record before the account loads it: the offers are asked for, the refresh
// count is overwritten, and the offers are asked for again. The count decides which refresh the
// screen offers, so the derived scenes only pass another number.
struct SpotlightScene : shoptest::ShopTabScene {
    explicit SpotlightScene(int refreshCount = 0) : ShopTabScene("spotlight", 5000) {
        session.postAsUser("GetSpotlightPlayers", json::object());
        editStoredRecord(*session.backend, session.uid, [refreshCount](json& r) {
            r["Userdata"]["SpotlightRefreshCount"] = refreshCount;
        });
        // The backend prices the next refresh by the count it holds.
        session.postAsUser("GetSpotlightPlayers", json::object());
        // Loaded last, so the account starts with the same count, price and offers as the backend.
        session.load();
    }
    // Hides the base's open and so calls it by its qualified name. It then waits until the nine
    // card holders exist, as the tests index into them. A null screen never meets the condition
    // and is returned as null for the caller to assert.
    SpotlightScreen* open() {
        auto* screen = ShopTabScene::open<SpotlightScreen>(S::Spotlight);
        BackendMenuSession::pump([&] { return screen && screen->playerCardInstances.size() == 9; });
        return screen;
    }
    static std::string upper(const char* key) { return ToUpperText(Translation::GetText(key)); }
};

// One refresh is used up, so the next one is paid in coins instead of with a video.
struct SpotlightRefreshScene : SpotlightScene {
    SpotlightRefreshScene() : SpotlightScene(1) {}
};

// Five refreshes are used up, which leaves only the sixth and dearest.
struct SpotlightLastRefreshScene : SpotlightScene {
    SpotlightLastRefreshScene() : SpotlightScene(5) {}
};

}  // namespace

TEST_F(SpotlightScene, TheOffersShowOnTheCardsWithTheirPricesAndTheRefreshOffersTheVideo) {
    SpotlightScreen* screen = open();
    ASSERT_TRUE(screen);
    const auto offers = account().SpotlightPlayer();
    ASSERT_FALSE(offers.empty());
    // At least one position must be without an offer, or the loop below would never check that
    // such a position is hidden.
    ASSERT_LT(offers.size(), 9u) << "the backend offers fewer than nine";
    frame();
    const render::Texture& f = Draw("shop-spotlight");
    for (std::size_t i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        GameObject* holder = screen->playerCardInstances[i].get();
        ASSERT_TRUE(holder);
        // The first position holds the large star card and the rest hold small ones, so the paths
        // to the card and to its name differ for index 0.
        GameObject* card = Find(holder, i == 0 ? "StarPlayerContainer/ElitePlayerCard" : "SmallPlayerCard");
        ASSERT_TRUE(card);
        GameObject* buy = Find(holder, "x_Button_Coins");
        // Positions without an offer show nothing.
        EXPECT_EQ(card->activeSelf(), i < offers.size());
        EXPECT_EQ(buy->activeSelf(), i < offers.size());
        if (i >= offers.size()) continue;
        EXPECT_EQ(textAt(buy, "ButtonText"), std::to_string(offers[i].Cost));
        const ui::Rect r = OnScreen(buy);
        // Read four pixels inside the button's corner, to get its background and not its caption.
        EXPECT_TRUE(Near(At(f, r.x + 4, r.y + 4), Hex("#B7950B"), 0.06f));
        EXPECT_GT(Brightest(f, Find(buy, "ButtonText")), 0.7f);
        GameObject* name = Find(card, i == 0 ? "PlayerInfoBar/PlayerName" : "PlayerName");
        ASSERT_TRUE(name);
        EXPECT_GT(Brightest(f, name), 0.6f);
    }
    GameObject* refresh = screen->refreshSpotlightButton->gameObject();
    EXPECT_EQ(textAt(refresh, "ButtonText"), upper("gvx-watch-video"));
    // The number left is six less the refreshes used: a count of 0 shows 6, 1 shows 5, 2 shows 4,
    // 5 shows 1 and 6 shows 0.
    EXPECT_EQ(textAt(refresh, "RefreshCounterText"), upper("gvx-remaining") + ": 6");
    EXPECT_EQ(textAt(refresh, "RefreshPlayerTitle"), upper("gvx-refresh-players"));
    // The centre pixel may fall on a letter or between two, so either the expected colour there or
    // a bright pixel somewhere in the caption will do.
    EXPECT_TRUE(Near(Centre(f, Find(refresh, "ButtonText")), Hex("#2471A3"), 0.3f) ||
                Brightest(f, Find(refresh, "ButtonText")) > 0.7f);
    int videos = 0;
    const auto advert = SpotlightScreen::ShowRewardVideo;
    // The hook is static and shared by the whole test program, so it is put back straight after
    // the tap. The video must therefore be asked for during the tap itself.
    SpotlightScreen::ShowRewardVideo = [&videos] { ++videos; };
    Tap(refresh);
    SpotlightScreen::ShowRewardVideo = advert;
    EXPECT_EQ(videos, 1);
}

TEST_F(SpotlightScene, AnOfferBoughtByATapIsTheBackendsAndARefusalLeavesTheAccountAsItWas) {
    SpotlightScreen* screen = open();
    ASSERT_TRUE(screen);
    const auto offers = account().SpotlightPlayer();
    ASSERT_GE(offers.size(), 3u);
    const json before = session.stored();
    GameObject* buy = Find(screen->playerCardInstances[1].get(), "x_Button_Coins");
    Tap(buy);
    // The offer is marked in the account once the purchase has been answered, so the backend's
    // record is compared only after this.
    ASSERT_TRUE(BackendMenuSession::pump([&] { return account().SpotlightPlayer()[1].Purchased; }));
    frame();
    json stored = session.stored();
    EXPECT_EQ(stored["Credits"].get<std::int64_t>(), before["Credits"].get<std::int64_t>() - offers[1].Cost);
    EXPECT_TRUE(stored["GVX_Players"].contains(std::to_string(offers[1].PlayerID)));
    EXPECT_EQ(textAt(buy, "ButtonText"), upper("gvx-purchased"));
    Tap(buy);
    frame();
    // The whole record is compared, which would show a second charge as well as any other change.
    EXPECT_EQ(session.stored(), stored) << "a purchased offer cannot be bought again";

    // The backend holds no coins though the account believes it does: it refuses.
    editStoredRecord(*session.backend, session.uid, [](json& r) { r["Userdata"]["Credits"] = 0; });
    // Read again after the coins were set to 0, so the comparison below is with the record as it
    // stood just before the refused purchase. The account was not reloaded and still believes it
    // can pay.
    stored = session.stored();
    Tap(Find(screen->playerCardInstances[2].get(), "x_Button_Coins"));
    // The failure notice is the sign that the refusal has arrived. Comparing the records earlier
    // could pass simply because nothing had happened yet.
    ASSERT_TRUE(BackendMenuSession::pump([&] { return modals().CheckModalActive(M::ServerFail); }));
    EXPECT_EQ(session.stored(), stored);
    EXPECT_FALSE(account().SpotlightPlayer()[2].Purchased);
}

TEST_F(SpotlightRefreshScene, ARefreshForCoinsIsTheBackendsAndMovesTheCountOn) {
    SpotlightScreen* screen = open();
    ASSERT_TRUE(screen);
    GameObject* refresh = screen->refreshSpotlightButton->gameObject();
    EXPECT_EQ(textAt(refresh, "ButtonText"), "50");
    EXPECT_EQ(textAt(refresh, "RefreshCounterText"), upper("gvx-remaining") + ": 5");
    const std::int64_t coins = session.stored()["Credits"].get<std::int64_t>();
    Tap(refresh);
    ASSERT_TRUE(BackendMenuSession::pump([&] { return account().SpotlightRefreshCount() == 2; }));
    frame();
    EXPECT_EQ(session.stored()["Credits"].get<std::int64_t>(), coins - 50);
    // The account's PremiumCurrency is the balance that the backend stores as Credits, so both
    // must fall by the same 50.
    EXPECT_EQ(account().PremiumCurrency(), coins - 50);
    // The price shown is now that of the following refresh: the second cost 50 and the third costs
    // 100.
    EXPECT_EQ(textAt(refresh, "ButtonText"), "100");
    EXPECT_EQ(textAt(refresh, "RefreshCounterText"), upper("gvx-remaining") + ": 4");
}

TEST_F(SpotlightScene, AtTheSquadCapABuyShowsTheSquadFullNoticeAndSendsNothing) {
    SpotlightScreen* screen = open();
    ASSERT_TRUE(screen);
    auto full = account().Players();
    // The loop ends on the size of the squad, not on i, so an id that is already present would not
    // count twice. With 25 players to begin with, it adds 525. Only the account is filled, so the
    // backend's own squad stays small and the notice must come from the game.
    for (std::int32_t i = 0; static_cast<int>(full.size()) < 550; ++i) {
        Player p;
        p.PlayerID = 900000 + i;
        full[p.PlayerID] = p;
    }
    account().SetPlayers(full);
    std::vector<std::string> toasts;
    const auto keep = ServerCallServices::ShowToast;
    ServerCallServices::ShowToast = [&toasts](const std::string& t) { toasts.push_back(t); };
    const json stored = session.stored();
    Tap(Find(screen->playerCardInstances[0].get(), "x_Button_Coins"));
    frame();
    // Put back before the assertions: a failed ASSERT leaves the test at once, and the hook would
    // then still refer to the local list of toasts.
    ServerCallServices::ShowToast = keep;
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0], Translation::GetText("gvx-squad-full"));
    EXPECT_EQ(session.stored(), stored);
    EXPECT_FALSE(account().SpotlightPlayer()[0].Purchased);
}

TEST_F(SpotlightLastRefreshScene, TheSixthRefreshCostsWhatTheBackendAsksAndThenNoneIsOffered) {
    SpotlightScreen* screen = open();
    ASSERT_TRUE(screen);
    GameObject* refresh = screen->refreshSpotlightButton->gameObject();
    // The price comes from the backend, which was asked again after the count was set to 5.
    EXPECT_EQ(account().SpotlightRefreshCost(), 250);
    EXPECT_EQ(textAt(refresh, "ButtonText"), "250");
    EXPECT_EQ(textAt(refresh, "RefreshCounterText"), upper("gvx-remaining") + ": 1");
    const std::int64_t coins = session.stored()["Credits"].get<std::int64_t>();
    Tap(refresh);
    ASSERT_TRUE(BackendMenuSession::pump([&] { return account().SpotlightRefreshCount() == 6; }));
    frame();
    EXPECT_EQ(session.stored()["Credits"].get<std::int64_t>(), coins - 250);
    // With all six used, the caption changes from a price to the notice that no refresh is
    // available.
    EXPECT_EQ(textAt(refresh, "ButtonText"), upper("gvx-not-available"));
    EXPECT_EQ(textAt(refresh, "RefreshCounterText"), upper("gvx-remaining") + ": 0");
    const json stored = session.stored();
    Tap(refresh);
    frame();
    EXPECT_EQ(session.stored(), stored) << "no refresh is asked for after the sixth";
}

TEST_F(SpotlightScene, TheVideoRefreshShowsTheStandInAdvertAndTheBackendGrantsTheRefresh) {
    SpotlightScreen* screen = open();
    ASSERT_TRUE(screen);
    GameObject* refresh = screen->refreshSpotlightButton->gameObject();
    ASSERT_EQ(textAt(refresh, "ButtonText"), upper("gvx-watch-video"));
    const json before = session.stored();
    ASSERT_EQ(before["SpotlightRefreshCount"], 0);
    // Consent decides the targeting line on the advert, so the "Not personalised" checked further
    // down depends on this starting state.
    ASSERT_FALSE(AdsController::ConsentGiven()) << "no targeted adverts until the user agrees";
    Tap(refresh);
    StandInAdvert* advert = nullptr;
    // The advert may appear some time after the tap, so the wait looks for it repeatedly and keeps
    // the pointer for the checks that follow.
    ASSERT_TRUE(BackendMenuSession::pump([&] {
        advert = Object::FindObjectOfType<StandInAdvert>();
        return advert != nullptr;
    }));
    frame();
    const render::Texture& f = Draw("spotlight-stand-in-advert");
    GameObject* card = Find(advert->gameObject(), "Card");
    ASSERT_TRUE(card);
    EXPECT_TRUE(Near(At(f, OnScreen(card).x + 8, OnScreen(card).y + 8), Color{0.96f, 0.55f, 0.13f, 1}, 0.06f));
    EXPECT_GT(Brightest(f, Find(card, "Title")), 0.9f);
    EXPECT_EQ(Find(card, "Targeting")->GetComponent<ui::Text>()->text, "Not personalised");
    // Over everything: the screen beside the card is dimmed.
    const Color corner = At(f, 4, 4);
    // The brightest of the three channels is tested, so the corner must be dark in all of them and
    // not just in one.
    EXPECT_LT(std::max({corner.r, corner.g, corner.b}), 0.2f);
    EXPECT_EQ(session.stored()["SpotlightRefreshCount"], 0) << "nothing is granted while the advert runs";
    // Once it has run, the backend's refresh: new offers, the count on, no coins.
    // The advert counts down on the frames, each as long as the real time
    // that passed (the backend counts its length on its own clock).
    auto last = std::chrono::steady_clock::now();
    ASSERT_TRUE(BackendMenuSession::pump([&] {
        const auto now = std::chrono::steady_clock::now();
        // Each pass hands the frame the seconds since the previous pass. Fixed steps could finish
        // the advert sooner than the backend's clock allows, and the refresh would be asked for
        // too early.
        frame(std::chrono::duration<double>(now - last).count());
        last = now;
        return account().SpotlightRefreshCount() == 1;
    }));
    frame();
    EXPECT_FALSE(Object::FindObjectOfType<StandInAdvert>());
    const json after = session.stored();
    EXPECT_EQ(after["SpotlightRefreshCount"], 1);
    // The video pays for this refresh, so the coins must be unchanged while the stored offers
    // differ.
    EXPECT_EQ(after["Credits"], before["Credits"]);
    EXPECT_NE(after["SpotlightPlayers"], before["SpotlightPlayers"]);
    EXPECT_EQ(textAt(refresh, "ButtonText"), "50");
    EXPECT_EQ(textAt(refresh, "RefreshCounterText"), upper("gvx-remaining") + ": 5");
}
