#include "app/render/TextureScaler.h"

#include "platform/gl/GlRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/OverlayBatch.h"
#include "platform/render/RenderScene.h"
#include "platform/render/RenderTarget.h"

namespace GVX {

void TextureScaler::GPURescale(gl::GlRenderer& renderer, render::Texture& texture, int width, int height,
                               render::Texture::Filter filter) {
    if (width <= 0 || height <= 0) return;
    texture.filter = filter;
    texture.Apply();
    render::RenderTarget target(width, height, true);
    // A camera that draws nothing clears the target to transparent black.
    render::Camera clear;
    clear.targetTexture = &target;
    clear.cullingMask = 0;
    clear.backgroundColor = {0, 0, 0, 0};
    render::RenderScene scene;
    scene.Add(&clear);
    renderer.Render(scene, width, height);

    // The texture is drawn through a shared pointer that does not own it.
    render::TexturePtr view(&texture, [](render::Texture*) {});
    render::OverlayBatch batch;
    batch.AddQuad(0, 0, static_cast<float>(width), static_cast<float>(height), {1, 1, 1, 1}, view);
    renderer.DrawOverlay(batch, width, height, &target);
    renderer.ReadBack(target);
    renderer.ReleaseTarget(&target);

    // The new size and pixels; the version moves past the old one so that
    // the renderer uploads the texture again.
    const std::uint64_t old = texture.version();
    const render::Texture::Wrap wrap = texture.wrap;
    std::string name = texture.name;
    texture = render::Texture(width, height, render::TextureFormat::RGBA32);
    target.ReadPixels(0, 0, width, height, texture, 0, 0);
    texture.filter = filter;
    texture.wrap = wrap;
    texture.name = std::move(name);
    while (texture.version() <= old) texture.Apply();
}

void TextureScaler::ScaleTexture(gl::GlRenderer& renderer, const render::TexturePtr& texture, int width, int height,
                                 render::Texture::Filter filter) {
    if (texture) GPURescale(renderer, *texture, width, height, filter);
}

}  // namespace GVX
