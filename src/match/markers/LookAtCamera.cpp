/*
 * The camera is fetched only in Start, so mapCamera must be installed before then for the label to
 * turn.
 */
#include "match/markers/LookAtCamera.h"

namespace GVX {

void LookAtCamera::Start() { renderCamera = mapCamera ? mapCamera() : nullptr; }

void LookAtCamera::LookAtCameraTest() {
    if (renderCamera) facing.Face(*transform(), *renderCamera);
}

void LookAtCamera::TestBoI() {
    if (changeScreen) changeScreen(screenPromptID, true);
}

}  // namespace GVX
