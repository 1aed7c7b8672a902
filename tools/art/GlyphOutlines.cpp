/*
 * Turns text into contours by letting FontFace lay it out into a sink that records an SdfPath.
 * text() returns that path directly, while centred() and fittingSize() first measure the box
 * around the contour points, the ink, which can differ from the advance that width() reports. When
 * the font did not load, these three return a stand-alone fallback instead of laying anything out.
 */
#include "GlyphOutlines.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "FontFace.h"
#include "SdfPath.h"

namespace sdfart {

namespace {

class ContourSink : public FontFace::Sink {
  public:
    // Closes the previous contour before starting the next, since a glyph such as "O" has several
    // and the sink is told only of the glyph's end. close() therefore also runs on an empty path
    // and directly after endGlyph().
    void moveTo(float x, float y) override { path.close().moveTo(x, y); }
    void lineTo(float x, float y) override { path.lineTo(x, y); }
    void quadTo(float cx, float cy, float x, float y) override { path.quadTo(cx, cy, x, y); }
    void cubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y) override {
        path.cubicTo(c1x, c1y, c2x, c2y, x, y);
    }
    void endGlyph() override { path.close(); }

    SdfPath path;
};

// Lays the text out from x 0 on baseline 0 and returns its contours.
std::vector<std::vector<Point>> layOut(const FontFace& face, std::string_view utf8, float size,
                                       float tracking) {
    ContourSink sink;
    face.layOut(utf8, size, 0, 0, tracking, &sink);
    return sink.path.contours();
}

Bounds inkOf(const std::vector<std::vector<Point>>& contours) {
    // Starts inside out, so the first point joined replaces all four sides. Without contours, as
    // for blank text, the result is an empty box and not these extremes.
    Bounds b{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
             std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const auto& contour : contours)
        for (const Point& p : contour)
            b = b.joined({p.x, p.y, p.x, p.y});
    return contours.empty() ? Bounds{} : b;
}

}  // namespace

GlyphOutlines::GlyphOutlines(const std::filesystem::path& fontFile)
    : face_(std::make_unique<FontFace>(fontFile)) {}

// Defined here because the header only forward-declares FontFace, and unique_ptr needs the
// complete type to delete it.
GlyphOutlines::~GlyphOutlines() = default;

bool GlyphOutlines::loaded() const {
    return face_->loaded();
}

SdfShape GlyphOutlines::centred(std::string_view utf8, float size, float cx, float cy,
                                float tracking) const {
    // Without a font the distance is a huge constant, so every point lies far outside the shape.
    if (!loaded())
        return SdfShape([](float, float) { return 1e9f; }, {});
    auto contours = layOut(*face_, utf8, size, tracking);
    const Bounds ink = inkOf(contours);
    // Ink running from 2 to 42 with cx 100 moves by 78 and ends up at 80 to 120.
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
    const Bounds ink = inkOf(layOut(*face_, utf8, maxSize, tracking));
    const float width = ink.right - ink.left;
    // Unhinted outlines scale in proportion to the size, so one layout is enough: at size 40, ink
    // 200 wide and a limit of 150 give size 30. Text without ink has width 0 and keeps maxSize.
    return width > maxWidth ? maxSize * maxWidth / width : maxSize;
}

SdfPath GlyphOutlines::text(std::string_view utf8, float size, float x, float baseline,
                            Align align) const {
    if (!loaded())
        return {};
    if (align != Align::Left) {
        const float w = width(utf8, size);
        // For text 60 wide at x 100, Centre starts at 70 and Right at 40.
        x -= align == Align::Centre ? w / 2 : w;
    }
    ContourSink sink;
    face_->layOut(utf8, size, x, baseline, 0, &sink);
    return sink.path;
}

float GlyphOutlines::width(std::string_view utf8, float size) const {
    // With no sink nothing is drawn, and starting at x 0 makes the returned end position the width
    // itself.
    return face_->layOut(utf8, size, 0, 0, 0, nullptr);
}

float GlyphOutlines::capHeight(float size) const {
    return face_->capHeight(size, size * 0.73f);
}

}  // namespace sdfart
