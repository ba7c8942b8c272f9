// The tactics screen on the menu shell: the eleven pitch cards on their
// formation marks and the bench drawn in a window and checked as pixels;
// drags and drops through the event system that exchange two cards or put
// a refused one back; the mentality selector and its arrows; a card's tap
// and the play button's match entry.
#include "support/ClubScreenScene.h"

#include "app/launch/AudioController.h"
#include "app/launch/Tutorial.h"
#include "app/launch/Tutorials.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/club/tactics/CardLooks.h"
#include "ui/club/tactics/TacticsPlayer.h"
#include "ui/club/tactics/TacticsScreen.h"
#include "ui/club/screens/ClubScreenHooks.h"
#include "ui/modals/club/TacticsModals.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace GVX;
using S = UIConstants::Screen;
using T = CardConstants::PlayerCardType;
using clubtest::Near;

namespace {

struct TacticsScreenshot : clubtest::ClubScreenshot {
    // Starters 1-11 (1 the goalkeeper) on silver cards, bench 12-16 on gold
    // (12 a goalkeeper).
    void OpenTactics() {
        std::vector<int> lineUp;
        for (int id = 1; id <= 16; ++id) {
            const bool keeper = id == 1 || id == 12;
            Footballer(id, 60 + id, keeper ? 1 : 128, id > 11 ? 4 : 0);
            lineUp.push_back(id);
        }
        user["GVX_Tactics"] = {{"lineUp", lineUp}};
        Start();
        shell().ChangeScreen(S::Tactics);
        frames(40);  // past the cards' flight
    }
    TacticsScreen* screen() { return Screen(S::Tactics)->GetComponent<TacticsScreen>(); }
    GameObject* content() { return Find(Screen(S::Tactics), "ScreenContainer/ScreenContent"); }
    std::vector<int> lineUp() { return account().TacticsLineUpIDs(); }
};

}  // namespace

TEST_F(TacticsScreenshot, TheCardsStandOnTheFormationMarksAndTheBench) {
    OpenTactics();
    const render::Texture& f = Draw("tactics");
    TacticsScreen* s = screen();
    ASSERT_TRUE(s);
    GameObject* pitch = Find(content(), "TacticPitch");
    const ui::Rect p = OnScreen(pitch);
    // Every pitch card is on its mark, drawn in its silver frame.
    for (int slot = 0; slot < 11; ++slot) {
        TacticsPlayer* card = s->PitchCard(slot);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->state.PlayerID, slot + 1);
        const ui::Vec2 at = card->gameObject()->GetComponent<ui::RectTransform>()->anchoredPosition();
        const ui::Vec2 mark = s->MarkOf(slot);
        EXPECT_NEAR(at.x, mark.x, 0.5f);
        EXPECT_NEAR(at.y, mark.y, 0.5f);
        const ui::Rect r = OnScreen(card->gameObject());
        EXPECT_TRUE(Near(At(f, r.x + 3, r.y + r.height * 0.5f), CardLooks::FrameOf(T::Silver))) << slot;
    }
    // The goalkeeper stands lowest, in the middle of the pitch.
    const ui::Vec2 keeper = CentreOf(s->PitchCard(0)->gameObject());
    EXPECT_NEAR(keeper.x, p.x + p.width / 2, 3.0f);
    for (int slot = 1; slot < 11; ++slot) EXPECT_GT(CentreOf(s->PitchCard(slot)->gameObject()).y, keeper.y);
    // The pitch shows between the cards.
    EXPECT_TRUE(Near(At(f, p.x + 6, p.y + p.height * 0.75f), clubtest::Hex("#2E7D32")));
    // The bench: five gold cards under the caption.
    for (int i = 0; i < 5; ++i) {
        TacticsPlayer* card = s->BenchCard(i);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->state.LineupIndex, 11 + i);
        const ui::Rect r = OnScreen(card->gameObject());
        EXPECT_TRUE(Near(At(f, r.x + 3, r.y + r.height * 0.5f), CardLooks::FrameOf(T::Gold))) << i;
    }
    EXPECT_EQ(Find(content(), "SubsText")->GetComponent<ui::Text>()->text, "SUBS");
    EXPECT_EQ(Find(content(), "LeftOptionsPanel/PlayStyleButtonButton/PageNumber")->GetComponent<ui::Text>()->text,
              "Attacking") << "a new record's mentality";
    EXPECT_GT(Brightest(f, Find(content(), "LeftOptionsPanel/FormationButton/Text")), 0.8f);
    EXPECT_EQ(Find(content(), "LeftOptionsPanel/PlayMatchBtn/ButtonText")->GetComponent<ui::Text>()->text,
              "Play Match");
}

