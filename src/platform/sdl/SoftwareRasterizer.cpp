#include "platform/sdl/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

namespace {

// One side of a triangle: inside where a*x + b*y + c >= 0 (> 0 when not inclusive).
// Unless horizontal, it crosses the centre line of pixel row y at column
// slope * y + offset (in pixel index units).
struct Edge {
    double a = 0;
    double b = 0;
    double c = 0;
    double slope = 0;
    double offset = 0;
    bool inclusive = false;
};

Edge makeEdge(Vec2 from, Vec2 to) {
    // Worked out from the endpoints in a fixed order, so that the neighbouring
    // triangle gets exactly the negated edge and the two agree on every pixel.
    bool flip = std::tie(to.x, to.y) < std::tie(from.x, from.y);
    Vec2 p = flip ? to : from;
    Vec2 q = flip ? from : to;
    double a = static_cast<double>(p.y) - q.y;
    double b = static_cast<double>(q.x) - p.x;
    double c = -a * p.x - b * p.y;
    if (flip) {
        a = -a;
        b = -b;
        c = -c;
    }
    Edge edge{a, b, c, 0, 0, a > 0 || (a == 0 && b > 0)};
    if (a != 0) {
        // Row centre y + 0.5, column centre x + 0.5: x = -(b * (y + 0.5) + c) / a - 0.5.
        edge.slope = -b / a;
        edge.offset = -(0.5 * b + c) / a - 0.5;
    }
    return edge;
}

int ceilToInt(double x) {
    int i = static_cast<int>(x);
    return i + (x > i ? 1 : 0);
}

// A value that varies linearly over a triangle, by pixel position.
struct Gradient {
    float origin = 0;
    float dx = 0;
    float dy = 0;
    float at(float x, float y) const { return origin + dx * x + dy * y; }
};

Gradient makeGradient(float v0, float v1, float v2, const Vec2 (&p)[3], float area) {
    float d1 = v1 - v0;
    float d2 = v2 - v0;
    Gradient g;
    g.dx = (d1 * (p[2].y - p[0].y) - d2 * (p[1].y - p[0].y)) / area;
    g.dy = (d2 * (p[1].x - p[0].x) - d1 * (p[2].x - p[0].x)) / area;
    g.origin = v0 - g.dx * p[0].x - g.dy * p[0].y;
    return g;
}

constexpr std::uint32_t pack(unsigned a, unsigned r, unsigned g, unsigned b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

constexpr unsigned channel(std::uint32_t pixel, int shift) {
    return (pixel >> shift) & 0xFF;
}

// x * y / 255, rounded, for bytes.
constexpr unsigned scale(unsigned x, unsigned y) {
    unsigned t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

unsigned toByte(float value) {
    return static_cast<unsigned>(std::clamp(value, 0.0f, 255.0f) + 0.5f);
}

// A pixel's four channels in the four 16-bit lanes of a word (blue lowest, alpha
// highest), so that one multiplication scales them all.
constexpr std::uint64_t spread(std::uint32_t pixel) {
    return (pixel & 0x00FF00FFu) | (static_cast<std::uint64_t>(pixel & 0xFF00FF00u) << 24);
}

constexpr std::uint32_t gather(std::uint64_t lanes) {
    return static_cast<std::uint32_t>((lanes & 0x00FF00FFu) | ((lanes >> 24) & 0xFF00FF00u));
}

// scale() of every lane by the same byte: a lane reaches at most 255 * 255 + 128 + 254,
// below 2^16, so none carries into the next.
constexpr std::uint64_t scaleLanes(std::uint64_t lanes, unsigned by) {
    constexpr std::uint64_t kLow = 0x00FF00FF00FF00FFull;
    std::uint64_t t = lanes * by + 0x0080008000800080ull;
    t += (t >> 8) & kLow;
    return (t >> 8) & kLow;
}

constexpr std::uint64_t kAlphaLane = 0xFFFFull << 48;

// Straight-alpha "over", as SDL's blend mode does it. The source's share keeps its own
// alpha; no lane of the sum passes 255, as a * x + (255 - a) * y never passes 255 * 255.
[[gnu::always_inline]] inline std::uint32_t blend(std::uint32_t dst, std::uint32_t src) {
    unsigned a = src >> 24;
    if (a == 255)
        return src;
    if (a == 0)
        return dst;
    std::uint64_t share = (scaleLanes(spread(src), a) & ~kAlphaLane) | (std::uint64_t{a} << 48);
    return gather(share + scaleLanes(spread(dst), 255 - a));
}

// One colour over a run of pixels: its share is worked out once for the whole run.
void blendRun(std::uint32_t* pixels, int count, std::uint32_t src) {
    unsigned a = src >> 24;
    if (a == 255) {
        std::fill_n(pixels, count, src);
        return;
    }
    if (a == 0)
        return;
    unsigned keep = 255 - a;
    std::uint64_t share = (scaleLanes(spread(src), a) & ~kAlphaLane) | (std::uint64_t{a} << 48);
    for (int i = 0; i < count; ++i)
        pixels[i] = gather(share + scaleLanes(spread(pixels[i]), keep));
}

[[gnu::always_inline]] inline std::uint32_t modulate(std::uint32_t texel, std::uint32_t tint) {
    if (tint == 0xFFFFFFFFu)
        return texel;
    return pack(scale(texel >> 24, tint >> 24), scale(channel(texel, 16), channel(tint, 16)),
                scale(channel(texel, 8), channel(tint, 8)),
                scale(channel(texel, 0), channel(tint, 0)));
}

// Two channels of a pixel, the one at `shift` and the one 16 bits above, in the two
// 32-bit halves of a word, so that one multiplication weighs both.
constexpr std::uint64_t channelPair(std::uint32_t pixel, int shift) {
    std::uint64_t pair = (pixel >> shift) & 0x00FF00FFu;
    return (pair & 0xFFu) | ((pair & 0x00FF0000u) << 16);
}

// Four neighbouring texels weighted by wx and wy (0..256: the share of the right and
// lower ones). No half overflows: a channel grows to at most 255 * 256 * 256.
[[gnu::always_inline]] inline std::uint32_t mixTexels(std::uint32_t t00, std::uint32_t t10,
                                                      std::uint32_t t01, std::uint32_t t11,
                                                      unsigned wx, unsigned wy) {
    auto mix = [&](int shift) {
        std::uint64_t upper = channelPair(t00, shift) * (256 - wx) + channelPair(t10, shift) * wx;
        std::uint64_t lower = channelPair(t01, shift) * (256 - wx) + channelPair(t11, shift) * wx;
        std::uint64_t both = ((upper * (256 - wy) + lower * wy) >> 16) & 0x000000FF000000FFull;
        return static_cast<std::uint32_t>((both & 0xFFu) | ((both >> 32) << 16)) << shift;
    };
    return mix(8) | mix(0);
}

// mixTexels halfway across and down (a picture drawn at half its size): the four
// texels' mean, rounded down, which is what the weights of 128 come to.
[[gnu::always_inline]] inline std::uint32_t averageTexels(std::uint32_t t00, std::uint32_t t10,
                                                          std::uint32_t t01, std::uint32_t t11) {
    constexpr std::uint32_t kLanes = 0x00FF00FFu;
    // Each 16-bit lane sums four bytes, at most 1020: no carry reaches the next.
    std::uint32_t low = (t00 & kLanes) + (t10 & kLanes) + (t01 & kLanes) + (t11 & kLanes);
    std::uint32_t high = ((t00 >> 8) & kLanes) + ((t10 >> 8) & kLanes) + ((t01 >> 8) & kLanes) +
                         ((t11 >> 8) & kLanes);
    return ((low >> 2) & kLanes) | (((high >> 2) & kLanes) << 8);
}

// The texel row a nearest sample at height v reads.
int clampedRow(const PixelSource& source, float v) {
    return std::clamp(static_cast<int>(std::floor(v)), 0, source.height - 1);
}

// The first texel column when u, stepped by 1 `steps` times, reads the columns from
// floor(u) on one by one, all within the texture: when every sum is exact in a float,
// as it is when the last one is (u not negative, all below 2^24), floor moves by one
// each step.
std::optional<int> wholeSteps(float u, int steps, int widest) {
    if (!(u >= 0) || u + static_cast<float>(steps) != static_cast<double>(u) + steps)
        return std::nullopt;
    if (static_cast<double>(u) + steps >= static_cast<double>(widest) + 1)
        return std::nullopt;
    return static_cast<int>(u);
}

// Texels one after another onto a run of pixels, in one tint.
void drawTexels(std::uint32_t* pixels, const std::uint32_t* texels, int count, std::uint32_t tint) {
    if (tint == 0xFFFFFFFFu) {
        for (int i = 0; i < count; ++i) {
            if (texels[i] >> 24 != 0)
                pixels[i] = blend(pixels[i], texels[i]);
        }
        return;
    }
    for (int i = 0; i < count; ++i) {
        if (texels[i] >> 24 != 0)
            pixels[i] = blend(pixels[i], modulate(texels[i], tint));
    }
}

class Sampler {
  public:
    explicit Sampler(const PixelSource& source) : source_(source) {}

    std::uint32_t nearest(float u, float v) const {
        return at(static_cast<int>(std::floor(u)), static_cast<int>(std::floor(v)));
    }

    std::uint32_t bilinear(float u, float v) const {
        u -= 0.5f;
        v -= 0.5f;
        float left = std::floor(u);
        float top = std::floor(v);
        auto wx = static_cast<unsigned>((u - left) * 256);
        auto wy = static_cast<unsigned>((v - top) * 256);
        int x = static_cast<int>(left);
        int y = static_cast<int>(top);
        return mixTexels(at(x, y), at(x + 1, y), at(x, y + 1), at(x + 1, y + 1), wx, wy);
    }

  private:
    std::uint32_t at(int x, int y) const {
        x = std::clamp(x, 0, source_.width - 1);
        y = std::clamp(y, 0, source_.height - 1);
        return source_.pixels[static_cast<std::size_t>(y) * source_.stride + x];
    }

    const PixelSource& source_;
};

}  // namespace

// What a triangle's pixels are worked out from.
struct SoftwareRasterizer::Plane {
    bool uniform = true;
    // The colour does not change along a row.
    bool rowConstant = false;
    std::uint32_t flat = 0;
    Gradient r, g, b, a, u, v;
    const PixelSource* texture = nullptr;
    bool nearest = false;

    std::uint32_t colourAt(float x, float y) const {
        if (uniform)
            return flat;
        return pack(toByte(a.at(x, y)), toByte(r.at(x, y)), toByte(g.at(x, y)), toByte(b.at(x, y)));
    }
};

SoftwareRasterizer::SoftwareRasterizer(PixelTarget target)
    : target_(target), clip_{0, 0, target.width, target.height} {}

void SoftwareRasterizer::clear(Color color) {
    std::uint32_t value = pack(color.a, color.r, color.g, color.b);
    for (int y = 0; y < target_.height; ++y)
        std::fill_n(target_.pixels + static_cast<std::size_t>(y) * target_.stride, target_.width,
                    value);
}

void SoftwareRasterizer::setClip(const std::optional<PixelBox>& clip) {
    PixelBox whole{0, 0, target_.width, target_.height};
    if (!clip) {
        clip_ = whole;
        return;
    }
    clip_ = {std::max(clip->left, 0), std::max(clip->top, 0), std::min(clip->right, whole.right),
             std::min(clip->bottom, whole.bottom)};
}

void SoftwareRasterizer::drawTriangles(const PixelSource* texture,
                                       const std::vector<Vertex>& vertices,
                                       const std::vector<int>& indices) {
    if (texture && (!texture->pixels || texture->width <= 0 || texture->height <= 0))
        return;
    auto count = static_cast<int>(vertices.size());
    auto valid = [&](std::size_t i) {
        return indices[i] >= 0 && indices[i] < count && indices[i + 1] >= 0 &&
               indices[i + 1] < count && indices[i + 2] >= 0 && indices[i + 2] < count;
    };
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (!valid(i))
            continue;
        if (!texture && !plainRule_ && i + 5 < indices.size() && valid(i + 3) &&
            fillUprightBox(vertices, &indices[i])) {
            i += 3;
            continue;
        }
        drawTriangle(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]],
                     texture);
    }
}

