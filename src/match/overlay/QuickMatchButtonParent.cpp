/*
 * Wires two toggles to the scene controller's quick-match flags and to the stored preferences. The
 * first Instance call fetches the canvas group and runs InitButtons, which attaches the handlers
 * and then replays the stored choices through them. Loading a choice and clicking a toggle
 * therefore take the same path. ShowButtons and HideButtons work on the canvas group alone and
 * leave the choices untouched.
 */
#include "match/overlay/QuickMatchButtonParent.h"

#include "app/core/Translation.h"
#include "match/day/MatchdayConstants.h"
#include "match/overlay/OverlayMatchDay.h"
#include "match/overlay/UpperCaseText.h"
#include "match/overlay/SceneInstance.h"
#include "match/scene/MatchSceneController.h"
#include "platform/Preferences.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace overlay {

namespace {

Handle<QuickMatchButtonParent> cached;
using C = ME::MatchdayConstants;

// A toggle with its label (its child "Text"), its on colour and its actions.
void SetUpToggle(ui::Toggle* toggle, const std::string& label, std::function<void()> on, std::function<void()> off) {
    if (!toggle) return;
    if (Transform* t = toggle->transform()->Find("Text"))
        if (auto* text = t->gameObject()->GetComponent<ui::Text>()) text->text = label;
    if (ui::Graphic* mark = toggle->graphic.get()) mark->color = Color{0, 1, 0, 1};
    // Lets InitButtons run again on the same toggles without a click firing its action twice.
    toggle->onValueChanged.RemoveAllListeners();
    toggle->onValueChanged.AddListener([on = std::move(on), off = std::move(off)](bool isOn) { isOn ? on() : off(); });
}

// Puts the toggle in a state, running its action whether or not it changes.
void PutToggle(ui::Toggle* toggle, bool on) {
    if (!toggle) return;
    // The state is set silently and the event raised by hand, so the action runs exactly once. A
    // toggle that already stood in the stored state would otherwise raise no event, and the scene
    // controller would not receive the choice.
    toggle->SetIsOnWithoutNotify(on);
    toggle->onValueChanged.Invoke(on);
}

}  // namespace

QuickMatchButtonParent* QuickMatchButtonParent::Instance() {
    // Must be read before SceneInstance fills the handle, or the set-up below would not run.
    const bool firstLook = !cached.get();
    QuickMatchButtonParent* p = SceneInstance(cached);
    if (p && firstLook) {
        p->cg = p->gameObject()->GetComponent<ui::CanvasGroup>();
        p->InitButtons();
    }
    return p;
}

void QuickMatchButtonParent::OnDestroy() {
    if (cached.get() == this) cached = nullptr;
}

void QuickMatchButtonParent::InitButtons() {
    SetUpToggle(showGoals, UpperTranslation("goals"), [this] { SetShowGoalsTrue(); },
                [this] { SetShowGoalsFalse(); });
    SetUpToggle(showReplay, UpperTranslation("replay"), [this] { SetShowReplaysTrue(); },
                [this] { SetShowReplaysFalse(); });
    // Starts hidden. Putting the goals toggle on below shows it again.
    if (showReplay) showReplay->gameObject()->SetActive(false);
    // A preference that was not stored reads as 0, so both toggles start off.
    const int goals = Preferences::GetInt(C::PREFS_MATCH_QUICK_GOALS, 0);
    const int replays = Preferences::GetInt(C::PREFS_MATCH_QUICK_REPLAYS, 0);
    PutToggle(showGoals, goals == 1);
    PutToggle(showReplay, replays == 1);
}

// Without a scene controller the choice is still stored, and the next InitButtons hands it on.
void QuickMatchButtonParent::SetShowGoalsTrue() {
    if (ME::MatchSceneController* scene = SceneController()) scene->quickMatchHighlightsEnabled = true;
    Preferences::SetInt(C::PREFS_MATCH_QUICK_GOALS, 1);
    if (showReplay) showReplay->gameObject()->SetActive(true);
}

// Hides the replay toggle but leaves its state and preference alone. With replays stored as 1,
// switching goals off and on again brings the toggle back still on.
void QuickMatchButtonParent::SetShowGoalsFalse() {
    if (ME::MatchSceneController* scene = SceneController()) scene->quickMatchHighlightsEnabled = false;
    Preferences::SetInt(C::PREFS_MATCH_QUICK_GOALS, 0);
    if (showReplay) showReplay->gameObject()->SetActive(false);
}

void QuickMatchButtonParent::SetShowReplaysTrue() {
    if (ME::MatchSceneController* scene = SceneController()) scene->quickMatchReplaysEnabled = true;
    Preferences::SetInt(C::PREFS_MATCH_QUICK_REPLAYS, 1);
}

void QuickMatchButtonParent::SetShowReplaysFalse() {
    if (ME::MatchSceneController* scene = SceneController()) scene->quickMatchReplaysEnabled = false;
    Preferences::SetInt(C::PREFS_MATCH_QUICK_REPLAYS, 0);
}

void QuickMatchButtonParent::ShowButtons() {
    if (!cg) return;
    cg->alpha = 1.0f;
    cg->interactable = true;
    cg->blocksRaycasts = true;
}

// Alpha alone would leave invisible toggles that still take clicks, so input is switched off with
// it. The object stays active, and ShowButtons reverses the three values.
void QuickMatchButtonParent::HideButtons() {
    if (!cg) return;
    cg->alpha = 0.0f;
    cg->interactable = false;
    cg->blocksRaycasts = false;
}

}  // namespace overlay
