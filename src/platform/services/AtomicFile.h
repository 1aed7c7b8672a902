#pragma once

#include <filesystem>
#include <string_view>

// Writes a whole file so that a reader, a kill or a full disk never leaves it half
// written: the text goes to a temporary file beside it, is synced, and replaces the
// old file in one rename. On failure the old file stays as it was.
class AtomicFile {
  public:
    static bool write(const std::filesystem::path& file, std::string_view text);
};
