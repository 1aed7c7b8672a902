/*
 * Paints shapes and regions into a float buffer and turns it into PNG bytes. Fills and paints work
 * out how much of a pixel is covered, apply the clips and hand colour and coverage to blend, which
 * lays them over what is there. Colours arrive with straight alpha, are stored premultiplied and
 * are divided back in bytes(). Later calls cover earlier ones, so their order matters, and a clip
 * affects only the calls made while it is set. Draw and drawAt combine whole rasters and ignore
 * the clips.
 */
#include "SdfRaster.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "PngFile.h"

namespace sdfart {

namespace {

constexpr int kThreads = 8;

// Share of a pixel covered at a signed distance. A hard edge is a ramp one pixel wide: 1 at -0.5,
// 0.5 on the outline, 0 at 0.5. A soft edge is an S-curve from 1 at -softness to 0 at +softness,
// still 0.5 on the outline.
float coverageOf(float distance, float softness) {
    if (softness <= 0.5f)
        return std::clamp(0.5f - distance, 0.f, 1.f);
    const float t = std::clamp((softness - distance) / (2 * softness), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

// Blurs the values of a width x height grid by about `radius` cells. Three box passes
// each way come close to a Gaussian.
void blurInPlace(std::vector<float>& values, int w, int h, float radius) {
    // Half width of the box: radius 10 gives 6, a window of 13 cells. At least 1, so even a tiny
    // radius blurs a little.
    const int box = std::max(1, static_cast<int>(std::lround(radius / 1.7f)));
    std::vector<float> line;
    const auto blurLine = [&](float* start, int count, int stride) {
        line.assign(static_cast<size_t>(count), 0);
        for (int pass = 0; pass < 3; ++pass) {
            // Each pass reads from a copy, because the running sum still needs old values of cells
            // that have already been overwritten.
            for (int i = 0; i < count; ++i)
                line[static_cast<size_t>(i)] = start[i * stride];
            float sum = 0;
            for (int i = -box; i <= box; ++i)
                if (i >= 0 && i < count)
                    sum += line[static_cast<size_t>(i)];
            for (int i = 0; i < count; ++i) {
                // The divisor is the full window even near the ends, so cells beyond the grid
                // count as zero and the values fade out there.
                start[i * stride] = sum / static_cast<float>(2 * box + 1);
                // Slides the window one cell on: the cell leaving on the left is subtracted and
                // the one entering on the right added, so the cost does not grow with the radius.
                const int out = i - box;
                const int in = i + box + 1;
                if (out >= 0)
                    sum -= line[static_cast<size_t>(out)];
                if (in < count)
                    sum += line[static_cast<size_t>(in)];
            }
        }
    };
    // Blurring the rows and then the columns of the result gives a two-dimensional blur.
    for (int y = 0; y < h; ++y)
        blurLine(&values[static_cast<size_t>(y * w)], w, 1);
    for (int x = 0; x < w; ++x)
        blurLine(&values[static_cast<size_t>(x)], h, w);
}

}  // namespace

// Four floats per pixel, all zero: the picture starts fully transparent.
SdfRaster::SdfRaster(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width * height * 4), 0.f) {}

Bounds SdfRaster::bounds() const {
    return {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
}

// Calls perRow for each y from top up to, but not including, bottom, and returns when all are
// done. From 64 rows on, the calls run at the same time on several threads, so perRow may write
// only to its own row, and the paints, regions and distances it calls must bear concurrent use.
template <typename PerRow>
void SdfRaster::forRows(int top, int bottom, const PerRow& perRow) {
    const int rows = bottom - top;
    if (rows <= 0)
        return;
    if (rows < 64) {
        for (int y = top; y < bottom; ++y)
            perRow(y);
        return;
    }
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            // Rows are dealt out in turn, so a costly part of the picture is spread over the
            // threads: with top = 10, thread 2 takes rows 12, 20, 28 and so on.
            for (int y = top + t; y < bottom; y += kThreads)
                perRow(y);
        });
    }
    for (auto& thread : threads)
        thread.join();
}

