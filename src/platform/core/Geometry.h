#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

// Canvas units: the reference canvas is 1280 x 720. World (canvas) coordinates have
// their origin at the canvas centre with y pointing up, like every local position.

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;
    constexpr Color withAlpha(float alpha) const {
        float scaled = a * (alpha < 0 ? 0 : alpha > 1 ? 1 : alpha);
        return {r, g, b, static_cast<std::uint8_t>(scaled + 0.5f)};
    }

    // "#rrggbb", "#rrggbbaa" or a colour name (white, black, red, green, blue, yellow,
    // orange, gold, grey, cyan, magenta, purple, clear); nothing when unknown.
    static std::optional<Color> parse(std::string_view text);
};

// An axis-aligned rectangle in canvas coordinates (centre origin, y up).
struct Rect {
    float left = 0;
    float bottom = 0;
    float width = 0;
    float height = 0;

    constexpr float right() const { return left + width; }
    constexpr float top() const { return bottom + height; }
    constexpr bool contains(Vec2 p) const {
        return p.x >= left && p.x <= right() && p.y >= bottom && p.y <= top();
    }
};

// An affine 2D transform: world = (a*x + c*y + tx, b*x + d*y + ty).
struct Transform2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Transform2D operator*(const Transform2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Transform2D inverse() const;
    static Transform2D translateRotateScale(Vec2 position, float degrees, Vec2 scale);
};
