#pragma once
// What the UI hands the renderer each frame: one list of quads per canvas,
// the canvases bottom first, each list in drawing order. See
// docs/platform-ui.md for the conventions (screen pixels with Y up for screen
// canvases, canvas units in the canvas's plane for world-space ones; image
// UVs 0..1 from the lower-left corner; glyph UVs in atlas pixels).
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Rect.h"

namespace ui {

class GlyphAtlas;

struct UiQuad {
    enum class Kind { Image, Glyph };
    Kind kind = Kind::Image;
    Rect rect;            // where it is drawn
    Rect uv{0, 0, 1, 1};  // Image: 0..1 of the texture, Y up; Glyph: atlas pixels, Y down
    std::string texture;  // Image: the texture key, empty for plain colour
    Color color;          // multiplies the texture (or the glyph's coverage), alpha included
    bool clipped = false;
    Rect clip;            // when clipped: nothing outside is drawn (same space as rect)
};

struct UiCanvasDraw {
    const Canvas* canvas = nullptr;
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingLayer = 0;
    int sortingOrder = 0;
    float scaleFactor = 1;  // screen pixels per canvas unit
    std::vector<UiQuad> quads;
};

struct UiDrawData {
    Vec2 screenSize;
    std::vector<UiCanvasDraw> canvases;
    const GlyphAtlas* atlas = nullptr;  // the texture of every Glyph quad
};

}  // namespace ui
