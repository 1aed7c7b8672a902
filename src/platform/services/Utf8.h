#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Character-wise helpers for UTF-8 text (a character is one code point; a broken
// sequence counts each stray byte as one).
class Utf8 {
  public:
    static size_t length(std::string_view text);
    // Removes the last character; nothing when empty.
    static void popBack(std::string& text);
    // The first count characters.
    static std::string_view prefix(std::string_view text, size_t count);
    // The text with each byte that does not start a well-formed character (stray,
    // truncated, overlong, surrogate or beyond U+10FFFF) replaced by U+FFFD.
    static std::string valid(std::string_view text);
};
