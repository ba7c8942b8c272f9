#pragma once
// One kit-text generator: an off-screen camera over a canvas with one text
// line. Callers queue tickets (a text, its colours and the texture to fill);
// once a frame the generator renders the ticket staged in the frame before,
// copies the picture into that ticket's texture and stages the next one, so
// n queued texts are done after n + 1 updates and nobody waits. Its one
// render target is made at the size of the first ticket it stages and
// serves every later one; each filled texture takes the target's size.
//
// Headless, "rendering" draws the staged line into the target on the CPU
// (KitTextRaster); when the object carries a canvas with a text, the text
// shows the staged line too.
#include "match/kits/KitTextRaster.h"
#include "platform/Color.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace render {
class SceneCamera;
}
namespace ui {
class Canvas;
class Text;
}

class RenderTextureGenerator : public Component {
public:
    struct RequestTicket {
        render::TexturePtr output;
        std::string text;
        std::array<int, 2> dimensions{0, 0};  // width, height
        Color textColour{1, 1, 1, 1};
        bool useOutline = true;
        Color outlineColour{0, 0, 0, 1};
    };

    bool isRequestPending = false;
    bool isCameraPrepared = false;
    std::vector<RequestTicket> pendingRequests;
    RequestTicket activeTicket;
    bool isRenderTexCreated = false;
    std::shared_ptr<render::RenderTarget> renderTex;
    // The outline's width in pixels of the text line; 0: one 32nd of the target's height.
    int outlineThickness = 0;

    // The camera on the generator's object, the canvas in its children and
    // the text in the canvas's children; looked up when the field is empty.
    render::SceneCamera* RenderCamera();
    ui::Canvas* RenderCanvas();
    ui::Text* RenderText();

    // Queues a ticket; the texture is filled by a later update.
    void RequestTexture(const std::string& text, std::array<int, 2> dimensions, render::TexturePtr output,
                        const Color& textColour, bool useOutline, const Color& outlineColour);

    // What the canvas shows now.
    const KitTextRaster::Line& stagedLine() const { return staged_; }
    // How many times the camera has rendered.
    int renders() const { return renders_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void prepareRenderTarget();
    void stage();
    void render();
    void copyInto(render::Texture& texture) const;

    Handle<render::SceneCamera> renderCamera_;
    Handle<ui::Canvas> renderCanvas_;
    Handle<ui::Text> renderText_;
    KitTextRaster::Line staged_;
    int renders_ = 0;
};
