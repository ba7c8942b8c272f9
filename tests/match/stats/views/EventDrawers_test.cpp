/*
 * Checks how a single event is drawn, how pitch positions and kit colours are worked out, and
 * where player markers stand. MatchEventRenderer hands an event to the drawer for its kind, which
 * keeps the objects it made, while arrows come from the shared ArrowRenderer. Drawing another
 * event first takes away what the previous one left. Player markers come from recorded positions,
 * looked up by the event's time.
 */
#include "match/stats/views/ArrowRenderer.h"
#include "match/stats/views/EventDrawers.h"
#include "match/stats/views/PlayerPositionRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "match/stats/positions/PlayerPositionRecorder.h"
#include "support/LogCapture.h"
#include "support/StatsViewScene.h"

using namespace statsview;

namespace {
// Looks at direct children only and returns the text of the first one that has a Text component,
// or an empty string if none has.
std::string textOf(GameObject* g) {
    for (int i = 0; i < g->transform()->childCount(); ++i)
        if (auto* t = g->transform()->GetChild(i)->gameObject()->GetComponent<ui::Text>()) return t->text;
    return "";
}
}  // namespace

using EventDrawers = StatsViewScene;

TEST_F(EventDrawers, OneEventIsDrawnByItsKindsDrawerAndTakenAwayAgain) {
    MatchEventRenderer* layer = MatchEventRenderer::Instance();
    ASSERT_NE(layer, nullptr);
    auto pass = Pass(12, TeamID::HOME, 4, PassType::Through, {-10, 0, 0}, {10, 5, 0});
    layer->DrawEvent(pass, true);
    // This pointer is used again after the next event is drawn, so a drawer has to outlive the
    // event it drew.
    MatchEventDrawrer* drawer = layer->lastEventDrawn();
    ASSERT_NE(drawer, nullptr);
    // The passer's marker comes first and the receiver's second; the label checks below rely on
    // that order.
    ASSERT_EQ(drawer->objectsDrawn().size(), 2u);
    EXPECT_EQ(textOf(drawer->objectsDrawn()[0]), "4 | Through | Passer");
    EXPECT_EQ(textOf(drawer->objectsDrawn()[1]), "5 Reciver");
    EXPECT_EQ(drawer->objectsDrawn()[0]->GetComponent<ui::Image>()->color, StatsKitColours::Current().homeColour1);
    EXPECT_EQ(ArrowRenderer::Instance()->ArrowsInUse().size(), 1u);

    // A tackle: its label names the tackler and the tackled player in their sides' colours.
    auto tackle = std::make_shared<TackleEvent>(blank, 7, TeamID::AWAY, false, StatsVector{0, 0, 0});
    tackle->playerTackled = 3;
    Add(tackle, 13, TeamID::AWAY, 7, {0, 0, 0});
    layer->DrawEvent(tackle, true);
    EXPECT_TRUE(drawer->objectsDrawn().empty());  // the pass drawer's markers are gone
    MatchEventDrawrer* tackles = layer->lastEventDrawn();
    ASSERT_EQ(tackles->objectsDrawn().size(), 1u);
    auto* icon = tackles->objectsDrawn()[0]->GetComponent<TackleIcon>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->won->text, "7");
    EXPECT_EQ(icon->lost->text, "3");
    EXPECT_EQ(icon->wonIcon->color, PlayerPositionRenderer::GetColorForTeam(TeamID::AWAY));
    EXPECT_EQ(icon->lostIcon->color, (Color{1, 0, 0, 1}));
    // The pass's arrow has to be released as well, though the tackle draws none of its own.
    EXPECT_TRUE(ArrowRenderer::Instance()->ArrowsInUse().empty());

    // An incident of no type draws nothing; the renderer's clean-up forgets the last drawer.
    auto none = std::make_shared<IncidentEvent>(blank);
    Add(none, 14, TeamID::HOME, 2, {0, 0, 0});
    layer->DrawEvent(none, true);
    // The incident still selects its own drawer, even though that drawer then has nothing to show.
    ASSERT_NE(layer->lastEventDrawn(), tackles);
    EXPECT_TRUE(layer->lastEventDrawn()->objectsDrawn().empty());
    layer->Cleanup();
    EXPECT_EQ(layer->lastEventDrawn(), nullptr);
    EXPECT_TRUE(tackles->objectsDrawn().empty());
}

