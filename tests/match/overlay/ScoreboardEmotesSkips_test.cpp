/*
 * Exercises the scoreboard, the emote bubbles and panel, and the two skip controls. Scores and
 * received emotes reach the board over the UI bus, while emotes to send pass from the panel
 * through the board's static sendEmote function. The skip indicator asks a static function for the
 * votes, and the skip overlay reports to the scene controller and the match event bus. These
 * static hooks outlast the objects, so they are cleared after use.
 */
#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "match/day/MatchdayEvents.h"
#include "match/overlay/MatchDayEmotePanel.h"
#include "match/overlay/MatchDayUIScoreBoard.h"
#include "match/overlay/SkipButton.h"
#include "match/overlay/TZLSkipUI.h"
#include "match/scene/MatchSceneController.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEventData.h"
#include "support/OverlayScene.h"

#include <vector>

using namespace overlay;
using namespace overlaytest;
namespace E = ME::MatchdayEvent;

namespace {

// A minimal animator controller with the two triggers the emote panel sets and one idle state. It
// has no transitions, so nothing uses up a trigger and a test can still read it, but nothing shows
// the box either.
std::shared_ptr<const AnimatorController> BoxController() {
    auto c = std::make_shared<AnimatorController>();
    c->parameters.push_back({"OpenBox", AnimatorParameterType::Trigger});
    c->parameters.push_back({"CloseBox", AnimatorParameterType::Trigger});
    AnimatorLayer layer;
    layer.name = "Base";
    layer.states.push_back(AnimatorState{});
    layer.states.back().name = "Idle";
    c->layers.push_back(layer);
    return c;
}

}  // namespace

// Builds the board's hierarchy under the names it is looked up by. None of the board's fields are
// assigned here, so names and nesting, even the uneven capitals of the two kit images, have to
// stay as they are.
struct Scoreboard : OverlayScene {
    MatchDayUIScoreBoard* board = nullptr;
    void SetUp() override {
        OverlayScene::SetUp();
        GameObject* go = Object("ScoreBoard");
        GameObject* homePlate = Object("HomeNamePlate", go->transform());
        GameObject* awayPlate = Object("AwayNamePlate", go->transform());
        Text("PlayerName", homePlate->transform());
        Text("PlayerName", awayPlate->transform());
        GameObject* score = Object("GameObject", Object("ScoreandTime", go->transform())->transform());
        Text("HomeScore", score->transform());
        Text("AwayScore", score->transform());
        ui::Image* homeKit = Image("HomeKitColour", homePlate->transform());
        ui::Image* awayKit = Image("Awaykitcolour", awayPlate->transform());
        // Each side gets an emote bubble under its kit image. The bubbles start hidden, so a
        // visible one is the result of an event.
        for (ui::Image* kit : {homeKit, awayKit}) {
            GameObject* bubble = Object("Emote", kit->transform());
            Image("Image", bubble->transform());
            bubble->SetActive(false);
        }
        // Added after the whole hierarchy, because the board has to find its texts, images and
        // bubbles there by itself.
        board = go->AddComponent<MatchDayUIScoreBoard>();
        board->InitListener();
    }
    // Both values are static. A send function left behind would still refer to a finished test's
    // local list, and the tutorial flag would keep the next board from filling in its names.
    void TearDown() override {
        MatchDayUIScoreBoard::sendEmote = {};
        GVX::GVXController::launchTutorial = false;
        OverlayScene::TearDown();
    }
};

