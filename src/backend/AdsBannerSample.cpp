/*
 * Scales a banner's size by screen density: at 320 dpi the view becomes 700 x 100.
 */
#include "backend/AdsBannerSample.h"

#include "platform/core/Binder.h"
#include "platform/core/View.h"

void AdsBannerSample::bind(Binder& binder) {
    binder.value("dpi", dpi);
}

void AdsBannerSample::ShowSampleBanner() {
    float scale = dpi / kBaseDpi;
    view().setSize({kWidth * scale, kHeight * scale});
}
