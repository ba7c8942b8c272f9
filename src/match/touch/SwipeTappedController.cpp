/*
 * Shows and hides a tap marker through its billboard; the flag and the play count are kept even
 * when the object has no billboard.
 */
#include "match/touch/SwipeTappedController.h"

#include "match/markers/CamFacingBillboard.h"
#include "platform/scene/GameObject.h"

void SwipeTappedController::Awake() { billboard = gameObject()->GetComponent<CamFacingBillboard>(); }

void SwipeTappedController::Show() {
    billboardVisible = true;
    if (CamFacingBillboard* b = billboard.get()) b->SetVisible(true);
    ++defaultClipPlays;
}

void SwipeTappedController::Hide() {
    billboardVisible = false;
    if (CamFacingBillboard* b = billboard.get()) b->SetVisible(false);
}
