/*
 * Runs a component's lifecycle hooks so that an exception in one is logged instead of reaching the
 * caller. syncLifecycle compares the wanted state with the last one reached and fires hooks only
 * on a change; runUpdate and runDestroy rely on that recorded state.
 */
#include "platform/core/Component.h"

#include <exception>
#include <typeinfo>

#include "platform/core/View.h"
#include "platform/services/Log.h"
#include "platform/services/TypeName.h"

namespace {

// Lifecycle calls run game code: a failure is logged and the frame goes on.
template <class Call>
void guarded(const Component& component, const char* what, Call call) {
    // Nothing is rethrown and the flags set beforehand stay set, so an awake or start that throws
    // is not retried.
    try {
        call();
    } catch (const std::exception& error) {
        Log::error("{} of {} on {} failed: {}", what, demangledTypeName(typeid(component)),
                   component.view().path(), error.what());
    } catch (...) {
        Log::error("{} of {} on {} failed", what, demangledTypeName(typeid(component)),
                   component.view().path());
    }
}

}  // namespace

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
        awoken_ = true;
        guarded(*this, "awake", [this] { awake(); });
        // awake may have deactivated or destroyed the view.
        if (!isAlive() || !view_->isLive() || !view_->activeInHierarchy())
            return;
    }
    // With an active view, setEnabled(false) makes this false while enabledState_ is still true,
    // so onDisable runs once.
    bool wanted = viewEffective && enabled_;
    if (wanted && !enabledState_) {
        enabledState_ = true;
        guarded(*this, "onEnable", [this] { onEnable(); });
    } else if (!wanted && enabledState_) {
        enabledState_ = false;
        guarded(*this, "onDisable", [this] { onDisable(); });
        // Outside the guard, so it still runs when onDisable throws.
        afterDisable();
    }
}

void Component::runUpdate(float dt) {
    if (!enabledState_)
        return;
    if (!started_) {
        started_ = true;
        guarded(*this, "start", [this] { start(); });
        // start may have disabled or destroyed this component, which must then get no update.
        if (!isAlive() || !enabledState_)
            return;
    }
    guarded(*this, "update", [this, dt] { update(dt); });
}

void Component::runDestroy() {
    if (!isAlive())
        return;
    if (enabledState_) {
        enabledState_ = false;
        guarded(*this, "onDisable", [this] { onDisable(); });
        afterDisable();
    }
    if (awoken_)
        guarded(*this, "onDestroy", [this] { onDestroy(); });
    // Marked last, so isAlive() still holds while the hooks above run.
    markDestroyed();
}
