#pragma once

#include "platform/core/Geometry.h"

// One corner of a drawn triangle. position is in screen canvas units (0..1280 by
// 0..720, origin top-left, y down); uv is the texture coordinate in 0..1.
struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};
