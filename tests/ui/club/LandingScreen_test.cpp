// The landing screen on the menu shell: drawn in a window and read back as
// pixels (the division texts and points bar, the slots, the play button),
// its season-pass claim count, and the play button's tap to the tactics
// screen and its division-pack claim state.
#include "support/ClubScreenScene.h"

#include "app/account/GVXMetaData.h"
#include "app/backend/HttpExchange.h"
#include "app/backend/requests/OpenPack.h"
#include "support/BackendProcess.h"
#include "platform/ui/Image.h"
// The one file of this test program that holds the drivers' leak notes.
#include "support/MesaLeakSuppressions.h"
#include "platform/ui/Text.h"
#include "ui/club/landing/DivProgressLandingScreen.h"
#include "ui/club/landing/LandingPackSlot.h"
#include "ui/club/landing/LandingScreen.h"
#include "ui/club/landing/LandingScreenAnimatorController.h"
#include "ui/club/landing/PlayButtonScript.h"
#include "ui/club/landing/SeasonPassClaims.h"
#include "ui/club/screens/ScreenParts.h"

using namespace GVX;
using S = UIConstants::Screen;
using clubtest::Hex;
using clubtest::Near;

namespace {

struct LandingScreenshot : clubtest::ClubScreenshot {
    void OpenLanding(std::int64_t points, int divisionID = 3) {
        user["GVX_Division"] = {{"DivisionID", divisionID}, {"Wins", 3}, {"Losses", 1}, {"Draws", 2},
                                {"TotalPoints", points}};
        Start();
        shell().ChangeScreen(S::Landing);
        frames(3);
    }
    GameObject* landing() { return Screen(S::Landing); }
};

std::shared_ptr<BattlePassReward> packReward(const std::string& id, int type) {
    auto r = std::make_shared<PackReward>();
    r->packID = id;
    r->packType = type;
    return r;
}
std::shared_ptr<BattlePassReward> cashReward() { return std::make_shared<FreeCurrencyReward>(); }

}  // namespace

TEST_F(LandingScreenshot, DrawsTheDivisionItsPointsBarTheSlotsAndThePlayButton) {
    OpenLanding(9);
    const render::Texture& f = Draw("landing");
    GameObject* root = landing();
    ASSERT_TRUE(root);
    // Division 3 of 5 is shown as the second from the top; 6 of 10 games played.
    EXPECT_EQ(Find(root, "LandingOverlay/CentrePanel/DivisionInfo/DivisionValue")->GetComponent<ui::Text>()->text,
              "Division 2");
    EXPECT_EQ(Find(root, "LandingOverlay/CentrePanel/DivisionInfo/GamesRemaining")->GetComponent<ui::Text>()->text,
              "4/10 games left");
    EXPECT_GT(Brightest(f, Find(root, "LandingOverlay/CentrePanel/DivisionInfo/DivisionValue")), 0.8f);
    // 9 points of the champion's 23 fill that share of the bar in the
    // promotion look (past the mid-table 9, short of promotion's 15).
    GameObject* bar = Find(root, "LandingOverlay/CentrePanel/DivProgress/PointsSlider");
    const ui::Rect r = OnScreen(bar);
    const float share = 9.0f / 23.0f;
    EXPECT_TRUE(Near(At(f, r.x + r.width * share * 0.5f, r.y + r.height / 2), Hex("#2FB45A")));
    EXPECT_TRUE(Near(At(f, r.x + r.width * (share + 0.1f), r.y + r.height / 2), Hex("#0B1422")));
    // The checkpoints: relegation at 9, promotion at 15, champion's text.
    GameObject* base = Find(root, "LandingOverlay/CentrePanel/DivProgress/BaselineInfo");
    EXPECT_EQ(Find(base, "Promotion/NumberPoints")->GetComponent<ui::Text>()->text, "15 PTS");
    EXPECT_EQ(Find(base, "Champion/NumberPoints")->GetComponent<ui::Text>()->text, "23 PTS");
    const float promoX = CentreOf(Find(base, "Promotion")).x;
    EXPECT_NEAR(promoX, r.x + r.width * 15.0f / 23.0f, 4.0f);
    EXPECT_TRUE(Near(Centre(f, Find(base, "Promotion")), Hex("#2FB45A")));
    // Four empty slots, the shop and the play button.
    GameObject* slots = Find(root, "LandingOverlay/LeftPanel/PacksContainer/BottomPanel");
    for (int i = 1; i <= 4; ++i) {
        GameObject* slot = Find(slots, std::to_string(i));
        EXPECT_EQ(Find(slot, "Empty")->GetComponent<ui::Text>()->text, "Empty Slot");
        EXPECT_TRUE(Near(At(f, OnScreen(slot).x + 6, OnScreen(slot).y + 6), Hex("#1B2F4A")));
    }
    GameObject* play = Find(root, "LandingOverlay/PlayMatchBtn");
    EXPECT_TRUE(Near(At(f, OnScreen(play).x + 8, OnScreen(play).y + 8), Hex("#2FB45A")));
    EXPECT_EQ(Find(play, "ButtonText")->GetComponent<ui::Text>()->text, "Play Match");
    EXPECT_GT(Brightest(f, Find(play, "ButtonText")), 0.85f);
    EXPECT_EQ(Find(root, "LandingOverlay/SeasonPassContainer/SeasonPass/Lvl")->GetComponent<ui::Text>()->text, "LVL 0");
}

