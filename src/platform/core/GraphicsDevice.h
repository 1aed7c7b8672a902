#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Texture.h"
#include "platform/core/Vertex.h"

// An axis-aligned clip box in screen canvas units (origin top-left, y down).
struct ScreenRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

// What the engine draws with. Everything is in screen canvas units of the 1280 x 720
// reference canvas; the device scales that to its output (letterboxed in a window,
// 1:1 offscreen) and renders text at the output's pixel density so it stays crisp.
class GraphicsDevice {
  public:
    static constexpr int kCanvasWidth = 1280;
    static constexpr int kCanvasHeight = 720;

    virtual ~GraphicsDevice() = default;

    // A PNG file; null (and an error logged) when it cannot be read.
    virtual std::shared_ptr<Texture> loadTexture(const std::string& file) = 0;
    // Straight RGBA pixels, row by row from the top.
    virtual std::shared_ptr<Texture> createTexture(int width, int height,
                                                   const std::vector<std::uint8_t>& rgba) = 0;

    // One line of UTF-8 text in white on transparent (tinted when drawn), and its
    // size in canvas units. size is the font size in canvas units.
    virtual std::shared_ptr<Texture> renderText(const std::string& utf8, float size, bool bold) = 0;
    virtual Vec2 measureText(const std::string& utf8, float size, bool bold) = 0;

    virtual void beginFrame(Color clear) = 0;
    // Indexed triangles; texture may be null for plain coloured geometry.
    virtual void drawTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                               const std::vector<int>& indices) = 0;
    // Restricts drawing to a box, or lifts the restriction.
    virtual void setClip(const std::optional<ScreenRect>& clip) = 0;
    virtual void endFrame() = 0;

    // What the screen shows now, as a 1280 x 720 PNG.
    virtual bool saveScreenshot(const std::string& file) = 0;
    // The same pixels as straight RGBA, for tests.
    virtual bool readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) = 0;
};
