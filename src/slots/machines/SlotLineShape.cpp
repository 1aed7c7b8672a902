/*
 * Draws a polyline in two passes, first wider in the rim colour and then in its own, each segment
 * being a rounded rectangle turned to its direction.
 */
#include "slots/machines/SlotLineShape.h"

#include <cmath>
#include <numbers>

#include "platform/core/DrawContext.h"

void SlotLineShape::DrawSegment(DrawContext& context, Vec2 from, Vec2 to, float width,
                                Color color) {
    Vec2 along = to - from;
    float length = along.length();
    // A segment from (0, 0) to (3, 3) gives 45 degrees.
    float degrees = std::atan2(along.y, along.x) * 180.0f / std::numbers::pi_v<float>;
    Transform2D outer = context.transform();
    context.setTransform(outer *
                         Transform2D::translateRotateScale((from + to) * 0.5f, degrees, {1, 1}));
    RoundedRectStyle style;
    style.fill = color;
    // Rounded ends overlap at every corner, which makes the joins round.
    style.radius = width * 0.5f;
    // Half a width is added at each end to centre the round caps on the points: length 100 and
    // width 6 run from -53 to 53.
    context.fillRoundedRect({-length * 0.5f - width * 0.5f, -width * 0.5f, length + width, width},
                            style);
    context.setTransform(outer);
}

void SlotLineShape::draw(DrawContext& context) {
    // The rims all come first, or a later segment's rim would cover the fill at the join.
    for (size_t i = 1; i < points.size(); ++i)
        DrawSegment(context, points[i - 1], points[i], thickness + 2 * rimWidth, rim);
    for (size_t i = 1; i < points.size(); ++i)
        DrawSegment(context, points[i - 1], points[i], thickness, color);
}
