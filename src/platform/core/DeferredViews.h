#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

// The views with a sorting override that a pass over the tree holds back to visit after
// everything else, each with what the pass keeps for it (Item). They come out by layer
// rank, then order, then the order they were held in, and one held while they are taken
// out (a sorted view inside a sorted view) joins in that order. Drawing and hit testing
// both take them this way, so the pointer meets what the eye sees.
template <class Item>
class DeferredViews {
  public:
    void hold(int layerRank, int order, Item item) {
        held_.push_back({std::move(item), layerRank, order, sequence_++});
    }

    // Takes the next one out; false when none is held.
    bool takeNext(Item& item) {
        if (held_.empty())
            return false;
        auto next = std::min_element(held_.begin(), held_.end(), [](const Held& a, const Held& b) {
            if (a.layer != b.layer)
                return a.layer < b.layer;
            if (a.order != b.order)
                return a.order < b.order;
            return a.sequence < b.sequence;
        });
        item = std::move(next->item);
        held_.erase(next);
        return true;
    }

  private:
    struct Held {
        Item item;
        int layer;
        int order;
        std::size_t sequence;
    };

    std::vector<Held> held_;
    std::size_t sequence_ = 0;
};
