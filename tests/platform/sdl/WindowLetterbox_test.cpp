// The window path, on SDL's offscreen video driver so that it runs without a display:
// the canvas is scaled into the window with bars on the two remaining sides, and a
// resize moves the bars.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "platform/sdl/OffscreenFixture.h"
#include "platform/sdl/SdlGraphicsDevice.h"

namespace {

const Color kRed{255, 0, 0, 255};
const Color kBlack{0, 0, 0, 255};

class WindowLetterboxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each test runs in a process of its own under CTest; the drivers are chosen
        // before SDL's video starts. SDL's software renderer draws into the window's
        // own surface, which follows a resize (the offscreen driver's GL one does not).
        // No GL library is loaded at all: this path needs none, and the system's GL
        // keeps allocations to the end that the leak checker would report.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_VIDEO_EGL_DRIVER", "/nonexistent/libEGL.so", 1);
        setenv("SDL_VIDEO_GL_DRIVER", "/nonexistent/libGL.so", 1);
        std::string error;
        SdlWindowOptions options;
        options.width = 600;
        options.height = 600;
        device = SdlGraphicsDevice::createWindow(CASINO_RESOURCE_DIR, options, error);
        if (!device)
            GTEST_SKIP() << "no offscreen window: " << error;
        for (Uint32 id = 1; id < 16 && !window; ++id)
            window = SDL_GetWindowFromID(id);
        ASSERT_NE(window, nullptr);
    }

    // A frame whose whole canvas is red, presented into the window.
    void drawRedCanvas() {
        device->beginFrame(kBlack);
        std::vector<Vertex> box{{{0, 0}, kRed, {0, 0}},
                                {{1280, 0}, kRed, {1, 0}},
                                {{1280, 720}, kRed, {1, 1}},
                                {{0, 720}, kRed, {0, 1}}};
        device->drawTriangles(nullptr, box, {0, 1, 2, 0, 2, 3});
        device->endFrame();
    }

    // What the window's renderer shows, read back after the frame was presented.
    Color windowPixel(int x, int y) {
        SDL_Renderer* renderer = SDL_GetRenderer(window);
        SDL_Rect one{x, y, 1, 1};
        Uint32 value = 0;
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &value, 4);
        return Color{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                     static_cast<std::uint8_t>(value), 255};
    }

    std::unique_ptr<SdlGraphicsDevice> device;
    SDL_Window* window = nullptr;
};

TEST_F(WindowLetterboxTest, CanvasIsCentredBetweenBarsAndFollowsAResize) {
    struct Case {
        int width, height;
    } cases[] = {{600, 600}, {900, 300}, {640, 360}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        SDL_SetWindowSize(window, c.width, c.height);
        SDL_PumpEvents();
        drawRedCanvas();
        ASSERT_EQ(device->mapping().windowWidth(), c.width);
        ASSERT_EQ(device->mapping().windowHeight(), c.height);

        // The canvas box in window pixels: the largest 16:9 box, centred.
        float scale = std::min(c.width / 1280.0f, c.height / 720.0f);
        int left = static_cast<int>((c.width - 1280 * scale) / 2);
        int top = static_cast<int>((c.height - 720 * scale) / 2);
        int right = c.width - left;
        int bottom = c.height - top;
        EXPECT_TRUE(OffscreenFixture::near(windowPixel(c.width / 2, c.height / 2), kRed));
        EXPECT_TRUE(OffscreenFixture::near(windowPixel(left + 1, top + 1), kRed));
        EXPECT_TRUE(OffscreenFixture::near(windowPixel(right - 2, bottom - 2), kRed));
        if (top > 1) {
            EXPECT_TRUE(OffscreenFixture::near(windowPixel(c.width / 2, top - 2), kBlack));
            EXPECT_TRUE(OffscreenFixture::near(windowPixel(c.width / 2, bottom + 1), kBlack));
        }
        if (left > 1) {
            EXPECT_TRUE(OffscreenFixture::near(windowPixel(left - 2, c.height / 2), kBlack));
            EXPECT_TRUE(OffscreenFixture::near(windowPixel(right + 1, c.height / 2), kBlack));
        }

        // A screenshot is the canvas alone, brought back to 1280 x 720.
        std::vector<std::uint8_t> rgba;
        int width = 0;
        int height = 0;
        ASSERT_TRUE(device->readPixels(rgba, width, height));
        ASSERT_EQ(width, 1280);
        ASSERT_EQ(height, 720);
        for (auto [x, y] : {std::pair{0, 0}, {1279, 719}, {640, 360}}) {
            const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * 1280 + x) * 4];
            EXPECT_TRUE(OffscreenFixture::near(Color{p[0], p[1], p[2], 255}, kRed))
                << "screenshot at " << x << "," << y;
        }
    }
}

}  // namespace
