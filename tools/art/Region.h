#pragma once

#include <functional>

namespace sdfart {

// A shape as an inside test, painted by counting the samples inside each pixel
// (SdfRaster::paint): the card-table art and the avatars are drawn that way, crisp edges
// from a few samples, with no distance to compute.
using Region = std::function<bool(float x, float y)>;

// Inside tests of the basic regions, and ways to combine and move them.
namespace regions {
Region circle(float cx, float cy, float r);
Region ellipse(float cx, float cy, float rx, float ry);
Region box(float left, float top, float right, float bottom, float radius = 0);
// A stroke of width 2r along the segment.
Region capsule(float x0, float y0, float x1, float y1, float r);
Region triangle(float x0, float y0, float x1, float y1, float x2, float y2);
Region both(Region a, Region b);
Region either(Region a, Region b);
Region without(Region a, Region b);
Region above(float y);  // y less than the line
Region below(float y);

// The band between two circles of one centre.
Region ring(float cx, float cy, float outer, float inner);
// The outline of a rounded box, `width` wide, inside its edges.
Region frame(float left, float top, float right, float bottom, float radius, float width);
// The wedge between two angles (radians, clockwise from the positive x axis, y down).
Region sector(float cx, float cy, float r, float fromAngle, float toAngle);
// A star with `points` tips between the outer and inner radius, one tip straight up.
Region star(float cx, float cy, float outer, float inner, int points);
// The shape turned by `angle` radians about (cx, cy).
Region rotated(Region shape, float cx, float cy, float angle);
Region moved(Region shape, float dx, float dy);
// The shape scaled by `factor` about (cx, cy).
Region scaled(Region shape, float cx, float cy, float factor);
// The shape mirrored in the horizontal line y = cy, and in the vertical line x = cx.
Region flippedY(Region shape, float cy);
Region flippedX(Region shape, float cx);
// The shape widened by about r on every side (an outline stroke around text).
Region grown(Region shape, float r);
}  // namespace regions

}  // namespace sdfart
