/*
 * Turns queued text requests into textures over successive updates, driven by two flags.
 * isRequestPending keeps Update idle until RequestTexture sets it, and isCameraPrepared says that
 * a staged ticket waits to be drawn. A ticket passes from the queue into activeTicket, then into
 * staged_ and the shared target, and from there into its own output texture. The ticket leaves the
 * queue after its copy, not when it is staged.
 */
#include "match/kits/RenderTextureGenerator.h"

#include "platform/Debug.h"
#include "platform/render/SceneCamera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FontFace.h"
#include "platform/ui/Text.h"

void RenderTextureGenerator::Awake() {
    renderCamera_ = GetComponent<render::SceneCamera>();
    renderCanvas_ = GetComponentInChildren<ui::Canvas>(true);
    if (renderCanvas_) renderText_ = renderCanvas_->GetComponentInChildren<ui::Text>(true);
}

render::SceneCamera* RenderTextureGenerator::RenderCamera() {
    if (!renderCamera_) renderCamera_ = GetComponent<render::SceneCamera>();
    return renderCamera_.get();
}

ui::Canvas* RenderTextureGenerator::RenderCanvas() {
    if (!renderCanvas_) renderCanvas_ = GetComponentInChildren<ui::Canvas>(true);
    return renderCanvas_.get();
}

ui::Text* RenderTextureGenerator::RenderText() {
    if (!renderText_) {
        if (ui::Canvas* canvas = RenderCanvas()) renderText_ = canvas->GetComponentInChildren<ui::Text>(true);
    }
    return renderText_.get();
}

void RenderTextureGenerator::RequestTexture(const std::string& text, std::array<int, 2> dimensions,
                                            render::TexturePtr output, const Color& textColour, bool useOutline,
                                            const Color& outlineColour) {
    isRequestPending = true;
    pendingRequests.push_back({std::move(output), text, dimensions, textColour, useOutline, outlineColour});
}

// With two tickets A and B, the first update stages A, the second draws A and stages B, and the
// third draws B, finds the queue empty and clears the pending flag.
void RenderTextureGenerator::Update() {
    if (!isRequestPending) return;
    if (isCameraPrepared) {
        render();
        isCameraPrepared = false;
        if (activeTicket.output) copyInto(*activeTicket.output);
        // RequestTexture appends at the back, so the front is still the ticket that was just
        // drawn, even when others were queued in between.
        if (!pendingRequests.empty()) pendingRequests.erase(pendingRequests.begin());
    }
    if (!pendingRequests.empty()) {
        activeTicket = pendingRequests.front();
        prepareRenderTarget();
        stage();
        return;
    }
    isRequestPending = false;
}

void RenderTextureGenerator::prepareRenderTarget() {
    if (!isRenderTexCreated) {
        renderTex = std::make_shared<render::RenderTarget>(activeTicket.dimensions[0], activeTicket.dimensions[1], false);
        isRenderTexCreated = true;
        if (render::SceneCamera* camera = RenderCamera()) camera->camera.targetTexture = renderTex.get();
    }
    isCameraPrepared = true;
}

void RenderTextureGenerator::stage() {
    staged_.text = activeTicket.text;
    staged_.textColour = activeTicket.textColour;
    staged_.useOutline = activeTicket.useOutline;
    staged_.outlineColour = activeTicket.outlineColour;
    staged_.outlineThickness = outlineThickness;
    if (ui::Text* text = RenderText()) {
        text->text = activeTicket.text;
        text->color = activeTicket.textColour;
    }
}

void RenderTextureGenerator::render() {
    if (!renderTex) return;
    try {
        KitTextRaster::Draw(staged_, renderTex->colour());
    } catch (const ui::FontError& e) {
        Debug::LogError(std::string("RenderTextureGenerator: the kit text cannot be drawn: ") + e.what());
        // The target still holds the previous ticket's picture; clearing it to transparent keeps
        // that text out of this ticket's texture.
        renderTex->colour().Fill({0, 0, 0, 0});
    }
    renderTex->MarkReadBack();
    ++renders_;
}

void RenderTextureGenerator::copyInto(render::Texture& texture) const {
    if (!renderTex) return;
    // The texture takes the target's size and format first, so that the full-target read below
    // fits it.
    texture.Reinitialize(renderTex->width(), renderTex->height(), renderTex->colour().format());
    renderTex->ReadPixels(0, 0, renderTex->width(), renderTex->height(), texture, 0, 0);
}
