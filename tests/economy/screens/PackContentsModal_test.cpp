// The pack-contents modal that follows every pack opening, on the menu shell
// drawn in a window and read back as pixels: the currency bar with the
// balances the backend left, the players best first and a card for each
// currency the pack added (the draft points for players already owned),
// the squad-cap warning when the pack moved the squad over a threshold and
// the squad-cap dialog after collecting, and the opening's analytics events
// (the free pack's first one on a device, the shop pack's, none for a
// first-time opening).
#include "app/analytics/FirebaseEventLogger.h"
#include "app/core/GVXController.h"
#include "app/events/AppEvents.h"
#include "platform/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/MenuShellScene.h"
#include "support/OverlayPixels.h"
#include "ui/launch/LaunchScreenTypes.h"
#include "ui/launch/PackContentsModal.h"
#include "ui/modals/club/SquadCapSellModal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace GVX;
using nlohmann::json;
using M = UIConstants::Modal;

namespace {

struct Registered {
    Registered() { LaunchScreenTypes::Register(); }
};

struct PackContentsScene : Registered, shelltest::MenuShellScene, testsupport::OverlayPixels {
    std::vector<json> events;  // the analytics lines
    int playersUpdated = 0;
    std::vector<GVXAccount::AccountPlayerCapState> capWarnings;

    PackContentsScene() : OverlayPixels("pack-contents", "economy-frames") {
        FirebaseEventLogger::SetSink([this](std::string_view line) {
            json j = json::parse(line, nullptr, false);
            if (j.is_object() && j.value("service", "") == "analytics") events.push_back(j);
        });
        bus().AddListener(this, &PackContentsScene::onPlayers);
        bus().AddListener(this, &PackContentsScene::onCapWarning);
    }
    ~PackContentsScene() override {
        FirebaseEventLogger::SetSink({});
        if (GVXController::Instance) {
            bus().RemoveListener(this, &PackContentsScene::onPlayers);
            bus().RemoveListener(this, &PackContentsScene::onCapWarning);
        }
    }
    void onPlayers(const PlayersUpdated&) { ++playersUpdated; }
    void onCapWarning(const SquadCapWarningOpts& e) { capWarnings.push_back(e.warningState); }

    // The account as the backend's reply left it: `owned` players.
    static void ownPlayers(int owned) {
        std::map<std::int32_t, Player> players;
        for (int i = 0; i < owned; ++i) players[100000 + i] = Player{};
        GVXController::GVXaccount.SetPlayers(std::move(players));
    }
    // Opens the modal and, unless asked not to, runs it until its summary
    // and its counters have come to rest.
    GameObject* open(const json& pack, const std::string& type, bool skipped = true, bool settle = true) {
        RewardPackContentsModalOpts opts(pack, type, skipped);
        modals().ShowModal(M::RewardPackContents, &opts);
        frame();
        if (settle) runFor(1.7);
        return Find(shell().ModalPanel.get(), "RewardPackContentsModal");
    }
    void runFor(double seconds) {
        for (double t = 0; t < seconds - 1e-6; t += 1.0 / 60.0) frame();
    }
    static std::string text(GameObject* root, const std::string& path) {
        GameObject* go = Find(root, path);
        return go ? go->GetComponent<ui::Text>()->text : "<none>";
    }
    static bool shown(GameObject* root, const std::string& path) {
        GameObject* go = Find(root, path);
        return go && go->activeInHierarchy();
    }
    std::vector<std::string> eventNames() const {
        std::vector<std::string> names;
        for (const json& e : events) names.push_back(e.value("event", ""));
        return names;
    }
    const json* event(const std::string& name) const {
        for (const json& e : events)
            if (e.value("event", "") == name) return &e;
        return nullptr;
    }
};

json card(int id) { return {{"PlayerID", id}, {"CardType", 2}}; }
json record(int id, const char* surname, int rating) {
    return {{"PlayerID", id}, {"Forename", ""}, {"Surname", surname}, {"Rating", rating}};
}

// A shop pack of three players (one already owned: no record of his own),
// 1,000 cash, 25 coins and 40 draft points.
json shopPack() {
    return {{"updatedData", {{"GVX_Players", {{"7", card(7)}, {"3", card(3)}, {"12", card(12)}}},
                             {"GVX_Cash", 12500}, {"Credits", 340}}},
            {"addedItems", {{"FreeCurrency", 1000}, {"PremiumCurrency", 25}, {"draftPoints", 40}}},
            {"newPlayerData", {{"7", record(7, "Grell", 61)}, {"3", record(3, "Ibarra", 93)}}}};
}

// A pack of `n` new players and no currency.
json playersPack(int n) {
    json given = json::object(), records = json::object();
    for (int i = 0; i < n; ++i) {
        given[std::to_string(500 + i)] = card(500 + i);
        records[std::to_string(500 + i)] = record(500 + i, "New", 60 + i);
    }
    return {{"updatedData", {{"GVX_Players", given}}}, {"addedItems", json::object()}, {"newPlayerData", records}};
}

}  // namespace

