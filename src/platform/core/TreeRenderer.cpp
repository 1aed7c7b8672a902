/*
 * Draws view trees depth first, each view before its children, handing transform and alpha down. A
 * view with a draw layer is set aside together with its parent's state, and finish draws those
 * once the plain views are done. renderTree runs the steps of one frame in the order they need:
 * startFrame, both roots, then finish.
 */
#include "platform/core/TreeRenderer.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/View.h"
#include "platform/services/Log.h"
#include "platform/services/TypeName.h"

int TreeRenderer::layerRank(std::string_view layer) {
    if (layer == "Default")
        return 0;
    if (layer == "Popup")
        return 2;
    if (layer == "Overlay")
        return 3;
    // Every other name, a misspelled one included, ranks between "Default" and "Popup".
    return 1;
}

void TreeRenderer::draw(View& root) {
    // Starts from the parent's world state, so a subtree drawn alone lands where it would within
    // the full tree.
    Transform2D parent = root.parent() ? root.parent()->worldTransform() : Transform2D{};
    float alpha = root.parent() ? root.parent()->worldAlpha() : 1.0f;
    drawView(root, parent, alpha, false);
}

void TreeRenderer::finish() {
    Deferred item{};
    // Drawing an item can hold further layered views found inside it; the loop goes on until those
    // are drawn too.
    while (deferred_.takeNext(item)) {
        if (item.view->isAlive())
            drawView(*item.view, item.parentTransform, item.parentAlpha, true);
    }
    context_.flush();
}

void TreeRenderer::drawView(View& view, const Transform2D& parentTransform, float parentAlpha,
                            bool isDeferredRoot) {
    if (!view.activeSelf() || !view.isAlive())
        return;
    // Without this flag a view taken from the queue would be held again and finish would never
    // end.
    if (!isDeferredRoot) {
        if (auto layer = view.drawLayer()) {
            // Only transform and alpha are kept. The clips of its ancestors are popped before the
            // view is drawn, so they do not cut it off.
            deferred_.hold(layerRank(layer->layer), layer->order,
                           {&view, parentTransform, parentAlpha});
            return;
        }
    }
    // Alphas multiply: 0.5 inside 0.5 draws at 0.25. At zero the whole subtree is skipped,
    // including layered views below it, which are never reached.
    float alpha = parentAlpha * view.alpha();
    if (alpha <= 0)
        return;
    Transform2D transform = parentTransform * view.localTransform();
    context_.setTransform(transform);
    context_.setAlpha(alpha);
    drawComponents(view);

    bool clips = view.clipsChildren();
    if (clips) {
        context_.setTransform(transform);
        Vec2 size = view.size();
        // The box is centred on the view's origin: a size of 100 by 40 gives {-50, -20, 100, 40}.
        // The clip starts after the view's own components, so it limits only the children.
        context_.pushClip(context_.screenBounds({-size.x / 2, -size.y / 2, size.x, size.y}));
    }
    // Index: a draw never changes the tree, but stay safe against odd components.
    for (size_t i = 0; i < view.childCount(); ++i)
        drawView(*view.child(i), transform, alpha, false);
    if (clips)
        context_.popClip();
}

void TreeRenderer::drawComponents(View& view) {
    const Transform2D transform = context_.transform();
    const float alpha = context_.alpha();
    for (const auto& component : view.components()) {
        if (!component->isActiveAndEnabled())
            continue;
        // A component that throws is logged, and the rest of the tree is still drawn.
        try {
            component->draw(context_);
        } catch (const std::exception& error) {
            // typeid on a reference to a polymorphic object gives its actual derived type, so the
            // log names the real component.
            const Component& failed = *component;
            Log::error("Drawing {} on {} failed: {}", demangledTypeName(typeid(failed)),
                       view.path(), error.what());
        }
        // A component may move the context for its own parts; the next one starts clean.
        context_.setTransform(transform);
        context_.setAlpha(alpha);
    }
}

void renderTree(Engine& engine, GraphicsDevice& device) {
    device.beginFrame(kClearColor);
    // Kept from frame to frame, so that its buffers keep the room the last frame needed.
    thread_local std::unique_ptr<TreeRenderer> kept;
    if (!kept)
        kept = std::make_unique<TreeRenderer>(device);
    TreeRenderer& renderer = *kept;
    renderer.startFrame(device);
    renderer.draw(engine.sceneRoot());
    renderer.draw(engine.keptRoot());
    // Runs after both roots, so a layered view of the scene can cover plain views of the kept
    // root.
    renderer.finish();
    device.setClip(std::nullopt);
    device.endFrame();
}
