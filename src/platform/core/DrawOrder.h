#pragma once

#include <vector>

#include "platform/core/DeferredViews.h"
#include "platform/core/Geometry.h"

class View;

// The active views of some roots in the order TreeRenderer draws them, back to front,
// with the clipping each is drawn under, so that the pointer meets what the eye
// sees: a root's subtree (parent before children, siblings in order), the next root
// over it, and last the views carrying an enabled SortingOverride, by layer rank, order
// and then the order they were met in. A ScrollView clips its subtree to its box; a
// sorted view escapes the clipping of its ancestors.
class DrawOrder {
  public:
    struct Entry {
        View* view;
        // Index into clips() of the innermost clipping view, or -1.
        int clip;
    };
    struct Clip {
        View* view;
        int outer;
    };

    explicit DrawOrder(const std::vector<View*>& roots);

    const std::vector<Entry>& entries() const { return entries_; }
    const std::vector<Clip>& clips() const { return clips_; }
    // Whether a canvas point is inside every clip the entry is drawn under.
    bool visibleAt(const Entry& entry, Vec2 point) const;

  private:
    void visit(View& view, int clip, bool deferredRoot);
    void visitDeferred();

    std::vector<Entry> entries_;
    std::vector<Clip> clips_;
    DeferredViews<View*> deferred_;
};