void SdfRaster::fill(const SdfShape& shape, const Paint& paint, float softness, float opacity) {
    // Grown because the edge ramp reaches outside the outline, then cut to the raster because
    // blend does not check its coordinates.
    Bounds b = shape.bounds()
                   .grown(std::max(softness, 1.f))
                   .met({0, 0, static_cast<float>(width_), static_cast<float>(height_)});
    if (clip_)
        b = b.met(clip_->bounds().grown(1));
    if (b.empty())
        return;
    const int left = static_cast<int>(std::floor(b.left));
    const int right = static_cast<int>(std::ceil(b.right));
    forRows(static_cast<int>(std::floor(b.top)), static_cast<int>(std::ceil(b.bottom)), [&](int y) {
        const float py = static_cast<float>(y) + 0.5f;
        for (int x = left; x < right; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float d = shape.distance(px, py);
            float coverage = coverageOf(d, softness) * opacity;
            if (coverage <= 0)
                continue;
            // A shape clip multiplies the coverage and so has a smooth edge, while a region clip
            // is a yes or no at the pixel centre.
            if (clip_) {
                coverage *= coverageOf(clip_->distance(px, py), 0);
                if (coverage <= 0)
                    continue;
            }
            if (regionClip_ && !regionClip_(px, py))
                continue;
            // The paint runs last, only for pixels that will show. Distance is negative inside, so
            // its negation is the depth.
            blend(x, y, paint(px, py, -d), coverage);
        }
    });
}

void SdfRaster::fill(const SdfShape& shape, Rgba color, float softness, float opacity) {
    fill(shape, solid(color), softness, opacity);
}

// With blur 8 the moved shape grows by 2 and its ramp reaches 8 further, so the shadow ends 10
// pixels outside the moved outline.
void SdfRaster::shadow(const SdfShape& shape, float dx, float dy, float blur, float opacity) {
    fill(shape.moved(dx, dy).grown(blur * 0.25f), Rgba{0, 0, 0, 1}, blur, opacity);
}

// With radius 10 the glow is at half strength 5 pixels outside the outline and gone at 15.
void SdfRaster::glow(const SdfShape& shape, Rgba color, float radius, float opacity) {
    fill(shape.grown(radius * 0.5f), color, radius, opacity);
}

void SdfRaster::paint(const Region& region, Rgba color) {
    paint(region, solid(color), bounds());
}

void SdfRaster::paint(const Region& region, const Paint& paint) {
    // The parameter hides the method of the same name, hence this->.
    this->paint(region, paint, bounds());
}

void SdfRaster::paint(const Region& region, Rgba color, Bounds within) {
    paint(region, solid(color), within);
}

void SdfRaster::paint(const Region& region, const Paint& paint, Bounds within) {
    const int x0 = std::max(0, static_cast<int>(std::floor(within.left)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(within.right)));
    const int y0 = std::max(0, static_cast<int>(std::floor(within.top)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(within.bottom)));
    // Only the columns are checked here; forRows returns by itself when there are no rows.
    if (x0 >= x1)
        return;
    const float samples = static_cast<float>(samples_);
    forRows(y0, y1, [&](int y) {
        for (int x = x0; x < x1; ++x) {
            int inside = 0;
            for (int sy = 0; sy < samples_; ++sy) {
                for (int sx = 0; sx < samples_; ++sx) {
                    // Samples sit at the centres of equal sub-squares: with 4 per axis, at 0.125,
                    // 0.375, 0.625 and 0.875 of the pixel.
                    const float px =
                        static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / samples;
                    const float py =
                        static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / samples;
                    // Clips are tested per sample, so here even a region clip gets a smooth edge.
                    if (region(px, py) && !clippedAway(px, py))
                        ++inside;
                }
            }
            if (inside > 0) {
                const float px = static_cast<float>(x) + 0.5f;
                const float py = static_cast<float>(y) + 0.5f;
                // With 4 samples per axis, 6 hits give a coverage of 6/16 = 0.375. A paint that
                // depends on depth, such as rim, acts everywhere as it does on the outline.
                blend(x, y, paint(px, py, 0), static_cast<float>(inside) / (samples * samples));
            }
        }
    });
}