// How many pixel columns of a part hold a bright stroke: the drawn width of
// its text.
static int litColumns(const render::Texture& f, GameObject* go) {
    const ui::Rect r = LandingScreenshot::OnScreen(go);
    int columns = 0;
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            if (clubtest::Light(f.GetPixel(x, y)) > 0.8f) {
                ++columns;
                break;
            }
    return columns;
}

// A club the real backend has just made, with the backend's own division
// list: the label names the bottom of its ten divisions, drawn wider than
// the top division's "Division 1" by its second digit.
TEST_F(LandingScreenshot, ANewClubOfTheBackendIsInTheBottomOfItsTenDivisions) {
    BackendProcess backend;
    auto post = [&](const std::string& endpoint, const nlohmann::json& body) {
        HttpRequest request;
        request.method = "POST";
        request.url = backend.baseAddress() + endpoint;
        request.body = body.dump();
        request.headers = {{"Content-Type", "application/json"}};
        request.caFile = backend.caFile().string();
        return nlohmann::json::parse(HttpExchange::Perform(request).body, nullptr, false);
    };
    const auto signedIn = post("SignInAnonymously", {{"deviceId", "landing-device"}, {"testAccount", true}});
    ASSERT_TRUE(signedIn.value("success", false)) << signedIn;
    const auto reply = post("RetrieveUserData", {{"uid", signedIn["uid"]}, {"token", signedIn["idToken"]},
                                                 {"platform", "Android"}, {"version", "1.0.0"}});
    ASSERT_TRUE(reply.value("success", false)) << reply;
    GVXMetaData::UpdateMetaData(reply);
    ASSERT_EQ(GVXMetaData::DivisionData.Divisions.size(), 10u);
    user["GVX_Division"] = reply["Userdata"]["GVX_Division"];
    Start();
    shell().ChangeScreen(S::Landing);
    frames(3);
    const render::Texture& bottom = Draw("landing-new-club");
    GameObject* label = Find(landing(), "LandingOverlay/CentrePanel/DivisionInfo/DivisionValue");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GetComponent<ui::Text>()->text, "Division 10");
    EXPECT_EQ(Find(landing(), "LandingOverlay/CentrePanel/DivisionInfo/GamesRemaining")->GetComponent<ui::Text>()->text,
              "10/10 games left");
    EXPECT_GT(Brightest(bottom, label), 0.8f);
    const int bottomWidth = litColumns(bottom, label);
    // No relegation from the bottom division: its mark is hidden.
    GameObject* base = Find(landing(), "LandingOverlay/CentrePanel/DivProgress/BaselineInfo");
    EXPECT_FALSE(Find(base, "Relegation")->activeSelf());
    EXPECT_TRUE(Find(base, "Promotion")->activeSelf());

    UsersDivision top = ScreenParts::Account().Division();
    top.DivisionID = 9;
    ScreenParts::Account().SetDivision(top);
    ScreenParts::Bus().Emit(UpdateDivisionInfo{});
    frames(2);
    const render::Texture& topFrame = Draw("landing-top-of-ten");
    EXPECT_EQ(label->GetComponent<ui::Text>()->text, "Division 1");
    EXPECT_GT(bottomWidth, litColumns(topFrame, label) + 5) << "the second digit is drawn";
    EXPECT_FALSE(Find(base, "Promotion")->activeSelf());
}

