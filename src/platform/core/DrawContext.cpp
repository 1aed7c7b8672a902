#include "platform/core/DrawContext.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

struct DrawContext::Corner {
    Vec2 position;
    std::array<float, 4> color;
    Vec2 uv;
};

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

std::array<float, 4> toFloats(Color color) {
    return {static_cast<float>(color.r), static_cast<float>(color.g), static_cast<float>(color.b),
            static_cast<float>(color.a)};
}

std::uint8_t toByte(float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 255.0f) + 0.5f);
}

std::array<float, 4> mix(const std::array<float, 4>& a, const std::array<float, 4>& b, float t) {
    return {a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t,
            a[3] + (b[3] - a[3]) * t};
}

constexpr int kMostSegments = 12;

// The directions from each corner's centre to its points, counter-clockwise from the
// bottom-right corner, for a count of segments a corner: the same for every box, so
// worked out once.
const std::vector<Vec2>& cornerDirections(int segments) {
    static const auto tables = [] {
        std::array<std::vector<Vec2>, kMostSegments + 1> made;
        // The directions at whole quarter turns, exactly.
        const Vec2 quarters[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        for (int count = 0; count <= kMostSegments; ++count) {
            for (int corner = 0; corner < 4; ++corner) {
                float start = -kPi / 2 + static_cast<float>(corner) * kPi / 2;
                for (int step = 0; step <= count; ++step) {
                    Vec2 direction = quarters[corner];
                    if (step == count && count > 0) {
                        direction = quarters[corner + 1];
                    } else if (step > 0) {
                        float angle =
                            start + static_cast<float>(step) / static_cast<float>(count) * kPi / 2;
                        direction = {std::cos(angle), std::sin(angle)};
                    }
                    made[static_cast<size_t>(count)].push_back(direction);
                }
            }
        }
        return made;
    }();
    return tables[static_cast<size_t>(std::clamp(segments, 0, kMostSegments))];
}

// Corner points of a rounded box, counter-clockwise from the bottom-right corner, into
// points. Every corner gets segments + 1 points (one when segments is 0), so two
// outlines made with the same count pair up point by point.
void outline(const Rect& box, float radius, int segments, std::vector<Vec2>& points) {
    // Where two corners meet (a pill, a circle) their points must be the very same
    // numbers: nearly equal ones make hairline triangles that fold over their
    // neighbours and show as bright dots on translucent shapes.
    float left = box.left + radius;
    float right = radius * 2 >= box.width ? left : box.right() - radius;
    float bottom = box.bottom + radius;
    float top = radius * 2 >= box.height ? bottom : box.top() - radius;
    const Vec2 centres[] = {{right, bottom}, {right, top}, {left, top}, {left, bottom}};
    const std::vector<Vec2>& directions = cornerDirections(segments);
    const size_t perCorner = static_cast<size_t>(segments) + 1;
    points.clear();
    for (size_t i = 0; i < directions.size(); ++i)
        points.push_back(centres[i / perCorner] + directions[i] * radius);
}

int cornerSegments(float radius) {
    // About one segment per two units of radius: small corners need few to look round.
    // Limited before the conversion, which is undefined for a huge radius from a file.
    return radius > 0.5f ? std::max(1, static_cast<int>(std::min(radius / 2, float(kMostSegments))))
                         : 0;
}

}  // namespace

namespace {

// Keeps the part of a convex polygon where dot(normal, p) >= offset.
template <class Polygon>
Polygon clipHalfPlane(const Polygon& polygon, Vec2 normal, float offset) {
    Polygon kept;
    if (polygon.empty())
        return kept;
    auto side = [&](const auto& corner) {
        return normal.x * corner.position.x + normal.y * corner.position.y - offset;
    };
    for (size_t i = 0; i < polygon.size(); ++i) {
        const auto& a = polygon[i];
        const auto& b = polygon[(i + 1) % polygon.size()];
        float sa = side(a), sb = side(b);
        if (sa >= 0)
            kept.push_back(a);
        if ((sa >= 0) != (sb >= 0)) {
            float t = sa / (sa - sb);
            auto cut = a;
            cut.position = a.position + (b.position - a.position) * t;
            cut.uv = a.uv + (b.uv - a.uv) * t;
            cut.color = mix(a.color, b.color, t);
            kept.push_back(cut);
        }
    }
    return kept;
}

float originAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Bottom:
            return -kPi / 2;
        case FillOrigin::Right:
            return 0;
        case FillOrigin::Top:
            return kPi / 2;
        case FillOrigin::Left:
            return kPi;
    }
    return 0;
}

}  // namespace

DrawContext::DrawContext(GraphicsDevice& device) : device_(&device) {}