TEST(PackContentsThresholds, TheWarningComesOnlyForASquadThatPassedAThreshold) {
    struct Case {
        int before, after;
        bool passed;
    };
    const Case cases[] = {
        {498, 503, true},   // over 500
        {460, 470, false},  // between thresholds
        {505, 510, true},   // past every threshold, over 500
        {500, 505, false},  // exactly at 500 before
        {450, 455, false},  // exactly at 450 before
        {299, 300, true},   // reaches the first
        {398, 402, true},
        {540, 560, true},
        {10, 15, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PackContentsModal::PassedSquadCapThreshold(c.before, c.after), c.passed) << c.before << " -> " << c.after;
    }
}

TEST_F(PackContentsScene, TheBarSummaryAndCurrencyCardsShowWhatTheShopPackGave) {
    GameObject* m = open(shopPack(), "gold#3#Shop", true);
    ASSERT_NE(m, nullptr);
    // The balances the reply left, once counted up.
    EXPECT_EQ(text(m, "CurrencyBar/Cash/Left/Amount"), "12,500");
    EXPECT_EQ(text(m, "CurrencyBar/Credits/Left/Amount"), "340");
    // Every player given, best first, the owned one too (by his ID alone:
    // no record of him anywhere).
    EXPECT_EQ(text(m, "Modal_Template/Content/Players/Player0"), "93   Ibarra");
    EXPECT_EQ(text(m, "Modal_Template/Content/Players/Player1"), "61   Grell");
    EXPECT_EQ(text(m, "Modal_Template/Content/Players/Player2"), "0   ");
    // The currencies after the players, cash first; the draft points for the
    // player already owned.
    EXPECT_EQ(text(m, "Modal_Template/Content/Currencies/CashCard/Amount"), "+ 1,000");
    EXPECT_EQ(text(m, "Modal_Template/Content/Currencies/CreditsCard/Amount"), "+ 25");
    EXPECT_EQ(text(m, "Modal_Template/Content/Currencies/DraftPointsCard/Amount"), "+ 40");
    EXPECT_FALSE(shown(m, "Modal_Template/Content/WarningText"));

    const render::Texture& f = Draw("shop-pack");
    GameObject* cash = Find(m, "Modal_Template/Content/Currencies/CashCard");
    GameObject* coins = Find(m, "Modal_Template/Content/Currencies/CreditsCard");
    GameObject* draft = Find(m, "Modal_Template/Content/Currencies/DraftPointsCard");
    // Side by side, in that order, each in its colour; the bar above the modal.
    EXPECT_LT(OnScreen(cash).x, OnScreen(coins).x);
    EXPECT_LT(OnScreen(coins).x, OnScreen(draft).x);
    const auto edge = [&](GameObject* go) {
        const ui::Rect r = OnScreen(go);
        return At(f, r.x + 6, r.y + 6);
    };
    EXPECT_TRUE(Near(edge(cash), Hex("#4CC26B"), 0.06f));
    EXPECT_TRUE(Near(edge(coins), Hex("#F2C733"), 0.06f));
    EXPECT_TRUE(Near(edge(draft), Hex("#8E6FD8"), 0.06f));
    EXPECT_TRUE(Near(edge(Find(m, "CurrencyBar/Cash")), Hex("#4CC26B"), 0.06f));
    EXPECT_TRUE(Near(edge(Find(m, "CurrencyBar/Credits")), Hex("#F2C733"), 0.06f));
    const ui::Rect bar = OnScreen(Find(m, "CurrencyBar")), modal = OnScreen(Find(m, "Modal_Template"));
    EXPECT_GE(bar.y, modal.y + modal.height - 1);
    // The amounts are written on them (dark strokes on the plate).
    for (GameObject* plate : {cash, coins, draft}) {
        const ui::Rect r = OnScreen(Find(plate, "Amount"));
        int dark = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
                if (Light(f.GetPixel(x, y)) < 0.25f) ++dark;
        EXPECT_GT(dark, 20) << plate->name;
    }
    EXPECT_GT(Brightest(f, Find(m, "Modal_Template/Content/Players/Player0")), 0.6f);

    // The opening's events: the pack's, its own and the skipped one.
    EXPECT_EQ(eventNames(), (std::vector<std::string>{"packOpen", "packShopgold", "packShopgold", "packShopgold",
                                                      "packOpen_animationSkipped", "packShopgold"}));
    ASSERT_TRUE(event("packOpen"));
    EXPECT_EQ((*event("packOpen"))["params"]["type"], "Shop-gold-3");
    EXPECT_EQ((*event("packOpen"))["params"]["packRating"], "93");

    // Collecting closes it, once, however else it is closed after.
    EXPECT_EQ(text(m, "Modal_Template/Buttons/ContinueBtn/ButtonText"), "Collect");
    auto* contents = m->GetComponent<PackContentsModal>();
    Find(m, "Modal_Template/Buttons/ContinueBtn")->GetComponent<ui::Button>()->onClick.Invoke();
    contents->CloseModalSafely();
    frame();
    EXPECT_FALSE(modals().CheckModalActive(M::RewardPackContents));
    EXPECT_EQ(playersUpdated, 1);
    // A small squad: no squad-cap dialog.
    EXPECT_TRUE(capWarnings.empty());
}

