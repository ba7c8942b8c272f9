/*
 * Passes the match loader's calls on to the live overlay. The commands call the headless base
 * first, so its record is kept even when no overlay object exists, and then reach the live object
 * if one is found. IsActive works the other way round: the live part answers, and the base's
 * record is used only when no such part is found.
 */
#include "match/overlay/OverlayLoaderView.h"

#include "match/overlay/MatchOverlay.h"
#include "match/overlay/MatchScoreTimeUI.h"
#include "match/overlay/OverlayParts.h"
#include "match/overlay/OverviewParent.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"

namespace overlay {

namespace {

// Null both without an overlay and with an overlay that has no animator, so callers need one test.
// It is looked up anew for each call and no pointer is kept between scenes.
Animator* OverlayAnimator() {
    MatchOverlay* o = MatchOverlay::Instance();
    return o ? o->animator : nullptr;
}

}  // namespace

void OverlayLoaderView::Play(const std::string& animation) {
    AppMatchOverlay::Play(animation);
    if (Animator* a = OverlayAnimator()) a->Play(animation, 0, 0.0f);
}

void OverlayLoaderView::SetTrigger(const std::string& trigger) {
    AppMatchOverlay::SetTrigger(trigger);
    if (Animator* a = OverlayAnimator()) a->SetTrigger(trigger);
}

void OverlayLoaderView::SetMatchTime(const std::string& text) {
    AppMatchOverlay::SetMatchTime(text);
    MatchScoreTimeUI::SetMatchTime.Invoke(text);
}

void OverlayLoaderView::SetActive(const std::string& part, bool active) {
    AppMatchOverlay::SetActive(part, active);
    if (GameObject* go = FindOverlayPart(part)) go->SetActive(active);
}

bool OverlayLoaderView::IsActive(const std::string& part) const {
    // This is the part's own flag, the one SetActive above sets, so a part switched on under a
    // hidden parent still counts as active.
    if (GameObject* go = FindOverlayPart(part)) return go->activeSelf();
    return AppMatchOverlay::IsActive(part);
}

void OverlayLoaderView::CheckOverviewForReenable() {
    AppMatchOverlay::CheckOverviewForReenable();
    if (OverviewParent* panel = OverviewParent::Instance()) panel->CheckOverviewForReenable();
}

void OverlayLoaderView::ShowChangesRemaining(int count) {
    AppMatchOverlay::ShowChangesRemaining(count);
    if (OverviewParent* panel = OverviewParent::Instance()) panel->ShowChangesRemaining(count);
}

}  // namespace overlay
