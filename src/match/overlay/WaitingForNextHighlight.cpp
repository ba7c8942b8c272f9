/*
 * Decides each frame whether the waiting message shows, from the state of the match on display. It
 * is hidden by its CanvasGroup's alpha and not by deactivating the object, so Update keeps running
 * and can open it again.
 */
#include "match/overlay/WaitingForNextHighlight.h"

#include "app/core/Translation.h"
#include "match/overlay/OverlayMatchDay.h"
#include "match/stats/views/FoundInScene.h"
#include "platform/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace overlay {

namespace {
Handle<WaitingForNextHighlight> instance;
}

WaitingForNextHighlight* WaitingForNextHighlight::Instance() { return stats::FoundInScene(instance, true); }

void WaitingForNextHighlight::Awake() { cg = GetComponent<ui::CanvasGroup>(); }

void WaitingForNextHighlight::Start() {
    if (auto* text = GetComponentInChildren<ui::Text>(true)) text->text = Translation::GetText(WaitingForHighlightKey);
}

void WaitingForNextHighlight::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void WaitingForNextHighlight::Open() {
    if (cg) cg->alpha = 1.0f;
}

void WaitingForNextHighlight::Close() {
    if (cg) cg->alpha = 0.0f;
}

void WaitingForNextHighlight::Update() {
    const MatchOnDisplay& view = MatchOnDisplay::Current();
    // At about normal speed there is nothing to wait for: a time scale of 1.1 closes the message,
    // 2 goes on to the checks below. Returning here also leaves the icon still.
    if (view.Present() && (view.QuickMatchWithoutGoals() || view.TimeScale() <= 1.1f)) {
        Close();
        return;
    }
    if (!view.Present())
        Close();
    else if (view.OverviewOpen() && !view.MatchPaused())
        Open();
    else
        Close();
    // Scaled by the frame's duration, so the icon turns equally fast at any frame rate.
    if (rotatingIcon) rotatingIcon->Rotate(Vector3{0.0f, 0.0f, 1.0f}, rotationSpeed * Time::deltaTime());
}

}  // namespace overlay
