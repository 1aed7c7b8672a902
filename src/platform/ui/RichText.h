#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"

// How a stretch of text looks.
struct TextStyle {
    float size = 28;
    Color color;
    bool bold = false;

    bool operator==(const TextStyle&) const = default;
};

// A stretch of text in one style.
struct TextRun {
    std::string text;
    TextStyle style;

    bool operator==(const TextRun&) const = default;
};

// The markup labels understand: <b>...</b>, <size=N>...</size> (N in canvas units)
// and <color=NAME|#rrggbb[aa]>...</color>, nested freely. A tag that is not one of
// these, has a bad value, or closes something other than the innermost open tag is
// shown as it stands; a tag left open runs to the end.
class RichText {
  public:
    // Runs in reading order, adjacent runs of the same style merged; no empty runs.
    static std::vector<TextRun> parse(std::string_view text, const TextStyle& base);
    // The text as shown, tags removed.
    static std::string plain(std::string_view text);
};
