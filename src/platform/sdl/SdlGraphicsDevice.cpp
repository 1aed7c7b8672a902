/*
 * Draws frames of triangles, images and text in canvas units, either in a window through an SDL
 * renderer or offscreen by a software rasterizer writing into a surface. Which of the two a device
 * does is fixed at construction, and rasterizer_ being set marks the offscreen kind throughout. In
 * a window, beginFrame picks up the current size and directs drawing into a canvas texture,
 * drawTriangles and setClip scale into that texture's pixels, and endFrame copies it between the
 * bars and presents it. Text goes through a cache that keeps measured sizes apart from pixels, so
 * a new window density replaces the pixels while the layout stays put.
 */
#include "platform/sdl/SdlGraphicsDevice.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlPngEncoder.h"
#include "platform/sdl/SdlRenderContext.h"
#include "platform/sdl/SdlRuntime.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/sdl/SdlTextTexture.h"
#include "platform/sdl/SdlTexture.h"
#include "platform/sdl/SoftwareRasterizer.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/Log.h"
#include "platform/services/PngDimensions.h"

namespace {

// Every texture and surface we make has this format: the rasterizer reads and
// writes it directly, and renderers take it without conversion.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

// Text is measured at one pixel per canvas unit whatever the window's density, so
// that layout does not change with the window size; offscreen (where the density is
// one) the measured box is then exactly the rasterised line, drawn texel for texel.

SDL_Renderer* createWindowRenderer(SDL_Window* window) {
    // Both attempts ask for target textures because the canvas is drawn into one before it reaches
    // the window. The software fallback asks for no vsync, so presenting does not pace the frames
    // there.
    Uint32 accelerated =
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE;
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, accelerated))
        return renderer;
    Log::warning("no accelerated renderer ({}); drawing in software", SDL_GetError());
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

// The requested size, shrunk to 90% of the usable screen area at 16:9.
void fitToDisplay(int& width, int& height) {
    SDL_Rect usable;
    // Without display bounds the requested size is used unchanged.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return;
    // One factor for both sides keeps the requested proportions, and the 1.0 stops a small request
    // from growing. For 1280 x 720 on a usable 1366 x 728, the height decides: 655.2 / 720 = 0.91,
    // which gives 1164 x 655 after truncation.
    float fit = std::min({1.0f, usable.w * 0.9f / width, usable.h * 0.9f / height});
    width = static_cast<int>(width * fit);
    height = static_cast<int>(height * fit);
}

