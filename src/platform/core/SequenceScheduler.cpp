#include "platform/core/SequenceScheduler.h"

#include <algorithm>
#include <exception>

#include "base/RuleLog.h"
#include "platform/core/Behaviour.h"

namespace {

// Game time is a sum of frame steps; allow for the rounding of that sum so that
// Wait(0.2) at 60 frames a second ends after exactly 12 frames.
constexpr double kTimeEpsilon = 1e-6;

thread_local SequenceScheduler* tRunning = nullptr;

}  // namespace

struct SequenceScheduler::Run {
    SequenceId id = 0;
    Ref<Behaviour> owner;
    const Behaviour* ownerKey = nullptr;
    std::coroutine_handle<Sequence::promise_type> root;
    std::coroutine_handle<> resumeAt;
    WakeKind kind = WakeKind::NextFrame;
    double wakeTime = 0;
    std::uint64_t wakeFrame = 0;
    std::function<bool()> predicate;
    // The resume pass that was under way when it last suspended (or the last one
    // before that); only later passes may resume it.
    std::uint64_t suspendedInPass = 0;
    bool executing = false;
    bool stopped = false;

    ~Run() {
        if (root)
            root.destroy();
    }
};

// Out of line: Run is only complete here.
SequenceScheduler::SequenceScheduler() = default;
SequenceScheduler::~SequenceScheduler() = default;

SequenceScheduler* SequenceScheduler::running() {
    return tRunning;
}

SequenceId SequenceScheduler::start(Behaviour* owner, Sequence sequence) {
    auto handle = sequence.release();
    if (!handle)
        return 0;
    auto run = std::make_unique<Run>();
    run->id = nextId_++;
    run->owner = owner;
    run->ownerKey = owner;
    run->root = handle;
    run->resumeAt = handle;
    run->suspendedInPass = pass_;
    runs_.push_back(std::move(run));
    Run& started = *runs_.back();
    SequenceId id = started.id;
    resume(started);
    return isRunning(id) ? id : 0;
}

void SequenceScheduler::stop(SequenceId id) {
    for (auto& run : runs_) {
        if (run && run->id == id)
            run->stopped = true;
    }
    sweep();
}

void SequenceScheduler::stopAllOf(const Behaviour* owner) {
    for (auto& run : runs_) {
        if (run && run->ownerKey == owner)
            run->stopped = true;
    }
    sweep();
}

bool SequenceScheduler::isRunning(SequenceId id) const {
    return std::any_of(runs_.begin(), runs_.end(), [id](const std::unique_ptr<Run>& run) {
        return run && run->id == id && !run->stopped && !run->root.done();
    });
}

size_t SequenceScheduler::runningCount() const {
    return std::count_if(runs_.begin(), runs_.end(), [](const std::unique_ptr<Run>& run) {
        return run && !run->stopped && !run->root.done();
    });
}

void SequenceScheduler::beginFrame(double now) {
    now_ = now;
    ++frame_;
}

bool SequenceScheduler::waitedBeforePass(const Run* run) const {
    return run && !run->stopped && !run->executing && run->suspendedInPass < pass_;
}

void SequenceScheduler::resumeTimed() {
    // Runs that start or suspend again during the pass wait for a later one, so none
    // takes two steps in one pass.
    ++pass_;
    walking_ = true;
    for (size_t i = 0; i < runs_.size(); ++i) {
        Run* run = runs_[i].get();
        if (!waitedBeforePass(run))
            continue;
        bool due = false;
        switch (run->kind) {
            case WakeKind::Time:
                due = now_ + kTimeEpsilon >= run->wakeTime;
                break;
            case WakeKind::NextFrame:
                due = frame_ >= run->wakeFrame;
                break;
            case WakeKind::Predicate:
                due = run->predicate && run->predicate();
                break;
            case WakeKind::EndOfFrame:
                break;
        }
        if (due && runs_[i])  // a condition may have stopped it
            resume(*runs_[i]);
    }
    walking_ = false;
    sweep();
}

void SequenceScheduler::resumeEndOfFrame() {
    ++pass_;
    walking_ = true;
    for (size_t i = 0; i < runs_.size(); ++i) {
        Run* run = runs_[i].get();
        if (waitedBeforePass(run) && run->kind == WakeKind::EndOfFrame)
            resume(*run);
    }
    walking_ = false;
    sweep();
}

void SequenceScheduler::suspendCurrent(std::coroutine_handle<> at, WakeKind kind, double seconds,
                                       std::function<bool()> predicate) {
    if (!current_)
        return;
    current_->resumeAt = at;
    current_->kind = kind;
    current_->wakeTime = now_ + seconds;
    current_->wakeFrame = frame_ + 1;
    current_->predicate = std::move(predicate);
    current_->suspendedInPass = pass_;
}

void SequenceScheduler::resume(Run& run) {
    if (run.ownerKey && !run.owner) {
        run.stopped = true;  // the owner is gone
        return;
    }
    Run* outer = current_;
    SequenceScheduler* outerScheduler = tRunning;
    current_ = &run;
    tRunning = this;
    run.executing = true;
    run.resumeAt.resume();
    run.executing = false;
    current_ = outer;
    tRunning = outerScheduler;
    if (run.root.done()) {
        if (auto failure = run.root.promise().failure) {
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& error) {
                RuleLog::error(std::string("sequence failed: ") + error.what());
            } catch (...) {
                RuleLog::error("sequence failed");
            }
        }
        run.stopped = true;
    }
}

void SequenceScheduler::sweep() {
    // Frames still on the stack are destroyed once they have returned.
    bool anyRunning = std::any_of(runs_.begin(), runs_.end(), [](const std::unique_ptr<Run>& run) {
        return run && run->executing;
    });
    for (auto& run : runs_) {
        if (run && run->stopped && !run->executing)
            run.reset();
    }
    // Slots stay put while a pass walks them by index.
    if (!anyRunning && !walking_) {
        runs_.erase(std::remove(runs_.begin(), runs_.end(), nullptr), runs_.end());
    }
}
