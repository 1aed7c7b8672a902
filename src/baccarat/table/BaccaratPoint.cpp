/*
 * Hands the point as text to TablePlate, which shows it on the panel, and hides the panel again on
 * clearing.
 */
#include "baccarat/table/BaccaratPoint.h"

#include <string>

#include "platform/core/Binder.h"
#include "table/TablePlate.h"

void BaccaratPoint::bind(Binder& binder) {
    binder.view("panel", panel);
    binder.component("txtStatus", txtStatus);
}

void BaccaratPoint::OnPoint(int point) {
    TablePlate::Show(panel, txtStatus, std::to_string(point));
}

void BaccaratPoint::OnClear() {
    TablePlate::Hide(panel);
}
