/*
 * Spins the overlay's spinner and counts down the time since the last OnShowLoading, hiding the
 * overlay with a toast when it runs out.
 */
#include "shell/frame/Loading.h"

#include <cmath>

#include "platform/core/Binder.h"
#include "shell/frame/GameManager.h"

void Loading::bind(Binder& binder) {
    binder.view("spinner", spinner);
}

void Loading::OnShowLoading() {
    time = kWatchdogSeconds;
    isShow = true;
}

void Loading::update(float dt) {
    if (spinner)
        spinner->setRotation(
            std::fmod(spinner->rotation() + kSpinnerDegreesPerSecond * dt, 360.0f));
    if (!isShow)
        return;
    if (time <= 0) {
        // Disarmed first, so one arming gives at most one toast.
        isShow = false;
        if (GameManager* manager = GameManager::Instance())
            manager->ShowNotification(kTimeoutText);
        view().setActive(false);
    }
    time -= dt;
}
