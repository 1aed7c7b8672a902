#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "SdfPaint.h"
#include "SdfShape.h"

namespace sdfart {

// A rectangular RGBA picture (premultiplied floats) that shapes are painted onto, and
// written as an 8-bit PNG. Painting work is split by rows over a few threads; each pixel
// is computed the same way whatever the split, so the output is the same on every run.
class SdfRaster {
  public:
    SdfRaster(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // softness widens the edge into a ramp of that many pixels each side (shadows, glows).
    void fill(const SdfShape& shape, const Paint& paint, float softness = 0, float opacity = 1);
    void fill(const SdfShape& shape, Rgba color, float softness = 0, float opacity = 1);
    // A soft shadow of the shape, offset and blurred.
    void shadow(const SdfShape& shape, float dx, float dy, float blur, float opacity);
    void glow(const SdfShape& shape, Rgba color, float radius, float opacity = 1);

    // Later fills are limited to the clip shape until it is cleared.
    void setClip(const SdfShape& clip) { clip_ = clip; }
    void clearClip() { clip_.reset(); }

    // Paints another raster scaled into the rectangle, smoothly resampled.
    void draw(const SdfRaster& source, float left, float top, float width, float height,
              float opacity = 1);

    // Straight-alpha RGBA bytes of the whole picture.
    std::vector<unsigned char> bytes() const;
    bool savePng(const std::filesystem::path& file) const;

  private:
    template <typename PerRow>
    void forRows(int top, int bottom, const PerRow& perRow);
    void blend(int x, int y, Rgba color, float coverage);
    Rgba sample(float x, float y) const;  // premultiplied, bilinear

    int width_;
    int height_;
    std::vector<float> pixels_;
    std::optional<SdfShape> clip_;
};

}  // namespace sdfart
