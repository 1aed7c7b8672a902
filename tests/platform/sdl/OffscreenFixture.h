/*
 * Lets graphics tests draw without a window and compare the resulting colours. The order is to
 * draw, call readScreen() once, then look at single pixels; anything drawn later needs another
 * readScreen() before it shows.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/core/Geometry.h"
#include "platform/core/Vertex.h"
#include "platform/sdl/SdlGraphicsDevice.h"

// An offscreen device on the packaged fonts, and helpers to draw boxes and read
// pixels back.
class OffscreenFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        device = SdlGraphicsDevice::createOffscreen(CASINO_RESOURCE_DIR, error);
        // A fatal failure here keeps the test body from running with a null device.
        ASSERT_TRUE(device) << error;
    }

    // Two triangles covering a screen box, with texture coordinates 0..1.
    void fillBox(float x, float y, float width, float height, Color color,
                 const Texture* texture = nullptr) {
        std::vector<Vertex> vertices{{{x, y}, color, {0, 0}},
                                     {{x + width, y}, color, {1, 0}},
                                     {{x + width, y + height}, color, {1, 1}},
                                     {{x, y + height}, color, {0, 1}}};
        // The corners run round the box from (x, y), and the two triangles share the diagonal from
        // corner 0 to corner 2.
        device->drawTriangles(texture, vertices, {0, 1, 2, 0, 2, 3});
    }

    // Reads the screen; every later pixel() call looks at this copy.
    void readScreen() {
        int width = 0;
        int height = 0;
        ASSERT_TRUE(device->readPixels(pixels, width, height));
        // pixel() computes offsets from the canvas width, so a picture of another size would be
        // read at the wrong places.
        ASSERT_EQ(width, GraphicsDevice::kCanvasWidth);
        ASSERT_EQ(height, GraphicsDevice::kCanvasHeight);
    }

    Color pixel(int x, int y) const {
        // Four bytes per pixel, rows from the top: (10, 2) starts at byte (2 * 1280 + 10) * 4 =
        // 10280. The point must lie on the canvas.
        std::size_t at = (static_cast<std::size_t>(y) * GraphicsDevice::kCanvasWidth + x) * 4;
        return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
    }

  public:
    // Public so that tests built on another fixture can use it too. The tolerance applies to each
    // channel separately, alpha included.
    static bool near(Color a, Color b, int tolerance = 2) {
        auto close = [tolerance](int x, int y) { return std::abs(x - y) <= tolerance; };
        return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
    }

  protected:
    static std::filesystem::path tempPath(const std::string& name) {
        // The process id keeps test runs at the same time from sharing a file. Only the path is
        // made, not the file.
        return std::filesystem::temp_directory_path() /
               ("casino-sdl-" + std::to_string(::getpid()) + "-" + name);
    }

    std::unique_ptr<SdlGraphicsDevice> device;
    std::vector<std::uint8_t> pixels;
};

inline std::ostream& operator<<(std::ostream& out, const Color& color) {
    // Without the casts the channels would be printed as characters instead of numbers.
    return out << "rgba(" << int(color.r) << "," << int(color.g) << "," << int(color.b) << ","
               << int(color.a) << ")";
}
