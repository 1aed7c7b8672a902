/*
 * Draws small boxes into a 24 by 16 pixel buffer and checks the resulting ARGB values exactly,
 * with no tolerance. One test draws each case of a table twice over identical backgrounds, with
 * the plain rule on and off, and demands the same pixels, so the plain rule serves as the
 * reference. The other two check against values worked out in the tests themselves: texels copied
 * one for one, and blending computed by a separate integer formula. The texture and background are
 * rebuilt by pure functions on every call, so no drawing affects another.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/sdl/SoftwareRasterizer.h"

namespace {

constexpr int kWidth = 24;
constexpr int kHeight = 16;
constexpr int kTexWidth = 6;
constexpr int kTexHeight = 4;

// Alpha sits in the top byte, then red, green and blue, so argb(255, 1, 2, 3) is 0xFF010203. The
// shifts in the tests below rely on this order.
constexpr std::uint32_t argb(unsigned a, unsigned r, unsigned g, unsigned b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// Clear, opaque and translucent texels side by side, each row different.
std::vector<std::uint32_t> texels() {
    std::vector<std::uint32_t> pixels;
    const unsigned alphas[] = {0, 255, 128, 255, 0, 40};
    for (int y = 0; y < kTexHeight; ++y) {
        for (int x = 0; x < kTexWidth; ++x) {
            unsigned shade = 30 + 40 * static_cast<unsigned>(x + y);
            // Texel (2, 0), for example, has alpha 128, red 110, green 145 and blue 770 & 0xFF,
            // which is 2.
            pixels.push_back(argb(alphas[(x + y) % 6], shade, 255 - shade, (shade * 7) & 0xFF));
        }
    }
    return pixels;
}

// A background every blend shows against: no two neighbours alike, some translucent.
std::vector<std::uint32_t> background() {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Stepping by 13 makes every third pixel of a row a multiple of 3 and so translucent.
            // Pixel (1, 0) gives i = 13, hence alpha 255, red 13, green 65 and blue 143.
            auto i = static_cast<unsigned>(x * 13 + y * 29);
            pixels.push_back(
                argb(i % 3 == 0 ? 200 : 255, i & 0xFF, (i * 5) & 0xFF, (i * 11) & 0xFF));
        }
    }
    return pixels;
}

// A box in target pixels: its top-left corner and size.
struct Box {
    // Fractions and positions outside the target are allowed: {-4, -4, 40, 30} covers the whole
    // buffer and runs past every side.
    float left, top, width, height;
};

// Corner colours: bottom-left, bottom-right, top-right, top-left.
using Shades = std::array<Color, 4>;

struct Case {
    const char* name;
    bool textured;
    Box quad;
    Shades corners;
    std::optional<PixelBox> clip;
};

constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kHalfWhite{255, 255, 255, 128};
constexpr Color kTint{200, 120, 60, 255};
constexpr Color kGlass{90, 200, 250, 170};
constexpr Color kDark{20, 30, 40, 255};

constexpr Shades all(Color color) {
    return {color, color, color, color};
}

// The texture size as floats: a box of exactly kW by kH puts one texel on each pixel, which the
// "texel for texel" cases depend on.
constexpr float kW = kTexWidth;
constexpr float kH = kTexHeight;
// An empty optional, meaning that the case sets no clip box.
constexpr std::optional<PixelBox> kWhole;

// clang-format off
const Case kCases[] = {
    {"texel for texel, untinted",          true,  {3, 2, kW, kH},           all(kWhite),     kWhole},
    {"texel for texel, tinted",            true,  {5, 7, kW, kH},           all(kTint),      kWhole},
    {"texel for texel, translucent tint",  true,  {1, 1, kW, kH},           all(kGlass),     kWhole},
    {"texel for texel off the pixel grid", true,  {2.25f, 3.5f, kW, kH},    all(kWhite),     kWhole},
    {"texel for texel, cut by the left edge", true, {-2.75f, 9, kW, kH},  all(kTint),      kWhole},
    {"texel for texel, clipped",           true,  {3, 2, kW, kH},           all(kTint),      PixelBox{5, 3, 7, 5}},
    {"scaled up, untinted",                true,  {1, 1, 17, 11},           all(kWhite),     kWhole},
    {"scaled up, half alpha",              true,  {2.5f, 0.75f, 13.5f, 9},  all(kHalfWhite), kWhole},
    {"half size, untinted",                true,  {4, 5, 3, 2},             all(kWhite),     kWhole},
    {"half size, tinted, off the grid",    true,  {7.5f, 3, 3, 2},          all(kGlass),     kWhole},
    {"scaled down, tinted",                true,  {4, 4, 4, 3},             all(kTint),      kWhole},
    {"scaled, shaded corners",             true,  {0, 0, 20, 14},           {kWhite, kTint, kDark, kGlass}, kWhole},
    {"scaled and clipped",                 true,  {-3, -2, 22, 15},         all(kWhite),     PixelBox{2, 3, 15, 11}},
    {"flat opaque",                        false, {1.5f, 2.5f, 15, 9},      all(kTint),      kWhole},
    {"flat translucent",                   false, {0.25f, 0.75f, 21, 13},   all(kGlass),     kWhole},
    {"vertical gradient",                  false, {2, 1, 18, 12},           {kDark, kDark, kTint, kTint}, kWhole},
    {"shaded every way",                   false, {2, 1, 18, 12},           {kDark, kTint, kGlass, kHalfWhite}, kWhole},
    {"flat, sides on pixel centres",       false, {2.5f, 1.5f, 10, 6},      all(kGlass),     kWhole},
    {"flat, awkward heights",              false, {2.5f, 0.1f, 7, 15.2f},   all(kTint),      kWhole},
    {"flat, less than a pixel",            false, {3.4f, 2.2f, 0.3f, 0.7f}, all(kTint),      kWhole},
    {"flat, clipped",                      false, {-4, -4, 40, 30},         all(kHalfWhite), PixelBox{3, 2, 20, 9}},
};
// clang-format on

// The case's quad as two triangles, the way the draw context sends a box.
std::vector<std::uint32_t> draw(const Case& c, bool plainRule) {
    std::vector<std::uint32_t> pixels = background();
    std::vector<std::uint32_t> texture = texels();
    // The rasterizer writes straight into this vector, so the background is already in place for
    // blending and the vector itself is the result.
    SoftwareRasterizer rasterizer(PixelTarget{pixels.data(), kWidth, kHeight, kWidth});
    rasterizer.setPlainRule(plainRule);
    rasterizer.setClip(c.clip);
    const Box& q = c.quad;
    float right = q.left + q.width;
    float bottom = q.top + q.height;
    // Screen y grows downwards, so the bottom corners take v = 1 and the texture's first row lands
    // at the top. The order must match Shades, and the indices below split the box along the
    // diagonal from bottom-left to top-right.
    std::vector<Vertex> vertices = {{{q.left, bottom}, c.corners[0], {0, 1}},
                                    {{right, bottom}, c.corners[1], {1, 1}},
                                    {{right, q.top}, c.corners[2], {1, 0}},
                                    {{q.left, q.top}, c.corners[3], {0, 0}}};
    PixelSource source{texture.data(), kTexWidth, kTexHeight, kTexWidth};
    rasterizer.drawTriangles(c.textured ? &source : nullptr, vertices, {3, 2, 0, 2, 1, 0});
    return pixels;
}

TEST(SoftwareRasterizerTest, ShortcutsDrawWhatThePlainRuleDraws) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint32_t> plain = draw(c, true);
        // Two untouched backgrounds would compare equal and prove nothing. Even the box smaller
        // than a pixel passes this: it spans 3.4 to 3.7 by 2.2 to 2.9 and so contains the centre
        // of pixel (3, 2).
        ASSERT_NE(plain, background()) << "the case draws nothing";
        std::vector<std::uint32_t> fast = draw(c, false);
        for (int i = 0; i < kWidth * kHeight; ++i)
            ASSERT_EQ(fast[i], plain[i]) << "pixel " << i % kWidth << ", " << i / kWidth;
    }
}

TEST(SoftwareRasterizerTest, UntintedTexelForTexelCopiesOpaqueTexelsAndLeavesClearOnes) {
    // Must stay the untinted, unclipped case placed at (3, 2), because the offsets below are
    // written for that position.
    const Case& c = kCases[0];
    std::vector<std::uint32_t> pixels = draw(c, false);
    std::vector<std::uint32_t> before = background();
    std::vector<std::uint32_t> texture = texels();
    for (int y = 0; y < kTexHeight; ++y) {
        for (int x = 0; x < kTexWidth; ++x) {
            std::uint32_t texel = texture[y * kTexWidth + x];
            // Texel (0, 0) lands on index 2 * 24 + 3 = 51. Texels with an alpha between 0 and 255
            // are compared by neither branch.
            int at = (y + 2) * kWidth + x + 3;
            if (texel >> 24 == 255) {
                EXPECT_EQ(pixels[at], texel) << x << ", " << y;
            } else if (texel >> 24 == 0) {
                EXPECT_EQ(pixels[at], before[at]) << x << ", " << y;
            }
        }
    }
}

// x * y / 255 rounded, and straight-alpha "over", written out channel by channel.
unsigned scaled(unsigned x, unsigned y) {
    // Adding 127 before dividing rounds to the nearest whole number: 17 * 128 / 255 is about 8.53
    // and gives 9. Scaling by 255 returns x unchanged and scaling by 0 gives 0.
    return (x * y + 127) / 255;
}

// The two products are rounded separately and then added, so a single combined division could
// differ by one. The weights a and 255 - a keep each sum within 255, so no channel spills into its
// neighbour. The target's colour is not weighted by the target's own alpha.
std::uint32_t over(std::uint32_t dst, std::uint32_t src) {
    unsigned a = src >> 24;
    auto channel = [](std::uint32_t pixel, int shift) { return (pixel >> shift) & 0xFF; };
    auto mix = [&](int shift) {
        return scaled(channel(src, shift), a) + scaled(channel(dst, shift), 255 - a);
    };
    return argb(a + scaled(dst >> 24, 255 - a), mix(16), mix(8), mix(0));
}

TEST(SoftwareRasterizerTest, BlendsEveryAlphaOverOpaqueAndTranslucentPixels) {
    // One pixel for each target alpha from 0 to 252 in steps of 4, so a single draw tests 64
    // different backgrounds.
    constexpr int kRow = 64;
    std::vector<std::uint32_t> before;
    for (unsigned i = 0; i < kRow; ++i)
        before.push_back(argb(i * 4, 255 - i * 4, (i * 37) & 0xFF, i % 2 ? 255 : 0));
    for (unsigned alpha = 0; alpha < 256; ++alpha) {
        const Color colour{200, 17, 255, static_cast<std::uint8_t>(alpha)};
        // A fresh copy for each alpha; otherwise the blends would pile up from one round to the
        // next.
        std::vector<std::uint32_t> pixels = before;
        SoftwareRasterizer rasterizer(PixelTarget{pixels.data(), kRow, 1, kRow});
        std::vector<Vertex> box = {{{0, 1}, colour, {}},
                                   {{kRow, 1}, colour, {}},
                                   {{kRow, 0}, colour, {}},
                                   {{0, 0}, colour, {}}};
        rasterizer.drawTriangles(nullptr, box, {3, 2, 0, 2, 1, 0});
        const std::uint32_t src = argb(alpha, 200, 17, 255);
        // With alpha 0 the pixel must stay bit for bit as it was. For alpha 128, pixel 1 has red
        // 251 and expects 100 + 125 = 225.
        for (int x = 0; x < kRow; ++x)
            ASSERT_EQ(pixels[x], alpha == 0 ? before[x] : over(before[x], src))
                << "alpha " << alpha << ", pixel " << x;
    }
}

}  // namespace