TEST_F(LandingScreenshot, ATitleWonOnTheBackendShowsTheDivisionAboveWithItsGamesToPlay) {
    BackendProcess backend;
    auto post = [&](const std::string& endpoint, const nlohmann::json& body) {
        HttpRequest request;
        request.method = "POST";
        request.url = backend.baseAddress() + endpoint;
        request.body = body.dump();
        request.headers = {{"Content-Type", "application/json"}};
        request.caFile = backend.caFile().string();
        return nlohmann::json::parse(HttpExchange::Perform(request).body, nullptr, false);
    };
    const auto signedIn = post("SignInAnonymously", {{"deviceId", "landing-device"}, {"testAccount", true}});
    ASSERT_TRUE(signedIn.value("success", false)) << signedIn;
    const nlohmann::json identity = {{"uid", signedIn["uid"]}, {"token", signedIn["idToken"]}, {"platform", "Android"}, {"version", "1.0.0"}};
    auto with = [&](nlohmann::json body) {
        body.update(identity);
        return body;
    };
    // Seven wins and three defeats: the bottom division's title, won with the tenth result.
    nlohmann::json last;
    for (int game = 1; game <= 10; ++game) {
        const auto started = post("StartOfflineMatch", with(nlohmann::json::object()));
        ASSERT_TRUE(started.value("success", false)) << started;
        last = post("SubmitOfflineMatchResult", with({{"matchId", started["matchId"]}, {"homeGoals", game <= 7 ? 2 : 0},
                                                      {"awayGoals", game <= 7 ? 0 : 1}, {"opponentName", "Rovers"}}));
        ASSERT_TRUE(last.value("success", false)) << last;
    }
    ASSERT_EQ(last["divisionUpdate"]["promoType"], 3) << last;
    const auto reply = post("RetrieveUserData", with(nlohmann::json::object()));
    ASSERT_TRUE(reply.value("success", false)) << reply;
    GVXMetaData::UpdateMetaData(reply);
    user["GVX_Division"] = reply["Userdata"]["GVX_Division"];
    Start();
    shell().ChangeScreen(S::Landing);
    frames(3);
    const render::Texture& frame = Draw("landing-after-a-title");
    GameObject* label = Find(landing(), "LandingOverlay/CentrePanel/DivisionInfo/DivisionValue");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GetComponent<ui::Text>()->text, "Division 9");
    EXPECT_EQ(Find(landing(), "LandingOverlay/CentrePanel/DivisionInfo/GamesRemaining")->GetComponent<ui::Text>()->text,
              "10/10 games left");
    EXPECT_GT(Brightest(frame, label), 0.8f);
    // Above the bottom division a club can go down: the relegation mark shows.
    GameObject* base = Find(landing(), "LandingOverlay/CentrePanel/DivProgress/BaselineInfo");
    EXPECT_TRUE(Find(base, "Relegation")->activeSelf());
    EXPECT_FALSE(Find(base, "Points")->activeSelf()) << "no points yet";
}

TEST_F(LandingScreenshot, TheTopDivisionHasNoPromotionMarkAndNoPointsHideTheMarker) {
    OpenLanding(0, 4);
    Draw("landing-top-division");
    GameObject* base = Find(landing(), "LandingOverlay/CentrePanel/DivProgress/BaselineInfo");
    EXPECT_FALSE(Find(base, "Promotion")->activeSelf());
    EXPECT_FALSE(Find(base, "Points")->activeSelf());
    EXPECT_TRUE(Find(base, "Relegation")->activeSelf());
}

TEST_F(LandingScreenshot, PlayTakesTheUserToTheTacticsScreenAndFliesTheCamera) {
    std::vector<int> areas;
    ClubScreenHooks::Current().moveCameraToArea = [&](int area) { areas.push_back(area); };
    OpenLanding(9);
    Tap(Find(landing(), "LandingOverlay/PlayMatchBtn"));
    EXPECT_EQ(UIController::CurrentScreen, S::Tactics);
    EXPECT_EQ(areas, std::vector<int>{4});
}

TEST_F(LandingScreenshot, AnUnopenedDivisionPackTurnsPlayIntoAClaimThatAsksTheBackend) {
    user["GVX_Packs"] = {{"Gold#Division#7", 1}};
    std::vector<std::string> asked;
    ClubScreenHooks::Current().requestServerCall = [&](std::shared_ptr<ServerCallBase> c) {
        if (auto* open = dynamic_cast<OpenPack*>(c.get())) asked.push_back(open->returnAllPlayerData ? "all" : "open");
    };
    OpenLanding(9);
    GameObject* play = Find(landing(), "LandingOverlay/PlayMatchBtn");
    EXPECT_EQ(Find(play, "ButtonText")->GetComponent<ui::Text>()->text, "Claim Division Pack");
    Tap(play);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_NE(UIController::CurrentScreen, S::Tactics) << "a claim is no play";
}

namespace {
// A slot view installed in the landing's seam that notes what it is given.
struct NotedSlot : Component, LandingPackSlot {
    std::int32_t key = -1;
    std::optional<TimedPack> pack;
    bool another = false;
    int arrivals = 0;
    void InitPack(std::int32_t k, const std::optional<TimedPack>& p, bool a) override {
        key = k;
        pack = p;
        another = a;
    }
    void PlayArrival() override { ++arrivals; }
};
}  // namespace

