#include "Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cstdio>
#include <vector>

struct Font::Handles {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~Handles() {
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }
};

namespace {

std::vector<char32_t> decodeUtf8(const std::string& text) {
    std::vector<char32_t> codes;
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : 4;
        if (i + length > text.size())
            break;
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

struct OutlineSink {
    Path* path;
    float scale;
    float x;
    float baseline;
    float px(const FT_Vector* v) const { return x + v->x * scale; }
    float py(const FT_Vector* v) const { return baseline - v->y * scale; }
};

int moveTo(const FT_Vector* to, void* user) {
    auto* sink = static_cast<OutlineSink*>(user);
    sink->path->moveTo(sink->px(to), sink->py(to));
    return 0;
}

int lineTo(const FT_Vector* to, void* user) {
    auto* sink = static_cast<OutlineSink*>(user);
    sink->path->lineTo(sink->px(to), sink->py(to));
    return 0;
}

int conicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    auto* sink = static_cast<OutlineSink*>(user);
    sink->path->quadTo(sink->px(control), sink->py(control), sink->px(to), sink->py(to));
    return 0;
}

int cubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
    auto* sink = static_cast<OutlineSink*>(user);
    sink->path->cubicTo(sink->px(c1), sink->py(c1), sink->px(c2), sink->py(c2), sink->px(to),
                        sink->py(to));
    return 0;
}

}  // namespace

Font::Font(const std::filesystem::path& file) : handles_(std::make_unique<Handles>()) {
    if (FT_Init_FreeType(&handles_->library) != 0) {
        handles_->library = nullptr;
        return;
    }
    if (FT_New_Face(handles_->library, file.string().c_str(), 0, &handles_->face) != 0) {
        handles_->face = nullptr;
        std::fprintf(stderr, "cannot read the font %s\n", file.string().c_str());
    }
}

Font::~Font() = default;

bool Font::loaded() const {
    return handles_->face != nullptr;
}

Path Font::text(const std::string& utf8, float pixelSize, float x, float baseline,
                Align align) const {
    Path path;
    if (!loaded())
        return path;
    if (align != Align::Left) {
        const float w = width(utf8, pixelSize);
        x -= align == Align::Centre ? w / 2 : w;
    }
    FT_Face face = handles_->face;
    const float scale = pixelSize / face->units_per_EM;
    FT_Outline_Funcs funcs{};
    funcs.move_to = &moveTo;
    funcs.line_to = &lineTo;
    funcs.conic_to = &conicTo;
    funcs.cubic_to = &cubicTo;
    FT_UInt previous = 0;
    for (const char32_t code : decodeUtf8(utf8)) {
        const FT_UInt glyph = FT_Get_Char_Index(face, code);
        if (previous && glyph && FT_HAS_KERNING(face)) {
            FT_Vector kerning{};
            FT_Get_Kerning(face, previous, glyph, FT_KERNING_UNSCALED, &kerning);
            x += kerning.x * scale;
        }
        if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0)
            continue;
        OutlineSink sink{&path, scale, x, baseline};
        FT_Outline_Decompose(&face->glyph->outline, &funcs, &sink);
        x += face->glyph->advance.x * scale;
        previous = glyph;
    }
    return path;
}

float Font::width(const std::string& utf8, float pixelSize) const {
    if (!loaded())
        return 0;
    FT_Face face = handles_->face;
    const float scale = pixelSize / face->units_per_EM;
    float total = 0;
    FT_UInt previous = 0;
    for (const char32_t code : decodeUtf8(utf8)) {
        const FT_UInt glyph = FT_Get_Char_Index(face, code);
        if (previous && glyph && FT_HAS_KERNING(face)) {
            FT_Vector kerning{};
            FT_Get_Kerning(face, previous, glyph, FT_KERNING_UNSCALED, &kerning);
            total += kerning.x * scale;
        }
        if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0)
            continue;
        total += face->glyph->advance.x * scale;
        previous = glyph;
    }
    return total;
}

float Font::capHeight(float pixelSize) const {
    if (!loaded())
        return 0;
    FT_Face face = handles_->face;
    const FT_UInt glyph = FT_Get_Char_Index(face, 'H');
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0)
        return pixelSize * 0.73f;
    FT_BBox box{};
    FT_Outline_Get_CBox(&face->glyph->outline, &box);
    return box.yMax * pixelSize / face->units_per_EM;
}
