/*
 * Switches the overview panel's tabs by playing the animator of the panel kept in lastOpened out
 * and the new one's in. The forced tabs, Show and the tab buttons go through OpenCanvasGroup, so
 * lastOpened says which panel to close next. The animator's Showing flag stops an animation from
 * being replayed on a panel that is already in that state. Forced tabs also drive neighbours such
 * as the event list and the minimap, which are looked up at the time and skipped when absent.
 * Update then reapplies the play button's sprite and pulse and the stats button's visibility from
 * the current match state.
 */
#include "match/overlay/OverviewTabSelection.h"

#include "app/core/MemoryOptions.h"
#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayEvents.h"
#include "match/day/MatchdayFeatures.h"
#include "match/overlay/MatchEventParent.h"
#include "match/overlay/MatchMinimap.h"
#include "match/overlay/OverlayMatchDay.h"
#include "match/overlay/QuickMatchButtonParent.h"
#include "match/overlay/SceneInstance.h"
#include "match/overlay/TacticsControlsParent.h"
#include "match/overlay/OverviewParent.h"
#include "match/scene/MatchSceneController.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace overlay {

namespace {

Handle<OverviewTabSelection> cached;

bool Multiplayer() { return ME::MatchdayContext::instance().isMultiplayerMatch(); }

Animator* AnimatorOf(GameObject* go) { return go ? go->GetComponent<Animator>() : nullptr; }

}  // namespace

OverviewTabSelection* OverviewTabSelection::Instance() { return SceneInstance(cached); }

void OverviewTabSelection::OnDestroy() {
    // A second instance being destroyed must not clear the handle of the one in use.
    if (cached.get() == this) cached = nullptr;
}

void OverviewTabSelection::Show() {
    // Nothing is remembered before the first tab is opened, and then just the menu appears. A
    // panel that is still showing is not animated again.
    if (lastOpened) OpenCanvasGroup(lastOpened);
    if (menu) menu->SetActive(true);
}

// Leaves lastOpened and the tab's animator alone, so a later Show comes back to the same tab.
void OverviewTabSelection::Hide(bool hideMenu) {
    if (hideMenu && menu) menu->SetActive(false);
}

void OverviewTabSelection::OpenCanvasGroup(GameObject* obj) {
    // Has to run before lastOpened is overwritten below, because it reads that field to find the
    // panel to close.
    TurnOffLastGroup(obj);
    if (Animator* a = AnimatorOf(obj); a && !a->GetBool("Showing")) {
        a->SetBool("Showing", true);
        a->Play("ShowCanvas");
    }
    lastOpened = obj;
}

void OverviewTabSelection::TurnOffLastGroup(GameObject* opening) {
    // With no earlier tab, or the same tab opened again, there is nothing to close.
    if (!lastOpened || opening == lastOpened) return;
    // The test is on the tab being opened, not the one closing, so going from ratings to stats
    // also tells the event list that the overview is closed.
    if (opening != overView)
        if (MatchEventParent* list = MatchEventParent::Instance()) list->OnOverviewClose();
    if (Animator* a = AnimatorOf(lastOpened); a && a->GetBool("Showing")) {
        a->Play("Hide");
        a->SetBool("Showing", false);
    }
}

void OverviewTabSelection::SetButtonBackground(ui::Button* button) {
    // The background is the image on the button's first child. A null button, a missing child or a
    // missing image gives null, and the callers skip it.
    auto background = [](ui::Button* b) -> ui::Image* {
        Transform* child = b ? b->transform()->GetChild(0) : nullptr;
        return child ? child->gameObject()->GetComponent<ui::Image>() : nullptr;
    };
    // Clearing the whole strip means the previously marked button need not be remembered. Just the
    // alpha changes here, and the colour channels stay.
    for (ui::Button* b : {showOverview, showRatings, showStats, showLatestScores, showTactics, showSettings})
        if (ui::Image* image = background(b)) image->color.a = 0.0f;
    // Comes after the sweep, which would otherwise make the chosen button's background transparent
    // again.
    if (ui::Image* image = background(button)) image->color = Color{1, 1, 1, 1};
}

