/*
 * Recomputes a canvas group's opacity every frame from the match state and the tactics confirm
 * button.
 */
#include "match/overlay/HideIfTacticsConfirmVisible.h"

#include "match/overlay/OverlayMatchDay.h"
#include "match/overlay/OverviewTabSelection.h"
#include "match/scene/MatchSceneController.h"
#include "me/flow/cMatch.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace overlay {

void HideIfTacticsConfirmVisible::Start() { cg = gameObject()->GetComponent<ui::CanvasGroup>(); }

void HideIfTacticsConfirmVisible::Update() {
    OverviewTabSelection* tabs = OverviewTabSelection::Instance();
    ME::MatchSceneController* scene = SceneController();
    ME::cMatch* match = ShownMatch();
    // Leaving early keeps the opacity of the last frame that set it.
    if (!tabs || !scene || !match || match->IsCutsceneState() || !scene->matchRunning() || !cg) return;
    // Hiding is tested first and wins. Otherwise a confirm button at 0.25 gives 0.75 here, and
    // with AllowToShowObject off the opacity stays as it was.
    if ((HideAtNormalSpeed && match->highlightState == ME::cMatch::IN_HIGHLIGHT) || (HideInReplay && scene->IsInReplay()))
        cg->alpha = 0.0f;
    else if (AllowToShowObject)
        cg->alpha = 1.0f - tabs->GetConfirmButtonAlpha();
}

}  // namespace overlay
