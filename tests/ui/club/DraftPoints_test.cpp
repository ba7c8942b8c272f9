// The draft: which candidates each marker takes from the pool, the picks'
// places on the markers and their twins, the refund of a removed pick, a
// second draft that keeps nothing of the first; and the draft screen drawn
// in a window and checked as pixels.
#include "support/ClubScreenScene.h"

#include "app/backend/requests/SeasonalDraftRetrievePlayerData.h"
#include "platform/ui/Text.h"
#include "ui/club/draft/DraftPointsScreen.h"
#include "ui/club/draft/DraftPool.h"
#include "ui/club/tactics/CardLooks.h"
#if MATCHDAY_DEVELOPER_TOOLS
#include "platform/ui/Button.h"
#include "ui/modals/settings/SettingsModal.h"
#include "ui/modals/settings/dev/DevSettings.h"
#endif

using namespace GVX;
using S = UIConstants::Screen;
using clubtest::Near;

namespace {

// Tests the draft on two levels. The plain tests drive a pool object in its working order: Start
// hands it the cards, BuildCandidates moves them into a list per marker, Choose records a pick
// with its level, and Place stands picks on the pitch. The fixture tests run the screen itself,
// sending events over the bus and catching its server calls in a local list, so a test must
// deliver the reply by hand. Position values decide the marker: here 1 belongs to marker 0, 4 to
// markers 2 and 3, and 16384 to marker 10.
PlayerData record(int id, int position, int rating = 70, int type = 0) {
    PlayerData p;
    p.PlayerID = id;
    p.PlayerDataID = 5000 + id;
    p.Position = position;
    p.Rating = rating;
    p.CardType = type;
    p.Surname = "Draft" + std::to_string(id);
    return p;
}
std::vector<int> ids(const std::vector<PlayerData>& v) {
    std::vector<int> out;
    for (const PlayerData& p : v) out.push_back(p.PlayerID);
    return out;
}

}  // namespace

TEST(DraftPool, MarkersTakeTheirPositionsInOrderAndLeaveTheRest) {
    // The left count shows that offered cards are moved out of the pool and not copied: ten
    // forwards give nine offered and one left.
    struct Case {
        const char* what;
        std::vector<PlayerData> pool;
        bool first;
        int marker;
        std::vector<int> offered;
        std::size_t left;
    } cases[] = {
        {"three centre backs in a row: the first marker takes all three, none skipped",
         {record(1, 4), record(2, 4), record(3, 4)}, false, 2, {1, 2, 3}, 0},
        {"ten centre forwards in a row: the first nine, one left", [] {
             std::vector<PlayerData> v;
             for (int i = 1; i <= 10; ++i) v.push_back(record(i, 16384));
             return v;
         }(), true, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 1},
        {"a captain card is never offered", {record(1, 16384, 90, 5), record(2, 16384)}, true, 10, {2}, 1},
    };
    for (const Case& c : cases) {
        DraftPool d;
        d.Start(c.pool);
        d.BuildCandidates(c.first);
        EXPECT_EQ(ids(d.candidates[static_cast<std::size_t>(c.marker)]), c.offered) << c.what;
        EXPECT_EQ(d.pool.size(), c.left) << c.what;
    }
    // Beyond the ninth, candidates stay in the pool for the twin.
    DraftPool twins;
    std::vector<PlayerData> backs;
    // Eleven backs split into nine and two: ids 1 to 9 fill marker 2, and its twin, marker 3, gets
    // the rest in pool order.
    for (int i = 1; i <= 11; ++i) backs.push_back(record(i, 4));
    twins.Start(backs);
    twins.BuildCandidates(false);
    EXPECT_EQ(twins.candidates[2].size(), 9u);
    EXPECT_EQ(ids(twins.candidates[3]), (std::vector<int>{10, 11}));
}

