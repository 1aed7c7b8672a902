/*
 * Runs the winner's banner as a chain of tweens: it waits, grows from nothing, then each finished
 * shake starts the next until the panel is hidden.
 */
#include "baccarat/table/BaccaratWin.h"

#include "platform/core/Binder.h"
#include "platform/core/Tweens.h"

void BaccaratWin::bind(Binder& binder) {
    binder.view("panel", panel);
}

void BaccaratWin::OnWin() {
    if (!panel)
        return;
    // Ends a grow or shake still running from an earlier win, so two tweens do not fight over the
    // scale.
    Tweens::killTarget(panel.get());
    panel->setActive(true);
    panel->setLocalScale({0, 0});
    Ref<BaccaratWin> self(this);
    Tweens::scaleTo(panel, 1, kGrowSeconds).delay(kGrowDelay).onComplete([self] {
        if (self)
            self->shake();
    });
}

void BaccaratWin::shake() {
    // An inactive panel breaks the chain here.
    if (!panel || !panel->activeSelf())
        return;
    Ref<BaccaratWin> self(this);
    Tweens::shakeScale(panel, kShakeSeconds, kShakeStrength, 10, 90, true).onComplete([self] {
        if (self)
            self->shake();
    });
}

void BaccaratWin::OnClear() {
    if (!panel)
        return;
    Tweens::killTarget(panel.get());
    panel->setActive(false);
    panel->setLocalScale({0, 0});
}
