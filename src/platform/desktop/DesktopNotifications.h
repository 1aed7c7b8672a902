#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/phone/NotificationService.h"

class KeyValueStore;

// Local notifications on the desktop: channels and the schedule are kept as JSON in
// the key-value store under "LOCAL_NOTIFICATIONS", so they outlive the run the way a
// phone keeps them, and `casino notifications` can list them. Nothing pops up at the
// fire time; a notification whose time has passed counts as delivered.
class DesktopNotifications : public NotificationService {
  public:
    static constexpr const char* kStoreKey = "LOCAL_NOTIFICATIONS";

    // The store must outlive the service.
    explicit DesktopNotifications(KeyValueStore& store) : store_(store) {}

    void registerChannel(const Channel& channel) override;
    int sendNotification(const Notification& notification, const std::string& channelId) override;
    void cancelAllScheduled() override;
    std::optional<Scheduled> lastNotificationIntent() override { return std::nullopt; }
    Status checkStatus(int id) override;

    // What the store holds, soonest first. A stored schedule that cannot be read is
    // logged and counts as empty.
    static std::vector<Scheduled> scheduled(const KeyValueStore& store);
    static std::vector<Channel> channels(const KeyValueStore& store);
    // The schedule as a JSON array for people: id, channel, title, text, the fire time
    // in local time and the repeat interval in seconds (null when it does not repeat).
    static nlohmann::ordered_json report(const KeyValueStore& store);

  private:
    KeyValueStore& store_;
};