void DrawContext::startFrame(GraphicsDevice& device) {
    // Whatever a frame cut short left behind was meant for that frame.
    vertices_.clear();
    indices_.clear();
    clips_.clear();
    batchTexture_ = nullptr;
    device_ = &device;
    transform_ = {};
    alpha_ = 1;
}

DrawContext::~DrawContext() {
    flush();
}

void DrawContext::fillRoundedRect(const Rect& box, const RoundedRectStyle& style,
                                  const FillMask& mask) {
    Rect shape = box;
    FillMask rest = mask;
    // A plain bar fills by growing its rounded shape rather than cutting it, so the
    // far end stays rounded like a progress bar should.
    if (mask.method == FillMethod::Horizontal) {
        float amount = std::clamp(mask.amount, 0.0f, 1.0f);
        if (amount <= 0)
            return;
        shape.width = box.width * amount;
        if (mask.origin == FillOrigin::Right)
            shape.left = box.right() - shape.width;
        rest.method = FillMethod::None;
    }
    if (shape.width <= 0 || shape.height <= 0)
        return;
    float radius = std::clamp(style.radius, 0.0f, std::min(shape.width, shape.height) / 2);
    float border = std::clamp(style.borderWidth, 0.0f, std::min(shape.width, shape.height) / 2);
    int segments = cornerSegments(radius);
    outline(shape, radius, segments, outer_);
    auto top =
        toFloats(style.gradientTop && style.gradientBottom ? *style.gradientTop : style.fill);
    auto bottom =
        toFloats(style.gradientTop && style.gradientBottom ? *style.gradientBottom : style.fill);
    auto shaded = [&](Vec2 p) {
        float t = shape.height > 0 ? (p.y - shape.bottom) / shape.height : 0;
        return Corner{p, mix(bottom, top, t), {}};
    };

    polygonCount_ = 0;
    const std::vector<Vec2>* inner = &outer_;
    if (border > 0) {
        Rect inset{shape.left + border, shape.bottom + border, shape.width - 2 * border,
                   shape.height - 2 * border};
        outline(inset, std::max(0.0f, radius - border), segments, inner_);
        inner = &inner_;
        auto edge = toFloats(style.borderColor);
        for (size_t i = 0; i < outer_.size(); ++i) {
            size_t next = (i + 1) % outer_.size();
            Polygon& quad = nextPolygon();
            quad.push_back(Corner{outer_[i], edge, {}});
            quad.push_back(Corner{outer_[next], edge, {}});
            quad.push_back(Corner{inner_[next], edge, {}});
            quad.push_back(Corner{inner_[i], edge, {}});
        }
    }
    if (top[3] > 0 || bottom[3] > 0) {
        Polygon& body = nextPolygon();
        for (Vec2 p : *inner)
            body.push_back(shaded(p));
    }
    emitPolygons(nullptr, rest, shape);
}

DrawContext::Polygon& DrawContext::nextPolygon() {
    // The polygons of earlier shapes are emptied, not freed: their room is used again.
    if (polygonCount_ == polygons_.size())
        polygons_.emplace_back();
    Polygon& polygon = polygons_[polygonCount_++];
    polygon.clear();
    return polygon;
}

void DrawContext::drawSprite(const Sprite& sprite, const Rect& box, Color tint,
                             const FillMask& mask) {
    if (!sprite.texture)
        return;
    texturedBox(box, tint);
    emitPolygons(sprite.texture.get(), mask, box);
}

void DrawContext::drawTexture(const Texture& texture, const Rect& box, Color tint) {
    texturedBox(box, tint);
    emitPolygons(&texture, {}, box);
}

void DrawContext::texturedBox(const Rect& box, Color tint) {
    auto color = toFloats(tint);
    polygonCount_ = 0;
    Polygon& quad = nextPolygon();
    quad.push_back(Corner{{box.left, box.bottom}, color, {0, 1}});
    quad.push_back(Corner{{box.right(), box.bottom}, color, {1, 1}});
    quad.push_back(Corner{{box.right(), box.top()}, color, {1, 0}});
    quad.push_back(Corner{{box.left, box.top()}, color, {0, 0}});
}