TEST(DraftPool, PicksStandOnTheMarkerOrItsTwinByRating) {
    DraftPool d;
    // An empty pool is enough, because the picks go straight to Choose and Place without being
    // offered first.
    d.Start({});
    const PlayerData low = record(1, 4, 70), high = record(2, 4, 80);
    d.Choose(low, 1);
    d.Choose(high, 1);
    // The order of the list matters. With 70 before 80, card 2 ends on marker 2 and card 1 has no
    // place; the reverse order below seats both, on markers 2 and 3.
    d.Place(2, {{low, 1}, {high, 1}});
    EXPECT_EQ(d.pitchPlayers[2], 2) << "the higher rated takes the marker opened";
    EXPECT_FALSE(d.pitchPlayers.contains(3)) << "the lower rated came first: the twin stays free";
    DraftPool e;
    e.Start({});
    e.Choose(high, 1);
    e.Choose(low, 1);
    e.Place(2, {{high, 1}, {low, 1}});
    EXPECT_EQ(e.pitchPlayers[2], 2);
    EXPECT_EQ(e.pitchPlayers[3], 1);
    // The goalkeeper has no twin: the second stays selected off the pitch.
    DraftPool g;
    g.Start({});
    const PlayerData k1 = record(5, 1, 75), k2 = record(6, 1, 72);
    g.Choose(k1, 1);
    g.Choose(k2, 1);
    // The selection can be larger than the pitch, so a chosen card must not be assumed to have a
    // marker.
    g.Place(0, {{k1, 1}, {k2, 1}});
    EXPECT_EQ(g.pitchPlayers.size(), 1u);
    EXPECT_EQ(g.selection.size(), 2u);
}

TEST(DraftPool, ARemovedPickGivesBackEveryLevelAndANewDraftStartsEmpty) {
    DraftPool d;
    d.Start({});
    const PlayerData p = record(1, 4);
    d.Choose(p, 3);
    d.Place(2, {{p, 3}});
    struct Case {
        int level;
        std::int64_t refund;
    } cases[] = {{3, 3000}, {1, 1000}, {5, 5000}};  // the top level included
    for (const Case& c : cases) {
        // Choosing a card that is already picked sets its level anew, which lets one card serve
        // all three rows.
        d.Choose(p, c.level);
        // The callback gives the price of one level, flat here, so level 5 refunds 5 x 1000 =
        // 5000. Remove must also free the marker, or the pitch would show a card that is no longer
        // picked.
        EXPECT_EQ(d.Remove(1, [](const PlayerData&) { return std::int64_t{1000}; }), c.refund) << c.level;
        EXPECT_TRUE(d.pitchPlayers.empty());
        // Puts the card back after its removal. After the last row this also leaves a pick
        // standing, so that the Start below has something to clear.
        d.Choose(p, 1);
        d.Place(2, {{p, 1}});
    }
    d.Start({record(9, 1)});
    EXPECT_TRUE(d.selection.empty());
    EXPECT_TRUE(d.pitchPlayers.empty());
}

struct DraftScreenshot : clubtest::ClubScreenshot {};

