/*
 * Turns a label towards the match camera, which is looked up again for each turn, so a camera
 * switch shows at the next turn.
 */
#include "match/markers/CamFacingBillboard.h"

#include "match/markers/CurrentMatchCamera.h"
#include "platform/scene/GameObject.h"

void CamFacingBillboard::SetVisible(bool visible) {
    // Turned before activation, so the label does not appear with an old orientation.
    LookAtCamera();
    isVisible = visible;
    gameObject()->SetActive(visible);
}

void CamFacingBillboard::LookAtCamera() {
    renderCam = CurrentMatchCamera::Get();
    if (renderCam) facing.Face(*transform(), *renderCam);
}

void CamFacingBillboard::Update() {
    if (!matchQuitting && (isVisible || IgnoreVisibility)) LookAtCamera();
}
