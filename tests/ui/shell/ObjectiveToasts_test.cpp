// The objective toast of the shell (which objectives it lists, in which
// order, how each row reads, how long it stays) and the spotlight countdown
// (its text on the server clock, its one request when the time is up).
#include "support/MenuShellScene.h"

#include "app/analytics/FirebaseEventLogger.h"
#include "app/backend/requests/GetSpotlightPlayers.h"
#include "app/core/Constants.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/shell/ObjectiveToast.h"
#include "ui/widgets/SpotlightTimer.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace GVX;
using M = UIConstants::Modal;
using Kind = GVXConstants::ObjectiveType;

namespace {

// The first entry of Value is the target, and the name is the translation key the fixture adds, so
// Made(1, Kind::Daily, 5, 3) reads "WIN 5 MATCHES" with "3/5". It counts as updated unless told
// otherwise, since objectives without that flag are not listed.
Objective Made(std::int32_t id, Kind type, int target, int progress, bool updated = true, bool complete = false) {
    Objective o;
    o.ID = id;
    o.Type = type;
    o.Name = "objective-win-matches";
    o.Value = {target, nullptr, nullptr};
    o.ProgressValue = progress;
    o.updated = updated;
    o.complete = complete;
    return o;
}

// The fixture adds one objective text to the scene's translation file and collects the names of
// analytics events. Tests fill the account's objective lists, emit UpdateObjectives and then read
// the rows the toast has built.
struct ObjectiveToasts : shelltest::MenuShellScene {
    std::vector<std::string> events;
    ObjectiveToasts() {
        // The shipped texts and one objective's name.
        const auto file = data.path() / "Translation_File_en_EN.json";
        // The file is read completely before the next step opens it for writing, which empties it.
        // Swapping or merging the two would lose the shipped texts.
        nlohmann::json texts = nlohmann::json::parse(std::ifstream(file));
        texts["objective-win-matches"] = "Win {Number} matches";
        std::ofstream(file) << texts.dump();
        // The new key is known only after the file is loaded again, so this must follow the write.
        Translation::LoadTranslationFromFile();
        FirebaseEventLogger::SetSink([this](std::string_view line) {
            const auto j = nlohmann::json::parse(line);
            // The sink receives every log line, not just analytics. A line without a service falls
            // back to an empty text and is passed over, as is an analytics line without an event.
            if (j.value("service", "") == "analytics" && j.contains("event")) events.push_back(j["event"]);
        });
    }
    // The sink captured this fixture, so it is replaced by an empty one before the fixture is
    // gone.
    ~ObjectiveToasts() override { FirebaseEventLogger::SetSink({}); }
    GVXAccount& account() { return GVXController::GVXaccount; }
    // The toast is looked up anew on each call and is found while hidden too, which the tests need
    // when they check that it is no longer active.
    ObjectiveToast& toast() {
        GameObject* go = Find(shell().OverlayCanvas.get(), "ObjectiveToasts/ObjectiveToast");
        return *go->GetComponent<ObjectiveToast>();
    }
    // Rows are numbered from 0 in the order in which the toast lists its objectives, so row(i)
    // belongs to objectives[i].
    GameObject* row(int i) { return Find(toast().objectivesPanel.get(), "ObjectiveRow" + std::to_string(i)); }
    std::string textAt(int i, const char* path) { return Find(row(i), path)->GetComponent<ui::Text>()->text; }
    float fillAt(int i) { return Find(row(i), "ProgressBar/progressbar/ProgBar/Fill")->GetComponent<ui::Image>()->fillAmount(); }
};

}  // namespace