TEST_F(EventDrawers, KitColoursTellTheKeeperApartAndPositionsFillThePitchArea) {
    const StatsKitColours& k = StatsKitColours::Current();
    EXPECT_EQ(MatchEventRenderer::GetColorForPlayer(1, TeamID::HOME), k.homeKeeperColour);
    // Number 1 is the keeper, and a side other than HOME takes the away colours: BOTH gives the
    // away keeper's colour and UNDEFINED the away outfield colour.
    EXPECT_EQ(MatchEventRenderer::GetColorForPlayer(1, TeamID::BOTH), k.awayKeeperColour);
    EXPECT_EQ(MatchEventRenderer::GetColorForPlayer(9, TeamID::UNDEFINED), k.awayColour1);
    // The scale is 5 units a metre: 52 x 5 = 260 and 39 x 5 = 195. The height of 7 plays no part.
    const ui::Vec2 corner = MatchEventRenderer::ConvertV3DToUIPosition({52, 39, 7});
    EXPECT_FLOAT_EQ(corner.x, 260.0f);  // the 520 x 390 pitch area, its centre at 0
    EXPECT_FLOAT_EQ(corner.y, 195.0f);
    // This conversion uses 10 units a metre, so -5 becomes -50 and 2 becomes 20.
    const ui::Vec2 mini = MatchEventRenderer::ConvertV3DToUIPosition2({-5, 2, 0});
    EXPECT_FLOAT_EQ(mini.x, -50.0f);
    EXPECT_FLOAT_EQ(mini.y, 20.0f);
}

TEST_F(EventDrawers, PlayerMarkersStandWhereTheShownPlayersWereAtTheEventsTime) {
    PlayerPositionRecorder* recorder = PlayerPositionRecorder::Instance();
    // The recorder is started before any position is added to it.
    recorder->OnMatchStart();
    // Two samples of each: the nearest one is used, the last included.
    for (int n : {4, 5}) {
        recorder->AddPosition(10, ME::v3d(-20, 8, 0), TeamID::HOME, n, -1);
        recorder->AddPosition(20, ME::v3d(30, -8, 0), TeamID::HOME, n, -1);
    }
    Players(TeamID::HOME, {4});  // 5 has no toggle: not shown
    PlayerPositionRenderer* markers = PlayerPositionRenderer::Instance();
    ASSERT_NE(markers, nullptr);
    // The event at 19 s is 1 s from the second sample and 9 s from the first, so the marker
    // belongs at x = 30, not at -20.
    auto pass = Pass(19, TeamID::HOME, 2, PassType::Normal, {0, 0, 0}, {1, 1, 0});
    markers->RenderPlayers(pass.get());
    ASSERT_EQ(markers->playersOnField().size(), 1u);
    GameObject* marker = markers->playersOnField()[0];
    EXPECT_EQ(textOf(marker), "4");
    const ui::Vec2 at = marker->GetComponent<ui::RectTransform>()->anchoredPosition();
    EXPECT_NEAR(at.x, 150.0f, 0.1f);  // 30 m of the 104 m pitch on 520 units
    EXPECT_NEAR(at.y, -40.0f, 0.1f);
    // Capturing has to begin before the call that logs. A null event also clears the markers left
    // by the previous call.
    LogLines errors;
    markers->RenderPlayers(nullptr);
    EXPECT_TRUE(markers->playersOnField().empty());
    EXPECT_TRUE(errors.mentions("NULL EVENT PASSED INTO PLAYER POS RENDERER"));
    // The recorder is a singleton, so its samples are dropped here rather than left for later
    // tests.
    PlayerPositionRecorder::Cleanup();
}
