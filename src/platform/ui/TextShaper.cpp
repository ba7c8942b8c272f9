/*
 * Runs one HarfBuzz pass over the text and copies the result into plain structs.
 */
#include "platform/ui/TextShaper.h"

#include <hb.h>

namespace ui {

ShapedText Shape(FontFace& face, std::string_view utf8, int pixelSize) {
    ShapedText out;
    if (utf8.empty()) return out;
    auto* font = static_cast<hb_font_t*>(face.ShapingFont(pixelSize));
    hb_buffer_t* buf = hb_buffer_create();
    hb_buffer_add_utf8(buf, utf8.data(), static_cast<int>(utf8.size()), 0, static_cast<int>(utf8.size()));
    // Shaping needs a direction and script, which are guessed from the text already in the buffer.
    hb_buffer_guess_segment_properties(buf);
    hb_shape(font, buf, nullptr, 0);
    unsigned int count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &count);
    out.glyphs.reserve(count);
    for (unsigned int i = 0; i < count; ++i) {
        ShapedGlyph g;
        // After shaping, this field holds a glyph index, no longer a Unicode code point.
        g.glyph = info[i].codepoint;
        g.cluster = info[i].cluster;
        // Positions come in 64ths of a pixel: 672 is 10.5.
        g.xAdvance = static_cast<float>(pos[i].x_advance) / 64.0f;
        g.xOffset = static_cast<float>(pos[i].x_offset) / 64.0f;
        g.yOffset = static_cast<float>(pos[i].y_offset) / 64.0f;
        out.advance += g.xAdvance;
        out.glyphs.push_back(g);
    }
    // The info and pos arrays belong to the buffer, so it goes only after the copying.
    hb_buffer_destroy(buf);
    return out;
}

}  // namespace ui
