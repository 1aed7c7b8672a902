#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/phone/ServiceTask.h"

// The back-end's remote configuration: values fetched from the service, then
// activated so that the game reads them.
class RemoteConfigService {
  public:
    enum class FetchStatus { Success, Failure, Pending };
    enum class FailureReason { Invalid, Throttled, Error };

    struct FetchInfo {
        FetchStatus lastFetchStatus = FetchStatus::Pending;
        FailureReason failureReason = FailureReason::Invalid;
        // UTC file times (see Clock): when the last fetch succeeded, and until when
        // fetches are refused after a throttled one.
        std::int64_t fetchTime = 0;
        std::int64_t throttledEndTime = 0;
    };

    virtual ~RemoteConfigService() = default;

    // Fetches the values; cacheSeconds 0 always asks the service. done runs on the
    // main thread with the task's outcome.
    virtual void fetch(double cacheSeconds, std::function<void(const ServiceTask&)> done) = 0;
    virtual FetchInfo info() const = 0;
    // Makes the last fetched values the active ones.
    virtual void activate(std::function<void(const ServiceTask&)> done) = 0;

    // The active keys, and a key's value as text (numbers in decimal).
    virtual std::vector<std::string> keys() const = 0;
    virtual std::optional<std::string> value(const std::string& key) const = 0;
};