// Counts characters by skipping UTF-8 continuation bytes, whose top two bits are 10. The two bytes
// C3 A9 of "é" count once: C3 masks to C0 and is counted, A9 masks to 80 and is not.
int utf8Length(const std::string& text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Text is rasterised at the output's density, so a line is drawn texel for texel;
// at a fraction of a pixel, linear filtering would smear every glyph over two
// pixels. Each upright quad of the texture's own size is moved onto whole pixels.
// Scaled or turned text (a dialog growing in) is left as it is.
void snapToPixels(std::vector<SDL_Vertex>& vertices, int width, int height) {
    // The vertices are read four at a time as quads, so a list that cannot be split that way is
    // left alone.
    if (vertices.size() % 4 != 0)
        return;
    // In output pixels: wide enough to absorb float rounding from the scaling, far too small to
    // let really scaled text through.
    constexpr float kSlack = 0.01f;
    for (std::size_t quad = 0; quad < vertices.size(); quad += 4) {
        SDL_Vertex* v = &vertices[quad];
        float left = std::min({v[0].position.x, v[1].position.x, v[2].position.x, v[3].position.x});
        float right =
            std::max({v[0].position.x, v[1].position.x, v[2].position.x, v[3].position.x});
        float top = std::min({v[0].position.y, v[1].position.y, v[2].position.y, v[3].position.y});
        float bottom =
            std::max({v[0].position.y, v[1].position.y, v[2].position.y, v[3].position.y});
        // Each corner has to lie on a vertical side and on a horizontal edge of the bounding box.
        // A turned quad has corners that touch just one of them.
        bool upright = std::all_of(v, v + 4, [&](const SDL_Vertex& p) {
            bool onSide =
                std::fabs(p.position.x - left) < kSlack || std::fabs(p.position.x - right) < kSlack;
            bool onEdge =
                std::fabs(p.position.y - top) < kSlack || std::fabs(p.position.y - bottom) < kSlack;
            return onSide && onEdge;
        });
        if (!upright || std::fabs(right - left - width) > kSlack ||
            std::fabs(bottom - top - height) > kSlack) {
            continue;
        }
        // All four corners move by the same amount, so the size and the texel mapping are
        // unchanged. A 57 pixel wide quad from 100.4 to 157.4 ends up from 100 to 157.
        float dx = std::round(left) - left;
        float dy = std::round(top) - top;
        for (int i = 0; i < 4; ++i) {
            v[i].position.x += dx;
            v[i].position.y += dy;
        }
    }
}

// The window's pixels brought to the 1280 x 720 canvas size; frees the source.
SDL_Surface* scaledToCanvas(SDL_Surface* source) {
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(
        0, GraphicsDevice::kCanvasWidth, GraphicsDevice::kCanvasHeight, 32, kPixelFormat);
    // The stretch works between 32-bit surfaces of the same format, which is why both use
    // kPixelFormat.
    if (scaled && SDL_SoftStretchLinear(source, nullptr, scaled, nullptr) != 0) {
        SDL_FreeSurface(scaled);
        scaled = nullptr;
    }
    SDL_FreeSurface(source);
    return scaled;
}

}  // namespace

// Returns null with error filled in when a step fails. Video has to be started first, since both
// the display bounds and the window depend on it.
std::unique_ptr<SdlGraphicsDevice> SdlGraphicsDevice::createWindow(const std::string& resourceDir,
                                                                   const SdlWindowOptions& options,
                                                                   std::string& error) {
    if (!SdlRuntime::startVideo(error))
        return nullptr;
    // At least 1, because fitToDisplay divides by both.
    int width = std::max(options.width, 1);
    int height = std::max(options.height, 1);
    fitToDisplay(width, height);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, kCanvasWidth / 4, kCanvasHeight / 4);
    SDL_Renderer* renderer = createWindowRenderer(window);
    // Nothing owns the window yet, so it is destroyed by hand here. The error text is copied
    // first, as later SDL calls may replace it.
    if (!renderer) {
        error = SDL_GetError();
        SDL_DestroyWindow(window);
        return nullptr;
    }
    auto context = std::make_shared<SdlRenderContext>(window, nullptr, renderer);
    std::unique_ptr<SdlGraphicsDevice> device(new SdlGraphicsDevice(context, resourceDir));
    // The canvas texture takes its size from the output, so the size is read before the texture is
    // made. Making it here lets a failure stop the start instead of showing up in the first frame.
    device->updateOutputSize();
    if (!device->ensureCanvasTarget()) {
        error = SDL_GetError();
        return nullptr;
    }
    return device;
}

std::unique_ptr<SdlGraphicsDevice> SdlGraphicsDevice::createOffscreen(
    const std::string& resourceDir, std::string& error) {
    // A plain memory surface needs no video subsystem, so this works on machines without a
    // display.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, kPixelFormat);
    if (!surface) {
        error = SDL_GetError();
        return nullptr;
    }
    auto context = std::make_shared<SdlRenderContext>(nullptr, surface, nullptr);
    return std::unique_ptr<SdlGraphicsDevice>(new SdlGraphicsDevice(context, resourceDir));
}

