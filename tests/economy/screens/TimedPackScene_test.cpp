// The timed match packs in the game against the real backend, with its clock
// moved by its test switch: the landing screen's four slots as the game
// draws them (the shipped layout, the slot views the shop's screens
// install), a locked slot's tap starting its timer on the backend, the
// countdown on the server clock, the slot's modal with its time and price,
// an early opening paid for with the coins the backend holds, refusals
// beyond the balance that leave the account and the backend as they were,
// the watch-video button's ten minutes, and the last-chance modal of a pack
// that found every slot full. Drawn
// under a virtual X server and checked as pixels ("economy-frames").
#include "support/ShopTabScene.h"

#include "app/backend/RequestModalOptions.h"
#include "app/backend/ServerCallServices.h"
#include "app/backend/requests/TimedPackOpenSlot.h"
#include "app/events/AppEvents.h"
#include "economy/ads/StandInAdvert.h"
#include "economy/screens/CoinsScreen.h"
#include "economy/screens/MatchPackSlots.h"
#include "economy/screens/MatchPacksFullModal.h"
#include "economy/screens/OpenMatchPackModal.h"
#include "platform/ui/Image.h"
#include "ui/club/landing/LandingScreen.h"
#include "ui/club/landing/LandingScreenAnimatorController.h"
#include "ui/club/screens/ClubScreenTypes.h"

#include <algorithm>
#include <fstream>

using namespace GVX;
using json = nlohmann::json;
using S = UIConstants::Screen;
using M = UIConstants::Modal;

namespace {

constexpr std::int64_t kMinute = 60'000;

BackendProcess::Options movableClock() {
    BackendProcess::Options options;
    options.config = {{"testClock", true}};
    return options;
}

struct TimedPackScene : shoptest::ShopTabScene {
    int insufficientFunds = 0;

    TimedPackScene() : ShopTabScene("timed-packs", 150, movableClock()) {
        RegisterClubScreenTypes();
        std::ifstream shipped(std::string(TEST_DATA_DIR) + "/Screens/LandingScreen.json", std::ios::binary);
        data.write("Screens/LandingScreen", std::string(std::istreambuf_iterator<char>(shipped), {}));
        bus().AddListener(this, &TimedPackScene::onInsufficientFunds);
    }
    // The coins, timed slots and extra-slot pack the backend holds, loaded by the client.
    void Hold(std::int64_t coins, const json& slots, const json& extra = json()) {
        editStoredRecord(*session.backend, session.uid, [&](json& r) {
            r["Userdata"]["Credits"] = coins;
            r["Userdata"]["TimedPacks"] = slots;
            if (!extra.is_null()) r["Userdata"]["ExtraSlotPack"] = extra;
        });
        session.load();
    }
    ~TimedPackScene() override { bus().RemoveListener(this, &TimedPackScene::onInsufficientFunds); }
    void onInsufficientFunds(const InsufficentFundsModalOpts&) { ++insufficientFunds; }

    GameObject* landing() {
        shell().ChangeScreen(S::Landing);
        for (int i = 0; i < 3; ++i) frame();
        auto it = shell().ScreensDict.find(S::Landing);
        return it == shell().ScreensDict.end() ? nullptr : it->second.get();
    }
    GameObject* slotObject(int n) {
        return Find(landing(), "LandingOverlay/LeftPanel/PacksContainer/BottomPanel/" + std::to_string(n));
    }
    MatchPack* slot(int n) {
        GameObject* go = slotObject(n);
        return go ? go->GetComponent<MatchPack>() : nullptr;
    }
    GameObject* modal(const char* name) {
        GameObject* m = Find(shell().ModalPanel.get(), name);
        return m && m->activeInHierarchy() ? m : nullptr;
    }
    // Waits for the requests in flight and their replies.
    void settle() {
        BackendMenuSession::pump([] { return AjaxRequest::InFlight() == 0 && MainLoop::Instance().Waiting() == 0; });
        frame();
        frame();
    }
    // Moves the backend's clock; the client's follows the next reply.
    void advance(std::int64_t ms) {
        ASSERT_TRUE(session.postAsUser("AdvanceTestClock", {{"milliseconds", ms}}).contains("serverTime"));
        session.load();
        frame();
    }
    std::int64_t storedCredits() { return session.stored()["Credits"].get<std::int64_t>(); }
};

// The seconds of a "hh:mm:ss" text.
int secondsOf(const std::string& text) {
    if (text.size() != 8) return -1;
    return std::stoi(text.substr(0, 2)) * 3600 + std::stoi(text.substr(3, 2)) * 60 + std::stoi(text.substr(6, 2));
}

bool greenish(const Color& c) { return c.g > 0.45f && c.r < 0.3f && c.b < 0.4f; }
bool reddish(const Color& c) { return c.r > 0.3f && c.g < 0.15f && c.b < 0.15f; }

template <class Test>
int count(const render::Texture& f, const ui::Rect& r, Test test) {
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
            if (test(f.GetPixel(x, y))) ++n;
    return n;
}

}  // namespace

