#include "slots/machines/ISlotFreeSpin.h"

#include <string>

#include "platform/core/Binder.h"
#include "platform/core/Tweens.h"

void ISlotFreeSpin::bind(Binder& binder) {
    binder.view("panel", panel);
    binder.component("txtFreeSpin", txtFreeSpin);
}

void ISlotFreeSpin::ShowCount(int count) {
    if (txtFreeSpin)
        txtFreeSpin->setText(texts().fill(kFreeSpinCountId, std::to_string(count)));
}

void ISlotFreeSpin::SlideTo(float height) {
    View& moving = panel ? *panel : view();
    Tweens::killTarget(&moving);
    Tweens::moveYTo(&moving, height, kSlideSeconds);
}

void ISlotFreeSpin::OnFreeSpin(int count) {
    ShowCount(count);
    SlideTo(kShownHeight);
}

void ISlotFreeSpin::OnSpin(int count) {
    ShowCount(count);
    if (count <= 0)
        OnClear();
}

void ISlotFreeSpin::OnClear() {
    SlideTo(kHiddenHeight);
}
