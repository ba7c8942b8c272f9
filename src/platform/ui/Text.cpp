/*
 * Feeds the text's fields to the layout functions, to measure it or to draw it. Runs and Settings
 * are built again on each call, so a changed field shows at the next one. Populate uses the same
 * inputs as Layout and turns the placed glyphs into quads in canvas space.
 */
#include "platform/ui/Text.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/RectTransform.h"

namespace ui {

std::vector<StyledRun> Text::Runs() const {
    TextStyle base{color, bold, fontSize};
    if (supportRichText) return ParseRichText(text, base);
    if (text.empty()) return {};
    return {{text, base}};
}

TextSettings Text::Settings() const {
    TextSettings s;
    s.alignment = alignment;
    s.horizontalOverflow = horizontalOverflow;
    s.verticalOverflow = verticalOverflow;
    s.lineSpacing = lineSpacing;
    Canvas* c = canvas();
    RectTransform* rt = rectTransform();
    // Canvas scale and the rectangle's own vertical scale multiply: 2 and 1.5 give 3 pixels per
    // unit.
    float scale = c ? c->scaleFactor() : 1.0f;
    if (rt) scale *= rt->canvasScale().y;
    // The layout divides by this, so zero or a negative scale falls back to 1.
    s.scale = scale > 0 ? scale : 1.0f;
    return s;
}

float Text::preferredWidth() const { return PreferredWidth(Font::Default(), Runs(), Settings()); }

float Text::preferredHeight() const {
    RectTransform* rt = rectTransform();
    return PreferredHeight(Font::Default(), Runs(), rt ? rt->rect().width : 0, Settings());
}

TextLayoutResult Text::Layout() const {
    RectTransform* rt = rectTransform();
    return LayoutText(Font::Default(), Runs(), rt ? rt->rect().size() : Vec2{}, Settings());
}

void Text::Populate(std::vector<UiQuad>& out, GlyphAtlas& atlas) {
    RectTransform* rt = rectTransform();
    if (!rt || text.empty()) return;
    TextSettings s = Settings();
    TextLayoutResult laid = LayoutText(Font::Default(), Runs(), rt->rect().size(), s);
    // The run colours carry the text colour already; tint and fades apply on top.
    float alphaFactor = tint.a * alphaMultiplier * CanvasGroup::EffectiveAlpha(gameObject());
    // Layout coordinates start at the box's lower-left corner; this moves them into the
    // rectangle's local space.
    Vec2 origin = rt->rect().min();
    for (const PlacedGlyph& g : laid.glyphs) {
        const AtlasGlyph& a = atlas.Get(*g.face, g.glyph, g.pixelSize);
        // Glyphs without pixels need no quad; the pens after them are already placed.
        if (a.width == 0 || a.height == 0) continue;
        // The bitmap's lower edge is its top bearing less its height: 10 - 12 is 2 pixels below
        // the baseline, or 1 unit at scale 2.
        Vec2 lo{g.pen.x + static_cast<float>(a.bearingX) / s.scale,
                g.pen.y + static_cast<float>(a.bearingY - a.height) / s.scale};
        Vec2 size{static_cast<float>(a.width) / s.scale, static_cast<float>(a.height) / s.scale};
        UiQuad q;
        q.kind = UiQuad::Kind::Glyph;
        Vec2 c0 = rt->LocalToCanvas(origin + lo), c1 = rt->LocalToCanvas(origin + lo + size);
        q.rect = Rect::MinMax(c0, c1);
        q.uv = {static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(a.width),
                static_cast<float>(a.height)};
        q.color = {g.color.r * tint.r, g.color.g * tint.g, g.color.b * tint.b, g.color.a * alphaFactor};
        out.push_back(q);
    }
}

}  // namespace ui
