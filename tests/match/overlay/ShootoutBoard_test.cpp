/*
 * Drives the penalty shootout board by hand, through direct calls and through emitted match
 * events, and checks the texts, colours and icons it ends up with. The fixture builds one board
 * with five marks a side and a hidden sudden-death mark for each row. Kicks enter through
 * SetPenTaken, which moves the score text, the marks and the per-side index together. The last
 * test adds the listener, which turns a shootout event into the same opening call's effect, but
 * only while the board's init() is still false.
 */
#include "match/day/MatchdayEvents.h"
#include "match/overlay/MatchdayUIController_Shootout.h"
#include "match/overlay/PenaltyParent.h"
#include "support/OverlayScene.h"

using namespace overlay;
using namespace overlaytest;
using ME::TeamID;
namespace E = ME::MatchdayEvent;

namespace {
const Color Green{0, 1, 0, 1}, Red{1, 0, 0, 1}, White{1, 1, 1, 1};
}

struct ShootoutBoard : OverlayScene {
    PenaltyParent* board = nullptr;
    GameObject* homeRow = nullptr;
    GameObject* awayRow = nullptr;

    void SetUp() override {
        OverlayScene::SetUp();
        GameObject* go = Object("PenaltyBoard");
        board = go->AddComponent<PenaltyParent>();
        board->endgameScore = Text("EndScore", go->transform());
        board->curPenScore = Text("PenScore", go->transform());
        board->homeTeamName = Text("HomeName", go->transform());
        board->awayTeamName = Text("AwayName", go->transform());
        board->homeTeamIcon = Image("HomeIcon", go->transform());
        board->awayTeamIcon = Image("AwayIcon", go->transform());
        board->gvxHomeIcon = Object("GvxHome", go->transform());
        board->gvxAwayIcon = Object("GvxAway", go->transform());
        homeRow = Object("HomePens", go->transform());
        awayRow = Object("AwayPens", go->transform());
        for (int i = 0; i < 5; ++i) {
            // Both rows reuse the names Pen0 to Pen4, so a mark is found through its row or its
            // vector, not by name alone.
            board->homePens.push_back(Image("Pen" + std::to_string(i), homeRow->transform()));
            board->awayPens.push_back(Image("Pen" + std::to_string(i), awayRow->transform()));
        }
        board->homeSuddenDeath = Image("SuddenDeath", homeRow->transform());
        board->awaySuddenDeath = Image("SuddenDeath", awayRow->transform());
        // The two sudden-death images start hidden, so SuddenDeathMarks returns nothing for a row
        // until a shown mark has been added to it.
        board->homeSuddenDeath->gameObject()->SetActive(false);
        board->awaySuddenDeath->gameObject()->SetActive(false);
        Frame();
    }
    // The colours of a side's sudden-death marks (the shown copies).
    static std::vector<Color> SuddenDeathMarks(GameObject* row) {
        std::vector<Color> out;
        for (int i = 0; i < row->transform()->childCount(); ++i) {
            GameObject* mark = row->transform()->GetChild(i)->gameObject();
            // rfind with start position 0 can match only at the front, so this is a prefix test
            // that also accepts copies with a suffix after the name. The activeSelf check leaves
            // out the hidden image wired up in SetUp.
            if (mark->name.rfind("SuddenDeath", 0) == 0 && mark->activeSelf())
                out.push_back(mark->GetComponent<ui::Image>()->color);
        }
        return out;
    }
};

TEST_F(ShootoutBoard, HiddenUntilOpenedThenShowsTheScoresAndNames) {
    EXPECT_FALSE(board->gameObject()->activeSelf());
    EXPECT_EQ(PenaltyParent::Instance(), board);
    board->Vexo22_InitPenaltyParent(2, 2, "Redford Rovers", "Bluebury", 1, 2);
    EXPECT_TRUE(board->gameObject()->activeSelf());
    EXPECT_TRUE(board->init());
    EXPECT_EQ(board->endgameScore->text, "2 - 2");
    // The end-of-match score of 2 - 2 stays in its own text; the shootout score starts again from
    // 0 - 0.
    EXPECT_EQ(board->curPenScore->text, "0 - 0");
    EXPECT_EQ(board->homeTeamName->text, "Redford Rovers");
    EXPECT_EQ(board->awayTeamName->text, "Bluebury");
    // A direct opening shows the team icons and hides the gvx ones. The listener test below
    // expects the reverse.
    EXPECT_FALSE(board->gvxHomeIcon->activeSelf());
    EXPECT_TRUE(board->homeTeamIcon->gameObject()->activeSelf());
    board->Close();
    EXPECT_FALSE(board->gameObject()->activeSelf());
}

