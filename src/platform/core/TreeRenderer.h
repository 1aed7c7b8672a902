#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DeferredViews.h"
#include "platform/core/DrawContext.h"
#include "platform/core/Geometry.h"

class Engine;
class GraphicsDevice;
class View;

// Draws view trees: each view's enabled components in their order, then its
// children in sibling order (the last in front). Inactive views are skipped with
// their subtrees; alpha multiplies down the tree; a ScrollView clips what its view
// holds to its box. A view with an enabled SortingOverride is left out where it
// stands and drawn, with its subtree, after everything else, ordered by layer
// ("Default", then unknown layers, then "Popup", then "Overlay") and then by order;
// it escapes the clipping of its ancestors.
class TreeRenderer {
  public:
    explicit TreeRenderer(GraphicsDevice& device) : context_(device) {}

    // Draws the subtree of root (root's own transform and alpha included) and
    // everything it deferred. Call once per root, in order; finish() at the end.
    void draw(View& root);
    // Draws what was deferred by sorting overrides and sends the last batch.
    void finish();

    // Starts a frame on the device (the same or another one), keeping the buffers.
    void startFrame(GraphicsDevice& device) { context_.startFrame(device); }

    // Layer rank used for sorting overrides.
    static int layerRank(std::string_view layer);

  private:
    struct Deferred {
        View* view;
        Transform2D parentTransform;
        float parentAlpha;
    };

    void drawView(View& view, const Transform2D& parentTransform, float parentAlpha,
                  bool isDeferredRoot);
    void drawComponents(View& view);

    DrawContext context_;
    DeferredViews<Deferred> deferred_;
};

// One whole frame of the engine's tree: clears the screen, draws the current scene's
// views, then the kept objects, then what sorting overrides deferred, and ends the
// frame. Engine::render calls this.
void renderTree(Engine& engine, GraphicsDevice& device);

// The colour behind everything.
inline constexpr Color kClearColor{18, 24, 33, 255};
