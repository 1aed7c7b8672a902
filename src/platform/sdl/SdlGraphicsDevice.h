#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/GraphicsDevice.h"
#include "platform/sdl/CanvasMapping.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
class SdlFonts;
class SdlRenderContext;
class SdlTextCache;
class SdlTextTexture;
class SdlTexture;
class SoftwareRasterizer;

struct SdlWindowOptions {
    std::string title = "Casino";
    bool fullscreen = false;
    // Initial size in window points; shrunk to fit the screen, keeping 16:9.
    int width = GraphicsDevice::kCanvasWidth;
    int height = GraphicsDevice::kCanvasHeight;
};

// The SDL2 renderer behind the engine's drawing, in one of two modes:
// - a window: resizable, high-DPI aware, hardware accelerated with vsync when the
//   system allows (software otherwise). The frame is drawn into a canvas-shaped
//   texture at the window's pixel resolution and letterboxed into the window, so
//   text and shapes are as sharp as the screen allows and screenshots read back
//   what is shown;
// - offscreen: a 1280 x 720 surface in memory that our own SoftwareRasterizer draws
//   into (SDL's software geometry is far slower), needing no display.
// Fonts come from the resource folder (see SdlFonts).
class SdlGraphicsDevice : public GraphicsDevice {
  public:
    // Defaults for the rendered-text cache. Each label holds the textures it shows
    // itself; the cache only keeps lines for when they come back. Kept small, since a
    // number that changes every second (a jackpot, a countdown) makes a new line each
    // time, and a large cap would hold minutes of them.
    static constexpr std::size_t kTextCacheEntries = 2048;
    static constexpr std::size_t kTextCacheBytes = 2u << 20;

    // Null, with the reason, when no window can be opened (no display).
    static std::unique_ptr<SdlGraphicsDevice> createWindow(const std::string& resourceDir,
                                                           const SdlWindowOptions& options,
                                                           std::string& error);
    // Null, with the reason, only when SDL cannot make the surface or renderer.
    static std::unique_ptr<SdlGraphicsDevice> createOffscreen(const std::string& resourceDir,
                                                              std::string& error);
    ~SdlGraphicsDevice() override;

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

    bool saveScreenshot(const std::string& file) override;
    bool readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) override;

    bool isWindow() const;
    // Where the canvas sits in the window, for turning event positions into canvas
    // coordinates. The identity offscreen.
    const CanvasMapping& mapping() const { return mapping_; }
    // Re-reads the window's size and pixel size; call after a resize or a move to
    // another screen (each frame checks too).
    void updateOutputSize();
    void setFullscreen(bool fullscreen);
    bool fullscreen() const;

    void setTextCacheLimits(std::size_t maxEntries, std::size_t maxBytes);
    std::size_t cachedTextCount() const;
    // How many times a line of text was turned into pixels (tests check caching).
    std::size_t textRasterCount() const { return textRasterCount_; }

  private:
    SdlGraphicsDevice(std::shared_ptr<SdlRenderContext> context, const std::string& resourceDir);

    // Pixels per canvas unit of what is drawn into (the canvas texture or surface).
    float density() const { return drawScaleY_; }
    bool ensureCanvasTarget();
    void rasterise(const SdlTextTexture& texture);
    // Turns a surface into what this device draws from (a renderer texture in a
    // window, ARGB pixels offscreen); takes the surface. False, with an error logged
    // naming `what`, when that fails.
    bool upload(SDL_Surface* surface, const std::string& what, SDL_Texture*& handle,
                SDL_Surface*& pixels);
    std::shared_ptr<Texture> makeTexture(SDL_Surface* surface, const std::string& what);
    // snapText: the texture is text made at this density (see snapToPixels).
    void drawWithRenderer(const SdlTexture* texture, bool snapText,
                          const std::vector<Vertex>& vertices, const std::vector<int>& indices);
    // What the screen shows, as a 1280 x 720 ARGB surface (the caller frees it).
    SDL_Surface* capture();
    SDL_Surface* readCanvasTarget();

    std::shared_ptr<SdlRenderContext> context_;
    std::unique_ptr<SdlFonts> fonts_;
    std::unique_ptr<SdlTextCache> textCache_;
    // Offscreen only.
    std::unique_ptr<SoftwareRasterizer> rasterizer_;
    CanvasMapping mapping_;
    // Window mode draws here, at the viewport's pixel size.
    SDL_Texture* canvasTarget_ = nullptr;
    int targetWidth_ = kCanvasWidth;
    int targetHeight_ = kCanvasHeight;
    float drawScaleX_ = 1;
    float drawScaleY_ = 1;
    bool clipEmpty_ = false;
    std::vector<SDL_Vertex> vertexBuffer_;
    std::size_t textRasterCount_ = 0;
    bool warnedForeignTexture_ = false;
};
