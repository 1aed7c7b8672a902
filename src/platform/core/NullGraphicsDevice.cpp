/*
 * Imitates a renderer with sizes and counters alone. Textures loaded from files take their size
 * from the first 24 bytes of the PNG, while text textures take theirs from the estimate
 * measureText gives, so layout and rendered text agree. Triangles add up between beginFrame and
 * endFrame, and endFrame publishes the total together with the frame count.
 */
#include "platform/core/NullGraphicsDevice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>

#include "platform/services/Log.h"

namespace {

class NullTexture : public Texture {
  public:
    NullTexture(int width, int height) : width_(width), height_(height) {}
    int width() const override { return width_; }
    int height() const override { return height_; }

  private:
    int width_;
    int height_;
};

constexpr std::array<unsigned char, 8> kPngSignature = {0x89, 'P',  'N',  'G',
                                                        '\r', '\n', 0x1a, '\n'};

// PNG stores integers with the most significant byte first, so the value is built by shifts and
// does not depend on the host's byte order. The bytes 00 00 01 2C give 256 + 44 = 300.
std::uint32_t bigEndian(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

// The signature, then the IHDR chunk whose first fields are width and height.
std::optional<std::pair<int, int>> pngSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    // 8 signature bytes, 4 of chunk length, 4 of chunk type, then 4 each for width and height:
    // hence the offsets 12, 16 and 20 below. A file shorter than 24 bytes fails the read.
    std::array<unsigned char, 24> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size()))
        return std::nullopt;
    if (!std::equal(kPngSignature.begin(), kPngSignature.end(), header.begin()))
        return std::nullopt;
    if (std::string(header.begin() + 12, header.begin() + 16) != "IHDR")
        return std::nullopt;
    std::uint32_t width = bigEndian(&header[16]);
    std::uint32_t height = bigEndian(&header[20]);
    // 65536 is the largest side accepted, which also guarantees that both casts to int fit.
    if (width == 0 || height == 0 || width > 1u << 16 || height > 1u << 16)
        return std::nullopt;
    return std::pair{static_cast<int>(width), static_cast<int>(height)};
}

size_t codePoints(const std::string& utf8) {
    size_t count = 0;
    for (unsigned char c : utf8) {
        // Bytes of the form 10xxxxxx continue a character and are skipped, so the two bytes C3 A9
        // count once.
        if ((c & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

// A measured extent as whole pixels; saturated so that a huge text cannot convert
// out of the int range.
int pixels(float extent) {
    // 2^30 is exact as a float, whereas the largest int would round up to 2^31 and overflow the
    // cast. Zero, negative and NaN extents all give 0; 26.4 gives 27.
    constexpr float kLargest = 1 << 30;
    return extent > 0 ? static_cast<int>(std::ceil(std::min(extent, kLargest))) : 0;
}

}  // namespace

std::shared_ptr<Texture> NullGraphicsDevice::loadTexture(const std::string& file) {
    auto size = pngSize(file);
    if (!size) {
        Log::error("cannot read PNG {}: missing or not a PNG file", file);
        return nullptr;
    }
    return std::make_shared<NullTexture>(size->first, size->second);
}

std::shared_ptr<Texture> NullGraphicsDevice::createTexture(int width, int height,
                                                           const std::vector<std::uint8_t>&) {
    return std::make_shared<NullTexture>(width, height);
}

std::shared_ptr<Texture> NullGraphicsDevice::renderText(const std::string& utf8, float size,
                                                        bool bold) {
    Vec2 box = measureText(utf8, size, bold);
    return std::make_shared<NullTexture>(pixels(box.x), pixels(box.y));
}

Vec2 NullGraphicsDevice::measureText(const std::string& utf8, float size, bool) {
    // Four characters at size 20 measure 0.55 x 20 x 4 = 44 wide and 20 high. Bold makes no
    // difference, and line breaks count as ordinary characters.
    return {0.55f * size * static_cast<float>(codePoints(utf8)), size};
}

void NullGraphicsDevice::beginFrame(Color) {
    trianglesThisFrame_ = 0;
}

void NullGraphicsDevice::drawTriangles(const Texture*, const std::vector<Vertex>&,
                                       const std::vector<int>& indices) {
    // Three indices make a triangle, so a quad of 4 vertices and 6 indices counts as 2.
    trianglesThisFrame_ += indices.size() / 3;
}

void NullGraphicsDevice::setClip(const std::optional<ScreenRect>&) {}

void NullGraphicsDevice::endFrame() {
    ++framesDrawn_;
    // Copied only here, so a reader in the middle of the next frame still gets the total of the
    // finished one.
    trianglesLastFrame_ = trianglesThisFrame_;
}

bool NullGraphicsDevice::saveScreenshot(const std::string& file) {
    Log::error("cannot save screenshot {}: nothing is drawn without a graphics device", file);
    return false;
}

bool NullGraphicsDevice::readPixels(std::vector<std::uint8_t>&, int&, int&) {
    return false;
}