TEST_F(DraftScreenshot, ASeasonalDraftOpensEveryMarkerAndShowsThePicks) {
    std::vector<std::shared_ptr<ServerCallBase>> calls;
    // Collects the requests instead of sending them, and has to be in place before the purchase
    // event, which makes the first one.
    ClubScreenHooks::Current().requestServerCall = [&](std::shared_ptr<ServerCallBase> c) { calls.push_back(c); };
    user["Club_Value"] = 25000;
    Start();
    shell().ChangeScreen(S::DraftPoints);
    frames(2);
    auto* s = Screen(S::DraftPoints)->GetComponent<DraftPointsScreen>();
    bus().Emit(OnSeasonDraftPurchase{});
    ASSERT_EQ(calls.size(), 1u);
    std::vector<PlayerData> pool = {record(1, 1, 80, 4), record(2, 4, 75, 2), record(3, 4, 78, 3)};
    // Plays the backend's reply. The pool travels as std::any, which keeps the exact type, so it
    // must be a vector of PlayerData.
    s->GetDraftPlayerData(std::any(pool));
    EXPECT_EQ(ids(s->draft.candidates[2]), (std::vector<int>{2, 3}));
    // The goalkeeper is shown as a level 2 pick on marker 0, which the name and "LVL 2" checks
    // below read back.
    bus().Emit(DisplayDraftPlayers({{pool[0], 2}}, 0));
    // The two amounts add up to the club value set above: 21000 + 4000 = 25000.
    bus().Emit(UpdateDraftPoints(21000, 4000));
    frames(2);
    const render::Texture& f = Draw("draft-points");
    EXPECT_EQ(Find(s->Marker(0), "PlayerName/Text")->GetComponent<ui::Text>()->text, "Draft1");
    EXPECT_EQ(Find(s->Marker(0), "PlayerName/LVLBG/Level")->GetComponent<ui::Text>()->text, "LVL 2");
    // Four pixels in from the corner lies the card's frame and not its text or picture, so the
    // colour there tells the card type; type 4 is drawn as gold.
    EXPECT_TRUE(Near(At(f, OnScreen(s->Marker(0)).x + 4, OnScreen(s->Marker(0)).y + 4),
                     CardLooks::FrameOf(CardConstants::PlayerCardType::Gold)));
    EXPECT_EQ(Find(Screen(S::DraftPoints), "DraftPoints/DraftContainer/DraftPointsAmount/PointsRemaining/PointsTotal")
                  ->GetComponent<ui::Text>()->text.empty(),
              false);
    Tap(s->Marker(5));
    EXPECT_EQ(s->openedMarker, 5);
    // A second draft begins afresh.
    bus().Emit(OnSeasonDraftPurchase{});
    EXPECT_TRUE(s->draft.selection.empty());
}

#if MATCHDAY_DEVELOPER_TOOLS
// The developer tab's row is the game's one way into a draft: it brings the
// screen to the front and starts a seasonal draft there, which asks the
// backend for its pool.
TEST_F(DraftScreenshot, TheDeveloperTabsRowOpensTheScreenAndStartsASeasonalDraft) {
    std::vector<std::shared_ptr<ServerCallBase>> calls;
    ClubScreenHooks::Current().requestServerCall = [&](std::shared_ptr<ServerCallBase> c) { calls.push_back(c); };
    user["Club_Value"] = 25000;
    Start();
    ModalController::Instance->ShowModal(UIConstants::Modal::Settings);
    frames(2);
    auto* settings = Find(shell().ModalPanel.get(), "SettingsModal")->GetComponent<SettingsModal>();
    ASSERT_NE(settings, nullptr);
    TabbedModalPanel* dev = settings->Panel(SettingsModal::SettingsTab::Dev);
    ASSERT_NE(dev, nullptr);
    // Rows are indexed by the enum's value, so the panel must build them in the enum's order.
    // Invoking the click directly spares the test from finding the button's place on screen.
    dev->rows[static_cast<std::size_t>(DevSettings::DevRows::DraftPoints)].RowButtons[0]->onClick.Invoke();
    frames(2);
    EXPECT_EQ(shell().CurrentScreen, S::DraftPoints);
    auto* s = Screen(S::DraftPoints)->GetComponent<DraftPointsScreen>();
    ASSERT_NE(s, nullptr);
    // Stops here on a wrong count, since the next check reads the first call.
    ASSERT_EQ(calls.size(), 1u) << "the draft asks the backend for its pool once";
    EXPECT_NE(std::dynamic_pointer_cast<SeasonalDraftRetrievePlayerData>(calls[0]), nullptr);
    EXPECT_EQ(s->draftFlowType, DraftPointsScreen::DraftFlowType::NewSeason);
}
#endif