SdlGraphicsDevice::SdlGraphicsDevice(std::shared_ptr<SdlRenderContext> context,
                                     const std::string& resourceDir)
    : context_(std::move(context)),
      fonts_(std::make_unique<SdlFonts>(resourceDir)),
      textCache_(std::make_unique<SdlTextCache>(kTextCacheEntries, kTextCacheBytes)) {
    // Failing to start image support is logged and the device carries on, so text and plain
    // triangles can still be drawn.
    std::string error;
    if (!SdlRuntime::startGraphics(error))
        Log::error("images are not loaded: {}", error);
    // Read from context_, since the parameter has been moved from. The rasterizer gets a raw
    // pointer into this surface and so relies on context_ staying alive. Its stride is in pixels:
    // the pitch in bytes divided by 4.
    if (SDL_Surface* surface = context_->surface()) {
        rasterizer_ = std::make_unique<SoftwareRasterizer>(
            PixelTarget{static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h,
                        surface->pitch / 4});
    } else {
        SDL_SetRenderDrawBlendMode(context_->renderer(), SDL_BLENDMODE_BLEND);
    }
}

// The cached text textures and the canvas are released while context_ still holds the renderer. An
// SDL texture must not be destroyed after its renderer.
SdlGraphicsDevice::~SdlGraphicsDevice() {
    textCache_.reset();
    if (canvasTarget_)
        SDL_DestroyTexture(canvasTarget_);
}

bool SdlGraphicsDevice::isWindow() const {
    return context_->window() != nullptr;
}

// Brings the mapping, canvas size and scales in line with the window; it is cheap when nothing
// changed, so beginFrame can call it every time. If the renderer cannot tell its size, the
// previous mapping stays in force.
void SdlGraphicsDevice::updateOutputSize() {
    if (!isWindow())
        return;
    int windowWidth = 0;
    int windowHeight = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    SDL_GetWindowSize(context_->window(), &windowWidth, &windowHeight);
    if (SDL_GetRendererOutputSize(context_->renderer(), &pixelWidth, &pixelHeight) != 0)
        return;
    if (windowWidth == mapping_.windowWidth() && windowHeight == mapping_.windowHeight() &&
        pixelWidth == mapping_.pixelWidth() && pixelHeight == mapping_.pixelHeight()) {
        return;
    }
    mapping_ = CanvasMapping(windowWidth, windowHeight, pixelWidth, pixelHeight);
    int width = std::max(1, static_cast<int>(std::lround(mapping_.viewportWidth())));
    int height = std::max(1, static_cast<int>(std::lround(mapping_.viewportHeight())));
    // A resize that only changes the bars keeps the canvas and the text. Going from 1600 x 900 to
    // 1600 x 1000 pixels, the canvas is still 1600 x 900 and just its place in mapping_ moves.
    if (width == targetWidth_ && height == targetHeight_ && canvasTarget_)
        return;
    targetWidth_ = width;
    targetHeight_ = height;
    // Taken from the rounded size, so the canvas edges land exactly on the texture's edges. At
    // 1000 x 600 pixels the mapping's scale is 0.78125 and the height 562.5 rounds to 563, making
    // the vertical scale 563 / 720, slightly more than the horizontal one.
    drawScaleX_ = static_cast<float>(width) / kCanvasWidth;
    drawScaleY_ = static_cast<float>(height) / kCanvasHeight;
    // The old canvas is just dropped here; ensureCanvasTarget makes the new one at the next
    // beginFrame. Until then endFrame and readCanvasTarget have to cope with a null canvas.
    if (canvasTarget_) {
        SDL_DestroyTexture(canvasTarget_);
        canvasTarget_ = nullptr;
    }
    // Text made for the old density would be blurred or blocky now.
    textCache_->dropTextures();
}

bool SdlGraphicsDevice::ensureCanvasTarget() {
    // Offscreen there is no canvas texture to make, which counts as success.
    if (!isWindow() || canvasTarget_)
        return true;
    canvasTarget_ = SDL_CreateTexture(context_->renderer(), kPixelFormat, SDL_TEXTUREACCESS_TARGET,
                                      targetWidth_, targetHeight_);
    if (!canvasTarget_) {
        Log::error("cannot make the {}x{} canvas: {}", targetWidth_, targetHeight_, SDL_GetError());
        return false;
    }
    // Copied 1:1 into the window, so no filtering.
    SDL_SetTextureScaleMode(canvasTarget_, SDL_ScaleModeNearest);
    return true;
}