// The summary comes in: the bar's counters roll up from the balances before
// the pack to the ones the reply left while the panel settles, then the
// rows and cards pop into their slots and the collect button slides up into
// its place. Drawn at its start, half way through the pop and at rest.
TEST_F(PackContentsScene, TheCountersRollUpAndTheCardsPopIntoTheirSlotsAfterThePanelSettles) {
    GameObject* m = open(shopPack(), "gold#3#Shop", true, false);
    ASSERT_NE(m, nullptr);
    const auto amount = [&](const char* path) {
        std::string digits;
        for (char c : text(m, path))
            if (c != ',') digits += c;
        return std::stoll(digits);
    };
    const char* cashText = "CurrencyBar/Cash/Left/Amount";
    const char* coinsText = "CurrencyBar/Credits/Left/Amount";
    const char* player = "Modal_Template/Content/Players/Player0";
    const char* cashCard = "Modal_Template/Content/Currencies/CashCard";
    const char* collect = "Modal_Template/Buttons/ContinueBtn";
    const Color green = Hex("#4CC26B"), button = Hex("#2E9E5B");
    const auto count = [&](const render::Texture& f, const ui::Rect& r, const Color& c) {
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
                if (Near(f.GetPixel(x, y), c, 0.06f)) ++n;
        return n;
    };

    // At its start: the counters from the balances before the pack, no row,
    // card or collect button yet.
    EXPECT_GE(amount(cashText), 11500);
    EXPECT_LT(amount(cashText), 11600);
    EXPECT_GE(amount(coinsText), 315);
    EXPECT_LT(amount(coinsText), 317);
    for (const char* part : {player, cashCard, collect}) {
        EXPECT_FALSE(shown(m, part)) << part;
    }
    const render::Texture& start = Draw("summary-start");
    EXPECT_FALSE(Near(At(start, 520, 103), button, 0.06f)) << "no collect button yet";

    // Half way through the pop: every part shown, smaller than its slot, the
    // collect button below its place; the counters on their way.
    runFor(0.56);
    for (const char* part : {player, cashCard, collect}) {
        EXPECT_TRUE(shown(m, part)) << part;
    }
    const std::int64_t cashMid = amount(cashText), coinsMid = amount(coinsText);
    EXPECT_GT(cashMid, 11600);
    EXPECT_LT(cashMid, 12500);
    EXPECT_GT(coinsMid, 316);
    EXPECT_LT(coinsMid, 340);
    const render::Texture& midFrame = Draw("summary-mid");
    const ui::Rect cardMid = OnScreen(Find(m, cashCard)), playerMid = OnScreen(Find(m, player));
    const ui::Rect collectMid = OnScreen(Find(m, collect));
    const int greenMid = count(midFrame, {cardMid.x - 200, cardMid.y - 60, cardMid.width + 400, cardMid.height + 120}, green);
    EXPECT_GT(greenMid, 500) << "the cash card on its way in";
    EXPECT_TRUE(Near(At(midFrame, collectMid.x + 12, collectMid.y + collectMid.height / 2), button, 0.06f))
        << "the collect button rising";

    // At rest: the balances the reply left, each part in its slot.
    runFor(1.2);
    EXPECT_EQ(text(m, cashText), "12,500");
    EXPECT_EQ(text(m, coinsText), "340");
    const render::Texture& end = Draw("summary-end");
    const ui::Rect cardEnd = OnScreen(Find(m, cashCard)), playerEnd = OnScreen(Find(m, player));
    const ui::Rect collectEnd = OnScreen(Find(m, collect));
    EXPECT_LT(cardMid.width, cardEnd.width - 20);
    EXPECT_LT(playerMid.width, playerEnd.width - 20);
    EXPECT_LT(collectMid.y, collectEnd.y - 5) << "the collect button rises into its place";
    EXPECT_NEAR(collectMid.x, collectEnd.x, 0.5f);
    EXPECT_NEAR(collectEnd.y + collectEnd.height / 2, 103, 1.5f) << "its laid-out place";
    const int greenEnd = count(end, {cardEnd.x - 200, cardEnd.y - 60, cardEnd.width + 400, cardEnd.height + 120}, green);
    EXPECT_GT(greenEnd, greenMid + 3000) << "the whole card";
    EXPECT_TRUE(Near(At(end, cardEnd.x + 6, cardEnd.y + 6), green, 0.06f));
    EXPECT_TRUE(Near(At(end, 520, 103), button, 0.06f));
    EXPECT_GT(Brightest(end, Find(m, player)), 0.6f);

    // Collecting works at any point of it (the button is tapped once shown).
    Find(m, collect)->GetComponent<ui::Button>()->onClick.Invoke();
    frame();
    EXPECT_FALSE(modals().CheckModalActive(M::RewardPackContents));
}