TEST_F(ObjectiveToasts, ChangedObjectivesShowDailyThenAccountThenSeasonalAndOnlyOnce) {
    // The seasonal list is set first on purpose of the check: the order of the rows comes from the
    // kind of list, not from the order of these calls. Objectives 2 and 5 carry no updated flag
    // and are left out, although 5 has reached its target, which leaves 1, 3 and 7.
    account().SetSeasonalObjectives({Made(7, Kind::Seasonal, 10, 4)});
    account().SetDailyObjectives({Made(1, Kind::Daily, 5, 3), Made(2, Kind::Daily, 2, 0, false), Made(3, Kind::Daily, 4, 1)});
    account().SetAccountObjectives({Made(5, Kind::Club, 3, 3, false)});
    bus().Emit(UpdateObjectives());
    ASSERT_TRUE(toast().gameObject()->activeSelf());
    ASSERT_EQ(toast().objectives.size(), 3u);
    EXPECT_EQ(toast().objectives[0].ID, 1);
    EXPECT_EQ(toast().objectives[1].ID, 3);
    EXPECT_EQ(toast().objectives[2].ID, 7);
    struct Row {
        int index;
        std::string name, progress;
        float fill;
    };
    for (const Row& r : {Row{0, "WIN 5 MATCHES", "3/5", 0.6f}, Row{1, "WIN 4 MATCHES", "1/4", 0.25f},
                         Row{2, "WIN 10 MATCHES", "4/10", 0.4f}}) {
        EXPECT_EQ(textAt(r.index, "ObjectiveName"), r.name);
        EXPECT_EQ(textAt(r.index, "ProgressBar/progressbar/XPAmount"), r.progress);
        EXPECT_FLOAT_EQ(fillAt(r.index), r.fill);
    }
    // Rows stand one under the other.
    const float y0 = row(0)->GetComponent<ui::RectTransform>()->anchoredPosition().y;
    const float y1 = row(1)->GetComponent<ui::RectTransform>()->anchoredPosition().y;
    // Positions grow upwards, so the second row has the smaller y. The gap must exceed 80, or the
    // rows would overlap.
    EXPECT_LT(y1, y0 - 80);
    // The flags are cleared: nothing new, nothing shown.
    for (const auto& o : account().DailyObjectives()) EXPECT_FALSE(o.updated);
    // The flags are cleared in the account's own lists and not just in the toast's, which is what
    // keeps the next update from listing the same objectives again.
    EXPECT_FALSE(account().SeasonalObjectives()[0].updated);
    // The toast is still up from the first update. Hiding it first means that the second update
    // would have to reopen it to be noticed.
    toast().HideToast();
    bus().Emit(UpdateObjectives());
    EXPECT_FALSE(toast().gameObject()->activeSelf());
    EXPECT_TRUE(toast().objectives.empty());
}

// A target of zero can't give a fraction of progress, so such a row is treated as finished: full
// bar and "COMPLETE". The complete flag leads to the same result.
TEST_F(ObjectiveToasts, ACompleteObjectiveOrATargetOfZeroReadsCompleteAndLogsItsKind) {
    struct Case {
        Objective objective;
        std::vector<std::string> logged;
    };
    const Case cases[] = {
        {Made(1, Kind::Daily, 0, 0), {"completeDailyObjective"}},
        {Made(2, Kind::Seasonal, 5, 5, true, true), {"completeSeasonObjective"}},
        {Made(3, Kind::Club, 0, 0), {"completeClubObjective"}},
        {Made(4, Kind::Promo, 0, 0), {}},
    };
    for (const Case& c : cases) {
        events.clear();
        // Each objective goes into the daily list whatever its kind, so the event logged must
        // follow the objective's Type and not the list it came from. The Promo kind is shown as
        // complete but logs nothing.
        account().SetDailyObjectives({c.objective});
        bus().Emit(UpdateObjectives());
        EXPECT_EQ(textAt(0, "ProgressBar/progressbar/XPAmount"), "COMPLETE");
        EXPECT_FLOAT_EQ(fillAt(0), 1.0f);
        const Color fill = Find(row(0), "ProgressBar/progressbar/ProgBar/Fill")->GetComponent<ui::Image>()->color;
        // The finished bar has its own colour. Components run from 0 to 1, so a red of 149 becomes
        // about 0.584, compared with a small tolerance because of float rounding.
        EXPECT_NEAR(fill.r, 149 / 255.0f, 1e-4);
        EXPECT_EQ(events, c.logged);
        toast().HideToast();
    }
}

