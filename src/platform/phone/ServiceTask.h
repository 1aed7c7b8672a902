#pragma once

#include <string>
#include <vector>

// The outcome of a phone service's background operation (a fetch, a subscription, a
// permission request), handed to its completion callback on the main thread.
struct ServiceTask {
    enum class Status { Running, Completed, Canceled, Faulted };

    Status status = Status::Completed;
    // What went wrong, innermost failures included, when the task faulted.
    std::vector<std::string> errors;

    static ServiceTask completed() { return {Status::Completed, {}}; }
    static ServiceTask canceled() { return {Status::Canceled, {}}; }
    static ServiceTask faulted(std::string error) { return {Status::Faulted, {std::move(error)}}; }

    bool isCompleted() const { return status == Status::Completed; }
    bool isCanceled() const { return status == Status::Canceled; }
    bool isFaulted() const { return status == Status::Faulted; }
};
