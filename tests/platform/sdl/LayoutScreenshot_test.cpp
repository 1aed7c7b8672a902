// A known layout, built from a template and drawn offscreen by the engine, read back
// from the PNG screenshot the way any image viewer would read it.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/sdl/OffscreenFixture.h"
#include "platform/sdl/SdlGraphicsDevice.h"
#include "platform/ui/BuiltinComponents.h"

namespace {

// Canvas coordinates have their origin at the centre and y up; the screenshot's pixel
// (640 + x, 360 - y) is canvas point (x, y).
constexpr const char* kLayout = R"({
  "name": "Layout",
  "fill": true,
  "components": [{"type": "Image", "gradientTop": "#204060", "gradientBottom": "#002040"}],
  "children": [
    {"name": "Panel", "position": [-340, 160], "size": [200, 100],
     "components": [{"type": "Image", "color": "#ff0000"}],
     "children": [
       {"name": "Badge", "position": [50, 0], "size": [40, 40], "scale": 2,
        "components": [{"type": "Image", "color": "#00ff00"}]}
     ]},
    {"name": "Front", "position": [-240, 160], "size": [60, 60],
     "components": [{"type": "Image", "color": "#ffff00"}]},
    {"name": "Faded", "position": [300, -100], "size": [200, 200], "alpha": 0.5,
     "components": [{"type": "Image", "color": "#0000ff"}]},
    {"name": "Hidden", "active": false, "size": [1280, 720],
     "components": [{"type": "Image", "color": "#ffffff"}]},
    {"name": "Turned", "position": [0, -250], "size": [200, 20], "rotation": 90,
     "components": [{"type": "Image", "color": "#ff00ff"}]}
  ]
})";

// Translucent white over black: a pill (the radius is half the height), a circle and
// a standing pill. Where round corners meet, every pixel must be covered once.
constexpr const char* kRounded = R"({
  "name": "Rounded",
  "fill": true,
  "components": [{"type": "Image", "color": "#000000"}],
  "children": [
    {"name": "Pill", "position": [0, 40], "size": [760, 300],
     "components": [{"type": "Image", "color": "#ffffff40", "radius": 150}]},
    {"name": "Circle", "position": [-500, -250], "size": [200, 200],
     "components": [{"type": "Image", "color": "#ffffff40", "radius": 100}]},
    {"name": "Standing", "position": [520, -150], "size": [120, 400],
     "components": [{"type": "Image", "color": "#ffffff40", "radius": 60}]}
  ]
})";

const Color kTop{0x20, 0x40, 0x60, 255};
const Color kBottom{0x00, 0x20, 0x40, 255};
const Color kRed{255, 0, 0, 255};
const Color kGreen{0, 255, 0, 255};
const Color kYellow{255, 255, 0, 255};
const Color kMagenta{255, 0, 255, 255};

// The background gradient at a screen row (its colours sit on the top and bottom
// edges, pixels are sampled at their centres).
Color backgroundAt(int y) {
    float t = (y + 0.5f) / GraphicsDevice::kCanvasHeight;
    auto mix = [t](std::uint8_t top, std::uint8_t bottom) {
        return static_cast<std::uint8_t>(top + (bottom - top) * t + 0.5f);
    };
    return {mix(kTop.r, kBottom.r), mix(kTop.g, kBottom.g), mix(kTop.b, kBottom.b), 255};
}

class LayoutScreenshotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("casino-layout-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_ / "GUI");
        std::ofstream(dir_ / "GUI" / "Layout.json") << kLayout;
        std::ofstream(dir_ / "GUI" / "Rounded.json") << kRounded;
        // The fonts come from the packaged resources; the layout has no text.
        std::string error;
        EngineConfig config;
        config.resourceDir = dir_.string();
        config.graphics = SdlGraphicsDevice::createOffscreen(CASINO_RESOURCE_DIR, error);
        ASSERT_TRUE(config.graphics) << error;
        registerBuiltinComponents();
        engine_ = std::make_unique<Engine>(std::move(config));
    }
    void TearDown() override {
        engine_.reset();
        std::filesystem::remove_all(dir_);
    }

    // Renders a layout, saves the screenshot and decodes it into `shot`.
    void shoot(const std::string& layout) {
        ASSERT_NE(engine_->resources().instantiate(layout, engine_->sceneRoot()), nullptr);
        engine_->step(1.0f / 60);
        std::string file = (dir_ / "shot.png").string();
        ASSERT_TRUE(engine_->graphics()->saveScreenshot(file));
        SDL_Surface* loaded = IMG_Load(file.c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        shot_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(shot_, nullptr);
    }
    ~LayoutScreenshotTest() override {
        if (shot_)
            SDL_FreeSurface(shot_);
    }

    Color pixel(int x, int y) const {
        const auto* row = static_cast<const std::uint8_t*>(shot_->pixels) + y * shot_->pitch;
        const std::uint8_t* p = row + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    std::filesystem::path dir_;
    std::unique_ptr<Engine> engine_;
    SDL_Surface* shot_ = nullptr;
};

TEST_F(LayoutScreenshotTest, EveryViewIsDrawnWhereTheLayoutPutsIt) {
    shoot("GUI/Layout");
    ASSERT_EQ(shot_->w, 1280);
    ASSERT_EQ(shot_->h, 720);

    struct Case {
        int x, y;
        Color expected;
        const char* why;
    } cases[] = {
        {200, 200, kRed, "panel's left column"},
        {199, 200, backgroundAt(200), "just left of the panel"},
        {395, 155, kRed, "panel's right part, above the badge and the front box"},
        {300, 249, kRed, "panel's bottom row"},
        {300, 250, backgroundAt(250), "just below the panel"},
        // The badge is 40 x 40 scaled by 2 around its centre (350, 200).
        {311, 161, kGreen, "badge's top-left, scaled"},
        {388, 238, kGreen, "badge's bottom-right, scaled"},
        {309, 200, kRed, "just left of the scaled badge"},
        // A later sibling is drawn over the panel and its child.
        {380, 200, kYellow, "front box over the badge"},
        {420, 200, kYellow, "front box past the panel"},
        {431, 200, backgroundAt(200), "right of the front box"},
        // The 200 x 20 bar turned a quarter is 20 wide and 200 high about (640, 610).
        {640, 515, kMagenta, "turned bar, near its top"},
        {640, 705, kMagenta, "turned bar, near its bottom"},
        {655, 610, backgroundAt(610), "beside the turned bar"},
        // The inactive full-screen view draws nothing.
        {640, 360, backgroundAt(360), "centre, under the inactive view"},
        {0, 0, backgroundAt(0), "top-left corner"},
        {1279, 719, backgroundAt(719), "bottom-right corner"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(OffscreenFixture::near(pixel(c.x, c.y), c.expected))
            << c.why << " at " << c.x << "," << c.y << ": " << pixel(c.x, c.y) << " expected "
            << c.expected;

    // The vertical gradient is the same all along a row.
    for (int y : {100, 400, 650})
        for (int x : {5, 500, 1275})
            EXPECT_TRUE(OffscreenFixture::near(pixel(x, y), backgroundAt(y), 1))
                << x << "," << y << ": " << pixel(x, y);

    // Half alpha over the gradient: half the blue, half what is behind.
    for (int y : {365, 460, 555}) {
        Color behind = backgroundAt(y);
        Color expected{static_cast<std::uint8_t>(behind.r / 2),
                       static_cast<std::uint8_t>(behind.g / 2),
                       static_cast<std::uint8_t>((255 + behind.b) / 2), 255};
        EXPECT_TRUE(OffscreenFixture::near(pixel(940, y), expected))
            << "faded box at row " << y << ": " << pixel(940, y) << " expected " << expected;
    }
}

TEST_F(LayoutScreenshotTest, TranslucentRoundedShapesCoverEachPixelOnce) {
    shoot("GUI/Rounded");
    const Color once{64, 64, 64, 255};
    for (auto [x, y] : {std::pair{640, 320}, {140, 610}, {1160, 510}})
        EXPECT_EQ(pixel(x, y), once) << "inside at " << x << "," << y;
    int wrong = 0;
    for (int y = 0; y < shot_->h; ++y) {
        for (int x = 0; x < shot_->w; ++x) {
            Color seen = pixel(x, y);
            if (seen != once && seen != Color{0, 0, 0, 255} && wrong++ < 5)
                ADD_FAILURE() << "pixel " << x << "," << y << " is " << seen;
        }
    }
}

}  // namespace
