#pragma once

#include <filesystem>
#include <memory>

#include "platform/desktop/DesktopAnalytics.h"
#include "platform/desktop/DesktopPush.h"
#include "platform/desktop/DesktopRemoteConfig.h"
#include "platform/phone/CloudBackend.h"

// The mobile back-end on the desktop, over files in the data folder (see
// DesktopAnalytics and DesktopRemoteConfig). Made "unavailable", its start-up check
// reports the service as disabled, so the game leaves it alone for the run.
class DesktopCloudBackend : public CloudBackend {
  public:
    DesktopCloudBackend(const std::filesystem::path& folder, bool unavailable);
    ~DesktopCloudBackend() override;

    void checkAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    AnalyticsService& analytics() override { return analytics_; }
    RemoteConfigService& remoteConfig() override { return remoteConfig_; }
    PushService& push() override { return push_; }

    DesktopPush& desktopPush() { return push_; }

  private:
    bool unavailable_;
    DesktopAnalytics analytics_;
    DesktopRemoteConfig remoteConfig_;
    DesktopPush push_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
