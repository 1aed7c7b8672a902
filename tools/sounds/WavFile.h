#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// Writes 16-bit mono PCM as a RIFF WAVE file.
class WavFile {
  public:
    static bool write(const std::filesystem::path& file, const std::vector<std::int16_t>& samples,
                      int sampleRate);
};