// The slots are drawn by the views the seam makes, the n-th slot of the
// account by the n-th view, the views past them empty; without a maker the
// headless slots show the tier's name. A pack's arrival queues the
// animation for its slot and plays that slot's arrival.
TEST_F(LandingScreenshot, TheSlotsAreTheInstalledViewsInKeyOrderAndAnArrivalPlaysOnItsSlot) {
    const std::int64_t later = 4'000'000'000'000;
    user["TimedPacks"] = {{"0", {{"PackID", "Gold#1#3"}, {"PackOpenTime", later}}},
                          {"1", {{"PackID", "Silver#1#2"}, {"PackOpenTime", 0}}}};
    LandingPackSlots::Install([](GameObject* slot, int) -> LandingPackSlot* { return slot->AddComponent<NotedSlot>(); });
    OpenLanding(9);
    GameObject* slots = Find(landing(), "LandingOverlay/LeftPanel/PacksContainer/BottomPanel");
    auto noted = [&](int n) { return Find(slots, std::to_string(n))->GetComponent<NotedSlot>(); };
    ASSERT_TRUE(noted(1) && noted(2) && noted(3) && noted(4));
    EXPECT_EQ(noted(1)->key, 0);
    EXPECT_EQ(noted(1)->pack->PackID, "Gold#1#3");
    EXPECT_TRUE(noted(1)->another) << "slot 1 unlocks";
    EXPECT_EQ(noted(2)->pack->PackID, "Silver#1#2");
    EXPECT_FALSE(noted(3)->pack.has_value());
    EXPECT_EQ(noted(4)->key, 3);

    bus().Emit(PlayPackRecieved(2));
    auto* arrival = landing()->GetComponent<LandingScreenAnimatorController>();
    ASSERT_TRUE(arrival);
    EXPECT_TRUE(arrival->queuePackAnimation);
    EXPECT_EQ(arrival->packSlotKey, 2);
    EXPECT_EQ(noted(2)->arrivals, 1);
    EXPECT_EQ(noted(1)->arrivals, 0);
    // A view without an effect of its own ends the arrival at once.
    frame();
    EXPECT_FALSE(arrival->queuePackAnimation);
    EXPECT_EQ(arrival->packSlotKey, 0);
    LandingPackSlots::Uninstall();
}

TEST_F(LandingScreenshot, WithoutAnInstalledViewASlotShowsItsPacksTierName) {
    user["TimedPacks"] = {{"0", {{"PackID", "Gold#1#3"}, {"PackOpenTime", 0}}}};
    OpenLanding(9);
    GameObject* slot = Find(landing(), "LandingOverlay/LeftPanel/PacksContainer/BottomPanel/1");
    EXPECT_TRUE(Find(slot, "Pack")->activeSelf());
    EXPECT_FALSE(Find(slot, "Empty")->activeSelf());
    EXPECT_EQ(Find(slot, "Pack/Name")->GetComponent<ui::Text>()->text, "Gold");
    EXPECT_TRUE(Find(landing(), "LandingOverlay/LeftPanel/PacksContainer/BottomPanel/2/Empty")->activeSelf());
}

TEST(SeasonPassClaims, EveryUnopenedPackOfTheLevelsReachedCounts) {
    std::vector<BattlePassLevel> levels(5);
    for (int i = 0; i < 5; ++i) levels[i].Level = i;
    levels[0].FreeReward = packReward("gold", 7);  // the first entry is never counted
    levels[1].FreeReward = packReward("silver", 4);
    levels[2].FreeReward = cashReward();
    levels[2].PremiumReward = packReward("gold", 8);
    levels[3].PremiumReward = packReward("gold", 9);
    levels[4].FreeReward = packReward("silver", 5);
    const std::map<std::string, std::int32_t> packs = {
        {"Gold#SeasonPass#7", 1}, {"Silver#SeasonPass#4", 2}, {"Gold#SeasonPass#8", 1},
        {"Gold#SeasonPass#9", 0}, {"Silver#SeasonPass#5", 1}};
    struct Case {
        int level;
        bool premium;
        int count;
    } cases[] = {
        {0, true, 0},   // nothing reached past the first entry
        {1, false, 1},  // the free silver pack
        {2, false, 1},  // level 2's free reward is cash
        {2, true, 2},   // its premium pack counts although the free reward is no pack
        {3, true, 2},   // level 3's premium pack is opened already
        {4, true, 3},
        {4, false, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SeasonPassClaimCount(levels, c.level, c.premium, packs), c.count)
            << "level " << c.level << (c.premium ? " premium" : " free");
    EXPECT_EQ(SeasonPassPackKey(static_cast<PackReward&>(*packReward("gold", 7))), "Gold#SeasonPass#7");
}