void OverviewTabSelection::ForceTacticsTabOpen() {
    OpenCanvasGroup(tactics);
    EventBus().Emit(ME::MatchdayEvent::TacticsOpen());
    SetButtonBackground(showTactics);
    // Recorded as if the button had been clicked, so that CanUnpauseByClickingAnywhere refuses
    // while the overview panel is open on tactics.
    lastButtonClicked = showTactics;
    if (TacticsControlsParent* controls = TacticsControlsParent::Instance()) controls->SetBlocksRaycast(true);
    DisablePlayButton(true);
    if (MatchMinimap* minimap = MatchMinimap::instance()) minimap->SetPlayerUIVisible(false);
    ME::MatchSceneController* scene = SceneController();
    if (scene && scene->HighlightModeNone()) {
        if (QuickMatchButtonParent* quick = QuickMatchButtonParent::Instance()) quick->HideButtons();
        if (showTactics) showTactics->gameObject()->SetActive(true);
    }
}

void OverviewTabSelection::ForceOverviewTab() {
    if (OverviewParent* panel = OverviewParent::Instance()) panel->ShowOverview();
    OpenCanvasGroup(overView);
    SetButtonBackground(showOverview);
    if (MatchEventParent* list = MatchEventParent::Instance()) list->OnOverviewOpen();
}

// True takes the whole button object away. False leaves it in place and drops its alpha to half.
void OverviewTabSelection::DisablePlayButton(bool hide) {
    if (hide) {
        if (playButton) playButton->SetActive(false);
        return;
    }
    if (playButtonCG) {
        playButtonCG->alpha = 0.5f;
        playButtonCG->interactable = true;
    }
}

// Undoes both forms of DisablePlayButton, so the caller need not know which one was used.
void OverviewTabSelection::EnablePlayButton() {
    if (playButton) playButton->SetActive(true);
    if (playButtonCG) {
        playButtonCG->interactable = true;
        playButtonCG->alpha = 1.0f;
    }
}

void OverviewTabSelection::PlayPauseClick() {
    ME::MatchSceneController* scene = SceneController();
    if (!scene) return;
    if (scene->matchPaused()) {
        scene->UnPauseGame();
        playPulsing = false;
    } else {
        PauseGame();
    }
}

void OverviewTabSelection::PauseGame() {
    if (ME::MatchSceneController* scene = SceneController()) scene->PauseGame();
    // This holds until the next Update, which sets the pulse again from the scene's paused state.
    if (MatchdayFeatures::Instance().ShouldUseFeature(MatchdayFeature::PausingMatch)) playPulsing = true;
}

// A single-player match may be resumed by a click anywhere while the panel is absent or closed, or
// before a button has been recorded. With the panel open, the last button must be the overview's:
// after the tactics button the answer is false, so clicks among the tactics do not restart play.
bool OverviewTabSelection::CanUnpauseByClickingAnywhere() const {
    if (Multiplayer()) return false;
    OverviewParent* panel = OverviewParent::Instance();
    if (!panel || !panel->isOpen() || !lastButtonClicked) return true;
    return lastButtonClicked == showOverview;
}

// A missing confirm image counts as fully transparent, which leaves the play button opaque in
// Update.
float OverviewTabSelection::GetConfirmButtonAlpha() const { return confirmImage ? confirmImage->color.a : 0.0f; }

void OverviewTabSelection::Update() {
    ME::MatchSceneController* scene = SceneController();
    const bool paused = scene && scene->matchPaused();
    playPulsing = paused;
    if (playButtonImage) playButtonImage->sprite = paused ? playIcon : pauseIcon;
    if (MemoryOptions::GetMemoryOptionEnabled(MemoryOptionType::DISABLE_STATS) || Multiplayer()) {
        // The two buttons cross-fade: a confirm alpha of 0.3 gives the play button 0.7. In this
        // branch the value replaces whatever DisablePlayButton or EnablePlayButton set.
        if (playButtonCG) playButtonCG->alpha = 1.0f - GetConfirmButtonAlpha();
        // Applied on each update, so a change of the memory option takes effect while the match
        // runs.
        if (showStats) showStats->gameObject()->SetActive(false);
    } else if (showStats) {
        showStats->gameObject()->SetActive(true);
    }
}

}  // namespace overlay
