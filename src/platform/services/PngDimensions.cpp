/*
 * Takes a picture's declared size from the first 24 bytes of a file, then judges it in a separate
 * step: read() also returns sizes that fitsInMemory() refuses, zero included.
 */
#include "platform/services/PngDimensions.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace {

constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Widening each byte first keeps the shift by 24 out of signed int; bytes 00 00 0A 00 give 2560.
std::uint32_t bigEndian(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

}  // namespace

std::optional<PngDimensions> PngDimensions::read(const std::filesystem::path& file) {
    // Signature, then the IHDR chunk: length, "IHDR", width, height.
    std::array<unsigned char, 24> head{};
    std::ifstream in(file, std::ios::binary);
    // A file that did not open or is shorter than 24 bytes fails here.
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size()))
        return std::nullopt;
    if (std::memcmp(head.data(), kSignature.data(), kSignature.size()) != 0 ||
        std::memcmp(head.data() + 12, "IHDR", 4) != 0)
        return std::nullopt;
    const std::uint32_t width = bigEndian(head.data() + 16);
    const std::uint32_t height = bigEndian(head.data() + 20);
    // Wider than an int can say is too large anyway; keep it out of range, not wrapped.
    PngDimensions dimensions;
    dimensions.width = width > 0x7fffffffu ? 0x7fffffff : static_cast<int>(width);
    dimensions.height = height > 0x7fffffffu ? 0x7fffffff : static_cast<int>(height);
    return dimensions;
}

bool PngDimensions::fitsInMemory() const {
    // Both limits apply: 8192 x 2048 is exactly kMostPixels and passes, 8192 x 2049 does not.
    return width > 0 && height > 0 && width <= kMostSide && height <= kMostSide &&
           static_cast<long long>(width) * height <= kMostPixels;
}
