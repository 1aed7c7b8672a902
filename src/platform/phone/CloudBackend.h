#pragma once

#include <functional>
#include <string>

class AnalyticsService;
class PushService;
class RemoteConfigService;

// The mobile back-end: a start-up check of what it needs, then analytics, remote
// configuration and push messages.
class CloudBackend {
  public:
    enum class DependencyStatus {
        Available,
        UnavailableDisabled,
        UnavailableInvalid,
        UnavailableMissing,
        UnavailablePermission,
        UnavailableUpdateRequired,
        UnavailableUpdating,
        UnavailableOther
    };

    virtual ~CloudBackend() = default;

    // Checks (and fixes what it can of) the service's dependencies; done runs on the
    // main thread with the result.
    virtual void checkAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;

    virtual AnalyticsService& analytics() = 0;
    virtual RemoteConfigService& remoteConfig() = 0;
    virtual PushService& push() = 0;

    static std::string statusName(DependencyStatus status);
};