bool SoftwareRasterizer::fillUprightBox(const std::vector<Vertex>& vertices, const int* corners) {
    // Two triangles of one colour that meet along a diagonal of an upright box: the
    // pixels they draw are the box's, by the same rules (a centre on the left or top
    // side is in, on the right or bottom side out), each once.
    const Vertex* v[6];
    for (int i = 0; i < 6; ++i)
        v[i] = &vertices[static_cast<std::size_t>(corners[i])];
    const Color colour = v[0]->color;
    for (const Vertex* corner : v) {
        if (!(corner->color == colour))
            return false;
    }
    auto shared = [&](const Vertex* corner) {
        return corner == v[3] || corner == v[4] || corner == v[5];
    };
    const Vertex* diagonal[2];
    const Vertex* apart = nullptr;
    int sharedCount = 0;
    for (int i = 0; i < 3; ++i) {
        if (shared(v[i]) && sharedCount < 2)
            diagonal[sharedCount++] = v[i];
        else
            apart = v[i];
    }
    const Vertex* other = nullptr;
    for (int i = 3; i < 6; ++i) {
        if (v[i] != diagonal[0] && v[i] != diagonal[1])
            other = v[i];
    }
    if (sharedCount != 2 || !apart || !other)
        return false;
    const Vec2 p = diagonal[0]->position;
    const Vec2 q = diagonal[1]->position;
    const Vec2 a = apart->position;
    const Vec2 b = other->position;
    // The corners off the diagonal are the box's other two, one on each side.
    bool upright = p.x != q.x && p.y != q.y &&
                   ((a.x == p.x && a.y == q.y && b.x == q.x && b.y == p.y) ||
                    (a.x == q.x && a.y == p.y && b.x == p.x && b.y == q.y));
    if (!upright || !std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(q.x) ||
        !std::isfinite(q.y))
        return false;
    // The first pixel whose centre is at or past a line. Rows by the level sides' rule,
    // exact for any float; columns where the triangles' upright sides cross every row,
    // worked out as they work them out.
    auto within = [](double line, int low, int high) {
        return static_cast<int>(std::clamp(std::ceil(line), double(low), double(high)));
    };
    auto column = [&](float x) {
        return within(makeEdge({x, p.y}, {x, q.y}).offset, clip_.left, clip_.right);
    };
    int left = column(std::min(p.x, q.x));
    int right = column(std::max(p.x, q.x));
    int top = within(std::min<double>(p.y, q.y) - 0.5, clip_.top, clip_.bottom);
    int bottom = within(std::max<double>(p.y, q.y) - 0.5, clip_.top, clip_.bottom);
    const std::uint32_t flat = pack(colour.a, colour.r, colour.g, colour.b);
    for (int y = top; y < bottom && left < right; ++y)
        blendRun(target_.pixels + static_cast<std::size_t>(y) * target_.stride + left, right - left,
                 flat);
    return true;
}

