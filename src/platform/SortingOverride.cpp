/*
 * Offers the layer and order to the binder as named fields.
 */
#include "platform/SortingOverride.h"

#include "platform/Binder.h"

void SortingOverride::bind(Binder& binder) {
    binder.value("layer", layer_);
    binder.value("order", order_);
}
