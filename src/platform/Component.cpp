/*
 * Moves a component through its lifecycle hooks. The view's state and the component's own flag
 * together decide what is wanted, and private flags record what has already run, so repeated calls
 * fire nothing twice. Updates run only in the enabled state that syncLifecycle sets.
 */
#include "platform/Component.h"

#include "platform/View.h"

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    if (view_)
        syncLifecycle(view_->isLive() && view_->activeInHierarchy());
}

void Component::syncLifecycle(bool viewEffective) {
    if (!isAlive())
        return;
    if (viewEffective && !awoken_) {
        // Set before the call, so a nested sync from inside awake does not run it again.
        awoken_ = true;
        awake();
        // awake may have deactivated or destroyed the view.
        if (!isAlive() || !view_->isLive() || !view_->activeInHierarchy())
            return;
    }
    bool wanted = viewEffective && enabled_;
    if (wanted && !enabledState_) {
        enabledState_ = true;
        onEnable();
    } else if (!wanted && enabledState_) {
        enabledState_ = false;
        onDisable();
        afterDisable();
    }
}

void Component::runUpdate(float dt) {
    if (!enabledState_)
        return;
    if (!started_) {
        started_ = true;
        start();
        if (!isAlive() || !enabledState_)
            return;
    }
    update(dt);
}

void Component::runDestroy() {
    if (!isAlive())
        return;
    if (enabledState_) {
        enabledState_ = false;
        onDisable();
        afterDisable();
    }
    // A component that was never awoken gets no onDestroy.
    if (awoken_)
        onDestroy();
    markDestroyed();
}
