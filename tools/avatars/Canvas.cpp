/*
 * Paints inside tests onto a floating-point RGBA buffer and writes it out as a PNG. Both paint
 * calls end in one loop that measures how much of a pixel the shape covers and hands colour and
 * coverage to blend(). The buffer starts fully transparent and stays premultiplied until savePng()
 * converts a copy, so painting may go on after saving. The shapes functions at the end supply the
 * tests as closures that hold their measurements by value.
 */
#include "Canvas.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

Canvas::Canvas(int size) : size_(size), pixels_(static_cast<size_t>(size * size * 4), 0.0f) {}

void Canvas::paint(const Shape& shape, Color color) {
    paint(shape, [color](float, float) { return color; });
}

// The whole canvas is scanned whatever the size of the shape: at 256 x 256 that is 1,048,576 shape
// tests per call. Samples sit at 0.125, 0.375, 0.625 and 0.875 of a pixel, and 8 hits of 16 give a
// coverage of 0.5.
void Canvas::paint(const Shape& shape, const std::function<Color(float, float)>& color) {
    constexpr int kSamples = 4;
    for (int y = 0; y < size_; ++y) {
        for (int x = 0; x < size_; ++x) {
            int inside = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float px = x + (sx + 0.5f) / kSamples;
                    const float py = y + (sy + 0.5f) / kSamples;
                    // Testing the clip per sample smooths its edge just like the edge of a shape.
                    if (shape(px, py) && (!clip_ || clip_(px, py)))
                        ++inside;
                }
            }
            // The colour is asked once, at the pixel's centre, which at an edge may lie outside
            // the shape.
            if (inside > 0)
                blend(x, y, color(x + 0.5f, y + 0.5f),
                      static_cast<float>(inside) / (kSamples * kSamples));
        }
    }
}

void Canvas::blend(int x, int y, Color color, float coverage) {
    float* pixel = &pixels_[static_cast<size_t>((y * size_ + x) * 4)];
    // Coverage acts as extra transparency. Red at alpha 0.5 and coverage 0.5 gives a = 0.25, which
    // over opaque blue leaves 0.25 red, 0.75 blue and alpha 1.
    const float a = color.a * coverage;
    pixel[0] = color.r * a + pixel[0] * (1 - a);
    pixel[1] = color.g * a + pixel[1] * (1 - a);
    pixel[2] = color.b * a + pixel[2] * (1 - a);
    pixel[3] = a + pixel[3] * (1 - a);
}

bool Canvas::savePng(const std::filesystem::path& file) const {
    // The deleter closes the file on every way out, including the error returns below.
    std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(file.string().c_str(), "wb"),
                                              &std::fclose);
    if (!out)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Built before setjmp, so that an error jump does not skip its destructor; returning from the
    // error branch frees it normally.
    std::vector<png_byte> rows(static_cast<size_t>(size_ * size_ * 4));
    for (size_t i = 0; i < rows.size(); i += 4) {
        const float alpha = pixels_[i + 3];
        for (int c = 0; c < 3; ++c) {
            // PNG stores colour not multiplied by alpha, so it is divided out: 0.25 at alpha 0.5
            // becomes 0.5 and is stored as 128. Fully transparent pixels get 0 instead of a
            // division by zero.
            const float straight = alpha > 0 ? pixels_[i + c] / alpha : 0;
            rows[i + c] =
                static_cast<png_byte>(std::lround(std::clamp(straight, 0.0f, 1.0f) * 255));
        }
        rows[i + 3] = static_cast<png_byte>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
    }
    // libpng reports errors in the calls below by jumping back here, where setjmp then returns
    // non-zero.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, out.get());
    png_set_IHDR(png, info, size_, size_, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    for (int y = 0; y < size_; ++y)
        png_write_row(png, &rows[static_cast<size_t>(y * size_ * 4)]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

namespace shapes {

Canvas::Shape circle(float cx, float cy, float r) {
    return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

Canvas::Shape ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) {
        const float dx = (x - cx) / rx;
        const float dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1;
    };
}

Canvas::Shape box(float left, float top, float right, float bottom, float radius) {
    return [=](float x, float y) {
        if (x < left || x > right || y < top || y > bottom)
            return false;
        // With radius 0 the clamp returns the point itself, the distance is 0 and the plain
        // rectangle remains.
        const float cx = std::clamp(x, left + radius, right - radius);
        const float cy = std::clamp(y, top + radius, bottom - radius);
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
    };
}

Canvas::Shape capsule(float x0, float y0, float x1, float y1, float r) {
    return [=](float x, float y) {
        const float vx = x1 - x0;
        const float vy = y1 - y0;
        const float length2 = vx * vx + vy * vy;
        float t = length2 > 0 ? ((x - x0) * vx + (y - y0) * vy) / length2 : 0;
        // Holding t within the segment is what gives the stroke its round ends.
        t = std::clamp(t, 0.0f, 1.0f);
        const float dx = x - (x0 + t * vx);
        const float dy = y - (y0 + t * vy);
        return dx * dx + dy * dy <= r * r;
    };
}

Canvas::Shape triangle(float x0, float y0, float x1, float y1, float x2, float y2) {
    return [=](float x, float y) {
        const auto side = [&](float ax, float ay, float bx, float by) {
            return (bx - ax) * (y - ay) - (by - ay) * (x - ax);
        };
        const float d0 = side(x0, y0, x1, y1);
        const float d1 = side(x1, y1, x2, y2);
        const float d2 = side(x2, y2, x0, y0);
        const bool negative = d0 < 0 || d1 < 0 || d2 < 0;
        const bool positive = d0 > 0 || d1 > 0 || d2 > 0;
        return !(negative && positive);
    };
}

Canvas::Shape both(Canvas::Shape a, Canvas::Shape b) {
    return [=](float x, float y) { return a(x, y) && b(x, y); };
}

Canvas::Shape either(Canvas::Shape a, Canvas::Shape b) {
    return [=](float x, float y) { return a(x, y) || b(x, y); };
}

Canvas::Shape without(Canvas::Shape a, Canvas::Shape b) {
    return [=](float x, float y) { return a(x, y) && !b(x, y); };
}

Canvas::Shape above(float line) {
    // Points exactly on the line belong to neither above() nor below().
    return [=](float, float y) { return y < line; };
}

Canvas::Shape below(float line) {
    return [=](float, float y) { return y > line; };
}

}  // namespace shapes
