/*
 * Parses colour text and does the heavier transform maths. Color::parse() reads hex digits through
 * hexByte() and otherwise looks in kNamedColors. The two Transform2D functions build and undo
 * matrices in the layout that apply() uses.
 */
#include "platform/core/Geometry.h"

#include <array>
#include <numbers>
#include <string>

namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};

constexpr std::array<NamedColor, 13> kNamedColors = {{
    {"white", {255, 255, 255, 255}},
    {"black", {0, 0, 0, 255}},
    {"red", {230, 57, 70, 255}},
    {"green", {46, 204, 113, 255}},
    {"blue", {52, 152, 219, 255}},
    {"yellow", {255, 221, 87, 255}},
    {"orange", {255, 159, 67, 255}},
    {"gold", {255, 200, 60, 255}},
    {"grey", {150, 150, 150, 255}},
    {"cyan", {72, 219, 251, 255}},
    {"magenta", {232, 67, 147, 255}},
    {"purple", {155, 89, 182, 255}},
    {"clear", {0, 0, 0, 0}},
}};

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::uint8_t> hexByte(std::string_view text, size_t at) {
    // Reads two characters, so the caller must ensure that at + 1 is inside the text.
    int high = hexDigit(text[at]);
    int low = hexDigit(text[at + 1]);
    if (high < 0 || low < 0)
        return std::nullopt;
    return static_cast<std::uint8_t>(high * 16 + low);
}

}  // namespace

std::optional<Color> Color::parse(std::string_view text) {
    if (!text.empty() && text[0] == '#' && (text.size() == 7 || text.size() == 9)) {
        Color color;
        std::uint8_t* channels[] = {&color.r, &color.g, &color.b, &color.a};
        // Seven characters give three passes and leave alpha at its default 255; nine give four.
        for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
            auto byte = hexByte(text, 1 + i * 2);
            if (!byte)
                return std::nullopt;
            *channels[i] = *byte;
        }
        return color;
    }
    for (const auto& named : kNamedColors) {
        if (named.name == text)
            return named.color;
    }
    return std::nullopt;
}

Transform2D Transform2D::inverse() const {
    float det = a * d - b * c;
    // A zero scale on either axis cannot be undone; the result then sends every point to (0, 0).
    if (det == 0)
        return {0, 0, 0, 0, 0, 0};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // Scale 2 with tx 10 inverts to scale 0.5 with tx -5, so x = 1 goes to 12 and back to 1.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Transform2D Transform2D::translateRotateScale(Vec2 position, float degrees, Vec2 scale) {
    float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    float cosine = std::cos(radians), sine = std::sin(radians);
    // Scales first, then rotates counter-clockwise, then moves: 90 degrees with scale (2, 1) takes
    // (1, 0) to (0, 2) plus position.
    return {cosine * scale.x, sine * scale.x, -sine * scale.y,
            cosine * scale.y, position.x,     position.y};
}
