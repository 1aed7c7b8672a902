#pragma once

#include <optional>
#include <string>

struct SDL_Surface;

// A surface as the bytes of a PNG file, made in memory so that writing the file can be
// checked to its end (a full disk must not pass for a saved picture).
class SdlPngEncoder {
  public:
    static std::optional<std::string> encode(SDL_Surface* surface);
};
