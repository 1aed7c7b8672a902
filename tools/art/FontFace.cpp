/*
 * Loads a font through FreeType and walks UTF-8 text glyph by glyph, sending the outlines to a
 * sink. The pen position x runs through the whole layout: kerning moves it before a glyph, the
 * advance and tracking after it. Glyphs are loaded in font units and scaled here, and the
 * callbacks receive sink, scale and pen through a GlyphPlacement.
 */
#include "FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <vector>

struct FontFace::Handles {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~Handles() {
        // The face goes first: FT_Done_FreeType also destroys the library's faces, so the reverse
        // order would free it twice.
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }
};

namespace {

// A sequence cut off at the end ends the text.
std::vector<char32_t> decodeUtf8(std::string_view text) {
    std::vector<char32_t> codes;
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : 4;
        if (i + length > text.size())
            break;
        // The lead byte gives its low bits and each following byte adds six: 0xC3 0xA9 gives 3,
        // then 3 << 6 | 0x29 = 0xE9.
        char32_t code = length == 1   ? lead
                        : length == 2 ? lead & 0x1f
                        : length == 3 ? lead & 0x0f
                                      : lead & 0x07;
        for (int k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
        codes.push_back(code);
        i += static_cast<size_t>(length);
    }
    return codes;
}

// One glyph's outline in font units, placed at its pen position.
struct GlyphPlacement {
    FontFace::Sink* sink;
    float scale;
    float x;
    float baseline;
    float px(const FT_Vector* v) const { return x + static_cast<float>(v->x) * scale; }
    // Font units have y up and the sink has y down, so y is subtracted from the baseline.
    float py(const FT_Vector* v) const { return baseline - static_cast<float>(v->y) * scale; }
};

int moveTo(const FT_Vector* to, void* user) {
    auto* glyph = static_cast<GlyphPlacement*>(user);
    glyph->sink->moveTo(glyph->px(to), glyph->py(to));
    // FreeType stops decomposing the outline when a callback returns anything but 0.
    return 0;
}

int lineTo(const FT_Vector* to, void* user) {
    auto* glyph = static_cast<GlyphPlacement*>(user);
    glyph->sink->lineTo(glyph->px(to), glyph->py(to));
    return 0;
}

int conicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    auto* glyph = static_cast<GlyphPlacement*>(user);
    glyph->sink->quadTo(glyph->px(control), glyph->py(control), glyph->px(to), glyph->py(to));
    return 0;
}

int cubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
    auto* glyph = static_cast<GlyphPlacement*>(user);
    glyph->sink->cubicTo(glyph->px(c1), glyph->py(c1), glyph->px(c2), glyph->py(c2), glyph->px(to),
                         glyph->py(to));
    return 0;
}

}  // namespace

// A failure leaves the handle null, so loaded() returns false and the destructor skips it.
FontFace::FontFace(const std::filesystem::path& file) : handles_(std::make_unique<Handles>()) {
    if (FT_Init_FreeType(&handles_->library) != 0) {
        handles_->library = nullptr;
        return;
    }
    if (FT_New_Face(handles_->library, file.string().c_str(), 0, &handles_->face) != 0)
        handles_->face = nullptr;
}

FontFace::~FontFace() = default;

bool FontFace::loaded() const {
    return handles_->face != nullptr;
}

float FontFace::layOut(std::string_view utf8, float pixelSize, float x, float baseline,
                       float tracking, Sink* sink) const {
    if (!loaded())
        return x;
    FT_Face face = handles_->face;
    // Pixels per font unit: 32 pixels on a 2048 unit em give 1/64, so an advance of 1024 moves the
    // pen 16 pixels.
    const float scale = pixelSize / static_cast<float>(face->units_per_EM);
    FT_Outline_Funcs funcs{};
    funcs.move_to = &moveTo;
    funcs.line_to = &lineTo;
    funcs.conic_to = &conicTo;
    funcs.cubic_to = &cubicTo;
    FT_UInt previous = 0;
    for (const char32_t code : decodeUtf8(utf8)) {
        const FT_UInt glyph = FT_Get_Char_Index(face, code);
        // Index 0 means a missing glyph, and also that nothing came before, so neither is kerned.
        if (previous && glyph && FT_HAS_KERNING(face)) {
            FT_Vector kerning{};
            // Unscaled kerning comes in font units and takes the same scale as the outlines.
            FT_Get_Kerning(face, previous, glyph, FT_KERNING_UNSCALED, &kerning);
            x += static_cast<float>(kerning.x) * scale;
        }
        // A glyph that fails to load is skipped without an advance, and previous keeps the last
        // one that loaded.
        if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) !=
            0)
            continue;
        if (sink) {
            GlyphPlacement placement{sink, scale, x, baseline};
            if (face->glyph->format == FT_GLYPH_FORMAT_OUTLINE)
                FT_Outline_Decompose(&face->glyph->outline, &funcs, &placement);
            sink->endGlyph();
        }
        // Tracking follows the last letter too, so it is part of the returned x.
        x += static_cast<float>(face->glyph->advance.x) * scale + tracking;
        previous = glyph;
    }
    return x;
}

float FontFace::capHeight(float pixelSize, float fallback) const {
    if (!loaded())
        return 0;
    FT_Face face = handles_->face;
    const FT_UInt glyph = FT_Get_Char_Index(face, 'H');
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return fallback;
    FT_BBox box{};
    FT_Outline_Get_CBox(&face->glyph->outline, &box);
    // The baseline is y 0 in font units, so the top of the box is the height: 1400 of 2000 units
    // at 50 pixels give 35.
    return box.yMax * pixelSize / face->units_per_EM;
}
