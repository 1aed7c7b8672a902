#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

class Behaviour;

using SequenceId = std::uint64_t;

// Runs the sequences of every behaviour. The engine calls resumeTimed() after the
// frame's updates and resumeEndOfFrame() after drawing.
class SequenceScheduler {
  public:
    SequenceScheduler();
    ~SequenceScheduler();
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;

    // Starts the sequence at once; it runs until its first suspension before this
    // returns. Returns 0 when it finished without suspending.
    SequenceId start(Behaviour* owner, Sequence sequence);
    void stop(SequenceId id);
    void stopAllOf(const Behaviour* owner);
    bool isRunning(SequenceId id) const;
    size_t runningCount() const;

    // Starts frame number n at game time now (seconds since the engine started).
    void beginFrame(double now);
    // Resumes what waits for time, the next frame or a condition. Each pass resumes
    // only what was waiting when it began.
    void resumeTimed();
    void resumeEndOfFrame();

    // Used by the awaitables to say when the sequence they suspend wants to go on.
    enum class WakeKind { Time, NextFrame, EndOfFrame, Predicate };
    void suspendCurrent(std::coroutine_handle<> at, WakeKind kind, double seconds,
                        std::function<bool()> predicate);

    // The scheduler whose sequence is running right now, if any.
    static SequenceScheduler* running();

  private:
    struct Run;
    void resume(Run& run);
    bool waitedBeforePass(const Run* run) const;
    void finishIfDone(size_t index);
    void sweep();

    std::vector<std::unique_ptr<Run>> runs_;
    SequenceId nextId_ = 1;
    double now_ = 0;
    std::uint64_t frame_ = 0;
    std::uint64_t pass_ = 0;
    bool walking_ = false;
    Run* current_ = nullptr;
};
