/*
 * Turns linear progress into eased progress and looks curves up by name. Only the in curves are
 * written out; outOf() and inOutOf() derive the rest by flipping and halving them, so an in curve
 * must reach 1 at t = 1 for the two halves to meet. A new curve needs both a case in
 * evaluateEase() and an entry in kNames.
 */
#include "platform/core/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kPi = std::numbers::pi_v<float>;

float inBack(float t) {
    // Negative until t passes about 0.63, which gives the pull back: t = 0.5 gives about -0.088.
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}

float inElastic(float t) {
    // The formula alone gives about -0.0005 at 0, so the ends are pinned.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0.0f : 1.0f;
    constexpr float period = 0.3f;
    // The quarter-period shift makes the sine -1 at t = 1, so the curve lands on 1.
    return -std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1 - period / 4) * (2 * kPi) / period);
}

// Builds the out and in-out forms from an in curve, so each family is written once.
float outOf(float (*in)(float), float t) {
    // With inQuad, t = 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    return 1 - in(1 - t);
}

float inOutOf(float (*in)(float), float t) {
    // With inQuad, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float inQuad(float t) {
    return t * t;
}

float inCubic(float t) {
    return t * t * t;
}

// The in-out back curve overshoots more than the plain one would when halved.
float inBackStrong(float t) {
    return t * t * ((kBackInOutOvershoot + 1) * t - kBackInOutOvershoot);
}

struct NamedEase {
    std::string_view name;
    Ease ease;
};

constexpr std::array<NamedEase, 13> kNames = {{
    {"linear", Ease::Linear},
    {"inQuad", Ease::InQuad},
    {"outQuad", Ease::OutQuad},
    {"inOutQuad", Ease::InOutQuad},
    {"inCubic", Ease::InCubic},
    {"outCubic", Ease::OutCubic},
    {"inOutCubic", Ease::InOutCubic},
    {"inBack", Ease::InBack},
    {"outBack", Ease::OutBack},
    {"inOutBack", Ease::InOutBack},
    {"inElastic", Ease::InElastic},
    {"outElastic", Ease::OutElastic},
    {"inOutElastic", Ease::InOutElastic},
}};

}  // namespace

float evaluateEase(Ease ease, float t) {
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return inQuad(t);
        case Ease::OutQuad:
            return outOf(inQuad, t);
        case Ease::InOutQuad:
            return inOutOf(inQuad, t);
        case Ease::InCubic:
            return inCubic(t);
        case Ease::OutCubic:
            return outOf(inCubic, t);
        case Ease::InOutCubic:
            return inOutOf(inCubic, t);
        case Ease::InBack:
            return inBack(t);
        case Ease::OutBack:
            return outOf(inBack, t);
        case Ease::InOutBack:
            return inOutOf(inBackStrong, t);
        case Ease::InElastic:
            return inElastic(t);
        case Ease::OutElastic:
            return outOf(inElastic, t);
        case Ease::InOutElastic:
            return inOutOf(inElastic, t);
    }
    return t;
}

std::optional<Ease> parseEase(std::string_view name) {
    for (const auto& named : kNames) {
        // The match is exact, case included.
        if (named.name == name)
            return named.ease;
    }
    return std::nullopt;
}