// Two match packs in the first slots: both locked, drawn in the bronze of
// the backend's match pack. A tap on the first starts its timer on the
// backend; it counts down on the server clock, its modal shows the time
// and the price, and 90 minutes on it opens early for the backend's price.
TEST_F(TimedPackScene, ALockedSlotStartsOnTheBackendCountsDownAndOpensEarlyForItsPrice) {
    TimedPackScene& scene = *this;
    scene.Hold(1000, {{"0", {{"PackID", "2#1#4"}, {"PackOpenTime", 0}}},
                                {"1", {{"PackID", "2#1#4"}, {"PackOpenTime", 0}}}});
    // The local reminders asked for and cancelled.
    std::vector<std::pair<int, int>> reminders;  // type, seconds
    std::vector<int> cancelled;
    AppControllerServices::ScheduleNotification = [&](int seconds, const std::string&, const std::string&, int type) {
        reminders.emplace_back(type, seconds);
    };
    ServerCallServices::CancelNotification = [&](int type) { cancelled.push_back(type); };
    GameObject* root = scene.landing();
    ASSERT_TRUE(root);
    ASSERT_TRUE(scene.slot(1) && scene.slot(2) && scene.slot(3) && scene.slot(4));
    EXPECT_EQ(scene.slot(1)->CurrentLook(), MatchPack::Look::Locked);
    EXPECT_EQ(scene.slot(2)->CurrentLook(), MatchPack::Look::Locked);
    EXPECT_EQ(scene.slot(3)->CurrentLook(), MatchPack::Look::Empty);
    EXPECT_EQ(scene.slot(1)->CurrentTapAction(), MatchPack::TapAction::StartTimer);
    const render::Texture& locked = scene.Draw("timed-slots-locked");
    // The match pack is the catalogue's bronze; its band says to unlock.
    EXPECT_TRUE(scene.Near(scene.Centre(locked, scene.slot(1)->lockedPack->gameObject()), MatchPack::TierColour("Bronze"), 0.06f));
    EXPECT_GT(count(locked, scene.OnScreen(scene.slot(1)->lockedTapText->gameObject()), reddish), 100);
    EXPECT_EQ(scene.slot(1)->lockedTapText->text, Translation::GetText("gvx-tap-to-unlock"));
    EXPECT_EQ(scene.slot(3)->emptyText->text, "Empty Slot");

    scene.Tap(scene.slotObject(1));
    scene.settle();
    const json started = scene.session.stored()["TimedPacks"];
    const std::int64_t openAt = started["0"]["PackOpenTime"].get<std::int64_t>();
    EXPECT_GT(openAt, 0);
    EXPECT_EQ(started["1"]["PackOpenTime"], 0);
    // The slot counts down three hours; the other is locked while it does.
    ASSERT_EQ(scene.slot(1)->CurrentLook(), MatchPack::Look::Unlocking);
    EXPECT_LE(secondsOf(scene.slot(1)->TimerText()), 3 * 3600);
    EXPECT_GT(secondsOf(scene.slot(1)->TimerText()), 3 * 3600 - 60);
    EXPECT_EQ(scene.slot(2)->CurrentTapAction(), MatchPack::TapAction::OpenModal);
    // One reminder, due when the slot's timer runs out, however often the slots redraw.
    ASSERT_EQ(reminders.size(), 1u);
    EXPECT_EQ(reminders[0].first, 2);
    EXPECT_GT(reminders[0].second, 3 * 3600 - 60);
    EXPECT_LE(reminders[0].second, 3 * 3600);
    const render::Texture& counting = scene.Draw("timed-slots-counting");
    EXPECT_GT(scene.Brightest(counting, scene.slot(1)->timerText->gameObject()), 0.8f);

    // The unlocking slot's modal: the time left and two coins a minute, and
    // the odds of the match pack's two slots by card type from the backend's
    // pack records (each of the four types one in four a slot: 1 - 0.75²).
    scene.LoadPackCatalogue();
    scene.Tap(scene.slotObject(1));
    GameObject* open = scene.modal("OpenMatchPackModal");
    ASSERT_TRUE(open);
    auto* view = open->GetComponent<OpenMatchPackModal>();
    EXPECT_EQ(view->packOpensText->text, Translation::GetText("gvx-pack-opens-in"));
    EXPECT_GT(secondsOf(view->timerText->text), 3 * 3600 - 60);
    EXPECT_EQ(view->creditsText->text, "360");
    EXPECT_TRUE(view->videoButton->gameObject()->activeInHierarchy());
    EXPECT_TRUE(view->coinIcon->activeInHierarchy());
    EXPECT_EQ(view->ContentRows(), (std::vector<std::string>{"44%", "44%", "44%", "44%"}));
    const render::Texture& modal = scene.Draw("timed-slot-modal");
    EXPECT_GT(count(modal, scene.OnScreen(view->openButton->gameObject()), greenish), 1000);
    EXPECT_GT(scene.Brightest(modal, view->timerText->gameObject()), 0.8f);
    view->CloseModal();
    scene.frame();

    // 90 minutes on the backend's clock: about 90 minutes left, 180 coins.
    scene.advance(90 * kMinute);
    scene.frame();
    scene.Tap(scene.slotObject(1));
    open = scene.modal("OpenMatchPackModal");
    ASSERT_TRUE(open);
    view = open->GetComponent<OpenMatchPackModal>();
    const std::int64_t shown = std::stoll(view->creditsText->text);
    EXPECT_GE(shown, 178);
    EXPECT_LE(shown, 182);
    scene.Tap(Find(open, "Modal_Template/Buttons/OpenBtn"));
    scene.settle();
    // The backend charged its own price; the account shows its balance.
    const std::int64_t paid = 1000 - scene.storedCredits();
    EXPECT_GE(paid, 178);
    EXPECT_LE(paid, 180);
    EXPECT_EQ(scene.account().PremiumCurrency(), scene.storedCredits());
    EXPECT_FALSE(scene.session.stored()["TimedPacks"].contains("0"));
    // The pack opening shows it, and the slot is empty again.
    ASSERT_EQ(scene.packScenes.size(), 1u);
    EXPECT_EQ(scene.packScenes[0], "2#1#4");
    EXPECT_EQ(scene.slot(1)->CurrentLook(), MatchPack::Look::Empty);
    EXPECT_EQ(scene.slot(2)->CurrentTapAction(), MatchPack::TapAction::StartTimer);
    // The opened slot's reminder is cancelled, and no other was asked for.
    EXPECT_EQ(reminders.size(), 1u);
    EXPECT_EQ(std::count(cancelled.begin(), cancelled.end(), 2), 2) << "replaced when made, cancelled when opened";
    AppControllerServices::ScheduleNotification = [](int, const std::string&, const std::string&, int) {};
    ServerCallServices::CancelNotification = [](int) {};
}

