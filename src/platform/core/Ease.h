#pragma once

#include <optional>
#include <string_view>

// Easing curves for tweens. Every curve maps 0 to 0 and 1 to 1; back and elastic
// overshoot in between.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
};

// The curve tweens use unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased progress for a linear progress t in [0, 1].
float evaluateEase(Ease ease, float t);

// "linear", "outQuad", "inOutElastic", ... as named in files; nothing when unknown.
std::optional<Ease> parseEase(std::string_view name);