TEST_F(TacticsScreenshot, ABenchCardDroppedOnAStarterTakesHisPlace) {
    OpenTactics();
    TacticsScreen* s = screen();
    TacticsPlayer* sub = s->BenchCard(1);  // player 13, outfield
    TacticsPlayer* starter = s->PitchCard(5);  // player 6
    const ui::Vec2 mark = CentreOf(starter->gameObject());
    std::vector<std::string> played;
    AudioController::output.play = [&played](const std::string& clip, float, bool) { played.push_back(clip); };
    if (!AudioController::Instance) GameObject::Create("AudioController")->AddComponent<AudioController>();
    played.clear();
    Drag(CentreOf(sub->gameObject()), mark);
    frames(5);
    AudioController::output = {};
    EXPECT_EQ(std::count(played.begin(), played.end(), "Sounds/PlayerDrop"), 1) << "the drop sounds once";
    const render::Texture& f = Draw("tactics-after-drop");
    std::vector<int> expected = {1, 2, 3, 4, 5, 13, 7, 8, 9, 10, 11, 12, 6, 14, 15, 16};
    EXPECT_EQ(lineUp(), expected);
    // The cards changed containers: the gold card stands on the pitch mark,
    // the silver one on the bench.
    EXPECT_EQ(s->PitchCard(5), sub);
    EXPECT_EQ(s->BenchCard(1), starter);
    EXPECT_TRUE(Near(At(f, OnScreen(sub->gameObject()).x + 3, mark.y), CardLooks::FrameOf(T::Gold)));
    const ui::Rect bench = OnScreen(starter->gameObject());
    EXPECT_TRUE(Near(At(f, bench.x + 3, bench.y + bench.height / 2), CardLooks::FrameOf(T::Silver)));
    EXPECT_EQ(TacticsScreen::playerDragged, nullptr);
    EXPECT_TRUE(TacticsController::GetInstance().TacticsChanged()) << "the match entry will save it";
}

TEST_F(TacticsScreenshot, RefusedAndMissedDropsPutTheCardBack) {
    OpenTactics();
    TacticsScreen* s = screen();
    const std::vector<int> before = lineUp();
    struct Case {
        const char* what;
        TacticsPlayer* dragged;
        ui::Vec2 to;
    } cases[] = {
        {"a goalkeeper on an outfield starter", s->BenchCard(0), CentreOf(s->PitchCard(4)->gameObject())},
        {"an outfield starter on the goalkeeper", s->PitchCard(3), CentreOf(s->PitchCard(0)->gameObject())},
        {"a card dropped on the empty pitch", s->PitchCard(8), {OnScreen(Find(content(), "TacticPitch")).x + 20, 300}},
    };
    for (const Case& c : cases) {
        const ui::Vec2 home = CentreOf(c.dragged->gameObject());
        Drag(home, c.to);
        frames(3);
        EXPECT_EQ(lineUp(), before) << c.what;
        const ui::Vec2 now = CentreOf(c.dragged->gameObject());
        EXPECT_NEAR(now.x, home.x, 1.0f) << c.what;
        EXPECT_NEAR(now.y, home.y, 1.0f) << c.what;
    }
    // Two goalkeepers exchange: the bench keeper takes the pitch goal.
    Drag(CentreOf(s->BenchCard(0)->gameObject()), CentreOf(s->PitchCard(0)->gameObject()));
    EXPECT_EQ(lineUp()[0], 12);
    EXPECT_EQ(lineUp()[11], 1);
}

TEST_F(TacticsScreenshot, TheMentalitySelectorWritesTheTacticsAndShowsItsArrows) {
    OpenTactics();
    GameObject* panel = Find(content(), "LeftOptionsPanel/PlayStyleButtonButton");
    Tap(Find(panel, "x_Button_Right"));
    frames(2);
    const render::Texture& f = Draw("tactics-very-attacking");
    EXPECT_EQ(Find(panel, "PageNumber")->GetComponent<ui::Text>()->text, "Very Attacking");
    EXPECT_EQ(TacticsController::GetInstance().TacticsObject->inst->mentality.value, 4);
    GameObject* arrows = Find(content(), "TacticPitch/Arrows");
    EXPECT_TRUE(Find(arrows, "4")->activeSelf());
    EXPECT_FALSE(Find(arrows, "3")->activeSelf());
    // The arrow bars are drawn over the pitch (yellow over green).
    const Color arrow = Centre(f, Find(arrows, "4/A0_1"));
    EXPECT_GT(arrow.r, 0.5f);
    Tap(Find(panel, "x_Button_Right"));
    EXPECT_EQ(Find(panel, "PageNumber")->GetComponent<ui::Text>()->text, "Very Defensive") << "wraps past 4";
    Tap(Find(panel, "x_Button_Left"));
    EXPECT_EQ(Find(panel, "PageNumber")->GetComponent<ui::Text>()->text, "Very Attacking") << "wraps below 0";
    for (int i = 0; i < 2; ++i) Tap(Find(panel, "x_Button_Left"));
    EXPECT_EQ(Find(panel, "PageNumber")->GetComponent<ui::Text>()->text, "Balanced");
    for (Transform* child : arrows->transform()->children()) EXPECT_FALSE(child->gameObject()->activeSelf());
}

