#pragma once
// The UI overlay drawn for real and read back as pixels: a window of a
// virtual X server, the renderer, a target of the test's size (1280 x 720
// unless it names another) cleared to the test's backdrop, and the looks at
// a part's place on the screen the screenshot tests check. Images draw the
// pictures their sprite keys name when the test gives a texture lookup (the
// game gives its sprite table's).
#include "platform/gl/GlRenderer.h"
#include "platform/gl/GlWindow.h"
#include "platform/gl/UiOverlay.h"
#include "platform/math/ColorConversions.h"
#include "platform/render/RenderTarget.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDrawBuilder.h"
#include "support/XvfbDisplay.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

namespace testsupport {

struct OverlayPixels {
    int width, height;
    Color backdrop;
    XvfbDisplay display;
    gl::GlWindow window;
    gl::GlRenderer renderer;
    render::RenderTarget target;
    std::string folder;  // under the temporary folder, where each frame is written
    std::function<render::TexturePtr(const std::string&)> textureLookup;  // none: images draw their colour

    OverlayPixels(const char* title, std::string frames, int w = 1280, int h = 720, Color clear = {0, 0, 0, 1})
        : width(w), height(h), backdrop(clear), window(title, w, h, true), target(w, h), folder(std::move(frames)) {}
    ~OverlayPixels() { renderer.ReleaseTarget(&target); }

    // Lays out and draws every canvas on the backdrop and writes the frame
    // as NAME.png.
    const render::Texture& Draw(const std::string& name) {
        ui::Canvas::UpdateAllLayouts();
        target.colour().Fill(backdrop);
        ui::UiDrawBuilder builder;
        gl::UiOverlay overlay;
        overlay.textureLookup = textureLookup;
        render::OverlayBatch batch;
        overlay.Append(builder.Build(), batch);
        renderer.DrawOverlay(batch, width, height, &target);
        const auto dir = std::filesystem::temp_directory_path() / folder;
        std::filesystem::create_directories(dir);
        target.colour().WritePNG((dir / (name + ".png")).string());
        return target.colour();
    }
    // The screen rectangle of a part, in pixels.
    static ui::Rect OnScreen(GameObject* go) {
        auto* rt = go->GetComponent<ui::RectTransform>();
        const float k = rt->gameObject()->GetComponentInParent<ui::Canvas>()->rootCanvas()->scaleFactor();
        const ui::Rect r = rt->canvasRect();
        return {r.x * k, r.y * k, r.width * k, r.height * k};
    }
    static Color At(const render::Texture& f, float x, float y) {
        return f.GetPixel(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    }
    static Color Centre(const render::Texture& f, GameObject* go) {
        const ui::Rect r = OnScreen(go);
        return At(f, r.x + r.width / 2, r.y + r.height / 2);
    }
    static float Light(const Color& c) { return (c.r + c.g + c.b) / 3; }
    // The brightest pixel inside a part (its text strokes).
    static float Brightest(const render::Texture& f, GameObject* go) {
        const ui::Rect r = OnScreen(go);
        float best = 0;
        for (int y = static_cast<int>(r.y) + 1; y < static_cast<int>(r.y + r.height) - 1; ++y)
            for (int x = static_cast<int>(r.x) + 1; x < static_cast<int>(r.x + r.width) - 1; ++x)
                best = std::max(best, Light(f.GetPixel(x, y)));
        return best;
    }
    static Color Hex(const char* h) { return *ColorConversions::ParseHex(h); }
    static bool Near(const Color& a, const Color& b, float tolerance) {
        return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
    }
};

}  // namespace testsupport
