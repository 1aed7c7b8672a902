/*
 * Sizes the view to kWidth by kHeight, scaled by how far dpi exceeds kBaseDpi.
 */
#include "services/AdsBannerSample.h"

#include "platform/Binder.h"
#include "platform/View.h"

void AdsBannerSample::bind(Binder& binder) {
    binder.value("dpi", dpi);
}

void AdsBannerSample::ShowSampleBanner() {
    float scale = dpi / kBaseDpi;
    view().setSize({kWidth * scale, kHeight * scale});
}