TEST_F(TacticsScreenshot, ATapAsksForTheSwapDialogAndPlayEntersADivisionMatch) {
    std::vector<GVXConstants::MatchType> started;
    ClubScreenHooks::Current().startMatchFlow = [&](GVXConstants::MatchType t) { started.push_back(t); };
    std::vector<TacticsSwapRequest> asked;
    TacticsScreen::OpenSwapDialog = [&](const TacticsSwapRequest& r) { asked.push_back(r); };
    OpenTactics();
    Tap(screen()->BenchCard(2)->gameObject());
    Tap(screen()->PitchCard(0)->gameObject());
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].Position, 65535) << "a bench slot takes any position";
    EXPECT_EQ(asked[0].PlayerID, 14);
    EXPECT_EQ(asked[0].LineupIndex, 13);
    EXPECT_EQ(asked[1].Position, 1) << "the goalkeeper's cell";
    Tap(Find(content(), "LeftOptionsPanel/PlayMatchBtn"));
    EXPECT_EQ(started, std::vector<GVXConstants::MatchType>{GVXConstants::MatchType::Division});
    TacticsScreen::OpenSwapDialog = nullptr;
}

namespace {

// What the onboarding tutorial hears from the tactics screen.
struct TutorialEars {
    int highlights = 0, nextSteps = 0, formationModals = 0;
    std::vector<std::pair<int, int>> swaps;
    void highlight(const TutorialHighlightEvent&) { ++highlights; }
    void next(const OnForceNextTutorialStep&) { ++nextSteps; }
    void swap(const ForcedTutorialSwap& e) { swaps.push_back({e.star, e.swapWith}); }
    void formation(const TacticsFormationModalOpts&) { ++formationModals; }
};

// A new user onboarded: starters 1-11 (1 the goalkeeper, 7 on a season-pass
// card, the star), bench 12-16, every other card silver.
struct OnboardingTacticsScreenshot : TacticsScreenshot {
    TutorialEars ears;
    int dialogs = 0;
    void OpenOnboarding() {
        std::vector<int> ids;
        for (int id = 1; id <= 16; ++id) {
            Footballer(id, 60 + id, id == 1 || id == 12 ? 1 : 128, id == 7 ? 6 : 0);
            ids.push_back(id);
        }
        user["GVX_Tactics"] = {{"lineUp", ids}};
        ClubScreenHooks::Current().isNewUser = [] { return true; };
        TacticsScreen::OpenSwapDialog = [this](const TacticsSwapRequest&) { ++dialogs; };
        Start();
        bus().AddListener(&ears, &TutorialEars::highlight);
        bus().AddListener(&ears, &TutorialEars::next);
        bus().AddListener(&ears, &TutorialEars::swap);
        bus().AddListener(&ears, &TutorialEars::formation);
        shell().ChangeScreen(S::Tactics);
        frames(40);
    }
    void TearDown() override {
        TacticsScreen::OpenSwapDialog = nullptr;
        if (GVXController::Instance) {
            bus().RemoveListener(&ears, &TutorialEars::highlight);
            bus().RemoveListener(&ears, &TutorialEars::next);
            bus().RemoveListener(&ears, &TutorialEars::swap);
            bus().RemoveListener(&ears, &TutorialEars::formation);
        }
    }
    std::string nameOf(TacticsPlayer* card) { return card ? card->gameObject()->name : "-"; }
};

}  // namespace