// Short names are the first three letters in capitals, so "Redford Rovers" becomes "RED" and
// "Bluebury" becomes "BLU".
TEST_F(Scoreboard, ShowsShortNamesColoursAndCountsGoalsAndTakesTheScoreAfterAReconnect) {
    EXPECT_EQ(board->homeAbrvNameText->text, "RED");
    EXPECT_EQ(board->awayAbrvNameText->text, "BLU");
    EXPECT_EQ(board->homeColour->color, TeamColour(ME::TeamID::HOME));
    EXPECT_EQ(MatchDayUIScoreBoard::ShortName("Ab"), "AB");
    // A space counts as one of the three letters, and a name of two letters is neither padded nor
    // refused.
    EXPECT_EQ(MatchDayUIScoreBoard::ShortName("fc x"), "FC ");
    // A letter of several bytes is one of the three, kept whole.
    EXPECT_EQ(MatchDayUIScoreBoard::ShortName("\xC3\x89" "toile"), "\xC3\x89" "TO");
    // The euro sign takes three bytes, so the result is three letters but five bytes long. The
    // literal is split after the escape because b and c are hex digits and would otherwise be read
    // as part of it.
    EXPECT_EQ(MatchDayUIScoreBoard::ShortName("a\xE2\x82\xAC" "bc"), "A\xE2\x82\xAC" "B");
    ui.Emit(ME::MatchdayScoreEvent(true, 9, 100));
    ui.Emit(ME::MatchdayScoreEvent(false, 9, 200));
    ui.Emit(ME::MatchdayScoreEvent(false, 9, 300));
    EXPECT_EQ(board->homeScoreText->text, "1");
    EXPECT_EQ(board->awayScoreText->text, "2");
    // The sync replaces the counts instead of adding to them: 1-2 becomes 3-1. Later goals count
    // on from there, so the next home goal gives 4.
    ui.Emit(ME::MatchDayReconnectScoreSyncEvent(3, 1));
    EXPECT_EQ(board->homeScoreText->text, "3");
    EXPECT_EQ(board->awayScoreText->text, "1");
    ui.Emit(ME::MatchdayScoreEvent(true, 9, 400));
    EXPECT_EQ(board->homeScoreText->text, "4");
    Object::Destroy(board->gameObject());
    Frame();
    EXPECT_EQ(ui.DelegateLookupCount(), 0u);
}

// Where the display has a score (a scene's own match, not an online
// client's), the scoreboard shows it each frame and the UI bus's goals,
// the engine's live update's, count nothing.
TEST_F(Scoreboard, FollowsTheDisplaysScoreWhereThereIsOne) {
    display->shownGoals = std::make_pair(0, 1);
    Frame();
    EXPECT_EQ(board->homeScoreText->text + "-" + board->awayScoreText->text, "0-1");
    // Counting this goal would turn 0-1 into 0-2. The frame after it shows that the display's
    // score still holds.
    ui.Emit(ME::MatchdayScoreEvent(false, 9, 200));
    Frame();
    EXPECT_EQ(board->homeScoreText->text + "-" + board->awayScoreText->text, "0-1");
    display->shownGoals = std::make_pair(1, 1);
    Frame();
    EXPECT_EQ(board->homeScoreText->text + "-" + board->awayScoreText->text, "1-1");
}

// The board has already filled in "RED" during the setup. Only with the flag set does a second
// PopulateVisuals leave the caption written in between alone.
TEST_F(Scoreboard, TheTutorialKeepsTheBoardsOwnNames) {
    GVX::GVXController::launchTutorial = true;
    board->homeAbrvNameText->text = "YOU";
    board->PopulateVisuals();
    EXPECT_EQ(board->homeAbrvNameText->text, "YOU");
}

// The second number of the event is the side, 0 for home and 1 for away. The first picks the
// picture, so a different number changes the sprite.
TEST_F(Scoreboard, ReceivedEmotesShowForTwoAndAHalfSecondsFromTheFirst) {
    ui.Emit(ME::MatchDayEmoteRecievedEvent(2, 1));
    EXPECT_TRUE(board->awayEmoteParent->activeSelf());
    EXPECT_FALSE(board->homeEmoteParent->activeSelf());
    const std::string first = board->awayEmoteImg->sprite;
    // The second emote comes at 1.0 s and changes the picture without restarting the time. At 1.0
    // + 1.4 = 2.4 s the bubble is still up, and at 2.6 s it is gone. Had the time started over, it
    // would have stayed until 3.5 s.
    Frames(1.0);
    ui.Emit(ME::MatchDayEmoteRecievedEvent(5, 1));  // the same player again within 2.5 s
    EXPECT_NE(board->awayEmoteImg->sprite, first);
    Frames(1.4);
    EXPECT_TRUE(board->awayEmoteParent->activeSelf());
    Frames(0.2);
    EXPECT_FALSE(board->awayEmoteParent->activeSelf());  // 2.5 s after the first
    // Switched off: nothing shows; a side of -1 clears both bubbles.
    board->CanDisplayEmoji = false;
    ui.Emit(ME::MatchDayEmoteRecievedEvent(2, 0));
    EXPECT_FALSE(board->homeEmoteParent->activeSelf());
    board->CanDisplayEmoji = true;
    ui.Emit(ME::MatchDayEmoteRecievedEvent(2, 0));
    ui.Emit(ME::MatchDayEmoteRecievedEvent(0, -1));
    EXPECT_FALSE(board->homeEmoteParent->activeSelf());
}