// A locked slot while another unlocks: its modal says so, offers no video
// and costs the tier's full price; beyond the balance the insufficient-funds
// dialog opens and nothing is sent. Sent anyway, the backend refuses and
// neither the account nor the backend changes.
TEST_F(TimedPackScene, AnOpeningBeyondTheBalanceIsRefusedAndLeavesTheAccountAsItWas) {
    TimedPackScene& scene = *this;
    scene.Hold(40, {{"0", {{"PackID", "2#1#4"}, {"PackOpenTime", 0}}},
                              {"1", {{"PackID", "2#1#4"}, {"PackOpenTime", 0}}}});
    scene.landing();
    scene.Tap(scene.slotObject(1));
    scene.settle();
    ASSERT_EQ(scene.slot(1)->CurrentLook(), MatchPack::Look::Unlocking);
    const json before = scene.session.stored();

    scene.Tap(scene.slotObject(2));
    GameObject* open = scene.modal("OpenMatchPackModal");
    ASSERT_TRUE(open);
    auto* view = open->GetComponent<OpenMatchPackModal>();
    EXPECT_EQ(view->packOpensText->text, Translation::GetText("gvx-already-pack-opening"));
    EXPECT_FALSE(view->videoButton->gameObject()->activeSelf());
    EXPECT_FALSE(view->timerText->gameObject()->activeSelf());
    EXPECT_EQ(view->creditsText->text, "60");
    scene.Draw("timed-slot-modal-locked");
    scene.Tap(Find(open, "Modal_Template/Buttons/OpenBtn"));
    scene.settle();
    EXPECT_EQ(scene.insufficientFunds, 1);
    EXPECT_FALSE(scene.modal("OpenMatchPackModal"));
    EXPECT_EQ(scene.session.stored(), before);

    // The request sent past the client's check: the backend's refusal.
    bool answered = false;
    GVXController::Instance->ServerCallController->RequestServerCall(std::make_shared<TimedPackOpenSlot>(
        1, true, "2#1#4", [&](const std::any&, const std::string&) { answered = true; }));
    scene.settle();
    EXPECT_FALSE(answered);
    EXPECT_EQ(scene.session.stored(), before);
    EXPECT_EQ(scene.account().PremiumCurrency(), 40);
    ASSERT_TRUE(scene.account().TimedPacks()[1].has_value());
    EXPECT_EQ(scene.account().TimedPacks()[1]->PackOpenTime, 0);
    EXPECT_TRUE(scene.packScenes.empty());
}

