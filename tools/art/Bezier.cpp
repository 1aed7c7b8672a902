#include "Bezier.h"

#include <cstddef>

// The sums are written out term by term, in this order, so the points (and with them
// every committed picture) stay the same to the last bit.

Bezier::Steps Bezier::quad(Point from, Point control, Point to) {
    Steps steps{};
    for (int i = 1; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        const float u = 1 - t;
        steps[static_cast<size_t>(i - 1)] = {u * u * from.x + 2 * u * t * control.x + t * t * to.x,
                                             u * u * from.y + 2 * u * t * control.y + t * t * to.y};
    }
    return steps;
}

Bezier::Steps Bezier::cubic(Point from, Point control1, Point control2, Point to) {
    Steps steps{};
    for (int i = 1; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        const float u = 1 - t;
        const float a = u * u * u;
        const float b = 3 * u * u * t;
        const float c = 3 * u * t * t;
        const float d = t * t * t;
        steps[static_cast<size_t>(i - 1)] = {
            a * from.x + b * control1.x + c * control2.x + d * to.x,
            a * from.y + b * control1.y + c * control2.y + d * to.y};
    }
    return steps;
}
