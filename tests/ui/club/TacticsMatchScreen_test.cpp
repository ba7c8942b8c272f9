// The in-match tactics panel in a window: the sixteen in-match cards on the
// formation and the bench, a substitution dragged onto the pitch that only
// the edited copy takes, the fourth one refused, undo, a formation from the
// slide and the continue that hands the edit over. Checked as pixels.
#include "support/ClubScreenScene.h"

#include "me/setup/FormationData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/club/tactics/CardLooks.h"
#include "ui/club/tactics/MatchTacticsController.h"
#include "ui/club/tactics/TacticsMatchScreen.h"
#include "ui/club/tactics/TacticsPlayer.h"
#include "ui/shell/Toast.h"

using namespace GVX;
using T = CardConstants::PlayerCardType;
using clubtest::Near;

namespace {

// Opens the panel on a match whose two sides number the same line-up differently, by player id for
// the account and by slot for the engine. The state lives here and the panel edits it in place, so
// a test can drag or tap on the panel and read the result through edited(). What continue hands
// over is collected in applied.
struct MatchTacticsScreenshot : clubtest::ClubScreenshot {
    MatchTacticsState state;
    TacticsMatchScreen* panel = nullptr;
    std::vector<std::vector<int>> applied;

    void SetUp() override {
        std::vector<int> lineUp;
        for (int id = 1; id <= 16; ++id) {
            // Player n starts in slot n - 1, so pitch card s shows player s + 1 and bench card b
            // shows player 12 + b. The starters' cards are silver and the bench's gold, which lets
            // a frame's colour tell whether a substitute has come on.
            Footballer(id, 60 + id, id == 1 || id == 12 ? 1 : 128, id > 11 ? 4 : 0);
            lineUp.push_back(id);
        }
        user["GVX_Tactics"] = {{"lineUp", lineUp}};
        Start();
        auto engine = ME::makeRef<ME::cTactics>(true);
        engine->lineUp->clear();
        // The engine's line-up holds the slots 0 to 15, not player ids. It is cleared first so
        // that it has exactly these sixteen entries.
        for (int slot = 0; slot < 16; ++slot) engine->lineUp->push_back(slot);
        MatchTacticsController::GetInstance().InitMatchTactics(*account().Tactics(), engine, {}, state);
        // The links are static and outlive a panel. They are emptied before use and again in
        // TearDown(), because the function set here refers to this fixture.
        TacticsMatchScreen::links() = {};
        TacticsMatchScreen::links().applyTacticsChanges = [this](MatchTacticsState& s) {
            // Copies the line-up at the moment of the call, so edits made later cannot change what
            // was recorded.
            applied.push_back(std::vector<int>(s.ModifiedMatchPlayerIdTactics->lineUp->begin(),
                                               s.ModifiedMatchPlayerIdTactics->lineUp->end()));
        };
        panel = TacticsMatchScreen::Create(shell().GameCanvas->transform());
        ASSERT_TRUE(panel);
        panel->Open(state);
        frames(3);
    }
    void TearDown() override { TacticsMatchScreen::links() = {}; }
    std::vector<int> edited() {
        return {state.ModifiedMatchPlayerIdTactics->lineUp->begin(), state.ModifiedMatchPlayerIdTactics->lineUp->end()};
    }
    GameObject* part(const std::string& p) { return Find(panel->gameObject(), "ScreenContainer/ScreenContent/" + p); }
    // A real drag from the centre of one card to the centre of the other, so the drop rules of the
    // cards decide whether it counts. A refused drop leaves edited() as it was.
    void Substitute(int bench, int slot) {
        Drag(CentreOf(panel->BenchCard(bench)->gameObject()), CentreOf(panel->PitchCard(slot)->gameObject()));
        frames(2);
    }
};

}  // namespace

