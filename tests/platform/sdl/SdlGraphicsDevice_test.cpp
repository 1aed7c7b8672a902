/*
 * Draws small scenes on an offscreen device and compares the pixels read back with colours worked
 * out by hand. A scene runs from beginFrame through the draw calls to endFrame, and readScreen has
 * to follow before pixels are checked, because the checks look at the last picture read back.
 * Textures, clipping, screenshots and text take the same path. The other tests cover the text
 * cache, and what is returned and logged when a font, an image or a pixel buffer cannot be used.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/sdl/OffscreenFixture.h"
#include "platform/sdl/SdlGraphicsDevice.h"
#include "platform/services/LogCapture.h"

namespace {

// The three colour channels differ, so the exact comparisons below would notice two of them being
// swapped.
const Color kBackground{20, 30, 40, 255};
const Color kRed{255, 0, 0, 255};
const Color kGreen{0, 255, 0, 255};
const Color kBlue{0, 0, 255, 255};
const Color kWhite{255, 255, 255, 255};

using SdlGraphicsDeviceTest = OffscreenFixture;

TEST_F(SdlGraphicsDeviceTest, DrawsColouredGeometryWhereItWasPlacedAndBlendsAlpha) {
    device->beginFrame(kBackground);
    // Covers x 100 to 299 and y 50 to 149, so the check at y 150 relies on the far edge being
    // exclusive.
    fillBox(100, 50, 200, 100, kRed);
    // Half-transparent blue over the right half of the red box and beyond.
    fillBox(200, 50, 200, 100, Color{0, 0, 255, 128});
    device->endFrame();
    readScreen();

    EXPECT_TRUE(near(pixel(150, 100), kRed)) << pixel(150, 100);
    // Blue at alpha 128 leaves 127/255 of what lies below: red 255 becomes 127 and blue rises to
    // 128. The tolerance of 3 allows for rounding.
    EXPECT_TRUE(near(pixel(250, 100), Color{127, 0, 128, 255}, 3)) << pixel(250, 100);
    // Over the background the same blend gives 20 * 127/255 = 10, 30 * 127/255 = 15 and 40 *
    // 127/255 + 128 = 148.
    EXPECT_TRUE(near(pixel(350, 100), Color{10, 15, 148, 255}, 3)) << pixel(350, 100);
    // Just outside every edge of the red box.
    for (auto [x, y] : {std::pair{99, 100}, {150, 49}, {150, 150}, {401, 100}})
        EXPECT_TRUE(near(pixel(x, y), kBackground)) << x << "," << y << " " << pixel(x, y);
    // The next frame starts from the clear colour again.
    device->beginFrame(kWhite);
    device->endFrame();
    readScreen();
    EXPECT_EQ(pixel(150, 100), kWhite);
}

TEST_F(SdlGraphicsDeviceTest, TranslucentShapesSplitAlongAnEdgeThroughPixelCentresShowNoSeam) {
    // Each box is split along its diagonal, which runs exactly through the centres of
    // some pixels: every such pixel must be drawn by one of the two halves, once.
    struct Case {
        int run, rise;
    } cases[] = {{61, 15}, {1, 1}, {7, 3}, {3, 1}, {5, 4}, {2, 9}};
    // Half-transparent white over black tells the outcomes apart: about 128 when drawn once, about
    // 192 when drawn twice, 0 when missed.
    const Color half{255, 255, 255, 128};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.run) + "/" + std::to_string(c.rise));
        // As many whole steps as fit into 240 pixels along the longer side: 61/15 gives 3 steps
        // and a box of 183 x 45.
        int steps = std::max(1, 240 / std::max(c.run, c.rise));
        float width = static_cast<float>(c.run * steps);
        float height = static_cast<float>(c.rise * steps);
        // Pixel centres lie at .5, so starting there and adding whole multiples of run and rise
        // puts every step of the diagonal on a centre.
        float x = 20.5f;
        float y = 30.5f;
        std::vector<Vertex> box{{{x, y}, half, {0, 0}},
                                {{x + width, y}, half, {0, 0}},
                                {{x + width, y + height}, half, {0, 0}},
                                {{x, y + height}, half, {0, 0}}};
        device->beginFrame(Color{0, 0, 0, 255});
        // Both triangles share the edge from corner 0 to corner 2, which is the diagonal being
        // tested.
        device->drawTriangles(nullptr, box, {0, 1, 2, 0, 2, 3});
        device->endFrame();
        readScreen();
        // Halfway across and one row below the top lies inside the upper triangle alone, so this
        // is the colour of a single draw.
        Color once = pixel(static_cast<int>(x + width / 2), static_cast<int>(y + 1));
        // The first and last steps are corners of the box, where the outer edges also decide
        // coverage, so they are left out.
        for (int step = 1; step < steps; ++step) {
            int px = static_cast<int>(x + c.run * step);
            int py = static_cast<int>(y + c.rise * step);
            EXPECT_EQ(pixel(px, py), once) << "on the diagonal at " << px << "," << py;
        }
    }
}

TEST_F(SdlGraphicsDeviceTest, DrawsTexturesTintedByTheVertexColour) {
    // 2 x 2 texels: red, green / blue, white.
    std::vector<std::uint8_t> rgba{255, 0, 0,   255, 0,   255, 0,   255,
                                   0,   0, 255, 255, 255, 255, 255, 255};
    auto texture = device->createTexture(2, 2, rgba);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->height(), 2);

    device->beginFrame(kBackground);
    // Each texel is stretched over 100 x 100 pixels, which puts the texel centres at 50 and 150.
    fillBox(0, 0, 200, 200, kWhite, texture.get());
    fillBox(400, 0, 200, 200, Color{128, 128, 128, 255}, texture.get());
    device->endFrame();
    readScreen();

    // Texel centres, where filtering cannot mix neighbours.
    EXPECT_TRUE(near(pixel(50, 50), kRed)) << pixel(50, 50);
    EXPECT_TRUE(near(pixel(150, 50), kGreen)) << pixel(150, 50);
    EXPECT_TRUE(near(pixel(50, 150), kBlue)) << pixel(50, 150);
    EXPECT_TRUE(near(pixel(150, 150), kWhite)) << pixel(150, 150);
    EXPECT_TRUE(near(pixel(550, 150), Color{128, 128, 128, 255}, 3)) << pixel(550, 150);
    EXPECT_TRUE(near(pixel(450, 50), Color{128, 0, 0, 255}, 3)) << pixel(450, 50);
}

TEST_F(SdlGraphicsDeviceTest, ClipsToTheBoxUntilTheClipIsLifted) {
    device->beginFrame(kBackground);
    // Lets through x 100 to 149 and y 100 to 139. The checks take the last pixel inside and the
    // first ones outside.
    device->setClip(ScreenRect{100, 100, 50, 40});
    fillBox(0, 0, 1280, 720, kRed);
    device->setClip(ScreenRect{300, 300, 0, 40});  // empty: hides everything
    fillBox(0, 0, 1280, 720, kBlue);
    device->setClip(std::nullopt);
    // Lies outside both earlier clips, so it shows only if the clip is really gone.
    fillBox(600, 600, 10, 10, kGreen);
    device->endFrame();
    readScreen();

    EXPECT_EQ(pixel(100, 100), kRed);
    EXPECT_EQ(pixel(149, 139), kRed);
    EXPECT_EQ(pixel(150, 139), kBackground);
    EXPECT_EQ(pixel(149, 140), kBackground);
    EXPECT_EQ(pixel(99, 120), kBackground);
    // On the left edge of the empty clip: blue here would mean that a width of zero still let a
    // column through.
    EXPECT_EQ(pixel(300, 320), kBackground);
    EXPECT_EQ(pixel(605, 605), kGreen);
}

TEST_F(SdlGraphicsDeviceTest, ScreenshotIsA1280By720PngOfTheScreen) {
    device->beginFrame(kBackground);
    fillBox(10, 20, 300, 200, kRed);
    fillBox(1000, 500, 280, 220, Color{0, 255, 0, 255});
    device->endFrame();
    readScreen();
    // A copy is needed because the second readScreen replaces the contents of pixels.
    std::vector<std::uint8_t> drawn = pixels;
    auto file = tempPath("shot.png");
    ASSERT_TRUE(device->saveScreenshot(file.string()));

    auto loaded = device->loadTexture(file.string());
    // Removed before the assertion, so that a failed load does not leave the file behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width(), 1280);
    EXPECT_EQ(loaded->height(), 720);
    // White differs from the saved background, so any part the loaded picture fails to cover
    // breaks the comparison.
    device->beginFrame(kWhite);
    fillBox(0, 0, 1280, 720, kWhite, loaded.get());
    device->endFrame();
    readScreen();
    // Drawn at one texel per pixel, the picture must come back byte for byte, without any
    // tolerance.
    EXPECT_EQ(pixels, drawn);
}

TEST_F(SdlGraphicsDeviceTest, TextIsDrawnInsideItsMeasuredBox) {
    const std::string line = "Xì tố ♠♣♦♥ 1.000";
    Vec2 size = device->measureText(line, 32, false);
    EXPECT_GT(size.x, 150);
    EXPECT_LT(size.x, 400);
    EXPECT_GT(size.y, 30);
    EXPECT_LT(size.y, 45);
    EXPECT_GT(device->measureText(line, 32, true).x, size.x);

    auto text = device->renderText(line, 32, false);
    ASSERT_TRUE(text);
    // A texture has whole pixels while the measured size may be fractional, hence the margin of
    // one.
    EXPECT_NEAR(text->width(), size.x, 1);
    EXPECT_NEAR(text->height(), size.y, 1);

    device->beginFrame(kBackground);
    fillBox(200, 300, size.x, size.y, Color{255, 200, 0, 255}, text.get());
    device->endFrame();
    readScreen();
    int inked = 0;
    int stray = 0;
    // Given the size limits checked above, the scan reaches at least 15 pixels past the box on
    // every side, so that stray ink is found.
    for (int y = 280; y < 360; ++y) {
        for (int x = 180; x < 620; ++x) {
            bool inside = x >= 200 && x < 200 + size.x && y >= 300 && y < 300 + size.y;
            bool ink = pixel(x, y) != kBackground;
            inked += inside && ink;
            stray += !inside && ink;
        }
    }
    EXPECT_GT(inked, 500);
    EXPECT_EQ(stray, 0);
    // Fully covered glyph pixels show the tint itself.
    bool solid = false;
    for (int y = 300; y < 300 + size.y && !solid; ++y) {
        for (int x = 200; x < 200 + size.x && !solid; ++x)
            solid = near(pixel(x, y), Color{255, 200, 0, 255}, 4);
    }
    EXPECT_TRUE(solid);
}

TEST_F(SdlGraphicsDeviceTest, RenderedTextIsCachedAndTheOldestDroppedFirst) {
    auto first = device->renderText("Pot", 24, false);
    ASSERT_TRUE(first);
    EXPECT_EQ(device->renderText("Pot", 24, false), first);
    EXPECT_EQ(device->textRasterCount(), 1u);
    // Size and the last argument both belong to the cache key, so each new combination is
    // rasterised anew.
    EXPECT_NE(device->renderText("Pot", 24, true), first);
    EXPECT_NE(device->renderText("Pot", 25, false), first);
    EXPECT_EQ(device->textRasterCount(), 3u);

    // Lowering the limit trims at once: three entries become two and the first one made goes. The
    // byte limit keeps its usual value, so the entry count is what decides.
    device->setTextCacheLimits(2, SdlGraphicsDevice::kTextCacheBytes);
    EXPECT_EQ(device->cachedTextCount(), 2u);
    device->renderText("Pot", 25, false);  // still cached
    EXPECT_EQ(device->textRasterCount(), 3u);
    device->renderText("Pot", 24, false);  // was dropped
    EXPECT_EQ(device->textRasterCount(), 4u);
    // A texture handed out stays usable after the cache let go of it.
    EXPECT_GT(first->width(), 0);

    EXPECT_EQ(device->renderText("", 24, false), nullptr);
}

TEST(SdlGraphicsDeviceErrors, MissingFontIsReportedAndTextSkipped) {
    LogCapture log;
    auto emptyDir = std::filesystem::temp_directory_path() / "casino-sdl-no-fonts";
    std::filesystem::create_directories(emptyDir);
    std::string error;
    // A missing font is logged but does not stop the device from being created.
    auto device = SdlGraphicsDevice::createOffscreen(emptyDir.string(), error);
    ASSERT_TRUE(device) << error;

    EXPECT_TRUE(log.contains(Log::Level::Error, "DejaVuSans.ttf"));
    EXPECT_EQ(device->renderText("Hello", 20, false), nullptr);
    // Measuring still gives a positive width without a font, although nothing can be rendered.
    Vec2 size = device->measureText("Hello", 20, false);
    EXPECT_GT(size.x, 0);
    device->beginFrame(Color{0, 0, 0, 255});
    device->endFrame();
}

TEST_F(SdlGraphicsDeviceTest, UnreadableImagesAreReportedWithTheirPath) {
    auto garbage = tempPath("garbage.png");
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the load.
    std::ofstream(garbage) << "this is not a picture";
    struct Case {
        std::string file;
    } cases[] = {{tempPath("missing.png").string()}, {garbage.string()}};
    for (const Case& c : cases) {
        // A new capture for each case, so that a message about the earlier file cannot satisfy the
        // check.
        LogCapture log;
        EXPECT_EQ(device->loadTexture(c.file), nullptr) << c.file;
        EXPECT_TRUE(log.contains(Log::Level::Error, c.file)) << c.file;
    }
    std::filesystem::remove(garbage);

    LogCapture log;
    // Two by two texels need 2 * 2 * 4 = 16 bytes, so 15 is one short.
    EXPECT_EQ(device->createTexture(2, 2, std::vector<std::uint8_t>(15)), nullptr);
    EXPECT_EQ(device->createTexture(0, 2, {}), nullptr);
    EXPECT_TRUE(log.contains(Log::Level::Error, "2x2"));
}

}  // namespace
