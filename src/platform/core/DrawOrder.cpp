/*
 * Flattens view trees into a draw list once, on construction. The walk adds a view before its
 * children and sets sorted views aside until the roots are done. Clips link through outer, which
 * hit tests follow outwards.
 */
#include "platform/core/DrawOrder.h"

#include <algorithm>

#include "platform/core/TreeRenderer.h"
#include "platform/core/View.h"

DrawOrder::DrawOrder(const std::vector<View*>& roots) {
    for (View* root : roots) {
        if (root)
            visit(*root, -1, false);
    }
    visitDeferred();
}

void DrawOrder::visit(View& view, int clip, bool deferredRoot) {
    if (!view.activeSelf() || !view.isAlive())
        return;
    // A view taken back from deferred_ skips this test, or it would be held again without end.
    if (!deferredRoot) {
        if (auto layer = view.drawLayer()) {
            deferred_.hold(TreeRenderer::layerRank(layer->layer), layer->order, &view);
            return;
        }
    }
    entries_.push_back({&view, clip});
    // The view's own entry keeps the outer clip; only its children get the new one.
    if (view.clipsChildren()) {
        clips_.push_back({&view, clip});
        clip = static_cast<int>(clips_.size()) - 1;
    }
    for (size_t i = 0; i < view.childCount(); ++i)
        visit(*view.child(i), clip, false);
}

void DrawOrder::visitDeferred() {
    View* view = nullptr;
    while (deferred_.takeNext(view))
        visit(*view, -1, true);
}

bool DrawOrder::visibleAt(const Entry& entry, Vec2 point) const {
    for (int clip = entry.clip; clip >= 0; clip = clips_[static_cast<size_t>(clip)].outer) {
        if (!clips_[static_cast<size_t>(clip)].view->containsWorldPoint(point))
            return false;
    }
    return true;
}