// The panel knows nothing of the network: it calls the board's sendEmote, which is replaced here
// by a function that notes the numbers sent.
TEST_F(Scoreboard, TheEmotePanelSendsThroughTheScoreboardAndLocksItsButtons) {
    std::vector<int> sent;
    MatchDayUIScoreBoard::sendEmote = [&](int id) { sent.push_back(id); };
    GameObject* go = Object("EmoteButton");
    go->AddComponent<Animator>(BoxController());
    go->AddComponent<ui::Image>();
    go->AddComponent<ui::Button>();
    GameObject* box = Object("EmotePanel", go->transform());
    GameObject* tpl = Object("EmoteContainer", box->transform());
    tpl->AddComponent<ui::Image>();
    tpl->AddComponent<ui::Button>();
    auto* panel = go->AddComponent<MatchDayEmotePanel>();
    // The panel builds its six emote buttons from the one container and closes the box, both done
    // by the end of the first frame.
    Frame();
    ASSERT_EQ(panel->emoteButtons.size(), 6u);
    EXPECT_FALSE(box->activeSelf());
    // The panel's button opens the box (the box's animation shows it).
    ui::PointerEventData click;
    panel->showPanelBtn->OnPointerClick(click);
    EXPECT_TRUE(panel->anim->GetBool("OpenBox"));
    // Stands in for the animation, since the test's controller has no clip that would show the
    // box.
    box->SetActive(true);
    // The number sent is the button's index plus one: index 2 sends 3, and index 4 sends 5 further
    // down.
    panel->emoteButtons[2]->OnPointerClick(click);
    EXPECT_EQ(sent, std::vector<int>{3});
    EXPECT_TRUE(panel->anim->GetBool("CloseBox"));  // closed after the send
    panel->emoteButtons[4]->OnPointerClick(click);  // locked
    // All the buttons are locked after a send, not just the one pressed. At 3.9 s a press is still
    // ignored, and at about 4.1 s it goes through, so the lock lasts roughly four seconds.
    Frames(3.9);
    panel->emoteButtons[4]->OnPointerClick(click);
    EXPECT_EQ(sent, std::vector<int>{3});
    Frames(0.2);
    panel->emoteButtons[4]->OnPointerClick(click);
    EXPECT_EQ(sent, (std::vector<int>{3, 5}));

    // The cut-scenes' switch: off stops received emotes, on clears both bubbles.
    MatchDayEmotePanel::DisableEmoji();
    // A separate switch from the one before: DisableEmoji stops the bubbles, while this hides the
    // panel's own object.
    MatchDayEmotePanel::HideButton();
    EXPECT_FALSE(board->CanDisplayEmoji);
    EXPECT_FALSE(go->activeSelf());
    ui.Emit(ME::MatchDayEmoteRecievedEvent(1, 0));
    EXPECT_FALSE(board->homeEmoteParent->activeSelf());
    // Shown by hand, because no emote can bring it up while they are switched off. EnableEmoji
    // then has something to clear.
    board->homeEmoteParent->SetActive(true);
    MatchDayEmotePanel::EnableEmoji();
    MatchDayEmotePanel::ShowButton();
    EXPECT_TRUE(board->CanDisplayEmoji);
    EXPECT_FALSE(board->homeEmoteParent->activeSelf());
    EXPECT_TRUE(go->activeSelf());
}

