#include "baccarat/table/BaccaratPoint.h"

#include <string>

#include "platform/core/Binder.h"
#include "platform/core/Tweens.h"

void BaccaratPoint::bind(Binder& binder) {
    binder.view("panel", panel);
    binder.component("txtStatus", txtStatus);
}

void BaccaratPoint::OnPoint(int point) {
    if (!panel)
        return;
    panel->setActive(true);
    panel->setLocalScale({panel->localScale().x, 0});
    if (txtStatus)
        txtStatus->setText(std::to_string(point));
    Tweens::scaleYTo(panel, 1, kGrowSeconds);
}

void BaccaratPoint::OnClear() {
    if (panel)
        panel->setActive(false);
}