void SoftwareRasterizer::drawTriangle(const Vertex& va, const Vertex& vb, const Vertex& vc,
                                      const PixelSource* texture) {
    const Vertex* v[3] = {&va, &vb, &vc};
    float area = (vb.position.x - va.position.x) * (vc.position.y - va.position.y) -
                 (vc.position.x - va.position.x) * (vb.position.y - va.position.y);
    if (!std::isfinite(area) || std::fabs(area) < 1e-6f)
        return;
    if (area < 0) {
        std::swap(v[1], v[2]);
        area = -area;
    }
    const Vec2 p[3] = {v[0]->position, v[1]->position, v[2]->position};
    // Only rows whose centre lies within the triangle's height can hold a pixel; for tiny
    // triangles the rows around them would be most of the work.
    const double highest = std::min({p[0].y, p[1].y, p[2].y});
    const double lowest = std::max({p[0].y, p[1].y, p[2].y});
    int top = std::max(clip_.top, static_cast<int>(std::ceil(highest - 0.5)));
    int bottom = std::min(clip_.bottom - 1, static_cast<int>(std::floor(lowest - 0.5)));
    int left =
        std::max(clip_.left, static_cast<int>(std::floor(std::min({p[0].x, p[1].x, p[2].x}))));
    int right =
        std::min(clip_.right - 1, static_cast<int>(std::ceil(std::max({p[0].x, p[1].x, p[2].x}))));
    if (top > bottom || left > right)
        return;

    Plane plane;
    plane.texture = texture;
    const Color c0 = va.color;
    plane.flat = pack(c0.a, c0.r, c0.g, c0.b);
    plane.uniform = va.color == vb.color && va.color == vc.color;
    auto gradient = [&](auto pick) {
        return makeGradient(pick(*v[0]), pick(*v[1]), pick(*v[2]), p, area);
    };
    if (!plane.uniform) {
        plane.r = gradient([](const Vertex& x) { return float(x.color.r); });
        plane.g = gradient([](const Vertex& x) { return float(x.color.g); });
        plane.b = gradient([](const Vertex& x) { return float(x.color.b); });
        plane.a = gradient([](const Vertex& x) { return float(x.color.a); });
        // Rounded corners of a vertical gradient leave rounding noise in dx; below
        // this it moves a colour by under a tenth of a level across the canvas.
        auto flatAcross = [](const Gradient& g) { return std::fabs(g.dx) < 1e-4f; };
        plane.rowConstant = flatAcross(plane.r) && flatAcross(plane.g) && flatAcross(plane.b) &&
                            flatAcross(plane.a);
    }
    if (texture) {
        auto width = static_cast<float>(texture->width);
        auto height = static_cast<float>(texture->height);
        plane.u = gradient([&](const Vertex& x) { return x.uv.x * width; });
        plane.v = gradient([&](const Vertex& x) { return x.uv.y * height; });
        // Drawn texel for texel (text at its own density): no filtering, no blur.
        auto near = [](float value, float target) { return std::fabs(value - target) < 1e-3f; };
        plane.nearest = near(plane.u.dx, 1) && near(plane.u.dy, 0) && near(plane.v.dx, 0) &&
                        near(plane.v.dy, 1);
    }

    const Edge edges[3] = {makeEdge(p[0], p[1]), makeEdge(p[1], p[2]), makeEdge(p[2], p[0])};
    // Sorted once, so that each row only works out the crossings: left sides (a > 0)
    // keep the pixel on the line, right sides leave it, level sides keep or drop a row.
    const Edge* lefts[3];
    const Edge* rights[3];
    const Edge* levels[3];
    int leftCount = 0, rightCount = 0, levelCount = 0;
    for (const Edge& edge : edges) {
        if (edge.a == 0)
            levels[levelCount++] = &edge;
        else if (edge.a > 0)
            lefts[leftCount++] = &edge;
        else
            rights[rightCount++] = &edge;
    }
    // Crossings far outside the box are cut to it first, so they convert to int safely.
    const double low = left - 1.0;
    const double high = right + 1.0;
    auto crossing = [&](const Edge& edge, int y) {
        return ceilToInt(std::clamp(edge.slope * y + edge.offset, low, high));
    };
    const bool flatFill = !texture && plane.uniform && !plainRule_;
    for (int y = top; y <= bottom; ++y) {
        bool outside = false;
        for (int i = 0; i < levelCount; ++i) {
            double rest = levels[i]->b * (y + 0.5) + levels[i]->c;
            outside = outside || rest < 0 || (rest == 0 && !levels[i]->inclusive);
        }
        if (outside)
            continue;
        int first = left;
        int last = right;
        for (int i = 0; i < leftCount; ++i)
            first = std::max(first, crossing(*lefts[i], y));
        for (int i = 0; i < rightCount; ++i)
            last = std::min(last, crossing(*rights[i], y) - 1);
        if (first > last)
            continue;
        std::uint32_t* row = target_.pixels + static_cast<std::size_t>(y) * target_.stride;
        if (flatFill)
            blendRun(row + first, last - first + 1, plane.flat);
        else
            drawSpan(plane, row, y, first, last);
    }
}