void SdlGraphicsDevice::setFullscreen(bool fullscreen) {
    // The desktop kind of fullscreen keeps the display's resolution. The changed window size is
    // noticed by updateOutputSize at the next beginFrame.
    if (isWindow())
        SDL_SetWindowFullscreen(context_->window(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool SdlGraphicsDevice::fullscreen() const {
    // SDL's desktop flag contains the plain fullscreen bit, so a window in either kind of
    // fullscreen counts.
    return isWindow() &&
           (SDL_GetWindowFlags(context_->window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// Takes over the surface whatever happens, so callers must not touch it afterwards. On success
// exactly one output is set: pixels offscreen, where the surface itself is kept, or handle in a
// window, where it is copied to a texture and freed. On failure both are null.
bool SdlGraphicsDevice::upload(SDL_Surface* surface, const std::string& what, SDL_Texture*& handle,
                               SDL_Surface*& pixels) {
    handle = nullptr;
    pixels = nullptr;
    if (surface->format->format != kPixelFormat) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, kPixelFormat, 0);
        SDL_FreeSurface(surface);
        surface = converted;
        if (!surface) {
            Log::error("cannot convert {}: {}", what, SDL_GetError());
            return false;
        }
    }
    if (rasterizer_) {
        pixels = surface;
        return true;
    }
    handle = SDL_CreateTextureFromSurface(context_->renderer(), surface);
    SDL_FreeSurface(surface);
    if (!handle) {
        Log::error("cannot make a texture of {}: {}", what, SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    return true;
}

std::shared_ptr<Texture> SdlGraphicsDevice::makeTexture(SDL_Surface* surface,
                                                        const std::string& what) {
    // Read before upload, which may free the surface.
    int width = surface->w;
    int height = surface->h;
    SDL_Texture* handle = nullptr;
    SDL_Surface* pixels = nullptr;
    if (!upload(surface, what, handle, pixels))
        return nullptr;
    return std::make_shared<SdlTexture>(context_, handle, pixels, width, height);
}

std::shared_ptr<Texture> SdlGraphicsDevice::loadTexture(const std::string& file) {
    // The size is checked before decoding, so a file that declares huge dimensions is turned down
    // before memory is taken for its pixels. When no size can be read, IMG_Load decides and
    // reports.
    if (std::optional<PngDimensions> size = PngDimensions::read(file);
        size && !size->fitsInMemory()) {
        Log::error("cannot load image {}: {} x {} pixels is more than the game decodes", file,
                   size->width, size->height);
        return nullptr;
    }
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        Log::error("cannot load image {}: {}", file, IMG_GetError());
        return nullptr;
    }
    return makeTexture(loaded, file);
}

std::shared_ptr<Texture> SdlGraphicsDevice::createTexture(int width, int height,
                                                          const std::vector<std::uint8_t>& rgba) {
    // The product is formed in size_t because it can pass the range of a 32-bit int: 30000 x 30000
    // x 4 is 3,600,000,000.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        Log::error("cannot make a {}x{} texture from {} bytes", width, height, rgba.size());
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kPixelFormat);
    if (!surface) {
        Log::error("cannot make a {}x{} texture: {}", width, height, SDL_GetError());
        return nullptr;
    }
    // RGBA32 means the bytes R, G, B, A in memory order on any machine. The input rows are packed,
    // while the surface's rows follow its own pitch.
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4, kPixelFormat,
                      surface->pixels, surface->pitch);
    return makeTexture(surface, "pixels");
}

Vec2 SdlGraphicsDevice::measureText(const std::string& utf8, float size, bool bold) {
    bool isNew = false;
    // The entry is shared with renderText and found by text, size and weight. Whoever creates it
    // must fill in its size, since later calls return that without measuring again.
    SdlTextCache::Entry& entry = textCache_->touch({utf8, size, bold}, isNew);
    if (!isNew)
        return entry.size;
    int pixelSize = std::max(1, static_cast<int>(std::lround(size)));
    // The estimate is cached like a real measurement. Ten characters at size 20 are taken as 0.55
    // x 20 x 10 = 110 wide and 24 high.
    if (auto measured = fonts_->measure(utf8, pixelSize, bold)) {
        entry.size = *measured;
    } else {
        // Without a font, keep layouts plausible: the average advance of a sans face.
        entry.size = {0.55f * size * utf8Length(utf8), size * 1.2f};
    }
    return entry.size;
}

std::shared_ptr<Texture> SdlGraphicsDevice::renderText(const std::string& utf8, float size,
                                                       bool bold) {
    // Callers have to check for null before drawing: in a window, drawTriangles treats a null
    // texture as plain coloured triangles, not as nothing.
    if (utf8.empty() || size <= 0 || !fonts_->available())
        return nullptr;
    // Must come before the touch below. If that touch created the entry, measureText would no
    // longer see it as new and would return a size that had not been filled in.
    Vec2 measured = measureText(utf8, size, bold);
    bool isNew = false;
    SdlTextCache::Entry& entry = textCache_->touch({utf8, size, bold}, isNew);
    // An entry can lack a texture because the text was only measured so far.
    if (!entry.texture) {
        entry.texture = std::make_shared<SdlTextTexture>(context_, utf8, size, bold, measured);
        rasterise(*entry.texture);
        int pixelWidth = 0;
        int pixelHeight = 0;
        if (SDL_Surface* pixels = entry.texture->pixels()) {
            pixelWidth = pixels->w;
            pixelHeight = pixels->h;
        } else if (entry.texture->handle()) {
            SDL_QueryTexture(entry.texture->handle(), nullptr, nullptr, &pixelWidth, &pixelHeight);
        }
        // Copied before setBytes, so the result does not depend on the entry still being there
        // afterwards. The cost is 4 bytes a pixel, so a 200 x 30 line counts as 24,000, and a line
        // that could not be rasterised counts as 0.
        std::shared_ptr<SdlTextTexture> texture = entry.texture;
        textCache_->setBytes(entry, static_cast<std::size_t>(pixelWidth) * pixelHeight * 4);
        return texture;
    }
    return entry.texture;
}

void SdlGraphicsDevice::rasterise(const SdlTextTexture& texture) {
    // The density enters here and not in measureText: size 24 at density 1.25 is drawn with a 30
    // pixel font, while the box in canvas units stays as measured.
    int pixelSize = std::max(1, static_cast<int>(std::lround(texture.size() * density())));
    SDL_Surface* surface = fonts_->rasterise(texture.text(), pixelSize, texture.bold());
    ++textRasterCount_;
    // If no pixels come out, both stay null and the density is still passed on. As drawTriangles
    // rasterises again on a change of density, a failing line is not retried every frame.
    SDL_Texture* handle = nullptr;
    SDL_Surface* pixels = nullptr;
    if (surface)
        upload(surface, "text \"" + texture.text() + "\"", handle, pixels);
    texture.setPixels(handle, pixels, density());
}

void SdlGraphicsDevice::beginFrame(Color clear) {
    // Also clears clipEmpty_, without which an empty clip left from the last frame would hide this
    // one.
    setClip(std::nullopt);
    if (rasterizer_) {
        rasterizer_->clear(clear);
        return;
    }
    updateOutputSize();
    SDL_Renderer* renderer = context_->renderer();
    // If the canvas cannot be made, the frame still runs, and endFrame then presents plain black.
    if (ensureCanvasTarget())
        SDL_SetRenderTarget(renderer, canvasTarget_);
    // Repeated because the render target may have changed since the first call, and the draws must
    // start unclipped on the new one.
    setClip(std::nullopt);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer);
}

void SdlGraphicsDevice::drawTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                                      const std::vector<int>& indices) {
    if (clipEmpty_ || vertices.empty() || indices.empty())
        return;
    const SdlTexture* own = nullptr;
    if (texture) {
        own = dynamic_cast<const SdlTexture*>(texture);
        // An SDL texture works only with the renderer that made it, so one from another context is
        // refused. The warning is given once, not for every frame.
        if (!own || own->context() != context_.get()) {
            if (!warnedForeignTexture_)
                Log::warning("a texture from another graphics device was not drawn");
            warnedForeignTexture_ = true;
            return;
        }
    }
    const auto* text = dynamic_cast<const SdlTextTexture*>(own);
    // A caller may hold a text texture from before a resize, after the cache has let go of it. It
    // is brought up to date here, before the check for empty, since rasterising can leave it
    // without pixels.
    if (text && text->density() != density())
        rasterise(*text);
    if (own && own->empty())
        return;
    if (!rasterizer_) {
        drawWithRenderer(own, text != nullptr, vertices, indices);
        return;
    }
    PixelSource source;
    if (own) {
        SDL_Surface* pixels = own->pixels();
        source = {static_cast<const std::uint32_t*>(pixels->pixels), pixels->w, pixels->h,
                  pixels->pitch / 4};
    }
    rasterizer_->drawTriangles(own ? &source : nullptr, vertices, indices);
}

void SdlGraphicsDevice::drawWithRenderer(const SdlTexture* texture, bool snapText,
                                         const std::vector<Vertex>& vertices,
                                         const std::vector<int>& indices) {
    // The buffer is a member so that its memory is reused from one call to the next.
    vertexBuffer_.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& in = vertices[i];
        vertexBuffer_[i] = SDL_Vertex{{in.position.x * drawScaleX_, in.position.y * drawScaleY_},
                                      {in.color.r, in.color.g, in.color.b, in.color.a},
                                      {in.uv.x, in.uv.y}};
    }
    SDL_Texture* handle = texture ? texture->handle() : nullptr;
    int pixelWidth = 0;
    int pixelHeight = 0;
    // Snapping compares against the texture's real pixel size, so it comes after the vertices have
    // been scaled to output pixels.
    if (snapText && SDL_QueryTexture(handle, nullptr, nullptr, &pixelWidth, &pixelHeight) == 0)
        snapToPixels(vertexBuffer_, pixelWidth, pixelHeight);
    if (SDL_RenderGeometry(context_->renderer(), handle, vertexBuffer_.data(),
                           static_cast<int>(vertexBuffer_.size()), indices.data(),
                           static_cast<int>(indices.size())) != 0) {
        Log::debug("triangles not drawn: {}", SDL_GetError());
    }
}