// Votes are a pair: whether the local player has voted, and how many votes there are in all. The
// icons have to be worked out from those two values.
TEST_F(Scoreboard, SkipIndicatorShowsVotesForOnePeriodAtATime) {
    GameObject* go = Object("SkipUI");
    auto* skip = go->AddComponent<TZLSkipUI>();
    skip->localUserIcon = Image("Local", go->transform());
    skip->opponentIcon = Image("Opponent", go->transform());
    TZLSkipUI::SkipVotes votes;
    // The function returns the local votes by reference, so a test step changes them and then
    // calls UpdateSkipUI to have them read.
    TZLSkipUI::VotesOf = [&](const ME::MatchSkipPeriods::Period&) { return votes; };
    // The period runs from 10 to 20 seconds, and the match time is set to 12 so that it is inside
    // when the indicator is enabled.
    const ME::MatchSkipPeriods::Period period{3, 10.0f, 20.0f, false};
    display->matchTime = 12.0f;
    skip->EnableSkipUI(period);
    EXPECT_TRUE(skip->IsVisible());
    EXPECT_EQ(skip->localUserIcon->color, TZLSkipUI::Red);
    // The opponent votes first: its icon turns green.
    votes = {false, 1};
    // One vote that is not the local player's must be the opponent's, so the opponent's icon turns
    // green and the local one stays red.
    skip->UpdateSkipUI();
    EXPECT_EQ(skip->opponentIcon->color, TZLSkipUI::Green);
    EXPECT_EQ(skip->localUserIcon->color, TZLSkipUI::Red);
    // Enabling the period shown again keeps the icons.
    skip->EnableSkipUI(period);
    EXPECT_EQ(skip->opponentIcon->color, TZLSkipUI::Green);
    Frame();
    EXPECT_TRUE(skip->IsVisible());
    // Just past the end at 20 seconds. The frame update notices this by itself, hides the
    // indicator and forgets the period.
    display->matchTime = 20.5f;  // the period is over
    Frame();
    EXPECT_FALSE(skip->IsVisible());
    EXPECT_FALSE(skip->currentSkip.has_value());

    // The local player votes first: the opponent's icon stays red after its vote.
    display->matchTime = 31.0f;
    // A different period starts afresh: the opponent's icon, green before, is red again until a
    // vote for this one changes it.
    skip->EnableSkipUI({4, 30.0f, 40.0f, false});
    votes = {true, 1};
    skip->UpdateSkipUI();
    votes = {true, 2};
    skip->UpdateSkipUI();
    EXPECT_EQ(skip->localUserIcon->color, TZLSkipUI::Green);
    EXPECT_EQ(skip->opponentIcon->color, TZLSkipUI::Red);
    // The function refers to a local variable of this test and the fixture does not clear it, so
    // it has to go before the test returns.
    TZLSkipUI::VotesOf = {};
}

// The overlay is a single instance. The one added first keeps the place, and the second is gone
// after the frame, even from a search that includes inactive objects.
TEST_F(Scoreboard, SkipOverlayTellsTheSceneControllerAndASecondOneRemovesItself) {
    auto* scene = GameObject::Create("MatchController")->AddComponent<ME::MatchSceneController>();
    GameObject* go = Object("SkipOverlay");
    ui::Text* message = Text("Message", go->transform());
    ui::Text* name = Text("PlayerName", go->transform());
    auto* button = go->AddComponent<ME::SkipButton>();
    button->skipMessage = message;
    GameObject* second = Object("SkipOverlay2");
    second->AddComponent<ME::SkipButton>();
    Frame();
    EXPECT_EQ(ME::SkipButton::Instance(), button);
    EXPECT_EQ(Object::FindObjectsOfType<ME::SkipButton>(true).size(), 1u);
    EXPECT_EQ(message->text, Translation::GetText("tap-to-skip"));
    std::vector<bool> toggles;
    // Notes the flag of each toggle event in order, so that one comparison checks both the values
    // and that there were no extra events.
    struct Toggles {
        std::vector<bool>* seen;
        void On(const E::SkipUIToggle& e) { seen->push_back(e.enabled()); }
    } listener{&toggles};
    context.events.AddListener(&listener, &Toggles::On);
    // Showing has four effects that must agree: the object is active, the name text is filled, the
    // controller knows the button is up, and the event says true. A press undoes this and sends
    // false.
    button->ShowSkipOverlay();
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(name->text, Translation::GetText("tap-to-skip"));
    EXPECT_TRUE(scene->skipButtonShown());
    button->SkipButtonPressed();
    EXPECT_FALSE(go->activeSelf());
    EXPECT_FALSE(scene->skipButtonShown());
    EXPECT_EQ(toggles, (std::vector<bool>{true, false}));
    // The listener lives on this test's stack, so it has to leave the bus before the function
    // ends.
    context.events.RemoveListener(&listener, &Toggles::On);
}
