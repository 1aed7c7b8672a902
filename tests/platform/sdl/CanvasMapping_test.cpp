/*
 * Checks how the 1280 x 720 canvas is fitted into a window of any shape: one scale for both axes,
 * centred, with bars on the sides left over. It then maps window points and touch fractions back
 * and expects the canvas's own corners and centre.
 */
#include <gtest/gtest.h>

#include "platform/sdl/CanvasMapping.h"

namespace {

// Window sizes are in points; the viewport offsets are in pixels. A 1000 x 1000 window scales by
// 1000 / 1280 = 0.78125, so the picture is 562.5 high and each bar is (1000 - 562.5) / 2 = 218.75.
struct Case {
    const char* name;
    int windowWidth, windowHeight, pixelWidth, pixelHeight;
    float scale, viewportX, viewportY;
};

// Same shape, larger, high-DPI, and the two letterbox directions.
const Case kCases[] = {
    {"canvas size", 1280, 720, 1280, 720, 1, 0, 0},
    {"full HD", 1920, 1080, 1920, 1080, 1.5f, 0, 0},
    {"high DPI", 1280, 720, 2560, 1440, 2, 0, 0},
    {"tall window", 1000, 1000, 1000, 1000, 1000 / 1280.0f, 0, 218.75f},
    {"wide high-DPI window", 1000, 300, 2000, 600, 600 / 720.0f, 466.6667f, 0},
};

TEST(CanvasMappingTest, LetterboxesTheCanvasAndMapsWindowPointsBack) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        CanvasMapping mapping(c.windowWidth, c.windowHeight, c.pixelWidth, c.pixelHeight);
        EXPECT_NEAR(mapping.scale(), c.scale, 1e-4);
        EXPECT_NEAR(mapping.viewportX(), c.viewportX, 1e-3);
        EXPECT_NEAR(mapping.viewportY(), c.viewportY, 1e-3);

        // The window's centre is the canvas centre; the viewport's top-left corner
        // is the canvas's top-left, in window points.
        float density = static_cast<float>(c.pixelWidth) / c.windowWidth;
        Vec2 centre = mapping.windowToCanvas({c.windowWidth / 2.0f, c.windowHeight / 2.0f});
        EXPECT_NEAR(centre.x, 0, 1e-3);
        EXPECT_NEAR(centre.y, 0, 1e-3);
        // Dividing by the density turns pixels into points: 466.67 becomes 233.33 in the wide
        // case.
        Vec2 corner = mapping.windowToCanvas({c.viewportX / density, c.viewportY / density});
        EXPECT_NEAR(corner.x, -640, 1e-2);
        EXPECT_NEAR(corner.y, 360, 1e-2);
        // Touch positions are fractions of the whole window.
        Vec2 bottomRight =
            mapping.normalizedToScreen({(c.viewportX + 1280 * c.scale) / c.pixelWidth,
                                        (c.viewportY + 720 * c.scale) / c.pixelHeight});
        EXPECT_NEAR(bottomRight.x, 1280, 1e-2);
        EXPECT_NEAR(bottomRight.y, 720, 1e-2);
    }
}

TEST(CanvasMappingTest, PointsOnTheBarsFallOutsideTheCanvas) {
    CanvasMapping tall(1000, 1000, 1000, 1000);
    // Positions are not clamped: (100 - 218.75) / 0.78125 = -152, and 900 gives 872. Canvas y
    // points up from the centre, so the first point is at 360 + 152 = 512 there.
    EXPECT_LT(tall.windowToScreen({500, 100}).y, 0);
    EXPECT_GT(tall.windowToScreen({500, 900}).y, 720);
    EXPECT_GT(tall.windowToCanvas({500, 100}).y, 360);
}

}  // namespace
