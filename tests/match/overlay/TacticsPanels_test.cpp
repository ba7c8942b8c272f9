#include "match/overlay/CheckIfMatchTactics.h"
#include "match/overlay/HideIfTacticsConfirmVisible.h"
#include "match/overlay/MatchControlsParent.h"
#include "match/overlay/OppositionTacticsParent.h"
#include "match/overlay/OverviewTabSelection.h"
#include "match/overlay/TacticsControlsParent.h"
#include "me/flow/cMatch.h"
#include "platform/ui/CanvasGroup.h"
#include "support/ControllerScene.h"
#include "support/OverlayScene.h"

using namespace overlay;

using TacticsPanels = overlaytest::OverlayScene;

// The controls block starts shown and blocking as the overview asks; the
// opponent's panel opens and closes through its canvas group; the controls
// panel hides its developer switches when first found; a second marker
// object removes itself.
TEST_F(TacticsPanels, TheHandlesShowHideAndKeepTheirObjects) {
    GameObject* block = Object("Controls");
    auto* controls = block->AddComponent<TacticsControlsParent>();
    block->transform()->SetLocalScale(Vector3(1, 1, 1));
    EXPECT_EQ(TacticsControlsParent::Instance(), controls);
    EXPECT_TRUE(controls->IsConfirmVisible());
    controls->SetBlocksRaycast(false);
    EXPECT_FALSE(controls->cg->blocksRaycasts);
    controls->cg->alpha = 0.0f;
    EXPECT_FALSE(controls->IsConfirmVisible());

    GameObject* holder = Object("OppositionHolder");
    holder->SetActive(false);
    GameObject* panelObject = Object("Opposition", holder->transform());
    panelObject->AddComponent<ui::CanvasGroup>();
    auto* opposition = panelObject->AddComponent<OppositionTacticsParent>();
    opposition->PlayersOnPitchParent = Object("OnPitch", panelObject->transform());
    opposition->PlayersOnPitchParent->SetActive(false);
    ASSERT_EQ(OppositionTacticsParent::Instance(), opposition);
    opposition->OpenOppositionTactics();
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_TRUE(opposition->PlayersOnPitchParent->activeSelf());
    EXPECT_TRUE(opposition->IsOppositionOpen());
    opposition->CloseOppositionTactics();
    EXPECT_FALSE(opposition->IsOppositionOpen());
    EXPECT_FALSE(opposition->cg->blocksRaycasts);

    auto* panel = Object("MatchControls")->AddComponent<MatchControlsParent>();
    panel->debug1 = Object("Debug1");
    panel->memoryDebug = Object("MemoryDebug");
    EXPECT_EQ(MatchControlsParent::Instance(), panel);
    EXPECT_FALSE(panel->debug1->activeSelf());
    EXPECT_FALSE(panel->memoryDebug->activeSelf());

    auto* first = Object("MarkerA")->AddComponent<CheckIfMatchTactics>();
    GameObject* second = Object("MarkerB");
    second->AddComponent<CheckIfMatchTactics>();
    Frame();
    Frame();
    EXPECT_EQ(CheckIfMatchTactics::instance(), first);
    EXPECT_EQ(GameObject::Find("MarkerB"), nullptr);
}

namespace {

struct ConfirmFade : testsupport::ControllerScene {};

}  // namespace

// In a running match an element's alpha is the confirm button's inverse;
// one hidden in replays stays hidden through them whatever the confirm
// button does; one not allowed to show keeps its alpha.
TEST_F(ConfirmFade, ElementsFadeAgainstTheConfirmButtonAndInReplays) {
    GameObject* strip = GameObject::Create("Tabs");
    auto* tabs = strip->AddComponent<OverviewTabSelection>();
    tabs->confirmImage = strip->AddComponent<ui::Image>();
    auto make = [](const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<ui::CanvasGroup>();
        return go->AddComponent<HideIfTacticsConfirmVisible>();
    };
    HideIfTacticsConfirmVisible* plain = make("Plain");
    HideIfTacticsConfirmVisible* inReplay = make("InReplay");
    inReplay->HideInReplay = true;
    HideIfTacticsConfirmVisible* held = make("Held");
    held->AllowToShowObject = false;
    const testsupport::RunnerMatch match = startMatchWithAGoal();
    ASSERT_NE(match.seed, 0);
    int checked = 0, replayFrames = 0;
    for (int n = 0; n < 500'000 && !controller->matchFinished(); ++n) {
        if (controller->tacticsOpen()) controller->ConfirmTacticChanges();
        const float confirm = (n % 3) * 0.5f;
        tabs->confirmImage->color.a = confirm;
        held->cg->alpha = 0.25f;
        // The elements update before the scene controller in a frame: they
        // see the match as the last frame left it.
        ME::cMatch* m = overlay::ShownMatch();
        const bool running = m && !m->IsCutsceneState() && controller->matchRunning();
        const bool replay = controller->IsInReplay();
        frame();
        if (!running) continue;
        ++checked;
        EXPECT_FLOAT_EQ(plain->cg->alpha, 1.0f - confirm);
        EXPECT_FLOAT_EQ(held->cg->alpha, 0.25f);
        if (replay) {
            ++replayFrames;
            EXPECT_FLOAT_EQ(inReplay->cg->alpha, 0.0f);
        } else {
            EXPECT_FLOAT_EQ(inReplay->cg->alpha, 1.0f - confirm);
        }
    }
    EXPECT_GT(checked, 100);
    EXPECT_GT(replayFrames, 0);
    EXPECT_EQ(controller->TraceHash(), match.hash);
}
