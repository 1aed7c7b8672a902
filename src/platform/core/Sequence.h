#pragma once

#include <coroutine>
#include <exception>
#include <functional>

// A timed sequence: a coroutine that a Behaviour starts and the engine resumes from
// its frame loop. Inside one, co_await:
//   Wait(seconds)       resume once that much game time has passed
//   NextFrame()         resume in the next frame
//   EndOfFrame()        resume after this frame has been drawn
//   WaitUntil(pred)     resume on the first frame where pred() holds
//   anotherSequence()   run a nested sequence to its end
// Sequences run on the main thread only. Disabling or destroying the owner ends
// them; a sequence that throws is logged and ended.
class Sequence {
  public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr failure;

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Sequence() = default;
    explicit Sequence(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    // Awaiting a sequence runs it as a nested step of the current one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept;
    void await_resume();

    // Hands the coroutine frame over (to the scheduler).
    std::coroutine_handle<promise_type> release();

  private:
    std::coroutine_handle<promise_type> handle_;
};

struct Wait {
    // A constructor, so that Wait(s) reads like Wait{s} on compilers without
    // parenthesised aggregate initialisation (clang 14).
    Wait(double waitSeconds) : seconds(waitSeconds) {}

    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const;
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    WaitUntil(std::function<bool()> condition) : predicate(std::move(condition)) {}

    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(std::coroutine_handle<> handle) const;
    void await_resume() const noexcept {}
};