void SoftwareRasterizer::drawSpan(const Plane& plane, std::uint32_t* row, int y, int first,
                                  int last) {
    float centreY = y + 0.5f;
    if (!plane.texture) {
        // Flat shapes and top-to-bottom gradients (backgrounds, panels, buttons) have
        // one colour per row: worked out once, then filled or blended.
        if (!plainRule_ && (plane.uniform || plane.rowConstant)) {
            blendRun(row + first, last - first + 1, plane.colourAt(first + 0.5f, centreY));
            return;
        }
        for (int x = first; x <= last; ++x)
            row[x] = blend(row[x], plane.colourAt(x + 0.5f, centreY));
        return;
    }
    float u = plane.u.at(first + 0.5f, centreY);
    float v = plane.v.at(first + 0.5f, centreY);
    // A tinted texture whose rows run straight along the target's (every upright
    // picture and text run): the texel row and the tint are the same for the whole span.
    if (!plainRule_ && plane.uniform && plane.v.dx == 0) {
        if (plane.nearest)
            drawTexelRun(plane, row, first, last, u, v);
        else
            drawFilteredRun(plane, row, first, last, u, v);
        return;
    }
    Sampler sampler(*plane.texture);
    for (int x = first; x <= last; ++x, u += plane.u.dx, v += plane.v.dx) {
        std::uint32_t texel = plane.nearest ? sampler.nearest(u, v) : sampler.bilinear(u, v);
        row[x] = blend(row[x], modulate(texel, plane.colourAt(x + 0.5f, centreY)));
    }
}

