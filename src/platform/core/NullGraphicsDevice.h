#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/GraphicsDevice.h"

// A graphics device that draws nothing, for logic tests and for loading sprites when
// no real device is around. Textures keep only their size (PNG sizes are read from
// the file header), text is measured at 0.55 x size per character, and what would
// have been drawn is counted so tests can see that a frame went through.
class NullGraphicsDevice : public GraphicsDevice {
  public:
    std::shared_ptr<Texture> loadTexture(const std::string& file) override;
    std::shared_ptr<Texture> createTexture(int width, int height,
                                           const std::vector<std::uint8_t>& rgba) override;
    std::shared_ptr<Texture> renderText(const std::string& utf8, float size, bool bold) override;
    Vec2 measureText(const std::string& utf8, float size, bool bold) override;

    void beginFrame(Color clear) override;
    void drawTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                       const std::vector<int>& indices) override;
    void setClip(const std::optional<ScreenRect>& clip) override;
    void endFrame() override;

    // Nothing is drawn, so there is nothing to save or read.
    bool saveScreenshot(const std::string& file) override;
    bool readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) override;

    int framesDrawn() const { return framesDrawn_; }
    // Triangles of the last finished frame.
    size_t trianglesLastFrame() const { return trianglesLastFrame_; }

  private:
    int framesDrawn_ = 0;
    size_t trianglesThisFrame_ = 0;
    size_t trianglesLastFrame_ = 0;
};
