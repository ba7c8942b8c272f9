#pragma once
// Turns the UI of the loaded scenes into draw data once a frame: lays out the
// canvases, brings control tints up to date, and collects every canvas's
// quads in sorting order, glyphs rasterised into the builder's atlas.
#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/UiDrawData.h"

namespace ui {

class UiDrawBuilder {
public:
    UiDrawData Build();
    GlyphAtlas& atlas() { return atlas_; }

private:
    GlyphAtlas atlas_{1024, 1024};
};

}  // namespace ui
