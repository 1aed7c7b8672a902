#pragma once

#include <filesystem>
#include <optional>

// The width and height a PNG file declares in its header, read without decoding it, so
// a tiny file that claims a giant picture can be refused before any memory is taken.
struct PngDimensions {
    // The largest picture the game decodes: 8192 a side and 16 million pixels (64 MB of
    // pixels); the game's own art is at most 2560 x 1440.
    static constexpr int kMostSide = 8192;
    static constexpr long long kMostPixels = 4096LL * 4096LL;

    int width = 0;
    int height = 0;

    // Nothing when the file is not a PNG or cannot be read.
    static std::optional<PngDimensions> read(const std::filesystem::path& file);
    bool fitsInMemory() const;
};