TEST_F(ObjectiveToasts, TheRewardAmountIsShownForTheTwoCurrenciesOnly) {
    Objective cash = Made(1, Kind::Daily, 5, 1);
    auto money = std::make_shared<FreeCurrencyReward>();
    money->freeCurrencyAmount = 12500;
    cash.Reward = money;
    Objective credits = Made(2, Kind::Daily, 5, 1);
    auto premium = std::make_shared<PremiumCurrencyReward>();
    premium->itemID = 1;
    premium->premiumCurrencyAmount = 40;
    credits.Reward = premium;
    Objective pack = Made(3, Kind::Daily, 5, 1);
    pack.Reward = std::make_shared<PackReward>();
    account().SetDailyObjectives({cash, credits, pack});
    bus().Emit(UpdateObjectives());
    // The free currency amount is written with a separator for thousands, 12500 becoming "12,500".
    // The pack reward has no amount to show, so its text must be empty and not a zero.
    EXPECT_EQ(textAt(0, "RewardImage/Amount"), "12,500");
    EXPECT_EQ(textAt(1, "RewardImage/Amount"), "40");
    EXPECT_EQ(textAt(2, "RewardImage/Amount"), "");
}

TEST_F(ObjectiveToasts, TheToastStaysFiveSecondsAndTheFirstShowingsWaitStillHidesIt) {
    account().SetDailyObjectives({Made(1, Kind::Daily, 5, 1)});
    bus().Emit(UpdateObjectives());
    // 180 frames of a sixtieth make three seconds, so the second showing starts while the first
    // wait has two seconds left.
    for (int i = 0; i < 3 * 60; ++i) frame(1.0 / 60);
    account().SetDailyObjectives({Made(1, Kind::Daily, 5, 2)});
    bus().Emit(UpdateObjectives());
    EXPECT_EQ(toast().Waits().size(), 2u);
    // 125 more frames bring the total to about 5.08 seconds, just past the first wait. The second
    // wait alone would have lasted until about eight seconds, so a toast hidden now was hidden by
    // the first.
    for (int i = 0; i < 2 * 60 + 5; ++i) frame(1.0 / 60);
    EXPECT_FALSE(toast().gameObject()->activeSelf()) << "the first wait ends five seconds after the first showing";
    EXPECT_TRUE(toast().Waits().empty()) << "hiding ends the second wait too";
}

TEST_F(ObjectiveToasts, PressingARowOpensTheClubModalAndHidesTheToast) {
    StandInModal("EditClub");
    account().SetDailyObjectives({Made(1, Kind::Daily, 5, 1)});
    bus().Emit(UpdateObjectives());
    // The handler is invoked directly, so this covers what the row's button does and not how a
    // press reaches it. Opening the modal and hiding the toast belong to the same press.
    row(0)->GetComponent<ui::Button>()->onClick.Invoke();
    EXPECT_EQ(modals().ActiveModals(), (std::vector<M>{M::EditClub}));
    EXPECT_FALSE(toast().gameObject()->activeSelf());
}

namespace {
// The server clock is set to a fixed moment and the refresh time is given relative to it, so the
// texts do not depend on the machine's clock. Frames advance the timer's waiting, while the tests
// move the server clock by hand.
struct SpotlightCountdown : shelltest::MenuShellScene {
    GameObject* timerObject = nullptr;
    SpotlightTimer* timer = nullptr;
    ui::Text* text = nullptr;
    std::int64_t refreshMs = 0;
    int refreshes = 0;
    void onRefresh(const RefreshSpotlight&) { ++refreshes; }
    SpotlightCountdown() {
        CustomerDataController::Instance().ServerTime = DateTime(2031, 7, 15, 12, 0, 0, 0, DateTimeKind::Utc);
        // The account's refresh time is counted in milliseconds since the Unix epoch, so the
        // clock's distance from the epoch is converted from ticks.
        refreshMs = (CustomerDataController::Instance().ServerTime - Constants::UnixEpochTime()).ticks / TimeSpan::TicksPerMillisecond;
        bus().AddListener(this, &SpotlightCountdown::onRefresh);
    }
    ~SpotlightCountdown() override { bus().RemoveListener(this, &SpotlightCountdown::onRefresh); }
    // A positive offset lies ahead of the server clock, a negative one has already passed. The
    // refresh time is set first and the object stays inactive while its parts are added, so that
    // the timer finds both the time and the text when activation starts it.
    void Make(std::int64_t refreshInMs, bool withText = true) {
        GVXController::GVXaccount.SetPlayerSpotlightRefreshTimer(refreshMs + refreshInMs);
        timerObject = GameObject::Create("SpotlightTime");
        timerObject->SetActive(false);
        text = withText ? timerObject->AddComponent<ui::Text>() : nullptr;
        timer = timerObject->AddComponent<SpotlightTimer>();
        timerObject->SetActive(true);
    }
};
}  // namespace