TEST_F(PackContentsScene, APackThatFillsTheSquadWarnsInTheSummaryAndOpensTheSquadCapDialog) {
    struct Case {
        const char* name;
        int ownedAfter, given;
        bool warning;
        GVXAccount::AccountPlayerCapState state;
    };
    using S = GVXAccount::AccountPlayerCapState;
    const Case cases[] = {{"498 to 503", 503, 5, true, S::CapBuffer},
                          {"460 to 470", 470, 10, false, S::Warning},
                          {"505 to 510", 510, 5, true, S::CapBuffer},
                          {"200 to 210", 210, 10, false, S::Undercap}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        capWarnings.clear();
        ownPlayers(c.ownedAfter);
        GameObject* m = open(playersPack(c.given), "silver#1#Shop");
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(shown(m, "Modal_Template/Content/WarningText"), c.warning);
        // No currency in the pack: no currency cards.
        EXPECT_FALSE(shown(m, "Modal_Template/Content/Currencies/CashCard"));
        EXPECT_FALSE(shown(m, "Modal_Template/Content/Currencies/CreditsCard"));
        EXPECT_FALSE(shown(m, "Modal_Template/Content/Currencies/DraftPointsCard"));
        if (c.warning) {
            EXPECT_NE(text(m, "Modal_Template/Content/WarningText").find(std::to_string(c.ownedAfter)), std::string::npos);
            const render::Texture& f = Draw(std::string("squad-") + std::to_string(c.ownedAfter));
            // The warning's orange strokes.
            GameObject* warning = Find(m, "Modal_Template/Content/WarningText");
            const ui::Rect r = OnScreen(warning);
            int orange = 0;
            for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
                for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
                    if (Near(f.GetPixel(x, y), Hex("#FF8A65"), 0.12f)) ++orange;
            EXPECT_GT(orange, 50);
        }
        Find(m, "Modal_Template/Buttons/ContinueBtn")->GetComponent<ui::Button>()->onClick.Invoke();
        frame();
        // The dialog follows the squad's state alone.
        if (c.state == S::Undercap) {
            EXPECT_TRUE(capWarnings.empty());
        } else {
            ASSERT_EQ(capWarnings.size(), 1u);
            EXPECT_EQ(capWarnings[0], c.state);
            GameObject* dialog = Find(shell().ModalPanel.get(), "GenericModal");
            EXPECT_TRUE(dialog && dialog->activeInHierarchy());
            modals().CloseModal(M::Generic);
            frame();
        }
    }
}