void SdfRaster::paintBlurred(const Region& region, Rgba color, float radius, Bounds within,
                             float dx, float dy) {
    // Room for the blur to spread beyond the region: radius 10 adds 16 pixels on each side.
    const int pad = static_cast<int>(std::ceil(radius * 1.5f)) + 1;
    const int x0 = static_cast<int>(std::floor(within.left)) - pad;
    const int y0 = static_cast<int>(std::floor(within.top)) - pad;
    const int w = static_cast<int>(std::ceil(within.right)) + pad - x0;
    const int h = static_cast<int>(std::ceil(within.bottom)) + pad - y0;
    if (w <= 0 || h <= 0)
        return;
    // The region is painted into a separate raster whose pixel (0, 0) is (x0, y0) here. It has no
    // clip, so parts of the region outside this raster's clip still cast their blur into it.
    SdfRaster mask(w, h);
    mask.setSamples(samples_);
    mask.paint(
        [&](float x, float y) {
            return region(x + static_cast<float>(x0), y + static_cast<float>(y0));
        },
        Rgba{1, 1, 1, 1});
    std::vector<float> coverage(static_cast<size_t>(w * h));
    // White at full alpha was painted, so the alpha channel is the plain coverage.
    for (size_t i = 0; i < coverage.size(); ++i)
        coverage[i] = mask.pixels_[i * 4 + 3];
    blurInPlace(coverage, w, h, radius);
    // The offset is rounded to whole pixels, so the blurred copy needs no resampling.
    const int ox = static_cast<int>(std::lround(dx));
    const int oy = static_cast<int>(std::lround(dy));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int tx = x + x0 + ox;
            const int ty = y + y0 + oy;
            const float c = coverage[static_cast<size_t>(y * w + x)];
            // The padded area, moved by the offset, may lie partly outside this raster, and blend
            // would then write out of range.
            if (c <= 0 || tx < 0 || ty < 0 || tx >= width_ || ty >= height_)
                continue;
            if (clippedAway(static_cast<float>(tx) + 0.5f, static_cast<float>(ty) + 0.5f))
                continue;
            blend(tx, ty, color, std::min(c, 1.0f));
        }
    }
}

// The two setClip overloads fill separate members, so a shape clip and a region clip can hold
// together; both end here.
void SdfRaster::clearClip() {
    clip_.reset();
    regionClip_ = nullptr;
}

// A hard test of one point against both clips; a point exactly on the shape clip's outline is
// kept.
bool SdfRaster::clippedAway(float x, float y) const {
    return (regionClip_ && !regionClip_(x, y)) || (clip_ && clip_->distance(x, y) > 0);
}

// Lays a straight-alpha colour over the premultiplied pixel; x and y must be inside the raster.
// Red at coverage 0.25 over opaque white gives (1, 0.75, 0.75) with alpha still 1.
void SdfRaster::blend(int x, int y, Rgba color, float coverage) {
    float* pixel = &pixels_[static_cast<size_t>((y * width_ + x) * 4)];
    const float a = std::clamp(color.a * coverage, 0.f, 1.f);
    pixel[0] = color.r * a + pixel[0] * (1 - a);
    pixel[1] = color.g * a + pixel[1] * (1 - a);
    pixel[2] = color.b * a + pixel[2] * (1 - a);
    pixel[3] = a + pixel[3] * (1 - a);
}

Rgba SdfRaster::sample(float x, float y) const {
    // Moves pixel centres onto whole numbers: x = 2.25 becomes 1.75, a quarter of pixel 1 and
    // three quarters of pixel 2.
    x -= 0.5f;
    y -= 0.5f;
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0);
    const float fy = y - static_cast<float>(y0);
    // Alpha must be set to 0 here, since an Rgba starts with alpha 1.
    Rgba out{0, 0, 0, 0};
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 2; ++i) {
            // Beyond the border the edge pixel is repeated.
            const int sx = std::clamp(x0 + i, 0, width_ - 1);
            const int sy = std::clamp(y0 + j, 0, height_ - 1);
            const float w = (i ? fx : 1 - fx) * (j ? fy : 1 - fy);
            const float* p = &pixels_[static_cast<size_t>((sy * width_ + sx) * 4)];
            out.r += p[0] * w;
            out.g += p[1] * w;
            out.b += p[2] * w;
            out.a += p[3] * w;
        }
    }
    return out;
}