void SoftwareRasterizer::drawTexelRun(const Plane& plane, std::uint32_t* row, int first, int last,
                                      float u, float v) {
    const PixelSource& source = *plane.texture;
    const std::uint32_t* texels = source.pixels + static_cast<std::size_t>(clampedRow(source, v)) *
                                                      static_cast<std::size_t>(source.stride);
    const std::uint32_t tint = plane.flat;
    const float step = plane.u.dx;
    const int widest = source.width - 1;
    if (step == 1.0f) {
        if (auto column = wholeSteps(u, last - first, widest)) {
            drawTexels(row + first, texels + *column, last - first + 1, tint);
            return;
        }
    }
    if (tint == 0xFFFFFFFFu) {
        for (int x = first; x <= last; ++x, u += step) {
            std::uint32_t texel = texels[std::clamp(static_cast<int>(std::floor(u)), 0, widest)];
            // Clear texels (the space around glyphs) leave the target as it is.
            if (texel >> 24 != 0)
                row[x] = blend(row[x], texel);
        }
        return;
    }
    for (int x = first; x <= last; ++x, u += step) {
        std::uint32_t texel = texels[std::clamp(static_cast<int>(std::floor(u)), 0, widest)];
        if (texel >> 24 != 0)
            row[x] = blend(row[x], modulate(texel, tint));
    }
}

