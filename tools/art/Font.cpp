/*
 * Turns text into a Path by letting FontFace do the layout while PathSink forwards each outline
 * call. Measuring uses the same layout without a sink, so widths and outlines agree. A font that
 * failed to load gives empty paths.
 */
#include "Font.h"

#include <cstdio>

#include "FontFace.h"

namespace {

class PathSink : public FontFace::Sink {
  public:
    explicit PathSink(Path& path) : path_(path) {}
    void moveTo(float x, float y) override { path_.moveTo(x, y); }
    void lineTo(float x, float y) override { path_.lineTo(x, y); }
    void quadTo(float cx, float cy, float x, float y) override { path_.quadTo(cx, cy, x, y); }
    void cubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y) override {
        path_.cubicTo(c1x, c1y, c2x, c2y, x, y);
    }

  private:
    Path& path_;
};

}  // namespace

Font::Font(const std::filesystem::path& file) : face_(std::make_unique<FontFace>(file)) {
    if (!face_->loaded())
        std::fprintf(stderr, "cannot read the font %s\n", file.string().c_str());
}

Font::~Font() = default;

bool Font::loaded() const {
    return face_->loaded();
}

Path Font::text(const std::string& utf8, float pixelSize, float x, float baseline,
                Align align) const {
    Path path;
    if (!loaded())
        return path;
    if (align != Align::Left) {
        // Alignment uses the advance width, not the ink: at x 300 a width of 100 starts centred
        // text at 250 and right-aligned text at 200.
        const float w = width(utf8, pixelSize);
        x -= align == Align::Centre ? w / 2 : w;
    }
    PathSink sink(path);
    face_->layOut(utf8, pixelSize, x, baseline, 0, &sink);
    return path;
}

float Font::width(const std::string& utf8, float pixelSize) const {
    // Starting at x 0 makes the returned end position the width.
    return face_->layOut(utf8, pixelSize, 0, 0, 0, nullptr);
}

float Font::capHeight(float pixelSize) const {
    return face_->capHeight(pixelSize, pixelSize * 0.73f);
}