// The first start during onboarding puts the star on the first bench place
// (the footballer there leaves the line-up); only he and the empty card may
// be dragged, taps and the formation button open nothing, and the cards
// carry the names the tutorial looks for.
TEST_F(OnboardingTacticsScreenshot, TheStarGoesToTheBenchAndOnlyHeAndTheEmptyPlaceMove) {
    OpenOnboarding();
    TacticsScreen* s = screen();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->starPlayerID, 7);
    EXPECT_EQ(lineUp(), (std::vector<int>{1, 2, 3, 4, 5, 6, -1, 8, 9, 10, 11, 7, 13, 14, 15, 16}));
    EXPECT_EQ(nameOf(s->PitchCard(6)), "SwapSlot");
    EXPECT_EQ(nameOf(s->BenchCard(0)), "StarPlayer");
    EXPECT_EQ(nameOf(s->PitchCard(5)), "TacticsCard");
    const render::Texture& f = Draw("tactics-onboarding");
    const ui::Rect empty = OnScreen(s->PitchCard(6)->gameObject());
    EXPECT_TRUE(Near(At(f, empty.x + 3, empty.y + empty.height / 2), CardLooks::EmptyFrame));
    const ui::Rect star = OnScreen(s->BenchCard(0)->gameObject());
    EXPECT_TRUE(Near(At(f, star.x + 3, star.y + star.height / 2), CardLooks::FrameOf(T::SeasonPass)));
    // Fifteen faces loaded (the empty card has none): not yet the
    // seventeenth, no highlight.
    EXPECT_EQ(s->fullyLoadedCount, 15);
    EXPECT_EQ(ears.highlights, 0);
    // Who may be dragged.
    EXPECT_TRUE(s->BenchCard(0)->state.allowSwapping);
    EXPECT_TRUE(s->PitchCard(6)->state.allowSwapping);
    EXPECT_FALSE(s->PitchCard(5)->state.allowSwapping);
    Drag(CentreOf(s->PitchCard(5)->gameObject()), CentreOf(s->PitchCard(4)->gameObject()));
    frames(2);
    EXPECT_EQ(lineUp()[4], 5) << "an ordinary card does not move during onboarding";
    EXPECT_EQ(lineUp()[5], 6);
    EXPECT_EQ(ears.nextSteps, 0);
    Tap(s->PitchCard(3)->gameObject());
    Tap(Find(content(), "LeftOptionsPanel/FormationButton"));
    frames(1);
    EXPECT_EQ(dialogs, 0) << "a tap opens nothing";
    EXPECT_EQ(ears.formationModals, 0) << "the tutorial drives the formation button";
}

// The tutorial's first page: the forced line-up puts the star into the last
// empty place; a drop of the star on the empty card turns the page and then
// the star exchanges with "SwapSlot", the drop's one line-up change.
// Redrawn, the faces counted past the sixteenth tell the tutorial its
// targets are on show.
TEST_F(OnboardingTacticsScreenshot, TheForcedLineUpAndTheStarsDropOnTheEmptyPlace) {
    OpenOnboarding();
    TacticsScreen* s = screen();
    ASSERT_TRUE(s);
    bus().Emit(ForceInitialTutorialSetup());
    frames(40);
    EXPECT_EQ(lineUp(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, -1, 13, 14, 15, 16}));
    EXPECT_EQ(nameOf(s->PitchCard(6)), "StarPlayer");
    EXPECT_EQ(nameOf(s->BenchCard(0)), "SwapSlot");
    EXPECT_EQ(s->fullyLoadedCount, 15);
    EXPECT_EQ(ears.highlights, 0);
    bus().Emit(TacticsChange(false));
    frames(2);
    EXPECT_EQ(s->fullyLoadedCount, 30);
    EXPECT_EQ(ears.highlights, 14) << "the 17th to the 30th";

    Drag(CentreOf(s->PitchCard(6)->gameObject()), CentreOf(s->BenchCard(0)->gameObject()));
    frames(40);
    EXPECT_EQ(ears.nextSteps, 1);
    ASSERT_EQ(ears.swaps.size(), 1u);
    EXPECT_EQ(ears.swaps[0], (std::pair<int, int>{7, -1}));
    EXPECT_EQ(lineUp(), (std::vector<int>{1, 2, 3, 4, 5, 6, -1, 8, 9, 10, 11, 7, 13, 14, 15, 16}));
    const render::Texture& f = Draw("tactics-onboarding-swapped");
    EXPECT_EQ(s->BenchCard(0)->state.PlayerID, 7);
    EXPECT_TRUE(s->PitchCard(6)->state.IsEmpty());
    const ui::Rect star = OnScreen(s->BenchCard(0)->gameObject());
    EXPECT_TRUE(Near(At(f, star.x + 3, star.y + star.height / 2), CardLooks::FrameOf(T::SeasonPass)));
    const ui::Rect empty = OnScreen(s->PitchCard(6)->gameObject());
    EXPECT_TRUE(Near(At(f, empty.x + 3, empty.y + empty.height / 2), CardLooks::EmptyFrame));
}