void SoftwareRasterizer::drawFilteredRun(const Plane& plane, std::uint32_t* row, int first,
                                         int last, float u, float v) {
    const PixelSource& source = *plane.texture;
    // The two texel rows and their weights, as Sampler::bilinear picks them.
    const float centredV = v - 0.5f;
    const float upper = std::floor(centredV);
    const auto wy = static_cast<unsigned>((centredV - upper) * 256);
    const int upperRow = static_cast<int>(upper);
    auto rowAt = [&](int index) {
        index = std::clamp(index, 0, source.height - 1);
        return source.pixels +
               static_cast<std::size_t>(index) * static_cast<std::size_t>(source.stride);
    };
    const std::uint32_t* above = rowAt(upperRow);
    const std::uint32_t* below = rowAt(upperRow + 1);
    const std::uint32_t tint = plane.flat;
    const bool opaqueWhite = tint == 0xFFFFFFFFu;
    const float step = plane.u.dx;
    const int widest = source.width - 1;
    auto put = [&](int x, std::uint32_t t00, std::uint32_t t10, std::uint32_t t01,
                   std::uint32_t t11, std::uint32_t mixed) {
        // Four clear texels mix to a clear one, which changes nothing; four opaque ones
        // untinted to an opaque one, which covers what is there.
        if (((t00 | t10 | t01 | t11) >> 24) == 0)
            return;
        if (opaqueWhite && ((t00 & t10 & t01 & t11) >> 24) == 0xFF)
            row[x] = mixed;
        else
            row[x] = blend(row[x], modulate(mixed, tint));
    };
    // At exactly half size on the texel grid every sample sits between four texels, two
    // texels on from the last one: the positions are whole numbers (exact in a float),
    // so the steps need no rounding, and no neighbour falls off the texture.
    const int count = last - first + 1;
    if (step == 2.0f && wy == 128 && u >= 1 && u == std::floor(u) &&
        u + 2.0f * static_cast<float>(count - 1) <= static_cast<float>(widest)) {
        const int firstColumn = static_cast<int>(u) - 1;
        for (int i = 0; i < count; ++i) {
            const int c = firstColumn + 2 * i;
            const std::uint32_t t00 = above[c], t10 = above[c + 1];
            const std::uint32_t t01 = below[c], t11 = below[c + 1];
            put(first + i, t00, t10, t01, t11, averageTexels(t00, t10, t01, t11));
        }
        return;
    }
    for (int x = first; x <= last; ++x, u += step) {
        const float centredU = u - 0.5f;
        const float left = std::floor(centredU);
        const auto wx = static_cast<unsigned>((centredU - left) * 256);
        const int column = static_cast<int>(left);
        const int c0 = std::clamp(column, 0, widest);
        const int c1 = std::clamp(column + 1, 0, widest);
        const std::uint32_t t00 = above[c0];
        const std::uint32_t t10 = above[c1];
        const std::uint32_t t01 = below[c0];
        const std::uint32_t t11 = below[c1];
        put(x, t00, t10, t01, t11,
            wx == 128 && wy == 128 ? averageTexels(t00, t10, t01, t11)
                                   : mixTexels(t00, t10, t01, t11, wx, wy));
    }
}
