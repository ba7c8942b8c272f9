/*
 * Runs the overview panel of the match overlay: opening and closing, the tactics-pause countdown,
 * the changes-left label and the hand-over to the quick-match layout. The panel's object stays
 * active; opening and closing only change its canvas group, and isOpen reads the state back from
 * there. Showing and hiding also bring the highlight banner, the tabs and the shoot-out board into
 * line. While it lives, the panel installs a pause view through which the tactics countdown
 * reaches it.
 */
#include "match/overlay/OverviewParent.h"

#include "match/day/MatchdayContext.h"
#include "match/overlay/HighlightInfoDisplay.h"
#include "match/overlay/MatchEventParent.h"
#include "match/overlay/MatchOverlay.h"
#include "match/overlay/OverlayMatchDay.h"
#include "match/overlay/OverviewPauseView.h"
#include "match/overlay/OverviewTabSelection.h"
#include "match/overlay/SceneInstance.h"
#include "match/overlay/PenaltyParent.h"
#include "match/overlay/QuickMatchEventsParent.h"
#include "match/overlay/QuickMatchOverviewParent.h"
#include "match/scene/MatchSceneController.h"
#include "me/flow/MatchEvent.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <string>

namespace overlay {

namespace {

Handle<OverviewParent> cached;

bool Multiplayer() { return ME::MatchdayContext::instance().isMultiplayerMatch(); }

// The three values change together: alpha alone would leave an invisible panel that still takes
// clicks meant for what lies behind it.
void SetMenu(ui::CanvasGroup* menu, bool open) {
    if (!menu) return;
    menu->alpha = open ? 1.0f : 0.0f;
    menu->interactable = open;
    menu->blocksRaycasts = open;
}

// The shoot-out board goes while the panel covers it.
void SetBoardShown(bool shown) {
    if (PenaltyParent* board = PenaltyParent::Instance()) board->gameObject()->SetActive(shown);
}

void SetFastForward(bool on) {
    MatchOverlay* o = MatchOverlay::Instance();
    if (o && o->animator) o->animator->SetBool("FastForward", on);
}

}  // namespace

OverviewParent* OverviewParent::Instance() {
    // Must be read before SceneInstance fills the handle, or the first look could not be told from
    // later ones. QuickMatchCheck destroys objects and redirects fields, so it is not repeated on
    // every call.
    const bool firstLook = !cached.get();
    OverviewParent* p = SceneInstance(cached);
    if (p && firstLook && SceneController()) p->QuickMatchCheck();
    return p;
}

void OverviewParent::Awake() {
    // A canvas group already set is kept; the search covers only this object.
    if (!menu) menu = gameObject()->GetComponent<ui::CanvasGroup>();
    // The panel keeps its own share of the view so that OnDestroy can recognise it.
    installedView_ = std::make_shared<OverviewPauseView>();
    TacticsPauseView::Install(installedView_);
}

void OverviewParent::OnDestroy() {
    if (cached.get() == this) cached = nullptr;
    // Takes the view out only if it is still this panel's. When a new panel has woken before the
    // old one is destroyed, the new one's view stays installed. The handle above is guarded in the
    // same way.
    if (&TacticsPauseView::Current() == installedView_.get()) TacticsPauseView::Install(nullptr);
}

void OverviewParent::ShowOverview() {
    SetMenu(menu, true);
    if (HighlightInfoDisplay* banner = HighlightInfoDisplay::Instance()) banner->OnOpenMenu();
    // In a multiplayer match the panel opens without asking the tab strip to show itself.
    if (!Multiplayer())
        if (OverviewTabSelection* tabs = OverviewTabSelection::Instance()) tabs->Show();
    SetBoardShown(false);
}

void OverviewParent::HideOverview() {
    // Leaves before anything is touched, so the banner, the board and the scene's stats also stay
    // as they are in a multiplayer match.
    if (Multiplayer()) return;
    SetMenu(menu, false);
    if (HighlightInfoDisplay* banner = HighlightInfoDisplay::Instance()) banner->OnCloseMenu();
    SetBoardShown(true);
    if (ME::MatchSceneController* scene = SceneController()) scene->SetStatsInactive();
}

// The exact comparison works because SetMenu writes exactly 1 or 0. A half-faded group would count
// as not open.
bool OverviewParent::isOpen() const { return menu && menu->alpha == 1.0f; }

float OverviewParent::GetAlpha() const {
    // Unlike isOpen, this also gives 0 when the object or one of its parents is inactive, whatever
    // the group's alpha says.
    return gameObject()->activeInHierarchy() && menu ? menu->alpha : 0.0f;
}

void OverviewParent::CheckOverviewForReenable() {
    ME::MatchSceneController* scene = SceneController();
    // In a multiplayer match, without a scene, in quick-match mode or in edit mode the panel is
    // left as it is, neither opened nor closed.
    if (Multiplayer() || !scene || scene->HighlightModeNone() || scene->InEditMode()) return;
    const bool tacticsView = ME::MatchdayContext::instance().currentView == ME::MatchView::Tactics;
    const ME::MatchEvent event = scene->currentEvent();
    // Fast-forwarding brings the panel up, paused or not. In the tactics view this branch is
    // passed over, and the code below hides the stats and clears the animator's flag.
    if ((event == ME::MatchEvent::FAST_FORWARD || event == ME::MatchEvent::FAST_FORWARD_2D) && !tacticsView) {
        scene->ShowStatsOverlay();
        SetFastForward(true);
        return;
    }
    // Only a pause outside the tactics view keeps the panel up; live play, or a pause with the
    // tactics view open, sends it away. Both go through the scene controller rather than calling
    // this panel directly.
    if (scene->matchPaused() && !tacticsView) scene->ShowStatsOverlay();
    else scene->HideStatsOverlay();
    SetFastForward(false);
}

void OverviewParent::ShowPauseTimer(int time) {
    // The label runs three behind the time it is given and never drops below zero: 10 shows 7, 4
    // shows 1, and 3 or less gives 0, which hides the label again at the end.
    const int shown = std::max(time - 3, 0);
    if (pauseTimeText) {
        pauseTimeText->text = std::to_string(shown);
        pauseTimeText->gameObject()->SetActive(true);
    }
    if (shown < 1) HidePauseTimer();
}

void OverviewParent::HidePauseTimer() {
    if (!pauseTimeText) return;
    pauseTimeText->text = "-";
    pauseTimeText->gameObject()->SetActive(false);
}

void OverviewParent::ShowChangesRemaining(int changesRemaining) {
    // The label is built on first need and kept in the field, so later calls only switch it on and
    // change its number.
    if (!changesRemainingText) {
        Transform* background = transform()->Find("OverviewPanel/Container/BackgroundElements");
        GameObject* go = GameObject::Create("changesRemainingText");
        go->AddComponent<ui::RectTransform>();
        // The parent is set before the position because the position is local to it. If the
        // background is not found at that path, the panel itself becomes the parent.
        go->transform()->SetParent(background ? background : transform(), false);
        go->transform()->SetLocalPosition(Vector3(773, 542, 0));
        changesRemainingText = go->AddComponent<ui::Text>();
        changesRemainingText->text = "-";
        changesRemainingText->alignment = ui::TextAnchor::MiddleCenter;
        changesRemainingText->fontSize = 48;
    }
    changesRemainingText->gameObject()->SetActive(true);
    changesRemainingText->text = std::to_string(changesRemaining);
}

void OverviewParent::QuickMatchCheck() {
    if (Multiplayer()) return;
    ME::MatchSceneController* scene = SceneController();
    QuickMatchOverviewParent* quick = QuickMatchOverviewParent::Instance();
    // Outside quick-match mode the quick-match overview is not needed, so its whole object is
    // destroyed and this panel keeps its own fields.
    if (!scene || !scene->HighlightModeNone()) {
        if (quick) Object::Destroy(quick->gameObject());
        return;
    }
    if (!quick) return;
    // From here on, code that reads these fields reaches the quick-match objects. They still
    // belong to the quick-match overview, which therefore has to stay alive in this mode.
    homeTeamIcon = quick->homeTeamIcon;
    homeTeamScore = quick->homeTeamScore;
    awayTeamScore = quick->awayTeamScore;
    awayTeamIcon = quick->awayTeamIcon;
    goalScorersHome = quick->goalScorersHome;
    goalScorersAway = quick->goalScorersAway;
    matchStatsPanel = quick->matchStatsPanel;
    // The overview's own event list gives way to the quick-match one.
    if (MatchEventParent* list = gameObject()->GetComponentInChildren<MatchEventParent>(true)) Object::Destroy(list);
    if (quick->quickEventsParent) quick->quickEventsParent->SetEnabled(true);
}

}  // namespace overlay