void SdlGraphicsDevice::setClip(const std::optional<ScreenRect>& clip) {
    if (!clip) {
        clipEmpty_ = false;
        if (rasterizer_)
            rasterizer_->setClip(std::nullopt);
        else
            SDL_RenderSetClipRect(context_->renderer(), nullptr);
        return;
    }
    // The edges are rounded, not the width, so neighbouring boxes meet without a gap or overlap.
    // At scale 1.25 a box from 10 to 20 covers pixels 13 to 25 and the next starts at 25; a
    // rounded width of 13 would have reached 26.
    int left = static_cast<int>(std::lround(clip->x * drawScaleX_));
    int top = static_cast<int>(std::lround(clip->y * drawScaleY_));
    int right = static_cast<int>(std::lround((clip->x + clip->width) * drawScaleX_));
    int bottom = static_cast<int>(std::lround((clip->y + clip->height) * drawScaleY_));
    // A box with no area hides everything; SDL takes a negative size for "no clipping".
    clipEmpty_ = right <= left || bottom <= top;
    // The previous clip stays set underneath, and drawTriangles drops everything until setClip is
    // called with another box or none.
    if (clipEmpty_)
        return;
    if (rasterizer_) {
        rasterizer_->setClip(PixelBox{left, top, right, bottom});
        return;
    }
    SDL_Rect box{left, top, right - left, bottom - top};
    SDL_RenderSetClipRect(context_->renderer(), &box);
}