void DrawContext::emitPolygons(const Texture* texture, const FillMask& mask, const Rect& box) {
    if (alpha_ <= 0)
        return;
    if (texture != batchTexture_) {
        flush();
        batchTexture_ = texture;
    }
    const auto polygons = std::span(polygons_).first(polygonCount_);
    float amount = std::clamp(mask.amount, 0.0f, 1.0f);
    if (mask.method == FillMethod::None || amount >= 1) {
        for (const auto& polygon : polygons)
            emitPolygon(polygon);
        return;
    }
    if (amount <= 0)
        return;
    if (mask.method == FillMethod::Horizontal) {
        bool fromRight = mask.origin == FillOrigin::Right;
        float edge = fromRight ? box.right() - box.width * amount : box.left + box.width * amount;
        for (const auto& polygon : polygons)
            emitPolygon(fromRight ? clipHalfPlane(polygon, {1, 0}, edge)
                                  : clipHalfPlane(polygon, {-1, 0}, -edge));
        return;
    }
    // Radial: the filled wedge runs from the origin, clockwise or not, by amount of a
    // turn. Cut it into pieces of at most half a turn, each the meet of two
    // half-planes through the centre.
    Vec2 centre{box.left + box.width / 2, box.bottom + box.height / 2};
    float span = amount * 2 * kPi;
    float start = originAngle(mask.origin);
    float low = mask.clockwise ? start - span : start;
    int pieces = span > kPi ? 2 : 1;
    for (int piece = 0; piece < pieces; ++piece) {
        float from = low + span * static_cast<float>(piece) / static_cast<float>(pieces);
        float to = low + span * static_cast<float>(piece + 1) / static_cast<float>(pieces);
        Vec2 a{std::cos(from), std::sin(from)};
        Vec2 b{std::cos(to), std::sin(to)};
        // Inside: left of the ray at 'from' and right of the ray at 'to'.
        Vec2 leftOfA{-a.y, a.x};
        Vec2 rightOfB{b.y, -b.x};
        for (const auto& polygon : polygons) {
            auto cut = clipHalfPlane(polygon, leftOfA, leftOfA.x * centre.x + leftOfA.y * centre.y);
            cut = clipHalfPlane(cut, rightOfB, rightOfB.x * centre.x + rightOfB.y * centre.y);
            emitPolygon(cut);
        }
    }
}

void DrawContext::emitPolygon(const Polygon& polygon) {
    if (polygon.size() < 3)
        return;
    int first = static_cast<int>(vertices_.size());
    float alpha = std::clamp(alpha_, 0.0f, 1.0f);
    for (const auto& corner : polygon) {
        Color color{toByte(corner.color[0]), toByte(corner.color[1]), toByte(corner.color[2]),
                    toByte(corner.color[3] * alpha)};
        vertices_.push_back({toScreen(corner.position), color, corner.uv});
    }
    // A strip from the top corner down, not a fan: each triangle spans only the rows
    // between two corners, so a software rasteriser walks each row of the shape about
    // twice instead of once per triangle. Every polygon drawn here is convex.
    int count = static_cast<int>(polygon.size());
    auto y = [&](int i) { return vertices_[static_cast<size_t>(first + i)].position.y; };
    int top = 0;
    for (int i = 1; i < count; ++i) {
        if (y(i) < y(top))
            top = i;
    }
    auto triangle = [&](int a, int b, int c) {
        indices_.push_back(first + a);
        indices_.push_back(first + b);
        indices_.push_back(first + c);
    };
    int forward = (top + 1) % count;
    int backward = (top + count - 1) % count;
    triangle(top, forward, backward);
    for (int made = 1; made < count - 2; ++made) {
        int next = (forward + 1) % count;
        int previous = (backward + count - 1) % count;
        if (y(next) <= y(previous)) {
            triangle(forward, next, backward);
            forward = next;
        } else {
            triangle(forward, previous, backward);
            backward = previous;
        }
    }
}

Vec2 DrawContext::toScreen(Vec2 local) const {
    Vec2 world = transform_.apply(local);
    return {world.x + GraphicsDevice::kCanvasWidth / 2.0f,
            GraphicsDevice::kCanvasHeight / 2.0f - world.y};
}

ScreenRect DrawContext::screenBounds(const Rect& box) const {
    const Vec2 corners[] = {toScreen({box.left, box.bottom}), toScreen({box.right(), box.bottom}),
                            toScreen({box.right(), box.top()}), toScreen({box.left, box.top()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (Vec2 corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void DrawContext::pushClip(const ScreenRect& box) {
    ScreenRect clip = box;
    if (!clips_.empty()) {
        const ScreenRect& outer = clips_.back();
        float left = std::max(clip.x, outer.x);
        float top = std::max(clip.y, outer.y);
        float right = std::min(clip.x + clip.width, outer.x + outer.width);
        float bottom = std::min(clip.y + clip.height, outer.y + outer.height);
        clip = {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
    }
    flush();
    clips_.push_back(clip);
    applyClip();
}

void DrawContext::popClip() {
    if (clips_.empty())
        return;
    flush();
    clips_.pop_back();
    applyClip();
}

void DrawContext::applyClip() {
    device_->setClip(clips_.empty() ? std::nullopt : std::optional<ScreenRect>(clips_.back()));
}

void DrawContext::flush() {
    if (!indices_.empty())
        device_->drawTriangles(batchTexture_, vertices_, indices_);
    vertices_.clear();
    indices_.clear();
}
