#pragma once

#include "Canvas.h"

// Inside tests of the basic shapes, and ways to combine and move them.
namespace shapes {
Canvas::Shape circle(float cx, float cy, float r);
Canvas::Shape ellipse(float cx, float cy, float rx, float ry);
Canvas::Shape box(float left, float top, float right, float bottom, float radius = 0);
// A stroke of width 2r along the segment.
Canvas::Shape capsule(float x0, float y0, float x1, float y1, float r);
Canvas::Shape triangle(float x0, float y0, float x1, float y1, float x2, float y2);
Canvas::Shape both(Canvas::Shape a, Canvas::Shape b);
Canvas::Shape either(Canvas::Shape a, Canvas::Shape b);
Canvas::Shape without(Canvas::Shape a, Canvas::Shape b);
Canvas::Shape above(float y);  // y less than the line
Canvas::Shape below(float y);

// The band between two circles of one centre.
Canvas::Shape ring(float cx, float cy, float outer, float inner);
// The outline of a rounded box, `width` wide, inside its edges.
Canvas::Shape frame(float left, float top, float right, float bottom, float radius, float width);
// The wedge between two angles (radians, clockwise from the positive x axis, y down).
Canvas::Shape sector(float cx, float cy, float r, float fromAngle, float toAngle);
// A star with `points` tips between the outer and inner radius, one tip straight up.
Canvas::Shape star(float cx, float cy, float outer, float inner, int points);
// The shape turned by `angle` radians about (cx, cy).
Canvas::Shape rotated(Canvas::Shape shape, float cx, float cy, float angle);
Canvas::Shape moved(Canvas::Shape shape, float dx, float dy);
// The shape scaled by `factor` about (cx, cy).
Canvas::Shape scaled(Canvas::Shape shape, float cx, float cy, float factor);
// The shape mirrored in the horizontal line y = cy, and in the vertical line x = cx.
Canvas::Shape flippedY(Canvas::Shape shape, float cy);
Canvas::Shape flippedX(Canvas::Shape shape, float cx);
// The shape widened by about r on every side (an outline stroke around text).
Canvas::Shape grown(Canvas::Shape shape, float r);
}  // namespace shapes