void SdlGraphicsDevice::endFrame() {
    // Offscreen the finished picture is already in the surface.
    if (rasterizer_)
        return;
    SDL_Renderer* renderer = context_->renderer();
    // Back to the window itself, where clearing to black paints the bars. With 1600 x 1000 pixels
    // the 1600 x 900 canvas is then copied to y = 50.
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (canvasTarget_) {
        SDL_Rect viewport{static_cast<int>(std::lround(mapping_.viewportX())),
                          static_cast<int>(std::lround(mapping_.viewportY())), targetWidth_,
                          targetHeight_};
        SDL_RenderCopy(renderer, canvasTarget_, nullptr, &viewport);
    }
    SDL_RenderPresent(renderer);
}

// The caller frees the result, which is null on failure. It is 1280 x 720 for both kinds of
// device, without the bars, so pictures can be compared whatever the window size.
SDL_Surface* SdlGraphicsDevice::capture() {
    if (rasterizer_)
        return SDL_DuplicateSurface(context_->surface());
    SDL_Surface* shown = readCanvasTarget();
    if (!shown || (shown->w == kCanvasWidth && shown->h == kCanvasHeight))
        return shown;
    return scaledToCanvas(shown);
}

SDL_Surface* SdlGraphicsDevice::readCanvasTarget() {
    SDL_Surface* shown = canvasTarget_ ? SDL_CreateRGBSurfaceWithFormat(
                                             0, targetWidth_, targetHeight_, 32, kPixelFormat)
                                       : nullptr;
    if (!shown)
        return nullptr;
    SDL_Renderer* renderer = context_->renderer();
    // The target is put back before the result is checked, so a capture in the middle of a frame
    // does not divert later drawing. The canvas is read instead of the window, whose contents are
    // undefined after presenting.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, canvasTarget_);
    int read = SDL_RenderReadPixels(renderer, nullptr, kPixelFormat, shown->pixels, shown->pitch);
    SDL_SetRenderTarget(renderer, previous);
    if (read != 0) {
        SDL_FreeSurface(shown);
        return nullptr;
    }
    return shown;
}

