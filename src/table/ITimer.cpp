/*
 * Turns elapsed time into the fill of a picture: OnTurn sets the start and total, update adds each
 * frame's dt while isTurn holds, and OnClear empties it.
 */
#include "table/ITimer.h"

#include "platform/core/Binder.h"

void ITimer::bind(Binder& binder) {
    binder.component("imgTimer", imgTimer);
}

void ITimer::OnTurn(float current, float total) {
    currentTime = current;
    totalTime = total;
    isTurn = true;
    if (imgTimer)
        imgTimer->view().setActive(true);
}

void ITimer::OnEndTurn() {
    OnClear();
}

void ITimer::OnClear() {
    isTurn = false;
    currentTime = 0;
    totalTime = 0;
    showFill(0);
}

void ITimer::update(float dt) {
    if (!isTurn)
        return;
    currentTime += dt;
    // 7.5 of 30 s fills 0.25; a total of 0 shows empty instead of dividing by zero.
    showFill(totalTime > 0 ? currentTime / totalTime : 0);
}

void ITimer::showFill(float amount) {
    if (imgTimer)
        imgTimer->setFillAmount(amount);
}
