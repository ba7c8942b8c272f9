#include "match/overlay/OverlayLoaderView.h"

#include "match/overlay/MatchOverlay.h"
#include "match/overlay/MatchScoreTimeUI.h"
#include "match/overlay/OverviewParent.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"

namespace overlay {

namespace {

// The first object, in tree order, at the path below `root` or below one
// of its descendants (the loader names parts from the panel holding them).
Transform* FindBelow(Transform* root, std::string_view path) {
    if (Transform* t = root->Find(path)) return t;
    for (Transform* child : root->children())
        if (Transform* t = FindBelow(child, path)) return t;
    return nullptr;
}

// A part under the match canvas by its path, also when hidden.
GameObject* Part(const std::string& path) {
    GameObject* canvas = GameObject::Find("OverlayCanvasMatch");
    Transform* t = canvas ? FindBelow(canvas->transform(), path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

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
    if (GameObject* go = Part(part)) go->SetActive(active);
}

bool OverlayLoaderView::IsActive(const std::string& part) const {
    if (GameObject* go = Part(part)) return go->activeSelf();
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
