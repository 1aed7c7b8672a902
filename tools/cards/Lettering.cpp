/*
 * Turns suits and text into outlines placed by their centre. Each is laid out at the origin first
 * and moved afterwards, suits by their measured bounds and text by its capital height.
 */
#include "Lettering.h"

#include <algorithm>

using namespace sdfart;

namespace {

const char* const kSuitSymbols[] = {"\u2660", "\u2663", "\u2666", "\u2665"};

// Scales the path about the origin to fit `height`, then centres it on (cx, cy).
SdfPath fitted(const SdfPath& path, float cx, float cy, float height) {
    const Bounds b = path.bounds();
    const float h = b.bottom - b.top;
    // A path without height, such as an empty one, would divide by zero, so it comes back unscaled
    // and unmoved.
    if (h <= 0)
        return path;
    const float factor = height / h;
    return path.transformed(factor, cx - (b.left + b.right) / 2 * factor,
                            cy - (b.top + b.bottom) / 2 * factor);
}

}  // namespace

Lettering::Lettering(const std::filesystem::path& fontFolder)
    : regular_(fontFolder / "DejaVuSans.ttf"), bold_(fontFolder / "DejaVuSans-Bold.ttf") {}

SdfPath Lettering::suit(int suit, float cx, float cy, float height) const {
    return fitted(regular_.text(kSuitSymbols[std::clamp(suit, 0, 3)], 100, 0, 0), cx, cy, height);
}

SdfPath Lettering::centred(const std::string& text, float cx, float cy, float capHeight,
                           float maxWidth) const {
    const float size = capHeight / bold_.capHeight(1);
    float factor = 1;
    const float width = bold_.width(text, size);
    if (width > maxWidth)
        factor = maxWidth / width;
    const SdfPath path = bold_.text(text, size * factor, 0, 0, GlyphOutlines::Align::Centre);
    // The baseline goes half a capital height below cy: capitals 22 high around 31 stand on 42.
    return path.transformed(1, cx, cy + capHeight * factor / 2);
}
