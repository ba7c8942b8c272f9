// The pause countdown on the network clock: its bars and seconds, hiding by
// pause, the kicking side's colour, the tutorial, and the engine's pause
// logic showing and hiding it.
#include "match/touch/InputTimerUI.h"
#include "me/interaction/InteractionOverlay.h"
#include "me/interaction/PauseOverlay.h"
#include "support/SwipeKickScene.h"

namespace {

using namespace touchtest;

// Builds a timer with two bars, a text and a canvas group on the swipe scene. Two clocks are kept
// apart: the countdown reads the network time from now, while frame() moves the scene's clock by
// 1/60 s without touching it.
class InputTimer : public SwipeKickScene {
protected:
    ME::InputTimerUI* timer = nullptr;
    ui::CanvasGroup* group = nullptr;
    ui::Image* left = nullptr;
    ui::Image* right = nullptr;
    ui::Text* text = nullptr;
    float now = 100.0f;

    void SetUp() override {
        SwipeKickScene::SetUp();
        ME::InputTimerUI::NetworkTime = [this] { return now; };
        ME::InputTimerUI::SetColors({1, 0, 0, 1}, {0, 0, 1, 1});
        GameObject* go = GameObject::Create("InputTimer");
        group = go->AddComponent<ui::CanvasGroup>();
        left = GameObject::Create("Left", go->transform())->AddComponent<ui::Image>();
        right = GameObject::Create("Right", go->transform())->AddComponent<ui::Image>();
        text = GameObject::Create("Seconds", go->transform())->AddComponent<ui::Text>();
        timer = go->AddComponent<ME::InputTimerUI>();
        // The bars and the text are assigned before the first frame, so the component has them
        // when the loop first runs it.
        timer->timerBarLeft = left;
        timer->timerBarRight = right;
        timer->timerText = text;
        frame();
    }
    void TearDown() override {
        // The static clock function holds a pointer to this fixture, so it is removed before the
        // fixture goes away.
        ME::InputTimerUI::NetworkTime = nullptr;
        ME::PauseOverlay::current().Clear();
        SwipeKickScene::TearDown();
    }
    void frame() {
        clock->Advance(1.0f / 60.0f);
        FrameLoop::Instance().RunFrame();
    }
    // Sets the network time outright, so a test can jump ahead or even back, then runs one frame
    // for the timer to read it.
    void at(float networkTime) {
        now = networkTime;
        frame();
    }
};

TEST_F(InputTimer, TheBarsAndSecondsCountDownToTheUnpauseMomentAndStayAtZero) {
    EXPECT_EQ(group->alpha, 0.0f);  // hidden at creation
    Ref<InteractionPause> pause = pauseOf(TeamID::HOME, 10.0f, {0, 0, 0}, {20, 0, 0});
    // At 100 the end at 104.2 is 4.2 s away: the bars stand at 4.2 / 5 = 0.84 and the text rounds
    // up to 5.
    timer->ShowTimer(pause->pauseID, 5.0f, 104.2f, 4.2f);
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(text->text, "5");
    EXPECT_NEAR(left->fillAmount(), 0.84f, 1e-5f);
    EXPECT_NEAR(right->fillAmount(), 0.84f, 1e-5f);
    // 0.3 s remain, so the bars show 0.3 / 5 = 0.06 while the text, rounded up, still says 1.
    at(103.9f);
    EXPECT_EQ(text->text, "1");
    EXPECT_NEAR(left->fillAmount(), 0.06f, 1e-4f);
    // The end has passed by 0.3 s, and both the text and the bars stop at zero instead of going
    // negative.
    at(104.5f);
    EXPECT_EQ(text->text, "0");
    EXPECT_EQ(left->fillAmount(), 0.0f);
    at(90.0f);  // no longer updated once at zero
    EXPECT_EQ(text->text, "0");
    // Running out does not hide the timer; it stays visible until it is told to hide.
    EXPECT_EQ(group->alpha, 1.0f);
}

TEST_F(InputTimer, AHideForAnotherPauseIsIgnoredAndTheKickingSidesColourShows) {
    Ref<InteractionPause> home = pauseOf(TeamID::HOME, 10.0f, {0, 0, 0}, {20, 0, 0});
    Ref<InteractionPause> away = pauseOf(TeamID::AWAY, 20.0f, {0, 0, 0}, {-20, 0, 0});
    timer->ShowTimer(away->pauseID, 5.0f, 105.0f, 5.0f);
    // SetUp gave home red and away blue, so blue at 1 and red at 0 mean the away colour.
    EXPECT_EQ(left->color.b, 1.0f);
    EXPECT_EQ(right->color.r, 0.0f);
    timer->HideTimer(home->pauseID);
    EXPECT_EQ(group->alpha, 1.0f);
    timer->HideTimer(away->pauseID);
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_EQ(timer->currentTime, 0.0f);
    timer->ShowTimer(home->pauseID, 5.0f, 105.0f, 5.0f);
    EXPECT_EQ(left->color.r, 1.0f);
}

TEST_F(InputTimer, TheGuidedTutorialKeepsItInvisibleWithFullBars) {
    engine->hooks.launchingTutorial = [] { return true; };
    Ref<InteractionPause> pause = pauseOf(TeamID::HOME, 10.0f, {0, 0, 0}, {20, 0, 0});
    // With 3 of 5 seconds left an ordinary bar would stand at 0.6, so the full bar below shows
    // that the countdown was not applied.
    timer->ShowTimer(pause->pauseID, 5.0f, 103.0f, 3.0f);
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_EQ(left->fillAmount(), 1.0f);
    EXPECT_EQ(text->text, "");
    engine->hooks.launchingTutorial = nullptr;
}

TEST_F(InputTimer, ThePauseLogicShowsItAtThePauseAndTheAnswerHidesIt) {
    Ref<InteractionPause> pause = pauseOf(TeamID::HOME, 10.0f, {0, 0, 0}, {20, 0, 0});
    // The test never calls ShowTimer or HideTimer itself here: reaching the pause time has to show
    // the timer, and answering the pause has to hide it.
    in->UpdateClient(pause->pauseTime, 1.0f / 60.0f, now);
    EXPECT_EQ(timer->pauseID, pause->pauseID);
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(text->text, "5");
    pause->SetInteracted(eInteractionType::Pass);
    EXPECT_EQ(group->alpha, 0.0f);
    // Gone with its object: nothing is left installed.
    Object::Destroy(timer->gameObject());
    // The frame lets the destruction take effect. The two callbacks must then be empty, or the
    // next pause would call into a timer that no longer exists.
    frame();
    EXPECT_FALSE(ME::InteractionOverlay::HideTimer);
    EXPECT_FALSE(ME::PauseOverlay::current().onShowTimer);
}

}  // namespace
