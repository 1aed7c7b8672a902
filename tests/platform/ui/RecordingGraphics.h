/*
 * Stores what it is told to draw instead of rendering it. A drawTriangles call is kept together
 * with the clip set last, and beginFrame drops both the stored calls and the clip, so the record
 * covers one frame. Tests read the public fields directly or add up triangle areas with area and
 * totalArea.
 */
#pragma once

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/GraphicsDevice.h"

// A graphics device that keeps every draw call of the frame being drawn, with the
// clip in force, so tests can look at what would reach the screen. Text measures
// 0.55 x size per character and size high, like the null device.
class RecordingGraphics : public GraphicsDevice {
  public:
    // Has no pixels, just a size and a label that tells its origin: the file name, the rendered
    // text or "created".
    class FakeTexture : public Texture {
      public:
        FakeTexture(int width, int height, std::string label)
            : width_(width), height_(height), label_(std::move(label)) {}
        int width() const override { return width_; }
        int height() const override { return height_; }
        const std::string& label() const { return label_; }

      private:
        int width_;
        int height_;
        std::string label_;
    };

    struct Draw {
        // Not owned: the texture may be gone once its holder lets go of it, whereas the vertices
        // and indices are copies.
        const Texture* texture;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        std::optional<ScreenRect> clip;
    };

    // Does not look at the disk, so any name succeeds with the same 64 by 32 size.
    std::shared_ptr<Texture> loadTexture(const std::string& file) override {
        return std::make_shared<FakeTexture>(64, 32, file);
    }
    std::shared_ptr<Texture> createTexture(int width, int height,
                                           const std::vector<std::uint8_t>&) override {
        return std::make_shared<FakeTexture>(width, height, "created");
    }
    std::shared_ptr<Texture> renderText(const std::string& utf8, float size, bool bold) override {
        // Counts renderings but not plain measurements, so a test can tell whether text was
        // rendered again.
        ++textsRendered;
        // Rounded up below so that the texture is no smaller than the box: three characters at
        // size 15 measure 24.75 by 15 and get 25 by 15.
        Vec2 box = measureText(utf8, size, bold);
        return std::make_shared<FakeTexture>(static_cast<int>(std::ceil(box.x)),
                                             static_cast<int>(std::ceil(box.y)), utf8);
    }
    Vec2 measureText(const std::string& utf8, float size, bool) override {
        float characters = 0;
        // UTF-8 continuation bytes have 10 as their top bits. Skipping them counts code points
        // instead of bytes, so a three-byte bullet counts once.
        for (unsigned char c : utf8)
            characters += (c & 0xC0) != 0x80 ? 1 : 0;
        return {0.55f * size * characters, size};
    }

    void beginFrame(Color) override {
        // frames and textsRendered are left alone and keep counting across frames.
        draws.clear();
        clip.reset();
    }
    void drawTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                       const std::vector<int>& indices) override {
        draws.push_back({texture, vertices, indices, clip});
    }
    void setClip(const std::optional<ScreenRect>& box) override { clip = box; }
    void endFrame() override { ++frames; }
    bool saveScreenshot(const std::string&) override { return false; }
    bool readPixels(std::vector<std::uint8_t>&, int&, int&) override { return false; }

    // Sum of the areas of every triangle drawn in calls matching pick.
    template <class Pick>
    float area(Pick pick) const {
        float total = 0;
        for (const auto& draw : draws) {
            if (!pick(draw))
                continue;
            // The bound also leaves out an incomplete triangle at the end and copes with an empty
            // list.
            for (size_t i = 0; i + 2 < draw.indices.size(); i += 3) {
                Vec2 a = draw.vertices[static_cast<size_t>(draw.indices[i])].position;
                Vec2 b = draw.vertices[static_cast<size_t>(draw.indices[i + 1])].position;
                Vec2 c = draw.vertices[static_cast<size_t>(draw.indices[i + 2])].position;
                // Half the absolute cross product of two edges, so the winding does not matter:
                // (0, 0), (10, 0), (0, 10) gives 50. Overlaps count in full, and clip and alpha
                // play no part.
                total += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
            }
        }
        return total;
    }
    float totalArea() const {
        return area([](const Draw&) { return true; });
    }

    std::vector<Draw> draws;
    std::optional<ScreenRect> clip;
    int frames = 0;
    int textsRendered = 0;
};