void SdfRaster::draw(const SdfRaster& source, float left, float top, float width, float height,
                     float opacity) {
    // Source pixels per target pixel, so width and height must not be zero.
    const float scaleX = static_cast<float>(source.width_) / width;
    const float scaleY = static_cast<float>(source.height_) / height;
    // Several taps per pixel when shrinking, so fine lines do not shimmer away.
    const int taps = std::clamp(static_cast<int>(std::ceil(std::max(scaleX, scaleY))), 1, 4);
    const int x0 = std::max(0, static_cast<int>(std::floor(left)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(left + width)));
    const int y0 = std::max(0, static_cast<int>(std::floor(top)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(top + height)));
    forRows(y0, y1, [&](int y) {
        for (int x = x0; x < x1; ++x) {
            Rgba sum{0, 0, 0, 0};
            for (int j = 0; j < taps; ++j) {
                for (int i = 0; i < taps; ++i) {
                    const float px = static_cast<float>(x) + (static_cast<float>(i) + 0.5f) / taps;
                    const float py = static_cast<float>(y) + (static_cast<float>(j) + 0.5f) / taps;
                    const float sx = (px - left) * scaleX;
                    const float sy = (py - top) * scaleY;
                    // Taps outside the source add nothing but still count in the average, so with
                    // several taps a partly covered border pixel comes out partly transparent.
                    if (sx < 0 || sy < 0 || sx > static_cast<float>(source.width_) ||
                        sy > static_cast<float>(source.height_))
                        continue;
                    const Rgba s = source.sample(sx, sy);
                    sum.r += s.r;
                    sum.g += s.g;
                    sum.b += s.b;
                    sum.a += s.a;
                }
            }
            const float n = static_cast<float>(taps * taps);
            const float a = std::clamp(sum.a / n * opacity, 0.f, 1.f);
            if (a <= 0)
                continue;
            float* pixel = &pixels_[static_cast<size_t>((y * width_ + x) * 4)];
            // The source is premultiplied already, so its colour is scaled by opacity alone;
            // multiplying by a would apply its alpha twice.
            const float k = opacity / n;
            pixel[0] = sum.r * k + pixel[0] * (1 - a);
            pixel[1] = sum.g * k + pixel[1] * (1 - a);
            pixel[2] = sum.b * k + pixel[2] * (1 - a);
            pixel[3] = a + pixel[3] * (1 - a);
        }
    });
}

void SdfRaster::drawAt(const SdfRaster& source, int x, int y, float opacity) {
    for (int sy = 0; sy < source.height_; ++sy) {
        for (int sx = 0; sx < source.width_; ++sx) {
            const int tx = x + sx;
            const int ty = y + sy;
            // The source may hang over any side, also with negative x or y; the part outside is
            // dropped.
            if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_)
                continue;
            const float* from = &source.pixels_[static_cast<size_t>((sy * source.width_ + sx) * 4)];
            float* to = &pixels_[static_cast<size_t>((ty * width_ + tx) * 4)];
            const float a = from[3] * opacity;
            for (int c = 0; c < 3; ++c)
                to[c] = from[c] * opacity + to[c] * (1 - a);
            to[3] = a + to[3] * (1 - a);
        }
    }
}

std::vector<unsigned char> SdfRaster::bytes() const {
    std::vector<unsigned char> out(pixels_.size());
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        // Stored colours may exceed 1 and are limited only here. A channel of 0.25 at alpha 0.5 is
        // a straight 0.5 and becomes 128; at alpha 0 the colour is written as black.
        const float alpha = std::clamp(pixels_[i + 3], 0.f, 1.f);
        for (int c = 0; c < 3; ++c) {
            const float straight = alpha > 0 ? pixels_[i + c] / alpha : 0;
            out[i + c] =
                static_cast<unsigned char>(std::lround(std::clamp(straight, 0.f, 1.f) * 255));
        }
        out[i + 3] = static_cast<unsigned char>(std::lround(alpha * 255));
    }
    return out;
}

bool SdfRaster::savePng(const std::filesystem::path& file, int compression) const {
    return PngFile::write(file, width_, height_, bytes(), compression);
}

}  // namespace sdfart
