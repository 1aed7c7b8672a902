#include "GlyphOutlines.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <limits>
#include <vector>

#include "SdfPath.h"

namespace sdfart {

struct GlyphOutlines::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

namespace {

std::vector<char32_t> decode(std::string_view utf8) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        int extra = c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc0 ? 1 : 0;
        char32_t code = extra == 0 ? c : c & (0x3f >> extra);
        ++i;
        for (; extra > 0 && i < utf8.size(); --extra, ++i)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3f);
        out.push_back(code);
    }
    return out;
}

struct Outliner {
    SdfPath path;
    float originX = 0;
    float baseline = 0;
    float scale = 1;

    float px(const FT_Vector* v) const { return originX + static_cast<float>(v->x) * scale; }
    float py(const FT_Vector* v) const { return baseline - static_cast<float>(v->y) * scale; }
};

int moveTo(const FT_Vector* to, void* user) {
    auto* o = static_cast<Outliner*>(user);
    o->path.close().moveTo(o->px(to), o->py(to));
    return 0;
}

int lineTo(const FT_Vector* to, void* user) {
    auto* o = static_cast<Outliner*>(user);
    o->path.lineTo(o->px(to), o->py(to));
    return 0;
}

int conicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    auto* o = static_cast<Outliner*>(user);
    o->path.quadTo(o->px(control), o->py(control), o->px(to), o->py(to));
    return 0;
}

int cubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
    auto* o = static_cast<Outliner*>(user);
    o->path.cubicTo(o->px(c1), o->py(c1), o->px(c2), o->py(c2), o->px(to), o->py(to));
    return 0;
}

// Lays the text out from x 0 on baseline 0 and returns its contours.
std::vector<std::vector<Point>> layOut(FT_Face face, std::string_view utf8, float size,
                                       float tracking) {
    Outliner outliner;
    outliner.scale = size / static_cast<float>(face->units_per_EM);
    FT_Outline_Funcs funcs{};
    funcs.move_to = moveTo;
    funcs.line_to = lineTo;
    funcs.conic_to = conicTo;
    funcs.cubic_to = cubicTo;
    FT_UInt previous = 0;
    for (const char32_t code : decode(utf8)) {
        const FT_UInt glyph = FT_Get_Char_Index(face, code);
        if (previous != 0 && glyph != 0 && FT_HAS_KERNING(face)) {
            FT_Vector kern{};
            FT_Get_Kerning(face, previous, glyph, FT_KERNING_UNSCALED, &kern);
            outliner.originX += static_cast<float>(kern.x) * outliner.scale;
        }
        if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) == 0 &&
            face->glyph->format == FT_GLYPH_FORMAT_OUTLINE)
            FT_Outline_Decompose(&face->glyph->outline, &funcs, &outliner);
        outliner.path.close();
        outliner.originX +=
            static_cast<float>(face->glyph->metrics.horiAdvance) * outliner.scale + tracking;
        previous = glyph;
    }
    return outliner.path.contours();
}

Bounds inkOf(const std::vector<std::vector<Point>>& contours) {
    Bounds b{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
             std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const auto& contour : contours)
        for (const Point& p : contour)
            b = b.joined({p.x, p.y, p.x, p.y});
    return contours.empty() ? Bounds{} : b;
}

}  // namespace

GlyphOutlines::GlyphOutlines(const std::filesystem::path& fontFile) : face_(new Face) {
    if (FT_Init_FreeType(&face_->library) != 0)
        return;
    if (FT_New_Face(face_->library, fontFile.string().c_str(), 0, &face_->face) != 0)
        face_->face = nullptr;
}

GlyphOutlines::~GlyphOutlines() {
    if (face_->face)
        FT_Done_Face(face_->face);
    if (face_->library)
        FT_Done_FreeType(face_->library);
}

bool GlyphOutlines::loaded() const {
    return face_->face != nullptr;
}

SdfShape GlyphOutlines::centred(std::string_view utf8, float size, float cx, float cy,
                                float tracking) const {
    if (!loaded())
        return SdfShape([](float, float) { return 1e9f; }, {});
    auto contours = layOut(face_->face, utf8, size, tracking);
    const Bounds ink = inkOf(contours);
    const float dx = cx - (ink.left + ink.right) / 2;
    const float dy = cy - (ink.top + ink.bottom) / 2;
    for (auto& contour : contours) {
        for (Point& p : contour) {
            p.x += dx;
            p.y += dy;
        }
    }
    return shapes::polygon(std::move(contours));
}

float GlyphOutlines::fittingSize(std::string_view utf8, float maxSize, float maxWidth,
                                 float tracking) const {
    if (!loaded())
        return maxSize;
    const Bounds ink = inkOf(layOut(face_->face, utf8, maxSize, tracking));
    const float width = ink.right - ink.left;
    return width > maxWidth ? maxSize * maxWidth / width : maxSize;
}

}  // namespace sdfart