TEST_F(MatchTacticsScreenshot, ASubstitutionDraggedOntoThePitchIsHandedOverOnContinue) {
    const render::Texture& f = Draw("match-tactics");
    for (int slot = 0; slot < 11; ++slot) {
        const ui::Rect r = OnScreen(panel->PitchCard(slot)->gameObject());
        // Three pixels inside the left edge at half height lies on the frame, away from the card's
        // face and name.
        EXPECT_TRUE(Near(At(f, r.x + 3, r.y + r.height / 2), CardLooks::FrameOf(T::Silver))) << slot;
    }
    EXPECT_EQ(part("LeftOptionsPanel/PlayMatchBtn/ButtonText")->GetComponent<ui::Text>()->text, "Continue");
    Substitute(1, 5);  // player 13 for player 6
    const render::Texture& g = Draw("match-tactics-substituted");
    // The two players change places: bench card 1 is index 12 of the line-up, so 13 moves to index
    // 5 and 6 to index 12. The list stays at sixteen with no player twice.
    std::vector<int> expected = {1, 2, 3, 4, 5, 13, 7, 8, 9, 10, 11, 12, 6, 14, 15, 16};
    EXPECT_EQ(edited(), expected);
    EXPECT_EQ(account().TacticsLineUpIDs()[5], 6) << "the account's tactics are not the match's";
    EXPECT_EQ(panel->PitchCard(5)->state.PlayerID, 13);
    const ui::Rect r = OnScreen(panel->PitchCard(5)->gameObject());
    EXPECT_TRUE(Near(At(g, r.x + 3, r.y + r.height / 2), CardLooks::FrameOf(T::Gold)));
    EXPECT_EQ(MatchTacticsController::GetInstance().pendingSubCount, 1);
    Tap(part("LeftOptionsPanel/PlayMatchBtn"));
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0], expected);
    // The controls go as soon as the edit is handed over, before the engine has confirmed it.
    EXPECT_FALSE(part("LeftOptionsPanel/PlayMatchBtn")->activeSelf()) << "the controls go for the rest of the match";
    // The engine accepted: the substituted player's card is dimmed and takes no drop.
    MatchTacticsController::GetInstance().ConfirmedTactics();
    // The cards take their swapping state when they are set up, so they are set up again after the
    // confirmation. Bench card 1 is now player 6, who has left the pitch.
    panel->InitPlayers();
    EXPECT_FALSE(panel->BenchCard(1)->state.allowSwapping);
    // A cancel now returns to the accepted line-up, not the kick-off's.
    panel->UndoTactics();
    EXPECT_EQ(edited(), expected);
}

