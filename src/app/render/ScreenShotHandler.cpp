/*
 * Draws the UI camera's scene once more into an off-screen target, cuts out the wanted rectangle
 * and writes it as a PNG. The routine borrows the live camera, so its culling mask and target
 * texture are changed before the draw and set again at the end. Both static pointers, renderer and
 * cameraAnchor, have to be set before it runs.
 */
#include "app/render/ScreenShotHandler.h"

#include "app/images/AppDataFolder.h"
#include "platform/Debug.h"
#include "platform/gl/GlRenderer.h"
#include "platform/render/RenderScene.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/SceneCamera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Transform.h"

#include <cmath>
#include <fstream>

namespace GVX {

std::filesystem::path ScreenShotHandler::SavedBadgePath() { return AppDataFolder::Get() / "Images" / "GVXSavedBadge.png"; }

Routine ScreenShotHandler::StartScreenShot(int width, int height, GameObject* positionReference) {
    Transform* anchor = cameraAnchor;
    Transform* cameraObject = anchor ? anchor->Find("GameCamera") : nullptr;
    // Held through a handle because the routine suspends below: the component may be destroyed
    // during that wait, so the handle is tested again afterwards.
    Handle<render::SceneCamera> sceneCamera(cameraObject ? cameraObject->gameObject()->GetComponent<render::SceneCamera>()
                                                         : nullptr);
    if (!sceneCamera || !positionReference || !renderer || width <= 0 || height <= 0) {
        Debug::LogError("Badge capture needs the UI camera, a position, a renderer and a size");
        co_return;
    }
    render::Camera& camera = sceneCamera->camera;
    sceneCamera->SyncPose();
    const Vector3 start = camera.WorldToScreenPoint(positionReference->transform()->position());
    camera.cullingMask = 1u << 15;

    co_await WaitForEndOfFrame{};
    if (!sceneCamera) co_return;

    // The camera draws its whole picture off screen at its surface's size,
    // so the reference's screen position falls where it does on screen.
    const int surfaceWidth = camera.surfaceWidth() > 0 ? camera.surfaceWidth() : width;
    const int surfaceHeight = camera.surfaceHeight() > 0 ? camera.surfaceHeight() : height;
    render::RenderTarget target(surfaceWidth, surfaceHeight, true);
    camera.targetTexture = &target;
    render::RenderScene capture;
    capture.Add(&camera);
    // The capture scene borrows the live scene's lights and renderers but holds this one camera,
    // so no other camera draws into the picture.
    if (render::RenderScene* scene = sceneCamera->scene()) {
        capture.ambientLight = scene->ambientLight;
        for (render::Light* l : scene->lights()) capture.Add(l);
        for (render::Renderer* r : scene->renderers()) capture.Add(r);
    }
    renderer->Render(capture, surfaceWidth, surfaceHeight);

    render::Texture picture(width, height, render::TextureFormat::RGBA32);
    picture.Fill({0, 0, 0, 0});
    // The corner is rounded down to whole pixels: a start of (100.7, 50.2) with a size of 256 x
    // 256 reads columns 100 to 355 and rows 50 to 305.
    target.ReadPixels(static_cast<int>(std::floor(start.x)), static_cast<int>(std::floor(start.y)), width, height,
                      picture, 0, 0);
    picture.Apply();
    std::vector<std::uint8_t> png = picture.EncodeToPNG();

    std::error_code ec;
    // The error-code form does not throw; if the folder cannot be made, the stream below fails to
    // open and that is logged.
    std::filesystem::create_directories(SavedBadgePath().parent_path(), ec);
    {
        std::ofstream out(SavedBadgePath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!out) Debug::LogError("Could not write " + SavedBadgePath().string());
    }

    // The target is a local of this routine, so the renderer and the camera must both let go of it
    // before it is destroyed.
    renderer->ReleaseTarget(&target);
    camera.targetTexture = nullptr;
    camera.cullingMask = 0xFFFFFFFFu;
}

}  // namespace GVX