TEST_F(PackContentsScene, TheFreePacksFirstOpeningIsLoggedOnceAndAFirstTimeOpeningLogsNothing) {
    const json free = {{"updatedData", {{"GVX_Cash", 12550}}}, {"addedItems", {{"FreeCurrency", 50}}}};
    ASSERT_FALSE(Preferences::HasKey("FREE_FIRST_PACK"));
    for (int opening = 0; opening < 2; ++opening) {
        events.clear();
        GameObject* m = open(free, "Free");
        ASSERT_NE(m, nullptr);
        // No players: only the cash card.
        EXPECT_EQ(Find(m, "Modal_Template/Content/Players/Player0"), nullptr);
        EXPECT_TRUE(shown(m, "Modal_Template/Content/Currencies/CashCard"));
        EXPECT_FALSE(shown(m, "Modal_Template/Content/Currencies/CreditsCard"));
        ASSERT_EQ(eventNames().size(), 1u);
        if (opening == 0) {
            EXPECT_EQ(eventNames()[0], "freePackFirst");
            EXPECT_EQ(events[0]["params"]["reward"], "Cash_50");
        } else {
            EXPECT_EQ(eventNames()[0], "freePack");
            EXPECT_EQ(events[0]["params"]["reward"], 50);
        }
        EXPECT_TRUE(Preferences::HasKey("FREE_FIRST_PACK"));
        Find(m, "Modal_Template/Buttons/ContinueBtn")->GetComponent<ui::Button>()->onClick.Invoke();
        frame();
    }
    // The first pack of a new user: its players, no currency cards even
    // with currency in it, nothing logged at its start.
    events.clear();
    json first = shopPack();
    GameObject* m = open(first, "Initial");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(text(m, "Modal_Template/Content/Players/Player0"), "93   Ibarra");
    EXPECT_FALSE(shown(m, "Modal_Template/Content/Currencies/CashCard"));
    EXPECT_FALSE(shown(m, "Modal_Template/Content/Currencies/DraftPointsCard"));
    EXPECT_TRUE(events.empty());
}
