#pragma once

#include <string>

#include "platform/core/Component.h"

// Draws its view (and subtree) above the normal tree order: after everything else,
// by layer ("Default" < other layers < "Popup" < "Overlay") and then by order.
// Disable it to put the view back in its place.
//
// File fields: "layer" (default "Popup"), "order" (default 0).
class SortingOverride : public Component {
  public:
    SortingOverride() = default;
    SortingOverride(std::string layer, int order) : layer_(std::move(layer)), order_(order) {}

    void bind(Binder& binder) override;
    std::optional<DrawLayer> drawLayer() const override { return DrawLayer{layer_, order_}; }

    const std::string& layer() const { return layer_; }
    int order() const { return order_; }
    void set(std::string layer, int order) {
        layer_ = std::move(layer);
        order_ = order;
    }

  private:
    std::string layer_ = "Popup";
    int order_ = 0;
};