bool SdlGraphicsDevice::saveScreenshot(const std::string& file) {
    SDL_Surface* shot = capture();
    if (!shot) {
        Log::error("cannot save screenshot {}: {}", file, SDL_GetError());
        return false;
    }
    const std::optional<std::string> png = SdlPngEncoder::encode(shot);
    SDL_FreeSurface(shot);
    if (!png) {
        Log::error("cannot save screenshot {}: {}", file, IMG_GetError());
        return false;
    }
    // Written whole and synced, or not at all: a full disk fails here, not silently.
    return AtomicFile::write(file, *png);
}

bool SdlGraphicsDevice::readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    SDL_Surface* shot = capture();
    if (!shot) {
        Log::error("cannot read the screen: {}", SDL_GetError());
        return false;
    }
    width = shot->w;
    height = shot->h;
    // Rows are packed without padding. The outputs are changed only once the capture has
    // succeeded, and then hold 1280 x 720 x 4 = 3,686,400 bytes.
    rgba.resize(static_cast<std::size_t>(width) * height * 4);
    SDL_ConvertPixels(width, height, kPixelFormat, shot->pixels, shot->pitch,
                      SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4);
    SDL_FreeSurface(shot);
    return true;
}

void SdlGraphicsDevice::setTextCacheLimits(std::size_t maxEntries, std::size_t maxBytes) {
    // Textures already handed out survive a lower limit, because renderText returns shared
    // pointers.
    textCache_->setLimits(maxEntries, maxBytes);
}

std::size_t SdlGraphicsDevice::cachedTextCount() const {
    // Text that was only measured has an entry too, so this can be more than the number of
    // textures.
    return textCache_->size();
}
