/*
 * Reads from the binder the layer and order that drawLayer() reports.
 */
#include "platform/ui/SortingOverride.h"

#include "platform/core/Binder.h"

void SortingOverride::bind(Binder& binder) {
    binder.value("layer", layer_);
    binder.value("order", order_);
}