// A match pack arriving with every slot full opens the last-chance modal:
// with the coins, it opens at once for the tier's price through the backend;
// without them the coins shop stands in it, and "no thanks" asks before the
// pack is let go, sending nothing.
TEST_F(TimedPackScene, AMatchPackForFullSlotsOpensNowForItsPriceOrIsLetGo) {
    json full = json::object();
    for (int i = 0; i < 4; ++i) full[std::to_string(i)] = {{"PackID", "2#1#4"}, {"PackOpenTime", 0}};
    TimedPackScene& scene = *this;
    scene.Hold(500, full, {{"PackID", 4}, {"ExpirationTime", 0}});
    scene.landing();
    scene.account().AddMatchPack("2#1#4", 0);
    scene.frame();
    GameObject* lastChance = scene.modal("MatchPacksFullModal");
    ASSERT_TRUE(lastChance);
    auto* view = lastChance->GetComponent<MatchPacksFullModal>();
    EXPECT_EQ(view->openText->text, "60");
    EXPECT_FALSE(view->ShopShown());
    const render::Texture& f = scene.Draw("last-chance-pack");
    EXPECT_GT(count(f, scene.OnScreen(view->openNowButton->gameObject()), greenish), 1000);
    EXPECT_TRUE(scene.Near(scene.Centre(f, view->packImage->gameObject()), MatchPack::TierColour("Bronze"), 0.06f));
    scene.Tap(Find(lastChance, "Modal_Template/Buttons/OpenNowButton"));
    scene.settle();
    EXPECT_EQ(scene.storedCredits(), 440);
    EXPECT_EQ(scene.account().PremiumCurrency(), 440);
    EXPECT_EQ(scene.session.stored()["ExtraSlotPack"]["PackID"], 0);
    ASSERT_EQ(scene.packScenes.size(), 1u);
    EXPECT_FALSE(scene.modal("MatchPacksFullModal"));
}

TEST_F(TimedPackScene, WithoutTheCoinsTheShopStandsInTheLastChanceModalAndNoThanksSendsNothing) {
    json full = json::object();
    for (int i = 0; i < 4; ++i) full[std::to_string(i)] = {{"PackID", "2#1#4"}, {"PackOpenTime", 0}};
    TimedPackScene& scene = *this;
    scene.Hold(20, full, {{"PackID", 4}, {"ExpirationTime", 0}});
    scene.landing();
    scene.account().AddMatchPack("2#1#4", 0);
    for (int i = 0; i < 3; ++i) scene.frame();
    GameObject* lastChance = scene.modal("MatchPacksFullModal");
    ASSERT_TRUE(lastChance);
    auto* view = lastChance->GetComponent<MatchPacksFullModal>();
    ASSERT_TRUE(view->ShopShown());
    int tiles = 0;
    for (const auto& tile : view->coinsScreen->packTiles)
        if (tile && tile->activeInHierarchy()) ++tiles;
    EXPECT_EQ(tiles, MatchPacksFullModal::numberOfShopTilesDisplayed);
    const render::Texture& f = scene.Draw("last-chance-pack-shop");
    GameObject* firstTile = view->coinsScreen->packTiles[0].get();
    ASSERT_TRUE(firstTile);
    EXPECT_GT(scene.Brightest(f, Find(firstTile, "x_Button_Coins/ButtonText")), 0.8f);

    const json before = scene.session.stored();
    scene.Tap(Find(lastChance, "Modal_Template/Buttons/NoThanksButton"));
    GameObject* sure = scene.genericModal();
    ASSERT_TRUE(sure);
    EXPECT_EQ(Find(sure, "Modal_Template/TopPanel/Text")->GetComponent<ui::Text>()->text, Translation::GetText("gvx-are-you-sure"));
    // "Back" returns to the last chance; "discard" lets the pack go.
    scene.Tap(Find(sure, "Modal_Template/Buttons/ConfirmButton"));
    EXPECT_FALSE(scene.genericModal());
    ASSERT_TRUE(scene.modal("MatchPacksFullModal"));
    scene.Tap(Find(lastChance, "Modal_Template/Buttons/NoThanksButton"));
    ASSERT_TRUE(scene.genericModal());
    scene.Tap(Find(scene.genericModal(), "Modal_Template/Buttons/Cancel"));
    scene.settle();
    EXPECT_FALSE(scene.genericModal());
    EXPECT_FALSE(scene.modal("MatchPacksFullModal"));
    EXPECT_EQ(scene.session.stored(), before);
    EXPECT_TRUE(scene.packScenes.empty());
}

