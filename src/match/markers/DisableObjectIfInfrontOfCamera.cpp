/*
 * Switches the renderer by its distance from the camera; the comparison is strict, so at exactly
 * 50 m it stays enabled.
 */
#include "match/markers/DisableObjectIfInfrontOfCamera.h"

#include "match/markers/CurrentMatchCamera.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Transform.h"

void DisableObjectIfInfrontOfCamera::CheckToHide() {
    const render::Camera* camera = CurrentMatchCamera::Get();
    if (!camera || !mr) return;
    mr->enabled = !(Vector3::Distance(transform()->position(), camera->position) < distToDisable);
}
