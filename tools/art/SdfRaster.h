#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "Region.h"
#include "SdfPaint.h"
#include "SdfShape.h"

namespace sdfart {

// A rectangular RGBA picture (premultiplied floats) that shapes are painted onto, and
// written as an 8-bit PNG. Shapes are painted from their distances (fill) or, as
// regions, from samples per pixel (paint). Painting work is split by rows over a few
// threads; each pixel is computed the same way whatever the split, so the output is the
// same on every run.
class SdfRaster {
  public:
    SdfRaster(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    Bounds bounds() const;

    // softness widens the edge into a ramp of that many pixels each side (shadows, glows).
    void fill(const SdfShape& shape, const Paint& paint, float softness = 0, float opacity = 1);
    void fill(const SdfShape& shape, Rgba color, float softness = 0, float opacity = 1);
    // A soft shadow of the shape, offset and blurred.
    void shadow(const SdfShape& shape, float dx, float dy, float blur, float opacity);
    void glow(const SdfShape& shape, Rgba color, float radius, float opacity = 1);

    // Paints the region, each pixel covered by the share of its samples inside
    // (setSamples), looking only at the pixels within the bounds when given: much faster
    // on large pictures when the region is small. The paint is taken at pixel centres,
    // depth 0.
    void paint(const Region& region, Rgba color);
    void paint(const Region& region, const Paint& paint);
    void paint(const Region& region, Rgba color, Bounds within);
    void paint(const Region& region, const Paint& paint, Bounds within);
    // Paints a soft copy of the region, blurred by about `radius` pixels and moved by
    // (dx, dy): drop shadows and glows. `within` bounds the region before the blur.
    void paintBlurred(const Region& region, Rgba color, float radius, Bounds within, float dx = 0,
                      float dy = 0);
    // Samples per pixel along each axis of a painted region (4 unless set): large smooth
    // pictures can do with fewer.
    void setSamples(int perAxis) { samples_ = perAxis < 1 ? 1 : perAxis; }

    // Later fills and paints are limited to the clip until it is cleared.
    void setClip(const SdfShape& clip) { clip_ = clip; }
    void setClip(Region clip) { regionClip_ = std::move(clip); }
    void clearClip();

    // Paints another raster scaled into the rectangle, smoothly resampled.
    void draw(const SdfRaster& source, float left, float top, float width, float height,
              float opacity = 1);
    // Lays another raster over this one unscaled, its top left corner on pixel (x, y).
    void drawAt(const SdfRaster& source, int x, int y, float opacity = 1);

    // Straight-alpha RGBA bytes of the whole picture.
    std::vector<unsigned char> bytes() const;
    // Compression 0 (none, fastest) .. 9 (smallest file, slow on large noisy pictures).
    bool savePng(const std::filesystem::path& file, int compression = 9) const;

  private:
    template <typename PerRow>
    void forRows(int top, int bottom, const PerRow& perRow);
    bool clippedAway(float x, float y) const;
    void blend(int x, int y, Rgba color, float coverage);
    Rgba sample(float x, float y) const;  // premultiplied, bilinear

    int width_;
    int height_;
    std::vector<float> pixels_;
    std::optional<SdfShape> clip_;
    Region regionClip_;
    int samples_ = 4;
};

}  // namespace sdfart