TEST_F(SpotlightCountdown, TheCountdownShowsTheTimeLeftOnTheServerClockOnceASecond) {
    // 26 hours and 65 seconds are one day, two hours, one minute and five seconds, hence four
    // groups in the text.
    Make((26 * 3600 + 65) * 1000LL);
    EXPECT_EQ(text->text, "01:02:01:05");
    EXPECT_FALSE(timer->lastRequest());
    // The server clock moves on; the text follows at the next whole second of the countdown.
    CustomerDataController& customer = CustomerDataController::Instance();
    customer.ServerTime = customer.ServerTime.AddMilliseconds(3000);
    for (int i = 0; i < 30; ++i) frame(1.0 / 60);
    EXPECT_EQ(text->text, "01:02:01:05") << "not yet a second";
    // With the 30 frames before, this makes 1.1 seconds, enough for one step. The text drops by
    // three seconds in that step because it is worked out from the server clock, not counted down
    // by one.
    for (int i = 0; i < 36; ++i) frame(1.0 / 60);
    EXPECT_EQ(text->text, "01:02:01:02");
    // Hidden it stops; shown again it starts over from the clock.
    timerObject->SetActive(false);
    EXPECT_FALSE(timer->timerCoroutine);
    // 93,665 seconds at the start, less the 3 and the 93,600 the clock has moved, leave 62. The
    // text then has no group for days.
    customer.ServerTime = customer.ServerTime.AddMilliseconds(26 * 3600 * 1000LL);
    timerObject->SetActive(true);
    EXPECT_EQ(text->text, "00:01:02");
}

TEST_F(SpotlightCountdown, ATimeAlreadyPastAsksForNewOffersAtOnceAndWritesNoText) {
    Make(-1000);
    ASSERT_TRUE(timer->lastRequest());
    EXPECT_EQ(timer->lastRequest()->refreshNumber, -1);
    EXPECT_EQ(timer->lastRequest()->refreshType, "");
    EXPECT_EQ(text->text, "");
    EXPECT_FALSE(timer->timerCoroutine) << "one request, then it waits for the offers";
    // Keeping the first request and comparing it after more frames shows that no other has
    // replaced it while the timer waits.
    const auto first = timer->lastRequest();
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(timer->lastRequest(), first);
    // The new offers arrive with a new refresh time: the countdown starts again.
    GVXController::GVXaccount.SetPlayerSpotlightRefreshTimer(refreshMs + 10'000);
    // The new time has to be in the account before the event goes out, because the listener starts
    // the countdown from what the account holds then: 10,000 milliseconds, shown as ten seconds.
    bus().Emit(RefreshSpotlight());
    EXPECT_EQ(text->text, "00:00:10");
    EXPECT_TRUE(timer->timerCoroutine);
}

TEST_F(SpotlightCountdown, WithoutATextItStillCountsAndStillAsks) {
    Make(2000, false);
    EXPECT_TRUE(timer->timerCoroutine);
    CustomerDataController& customer = CustomerDataController::Instance();
    customer.ServerTime = customer.ServerTime.AddMilliseconds(2500);
    // The clock is already half a second past the refresh time, but the timer looks again only at
    // its next step. 70 frames are about 1.17 seconds, enough to reach it, send the request and
    // stop, all without a text to write to.
    for (int i = 0; i < 70; ++i) frame(1.0 / 60);
    ASSERT_TRUE(timer->lastRequest());
    EXPECT_FALSE(timer->timerCoroutine);
}
