#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Vertex.h"

// 32-bit pixels with the alpha in the top byte, then red, green, blue (SDL's
// ARGB8888 read as native integers). stride is in pixels.
struct PixelTarget {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
};

struct PixelSource {
    const std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
};

// A box of whole pixels, right and bottom edges excluded.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Draws the engine's triangles into memory, for the offscreen device. SDL's own
// software geometry goes through a temporary surface per triangle and is an order of
// magnitude slower on the many small shapes a screen is made of.
//
// Pixels whose centre lies inside a triangle are drawn; an edge shared by two
// triangles belongs to exactly one of them, so translucent shapes made of several
// triangles show no seams. Colours are interpolated across the triangle, textures
// are modulated by them (sampled bilinearly, or texel for texel when drawn at their
// own size) and the result is blended over what is there with straight alpha.
class SoftwareRasterizer {
  public:
    explicit SoftwareRasterizer(PixelTarget target);

    void clear(Color color);
    // Restricts drawing to the box (within the target), or lifts the restriction.
    void setClip(const std::optional<PixelBox>& clip);
    // Vertex positions are in target pixels; texture may be null.
    void drawTriangles(const PixelSource* texture, const std::vector<Vertex>& vertices,
                       const std::vector<int>& indices);

    // Draws every pixel by the plain rule, one at a time, without the shortcuts for
    // runs of one colour or texture rows (tests compare the two).
    void setPlainRule(bool plain) { plainRule_ = plain; }

  private:
    struct Plane;
    void drawTriangle(const Vertex& a, const Vertex& b, const Vertex& c,
                      const PixelSource* texture);
    // Fills the box when the two triangles of the six corners make an upright box in
    // one colour; false, drawing nothing, otherwise.
    bool fillUprightBox(const std::vector<Vertex>& vertices, const int* corners);
    void drawSpan(const Plane& plane, std::uint32_t* row, int y, int first, int last);
    // Spans of an upright texture in one tint, texel for texel or filtered.
    void drawTexelRun(const Plane& plane, std::uint32_t* row, int first, int last, float u,
                      float v);
    void drawFilteredRun(const Plane& plane, std::uint32_t* row, int first, int last, float u,
                         float v);

    PixelTarget target_;
    PixelBox clip_;
    bool plainRule_ = false;
};
