/*
 * Opens one font file twice, in FreeType to measure and draw glyphs and in HarfBuzz to shape text.
 * Impl holds both sets of handles and remembers the size last set on each, so drawing or shaping
 * sets a size only when it differs. Both read face 0 of the file, so a glyph index from shaping
 * names the same glyph in Rasterize.
 */
#include "platform/ui/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include <cstring>

namespace ui {

struct FontFace::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_blob_t* blob = nullptr;
    hb_face_t* hbFace = nullptr;
    hb_font_t* hbFont = nullptr;
    int ftSize = 0;
    int hbSize = 0;

    ~Impl() {
        if (hbFont) hb_font_destroy(hbFont);
        if (hbFace) hb_face_destroy(hbFace);
        if (blob) hb_blob_destroy(blob);
        // The face goes before its library, since FT_Done_FreeType also frees the faces still open
        // in it.
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }

    void SetFreeTypeSize(int pixelSize) {
        if (ftSize == pixelSize) return;
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0)
            throw FontError("cannot set the font size " + std::to_string(pixelSize));
        ftSize = pixelSize;
    }
};

FontFace::FontFace(const std::string& path, int id) : impl_(std::make_unique<Impl>()), path_(path), id_(id) {
    // impl_ is already built here, so a throw from this body still runs ~Impl, which frees
    // whatever was opened.
    if (FT_Init_FreeType(&impl_->library) != 0) throw FontError("cannot start FreeType");
    if (FT_New_Face(impl_->library, path.c_str(), 0, &impl_->face) != 0)
        throw FontError("cannot read the font file " + path);
    impl_->blob = hb_blob_create_from_file_or_fail(path.c_str());
    if (!impl_->blob) throw FontError("cannot read the font file " + path);
    impl_->hbFace = hb_face_create(impl_->blob, 0);
    impl_->hbFont = hb_font_create(impl_->hbFace);
    hb_ot_font_set_funcs(impl_->hbFont);
}

FontFace::~FontFace() = default;

FontMetrics FontFace::Metrics(int pixelSize) const {
    const FT_Face f = impl_->face;
    // Font units to pixels: with 2048 units per em, size 16 gives 1/128, so an ascender of 1920
    // becomes 15.
    float scale = static_cast<float>(pixelSize) / static_cast<float>(f->units_per_EM);
    return {f->ascender * scale, f->descender * scale, f->height * scale};
}

GlyphBitmap FontFace::Rasterize(uint32_t glyph, int pixelSize) {
    impl_->SetFreeTypeSize(pixelSize);
    FT_Face f = impl_->face;
    if (FT_Load_Glyph(f, glyph, FT_LOAD_DEFAULT | FT_LOAD_NO_HINTING) != 0 ||
        FT_Render_Glyph(f->glyph, FT_RENDER_MODE_NORMAL) != 0)
        throw FontError("cannot draw glyph " + std::to_string(glyph) + " of " + path_);
    const FT_Bitmap& bm = f->glyph->bitmap;
    GlyphBitmap out;
    out.width = static_cast<int>(bm.width);
    out.height = static_cast<int>(bm.rows);
    out.bearingX = f->glyph->bitmap_left;
    out.bearingY = f->glyph->bitmap_top;
    out.pixels.resize(static_cast<size_t>(out.width) * out.height);
    // Copied row by row because FreeType's pitch may be wider than the row; a blank glyph has no
    // rows.
    for (int row = 0; row < out.height; ++row)
        std::memcpy(out.pixels.data() + static_cast<size_t>(row) * out.width, bm.buffer + row * bm.pitch,
                    static_cast<size_t>(out.width));
    return out;
}

void* FontFace::ShapingFont(int pixelSize) {
    if (impl_->hbSize != pixelSize) {
        // At 16 pixels the scale is 1024. All sizes share this one font, so finish shaping before
        // asking for another size.
        hb_font_set_scale(impl_->hbFont, pixelSize * 64, pixelSize * 64);
        impl_->hbSize = pixelSize;
    }
    return impl_->hbFont;
}

}  // namespace ui