// The landing's arrival of a pack: the slot's glow plays, then the arrival
// ends and its values are cleared.
TEST_F(TimedPackScene, APackArrivingInAnEmptySlotPlaysItsArrival) {
    TimedPackScene& scene = *this;
    scene.Hold(100, json::object());
    GameObject* root = scene.landing();
    ASSERT_TRUE(root);
    scene.account().AddMatchPack("2#1#4", 0);
    scene.frame();
    auto* arrival = root->GetComponent<LandingScreenAnimatorController>();
    ASSERT_TRUE(arrival);
    EXPECT_TRUE(arrival->queuePackAnimation);
    EXPECT_EQ(arrival->packSlotKey, 1);
    EXPECT_EQ(scene.slot(1)->CurrentLook(), MatchPack::Look::Locked);
    EXPECT_TRUE(scene.slot(1)->ArrivalPlaying());
    EXPECT_TRUE(scene.slot(1)->arrival->gameObject()->activeInHierarchy());
    for (int i = 0; i < 120 && scene.slot(1)->ArrivalPlaying(); ++i) scene.frame();
    scene.frame();
    EXPECT_FALSE(scene.slot(1)->ArrivalPlaying());
    EXPECT_FALSE(arrival->queuePackAnimation);
    EXPECT_EQ(arrival->packSlotKey, 0);
}

// The watch-video button of an unlocking slot's modal: the stand-in advert
// runs, and the backend then takes ten minutes off that slot's timer, which
// the slot shows.
TEST_F(TimedPackScene, AVideoTakesTenMinutesOffTheUnlockingSlotsTimerOnTheBackend) {
    Hold(100, {{"0", {{"PackID", "2#1#4"}, {"PackOpenTime", 0}}}});
    landing();
    Tap(slotObject(1));
    settle();
    ASSERT_EQ(slot(1)->CurrentLook(), MatchPack::Look::Unlocking);
    const std::int64_t openAt = session.stored()["TimedPacks"]["0"]["PackOpenTime"].get<std::int64_t>();
    Tap(slotObject(1));
    GameObject* open = modal("OpenMatchPackModal");
    ASSERT_TRUE(open);
    Tap(Find(open, "Modal_Template/Buttons/x_Button_Video"));
    ASSERT_TRUE(BackendMenuSession::pump([] { return Object::FindObjectOfType<StandInAdvert>() != nullptr; }));
    // The advert runs its length on both clocks.
    ASSERT_TRUE(session.postAsUser("AdvanceTestClock", {{"milliseconds", 5000}}).contains("serverTime"));
    ASSERT_TRUE(BackendMenuSession::pump([&] {
        frame(1.0);
        return account().TimedPacks()[0]->PackOpenTime != openAt;
    }));
    settle();
    EXPECT_EQ(session.stored()["TimedPacks"]["0"]["PackOpenTime"], openAt - 10 * kMinute);
    EXPECT_EQ(account().TimedPacks()[0]->PackOpenTime, openAt - 10 * kMinute);
    EXPECT_EQ(account().PremiumCurrency(), 100);
    EXPECT_LT(secondsOf(slot(1)->TimerText()), 3 * 3600 - 10 * 60 + 1);
}
