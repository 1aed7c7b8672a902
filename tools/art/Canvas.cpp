/*
 * Turns inside tests into pixels held as premultiplied floats. The paint overloads end in one that
 * cuts the area to the canvas and gives bands of rows to paintRows, which counts samples and
 * passes the covered fraction to blend. paintBlurred first paints the shape into a mask canvas of
 * its own, blurs the mask's alpha and blends the colour through it. Calls are laid over what the
 * buffer already holds, so their order matters; pixel and savePng divide by alpha to get straight
 * colours back.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "PngFile.h"

namespace {

// Below this many pixels a paint runs on one thread: starting threads would cost more.
constexpr long kParallelArea = 128 * 128;

int floorToInt(float v) {
    return static_cast<int>(std::floor(v));
}
int ceilToInt(float v) {
    return static_cast<int>(std::ceil(v));
}

}  // namespace

Canvas::Canvas(int size) : Canvas(size, size) {}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width * height * 4), 0.0f) {}

Rect Canvas::bounds() const {
    return {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
}

void Canvas::paint(const Shape& shape, Color color) {
    paint(
        shape, [color](float, float) { return color; }, bounds());
}

void Canvas::paint(const Shape& shape, const Paint& color) {
    paint(shape, color, bounds());
}

void Canvas::paint(const Shape& shape, Color color, Rect within) {
    paint(
        shape, [color](float, float) { return color; }, within);
}

void Canvas::paint(const Shape& shape, const Paint& color, Rect within) {
    // Edges round outwards so partly covered pixels are kept: 2.3 to 5.1 gives columns 2 up to,
    // not including, 6.
    const int x0 = std::max(0, floorToInt(within.left));
    const int x1 = std::min(width_, ceilToInt(within.right));
    const int y0 = std::max(0, floorToInt(within.top));
    const int y1 = std::min(height_, ceilToInt(within.bottom));
    if (x0 >= x1 || y0 >= y1)
        return;
    const long area = static_cast<long>(x1 - x0) * (y1 - y0);
    // hardware_concurrency may return 0, which the clamp turns into 1. The upper limit is at least
    // 1 because empty areas have already returned, and no band is left without a row.
    const int threads = area < kParallelArea
                            ? 1
                            : std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1,
                                         std::min(16, y1 - y0));
    if (threads == 1) {
        paintRows(shape, color, x0, x1, y0, y1);
        return;
    }
    // Every pixel depends on its own samples only, so bands of rows are independent and
    // the result is the same whatever the number of threads.
    std::vector<std::thread> workers;
    const int rows = y1 - y0;
    for (int t = 0; t < threads; ++t) {
        // Multiplying before dividing makes the bands meet exactly: 10 rows on 4 threads split at
        // 0, 2, 5, 7 and 10.
        const int from = y0 + rows * t / threads;
        const int to = y0 + rows * (t + 1) / threads;
        // The band limits are copied because they end with this loop pass; the rest is captured by
        // reference and lives until the joins. Shape, paint and clip are called from several
        // threads at once, so they must not change shared state.
        workers.emplace_back([&, from, to] { paintRows(shape, color, x0, x1, from, to); });
    }
    for (auto& worker : workers)
        worker.join();
}

void Canvas::paintRows(const Shape& shape, const Paint& color, int x0, int x1, int y0, int y1) {
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            int inside = 0;
            for (int sy = 0; sy < samples_; ++sy) {
                for (int sx = 0; sx < samples_; ++sx) {
                    // Samples sit at the centres of a sub-grid: with 4 per axis, at 0.125, 0.375,
                    // 0.625 and 0.875 of the pixel.
                    const float px = x + (sx + 0.5f) / samples_;
                    const float py = y + (sy + 0.5f) / samples_;
                    if (shape(px, py) && (!clip_ || clip_(px, py)))
                        ++inside;
                }
            }
            // The colour is taken once, at the pixel centre, and weighted by coverage: 6 of 16
            // samples inside give 0.375.
            if (inside > 0)
                blend(x, y, color(x + 0.5f, y + 0.5f),
                      static_cast<float>(inside) / (samples_ * samples_));
        }
    }
}

void Canvas::paintBlurred(const Shape& shape, Color color, float radius, Rect within, float dx,
                          float dy) {
    // Room around the shape for the blur to spread into; radius 8 gives 13 pixels on each side.
    const int pad = ceilToInt(radius * 1.5f) + 1;
    const int x0 = floorToInt(within.left) - pad;
    const int y0 = floorToInt(within.top) - pad;
    const int w = ceilToInt(within.right) + pad - x0;
    const int h = ceilToInt(within.bottom) + pad - y0;
    if (w <= 0 || h <= 0)
        return;
    // The mask is not cut to this canvas, so a shape beyond the edge can still blur into view. It
    // has no clip either: the clip is tested later, where the shifted pixel lands.
    Canvas mask(w, h);
    mask.setSamples(samples_);
    mask.paint([&](float x, float y) { return shape(x + x0, y + y0); }, Color{1, 1, 1, 1});
    std::vector<float> coverage(static_cast<size_t>(w * h));
    for (size_t i = 0; i < coverage.size(); ++i)
        coverage[i] = mask.pixels_[i * 4 + 3];
    // Three box passes each way come close to a Gaussian.
    const int box = std::max(1, static_cast<int>(std::lround(radius / 1.7f)));
    std::vector<float> line;
    // Blurs one row or column in place, with stride as the distance between neighbours. Each pass
    // reads from a copy, since the sum still needs old values that have been overwritten.
    const auto blurLine = [&](float* start, int count, int stride) {
        line.assign(static_cast<size_t>(count), 0);
        for (int pass = 0; pass < 3; ++pass) {
            for (int i = 0; i < count; ++i)
                line[static_cast<size_t>(i)] = start[i * stride];
            float sum = 0;
            for (int i = -box; i <= box; ++i)
                if (i >= 0 && i < count)
                    sum += line[static_cast<size_t>(i)];
            for (int i = 0; i < count; ++i) {
                // Cells past the ends count as zero but the divisor stays the same, so the ends
                // fade out. With box 1, one pass turns 0 0 3 0 0 into 0 1 1 1 0.
                start[i * stride] = sum / (2 * box + 1);
                const int out = i - box;
                const int in = i + box + 1;
                if (out >= 0)
                    sum -= line[static_cast<size_t>(out)];
                if (in < count)
                    sum += line[static_cast<size_t>(in)];
            }
        }
    };
    for (int y = 0; y < h; ++y)
        blurLine(&coverage[static_cast<size_t>(y * w)], w, 1);
    for (int x = 0; x < w; ++x)
        blurLine(&coverage[static_cast<size_t>(x)], h, w);
    // The shift is rounded to whole pixels, so the blurred mask is moved without resampling: 2.4
    // moves it by 2.
    const int ox = static_cast<int>(std::lround(dx));
    const int oy = static_cast<int>(std::lround(dy));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int tx = x + x0 + ox;
            const int ty = y + y0 + oy;
            const float c = coverage[static_cast<size_t>(y * w + x)];
            if (c <= 0 || tx < 0 || ty < 0 || tx >= width_ || ty >= height_)
                continue;
            if (clip_ && !clip_(tx + 0.5f, ty + 0.5f))
                continue;
            // The running sum can drift slightly through float rounding, hence the upper limit
            // here and the test for c <= 0 above.
            blend(tx, ty, color, std::min(c, 1.0f));
        }
    }
}

void Canvas::draw(const Canvas& other, int x, int y, float alpha) {
    for (int sy = 0; sy < other.height_; ++sy) {
        for (int sx = 0; sx < other.width_; ++sx) {
            const int tx = x + sx;
            const int ty = y + sy;
            if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_)
                continue;
            const float* src = &other.pixels_[static_cast<size_t>((sy * other.width_ + sx) * 4)];
            float* dst = &pixels_[static_cast<size_t>((ty * width_ + tx) * 4)];
            // The source is already premultiplied, so alpha scales its colour and its opacity
            // alike. The clip plays no part in draw.
            const float a = src[3] * alpha;
            for (int c = 0; c < 3; ++c)
                dst[c] = src[c] * alpha + dst[c] * (1 - a);
            dst[3] = a + dst[3] * (1 - a);
        }
    }
}

// There is no range check, so x and y must lie inside the canvas.
Color Canvas::pixel(int x, int y) const {
    const float* p = &pixels_[static_cast<size_t>((y * width_ + x) * 4)];
    if (p[3] <= 0)
        return {0, 0, 0, 0};
    return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

// Takes a straight colour and lays it over the premultiplied pixel. Red at alpha 0.5 on an empty
// pixel stores (0.5, 0, 0, 0.5); blue at 0.5 on top gives (0.25, 0, 0.5, 0.75). Callers keep x and
// y in range.
void Canvas::blend(int x, int y, Color color, float coverage) {
    float* pixel = &pixels_[static_cast<size_t>((y * width_ + x) * 4)];
    const float a = color.a * coverage;
    pixel[0] = color.r * a + pixel[0] * (1 - a);
    pixel[1] = color.g * a + pixel[1] * (1 - a);
    pixel[2] = color.b * a + pixel[2] * (1 - a);
    pixel[3] = a + pixel[3] * (1 - a);
}

bool Canvas::savePng(const std::filesystem::path& file, int compression) const {
    std::vector<unsigned char> rows(static_cast<size_t>(width_ * height_ * 4));
    for (size_t i = 0; i < rows.size(); i += 4) {
        const float alpha = pixels_[i + 3];
        for (int c = 0; c < 3; ++c) {
            // Channels may exceed 1, for instance after Color::shaded with a factor above 1, and
            // are cut only here.
            const float straight = alpha > 0 ? pixels_[i + c] / alpha : 0;
            rows[i + c] =
                static_cast<unsigned char>(std::lround(std::clamp(straight, 0.0f, 1.0f) * 255));
        }
        rows[i + 3] = static_cast<unsigned char>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
    }
    return PngFile::write(file, width_, height_, rows, compression);
}