TEST_F(ShootoutBoard, KicksFillFiveMarksThenAddSuddenDeathMarks) {
    board->Vexo22_InitPenaltyParent(1, 1, "A", "B", 0, 0);
    // (side, scored, taker): the home side misses its second and fifth kick.
    const std::vector<std::tuple<TeamID, bool, int>> kicks = {
        {TeamID::HOME, true, 9},  {TeamID::AWAY, true, 9},  {TeamID::HOME, false, 10}, {TeamID::AWAY, true, 7},
        {TeamID::HOME, true, 11}, {TeamID::AWAY, true, 8},  {TeamID::HOME, true, 6},   {TeamID::AWAY, false, 4},
        {TeamID::HOME, false, 5}, {TeamID::AWAY, true, 3},  {TeamID::HOME, true, 4},   {TeamID::AWAY, false, 2},
    };
    // Order matters here, since each call fills the next mark of its side. Home scores kicks 1, 3,
    // 4 and 6, away scores 1, 2, 3 and 5, which gives 4 - 4.
    for (const auto& [side, scored, taker] : kicks) board->SetPenTaken(side, scored, taker);
    EXPECT_EQ(board->curPenScore->text, "4 - 4");
    const std::vector<Color> homeFixed = {Green, Red, Green, Green, Red};
    const std::vector<Color> awayFixed = {Green, Green, Green, Red, Green};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(board->homePens[static_cast<std::size_t>(i)]->color, homeFixed[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(board->awayPens[static_cast<std::size_t>(i)]->color, awayFixed[static_cast<std::size_t>(i)]) << i;
    }
    // The sixth kick of each side has no fixed mark left and appears as one extra mark, in the
    // board's own sudden-death colours instead of Green and Red. Home scored its sixth and away
    // missed.
    EXPECT_EQ(SuddenDeathMarks(homeRow), std::vector<Color>{board->suddenDeathGreen});
    EXPECT_EQ(SuddenDeathMarks(awayRow), std::vector<Color>{board->suddenDeathRed});
    // The index keeps counting past the five fixed marks, so it is not a valid subscript into
    // homePens once sudden death begins.
    EXPECT_EQ(board->homePenIndex, 6);
    EXPECT_EQ(board->awayPenIndex, 6);
}

TEST_F(ShootoutBoard, ARepeatedReportOfTheLastKickCountsOnce) {
    board->Vexo22_InitPenaltyParent(0, 0, "A", "B", 0, 0);
    board->SetPenTaken(TeamID::HOME, true, 9);
    board->SetPenTaken(TeamID::HOME, true, 9);  // the same kick reported again
    EXPECT_EQ(board->curPenScore->text, "1 - 0");
    // Had the repeat been counted, the second mark would have been painted too.
    EXPECT_EQ(board->homePens[1]->color, White);
    // The away taker carries the same number 9, so only the side tells this kick from the one
    // before it.
    board->SetPenTaken(TeamID::AWAY, false, 9);
    board->SetPenTaken(TeamID::HOME, true, 9);  // after the other side's kick: a new kick
    EXPECT_EQ(board->curPenScore->text, "2 - 0");
    EXPECT_EQ(board->homePenIndex, 2);
}

TEST_F(ShootoutBoard, TheListenerOpensTheBoardOnlyWhenTheEngineHasNot) {
    auto* listener = Object("Shootout")->AddComponent<MatchdayUIController_Shootout>();
    Frame();
    context.events.Emit(E::LiveUpdateShootout(false, 1, 1, false, 0, 0, 0, 0));
    // An event whose first argument is false leaves the board unopened, even though it carries a
    // score.
    EXPECT_FALSE(board->init());
    context.events.Emit(E::LiveUpdateShootout(true, 3, 3, false, 0, 0, 0, 0));
    EXPECT_TRUE(board->init());
    EXPECT_EQ(board->endgameScore->text, "3 - 3");
    EXPECT_EQ(board->homeTeamName->text, "Redford Rovers");
    EXPECT_FALSE(board->homeTeamIcon->gameObject()->activeSelf());
    EXPECT_TRUE(board->gvxHomeIcon->activeSelf());

    // A direct opening replaces what the listener had set, 3 - 3 becoming 1 - 0. The event that
    // follows finds the board opened and changes nothing.
    board->Vexo22_InitPenaltyParent(1, 0, "A", "B", 0, 0);  // the engine's opening first ...
    context.events.Emit(E::LiveUpdateShootout(true, 3, 3, false, 0, 0, 0, 0));
    EXPECT_EQ(board->endgameScore->text, "1 - 0");  // ... is not replaced
    Object::Destroy(listener->gameObject());
    // The count is read after a frame, once the destroyed listener has had the chance to drop its
    // subscriptions.
    Frame();
    EXPECT_EQ(context.events.DelegateLookupCount(), 0u);
}
