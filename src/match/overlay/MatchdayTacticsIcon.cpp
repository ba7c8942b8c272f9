/*
 * Three events of the UI bus switch two marker objects: a valid tactics result turns one on,
 * pending substitutions turn on the other, and the implemented event turns both off. Start
 * registers nothing, so the icon reacts only after InitListeners has been called.
 */
#include "match/overlay/MatchdayTacticsIcon.h"

#include "match/day/MatchdayEvents.h"
#include "match/overlay/OverlayMatchDay.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace overlay {

namespace E = ME::MatchdayEvent;

void MatchdayTacticsIcon::Start() {
    if (!TutorialLaunched()) return;
    // Only the alpha changes; the object stays active and its listeners are left alone.
    if (auto* group = GetComponent<ui::CanvasGroup>()) group->alpha = 0.0f;
}

void MatchdayTacticsIcon::InitListeners() {
    // A second registration would not be matched by the single removal in OnDestroy.
    if (listening_) return;
    UIBus().AddListener<E::TacticsResult>(this, &MatchdayTacticsIcon::OnTacticsResult);
    UIBus().AddListener<E::TacticsImplemented>(this, &MatchdayTacticsIcon::OnTacticsImplemented);
    UIBus().AddListener<E::TacticsPending>(this, &MatchdayTacticsIcon::OnPendingTactics);
    listening_ = true;
}

void MatchdayTacticsIcon::OnDestroy() {
    if (!listening_) return;
    UIBus().RemoveListener<E::TacticsResult>(this, &MatchdayTacticsIcon::OnTacticsResult);
    UIBus().RemoveListener<E::TacticsImplemented>(this, &MatchdayTacticsIcon::OnTacticsImplemented);
    UIBus().RemoveListener<E::TacticsPending>(this, &MatchdayTacticsIcon::OnPendingTactics);
    listening_ = false;
}

void MatchdayTacticsIcon::OnTacticsResult(const E::TacticsResult& e) {
    if (e.isValid() && TacticsPending) TacticsPending->SetActive(true);
}

void MatchdayTacticsIcon::OnPendingTactics(const E::TacticsPending& e) {
    // One side's substitutions are enough. An event without them leaves the marker as it was,
    // since turning it off is left to OnTacticsImplemented.
    if ((e.homeTacticsSubs() || e.awayTacticsSubs()) && SubsPending) SubsPending->SetActive(true);
}

void MatchdayTacticsIcon::OnTacticsImplemented(const E::TacticsImplemented&) {
    if (TacticsPending) TacticsPending->SetActive(false);
    if (SubsPending) SubsPending->SetActive(false);
}

}  // namespace overlay
