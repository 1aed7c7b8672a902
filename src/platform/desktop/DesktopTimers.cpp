/*
 * Runs work after a delay, as a sequence on a component held by a named child view of the engine's
 * kept root. current finds or creates that component and caches it; without a current engine it
 * returns null, and after then drops the work without running it.
 */
#include "platform/desktop/DesktopTimers.h"

#include <exception>

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/core/View.h"
#include "platform/services/Log.h"

namespace {

Ref<DesktopTimers>& held() {
    static Ref<DesktopTimers> timers;
    return timers;
}

}  // namespace

DesktopTimers* DesktopTimers::current() {
    if (!Engine::hasCurrent())
        return nullptr;
    Engine& engine = Engine::current();
    DesktopTimers* timers = held().get();
    // The cached component counts only while its view is under the current kept root, so one left
    // from another root is not reused.
    if (timers && engine.keptRoot().isAncestorOf(&timers->view()))
        return timers;
    View* holder = engine.keptRoot().find(kViewName);
    if (!holder)
        holder = engine.keptRoot().createChild(kViewName);
    timers = holder->getComponent<DesktopTimers>();
    if (!timers)
        timers = holder->addComponent<DesktopTimers>();
    held() = timers;
    return timers;
}

void DesktopTimers::after(double seconds, std::function<void()> work) {
    if (DesktopTimers* timers = current())
        timers->startSequence(timers->run(seconds, std::move(work)));
}

Sequence DesktopTimers::run(double seconds, std::function<void()> work) {
    // A delay of 0 still waits for the next frame, so that work does not run inside the caller's
    // own call.
    if (seconds > 0)
        co_await Wait{seconds};
    else
        co_await NextFrame();
    // Logs an exception derived from std::exception here, so that a failing callback does not
    // carry it out of the sequence.
    try {
        work();
    } catch (const std::exception& failure) {
        Log::error("Desktop services: a deferred report failed: {}", failure.what());
    }
}
