/*
 * Shows and hides one payline through its drawing's active state; isShown reads that same state,
 * so there is no flag to keep in step.
 */
#include "slots/machines/ISlotLine.h"

#include "platform/core/Binder.h"

void ISlotLine::bind(Binder& binder) {
    binder.view("panel", panel);
    binder.value("id", id);
}

View& ISlotLine::drawing() {
    return panel ? *panel : view();
}

void ISlotLine::OnWin() {
    drawing().setActive(true);
}

void ISlotLine::OnClear() {
    drawing().setActive(false);
}

bool ISlotLine::isShown() const {
    return panel ? panel->activeSelf() : view().activeSelf();
}