// Pending substitutions count towards the limit of three even though none has been confirmed. The
// refused fourth must change neither the line-up nor the card it was dropped on, where player 9
// stays in slot 8.
TEST_F(MatchTacticsScreenshot, AFourthSubstitutionIsRefusedAndUndoThrowsTheEditAway) {
    Substitute(1, 5);
    Substitute(2, 6);
    Substitute(3, 7);
    EXPECT_EQ(MatchTacticsController::GetInstance().pendingSubCount, 3);
    const std::vector<int> three = edited();
    Substitute(4, 8);
    EXPECT_EQ(edited(), three) << "no substitutions left";
    EXPECT_EQ(shell().Toast()->messageText->text, "No substitutions left");
    EXPECT_EQ(panel->PitchCard(8)->state.PlayerID, 9);
    Tap(part("LeftOptionsPanel/UndoTactics"));
    // Nothing was handed over in this test, so undo goes all the way back to the kick-off line-up.
    EXPECT_EQ(edited(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(panel->PitchCard(5)->state.PlayerID, 6);
}

TEST_F(MatchTacticsScreenshot, AFormationFromTheSlideRedrawsThePitchAndTheMentalityWraps) {
    Tap(part("LeftOptionsPanel/FormationButton"));
    EXPECT_TRUE(part("ModalPanel")->activeSelf());
    Tap(part("ModalPanel/FormationSlide/Container/Formation 2"));
    frames(2);
    Draw("match-tactics-formation");
    EXPECT_EQ(state.ModifiedMatchTactics->inst->formationid, 2);
    EXPECT_EQ(part("LeftOptionsPanel/FormationButton/Text")->GetComponent<ui::Text>()->text, FormationData::GetName(2));
    EXPECT_TRUE(part("ModalPanel")->activeSelf()) << "the slide stays open";
    const ui::Vec2 mark = panel->MarkOf(9);
    // The card's position has to match the mark of the new formation, which shows that the cards
    // were moved and not just the label changed.
    const ui::Vec2 at = panel->PitchCard(9)->gameObject()->GetComponent<ui::RectTransform>()->anchoredPosition();
    EXPECT_NEAR(at.x, mark.x, 0.5f);
    EXPECT_NEAR(at.y, mark.y, 0.5f);
    // Eleven children and no more: a redraw must not leave the previous formation's behind.
    EXPECT_EQ(panel->formationContainer->transform()->childCount(), 11);
    Tap(part("ModalPanel/FormationSlide/ModalHeader/CloseBtn"));
    const std::uint8_t before = state.ModifiedMatchTactics->inst->mentality.value;
    panel->IncreaseMentality();
    EXPECT_NE(state.ModifiedMatchTactics->inst->mentality.value, before);
    EXPECT_TRUE(state.ModifiedMatchTactics->inst->mentality.modded);
    for (int i = 0; i < 5; ++i) panel->IncreaseMentality();
    // One step above and five here make six. With five mentalities that is one full round and one
    // step on: from 2 it ends at 3, from 4 it wraps to 0.
    EXPECT_EQ(panel->instructionMentality, (before + 6) % 5);
    EXPECT_TRUE(part("TacticPitch/Arrows/" + std::to_string(panel->instructionMentality))->activeSelf());
}

// The left panel's other three buttons: the instructions list in the slide
// (the mentalities, chosen like the arrows choose them), the roles toggle
// with its highlight, and the statistics button handing over to the match's
// statistics view. The formation button brings the formation list back.
TEST_F(MatchTacticsScreenshot, TheInstructionsRolesAndStatisticsButtonsReachTheirTargets) {
    int statsAsked = 0;
    TacticsMatchScreen::links().openCloseStats = [&statsAsked] { ++statsAsked; };
    // The mode is static and keeps its value from one panel to the next, so the test sets its
    // starting point itself.
    TacticsMatchScreen::RolesMode = false;
    Tap(part("LeftOptionsPanel/InstructionsButton"));
    frames(2);
    const render::Texture& f = Draw("match-tactics-instructions");
    EXPECT_TRUE(part("ModalPanel")->activeSelf());
    EXPECT_TRUE(part("ModalPanel/InstructionSlide")->activeSelf());
    EXPECT_FALSE(part("ModalPanel/FormationSlide")->activeSelf());
    // The place in this list is the mentality's value, 0 to 4, and also the number in the entry's
    // and the arrow's names.
    const char* names[] = {"Very Defensive", "Defensive", "Balanced", "Attacking", "Very Attacking"};
    for (int i = 0; i < 5; ++i) {
        GameObject* entry = part("ModalPanel/InstructionSlide/Container/Mentality " + std::to_string(i));
        ASSERT_TRUE(entry) << i;
        EXPECT_EQ(Find(entry, "Title")->GetComponent<ui::Text>()->text, names[i]);
        const ui::Rect r = OnScreen(entry);
        EXPECT_TRUE(Near(At(f, r.x + 4, r.y + 4), clubtest::Hex("#23406B"))) << "entry " << i << " is drawn";
        EXPECT_GT(Brightest(f, Find(entry, "Title")), 0.9f) << "its label is drawn";
    }
    Tap(part("ModalPanel/InstructionSlide/Container/Mentality 4"));
    frames(1);
    // One tap has to reach the panel, the edited tactics, the label and the arrows alike; each is
    // checked because each holds its own copy or view of the choice.
    EXPECT_EQ(panel->instructionMentality, 4);
    EXPECT_EQ(state.ModifiedMatchTactics->inst->mentality.value, 4);
    EXPECT_EQ(part("LeftOptionsPanel/PlayStyleButtonButton/PageNumber")->GetComponent<ui::Text>()->text, "Very Attacking");
    EXPECT_TRUE(part("TacticPitch/Arrows/4")->activeSelf());
    EXPECT_TRUE(part("ModalPanel")->activeSelf()) << "the list stays open";
    Tap(part("ModalPanel/InstructionSlide/ModalHeader/CloseBtn"));
    EXPECT_FALSE(part("ModalPanel")->activeSelf());

    // Roles: the highlight shows the toggle; the formation list turns it off.
    GameObject* roles = part("LeftOptionsPanel/RolesButton");
    Tap(roles);
    frames(1);
    EXPECT_TRUE(TacticsMatchScreen::RolesMode);
    const render::Texture& g = Draw("match-tactics-roles");
    // The rectangle is taken once and used again for the later drawing, since the button stays
    // where it is.
    const ui::Rect rr = OnScreen(roles);
    EXPECT_TRUE(Near(At(g, rr.x + 4, rr.y + 4), clubtest::Hex("#2FB45A"))) << "the highlight is on";
    Tap(roles);
    frames(1);
    EXPECT_FALSE(TacticsMatchScreen::RolesMode);
    const render::Texture& h = Draw("match-tactics-roles-off");
    EXPECT_TRUE(Near(At(h, rr.x + 4, rr.y + 4), clubtest::Hex("#23406B"))) << "the highlight is off";
    // Roles are switched on once more so that the formation button has something to switch off.
    // After the second tap above they were already off, and the check below would prove nothing.
    Tap(roles);
    Tap(part("LeftOptionsPanel/FormationButton"));
    frames(1);
    EXPECT_FALSE(TacticsMatchScreen::RolesMode);
    EXPECT_TRUE(part("ModalPanel/FormationSlide")->activeSelf());
    EXPECT_FALSE(part("ModalPanel/InstructionSlide")->activeSelf());
    Tap(part("ModalPanel/FormationSlide/ModalHeader/CloseBtn"));

    // Statistics: the installed view is asked, once a tap.
    Tap(part("LeftOptionsPanel/StatsButton"));
    EXPECT_EQ(statsAsked, 1);
    EXPECT_EQ(Find(part("LeftOptionsPanel/StatsButton"), "Text")->GetComponent<ui::Text>()->text, "Stats");
    // After continue the instructions go with the mentality arrows.
    Tap(part("LeftOptionsPanel/PlayMatchBtn"));
    EXPECT_FALSE(part("LeftOptionsPanel/InstructionsButton")->activeSelf());
    EXPECT_TRUE(part("LeftOptionsPanel/StatsButton")->activeSelf());
}

// A match side that is not the account's cards (the game's offline match
// plays a shipped side): the cards show the match's own records, and a drag
// still books the substitution.
TEST_F(MatchTacticsScreenshot, TheCardsShowTheMatchSidesOwnRecords) {
    // The ids are the same as the account's, but the names, ratings and card types differ. Every
    // card here is gold, while the account's player 6 is silver, so the frame colour shows which
    // record was used.
    std::vector<PlayerData> side;
    for (int id = 1; id <= 16; ++id) {
        PlayerData p;
        p.PlayerID = id;
        p.Surname = "Side" + std::to_string(id);
        p.Position = id == 1 || id == 12 ? 1 : 128;
        p.Rating = 40 + id;
        p.CardType = static_cast<std::int32_t>(T::Gold);
        side.push_back(p);
    }
    // Hands out pointers into the vector, so it is installed only once the vector is full: a later
    // push_back could move the records. An id outside the side gives null.
    TacticsMatchScreen::links().matchPlayer = [&side](std::int32_t id) -> const PlayerData* {
        for (const PlayerData& p : side)
            if (p.PlayerID == id) return &p;
        return nullptr;
    };
    // SetUp() opened the panel with the account's cards before this link existed, so the cards
    // have to be built again to show the side.
    panel->ReInitialiseTactics();
    frames(2);
    const render::Texture& f = Draw("match-tactics-side");
    auto name = [&](TacticsPlayer* card) {
        return Find(card->gameObject(), "PlayerInfo/PlayerName")->GetComponent<ui::Text>()->text;
    };
    EXPECT_EQ(name(panel->PitchCard(5)), "Side6");
    EXPECT_EQ(name(panel->BenchCard(1)), "Side13");
    const ui::Rect r = OnScreen(panel->PitchCard(5)->gameObject());
    EXPECT_TRUE(Near(At(f, r.x + 3, r.y + r.height / 2), CardLooks::FrameOf(T::Gold))) << "the record's card type";
    Substitute(1, 5);
    // The name follows the player to the pitch card, so the link is also asked when a substitution
    // redraws the cards.
    EXPECT_EQ(name(panel->PitchCard(5)), "Side13");
    EXPECT_EQ(MatchTacticsController::GetInstance().pendingSubCount, 1);
}
