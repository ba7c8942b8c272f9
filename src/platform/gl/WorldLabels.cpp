/*
 * Projects labelled world points to the screen and lays out the text of those that pass the tests,
 * collecting plates and glyphs as quads on one canvas that the UI overlay then turns into the
 * renderer's batch. Quads stay in pixels from the bottom-left corner until that hand-over, while
 * the recorded plate rectangles are flipped to the top-left here.
 */
#include "platform/gl/WorldLabels.h"

#include "platform/render/Camera.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UiDrawData.h"

#include <cmath>

namespace gl {

namespace {
constexpr float PAD_X = 4.0f, PAD_Y = 2.0f;
}  // namespace

void WorldLabels::Append(const render::Camera& camera, int width, int height, const std::vector<WorldLabel>& labels,
                         render::OverlayBatch& batch) {
    // Sized before the loop so that a skipped label keeps its slot and plates_[i] still belongs to
    // labels[i].
    plates_.assign(labels.size(), render::OverlayClip{});
    ui::UiDrawData data;
    data.screenSize = {static_cast<float>(width), static_cast<float>(height)};
    data.atlas = &atlas_;
    ui::UiCanvasDraw canvas;
    ui::Font& font = ui::Font::Default();
    ui::TextSettings settings;
    settings.alignment = ui::TextAnchor::LowerLeft;
    settings.horizontalOverflow = ui::HorizontalOverflow::Overflow;
    settings.verticalOverflow = ui::VerticalOverflow::Overflow;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const WorldLabel& label = labels[i];
        if (label.text.empty()) continue;
        const Vector3 at = camera.WorldToScreenPoint(label.world);
        // Tested before x and y are used, since they mean nothing for a point behind the camera.
        // The negated form also drops a NaN depth.
        if (!(at.z > camera.nearClipPlane)) continue;
        const std::vector<ui::StyledRun> runs{{label.text, {label.colour, label.bold, label.fontSize}}};
        const ui::TextLayoutResult laid = ui::LayoutText(font, runs, {1e6f, 1e6f}, settings);
        // The plate, in the UI's screen pixels (Y up): centred on the point, raised above it.
        const float w = std::ceil(laid.width) + 2.0f * PAD_X, h = std::ceil(laid.height) + 2.0f * PAD_Y;
        const float x0 = std::round(at.x - w * 0.5f), y0 = std::round(at.y + label.raise);
        if (x0 + w < 0.0f || x0 > static_cast<float>(width) || y0 + h < 0.0f || y0 > static_cast<float>(height))
            continue;
        // Flips Y: with height 720, y0 310 and h 20 the plate's top edge is 390 pixels down.
        plates_[i] = {x0, static_cast<float>(height) - (y0 + h), w, h};
        // Pushed before the glyphs, because quads are drawn in order and the text must cover its
        // plate.
        if (label.plate.a > 0.0f) {
            ui::UiQuad plate;
            plate.rect = {x0, y0, w, h};
            plate.color = label.plate;
            canvas.quads.push_back(plate);
        }
        // The laid-out box has its bottom-left corner at the origin.
        for (const ui::PlacedGlyph& g : laid.glyphs) {
            const ui::AtlasGlyph& a = atlas_.Get(*g.face, g.glyph, g.pixelSize);
            if (a.width == 0 || a.height == 0) continue;
            ui::UiQuad q;
            q.kind = ui::UiQuad::Kind::Glyph;
            // The pen is on the baseline: bearingY 10 and height 13 put the quad's bottom 3 pixels
            // below it.
            q.rect = {x0 + PAD_X + g.pen.x + static_cast<float>(a.bearingX),
                      y0 + PAD_Y + g.pen.y + static_cast<float>(a.bearingY - a.height), static_cast<float>(a.width),
                      static_cast<float>(a.height)};
            q.uv = {static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(a.width),
                    static_cast<float>(a.height)};
            q.color = g.color;
            canvas.quads.push_back(q);
        }
    }
    if (canvas.quads.empty()) return;
    data.canvases.push_back(std::move(canvas));
    overlay_.Append(data, batch);
}

}  // namespace gl
