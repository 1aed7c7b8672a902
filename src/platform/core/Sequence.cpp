/*
 * Connects coroutines to each other and to the scheduler. Awaiting a Sequence records the parent
 * and starts the child, whose end resumes the parent; the four wait types instead park the current
 * handle with the running scheduler, along with the condition that wakes it.
 */
#include "platform/core/Sequence.h"

#include <stdexcept>

#include "platform/core/SequenceScheduler.h"

std::coroutine_handle<> Sequence::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    // A nested sequence hands control straight back to the one that awaited it.
    if (h.promise().continuation)
        return h.promise().continuation;
    // With no parent, control returns to whoever resumed this coroutine.
    return std::noop_coroutine();
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        // The frame held so far is destroyed first, since a Sequence owns its handle.
        if (handle_)
            handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_)
        handle_.destroy();
}

std::coroutine_handle<> Sequence::await_suspend(std::coroutine_handle<> parent) noexcept {
    handle_.promise().continuation = parent;
    // Returning the handle resumes the child directly, without nesting another resume call on the
    // stack.
    return handle_;
}

void Sequence::await_resume() {
    // An exception that ended the child surfaces in the parent, at its co_await.
    if (handle_ && handle_.promise().failure)
        std::rethrow_exception(handle_.promise().failure);
}

std::coroutine_handle<Sequence::promise_type> Sequence::release() {
    auto handle = handle_;
    // Cleared so the destructor leaves the frame alone; the caller must now destroy it.
    handle_ = {};
    return handle;
}

namespace {

SequenceScheduler& runningScheduler() {
    SequenceScheduler* scheduler = SequenceScheduler::running();
    // Thrown from await_suspend, this reaches the awaiting coroutine as an exception at its
    // co_await.
    if (!scheduler)
        throw std::logic_error("a sequence awaited outside the engine's scheduler");
    return *scheduler;
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> handle) const {
    runningScheduler().suspendCurrent(handle, SequenceScheduler::WakeKind::Time, seconds, {});
}

void NextFrame::await_suspend(std::coroutine_handle<> handle) const {
    runningScheduler().suspendCurrent(handle, SequenceScheduler::WakeKind::NextFrame, 0, {});
}

void EndOfFrame::await_suspend(std::coroutine_handle<> handle) const {
    runningScheduler().suspendCurrent(handle, SequenceScheduler::WakeKind::EndOfFrame, 0, {});
}

void WaitUntil::await_suspend(std::coroutine_handle<> handle) const {
    runningScheduler().suspendCurrent(handle, SequenceScheduler::WakeKind::Predicate, 0, predicate);
}
