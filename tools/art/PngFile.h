#pragma once

#include <filesystem>
#include <vector>

// Writes 8-bit RGBA pictures as PNG, the same bytes for the same pixels on every run.
class PngFile {
  public:
    // rgba holds width x height pixels, rows from the top, four straight bytes each.
    // Compression 0 (none, fastest) .. 9 (smallest file).
    static bool write(const std::filesystem::path& file, int width, int height,
                      const std::vector<unsigned char>& rgba, int compression = 9);
};
