/*
 * Collects registered channels and sent notifications in plain vectors for a test to read.
 */
#pragma once

#include <vector>

#include "platform/phone/NotificationService.h"

// A notification service that keeps its schedule in memory.
class FakeNotifications : public NotificationService {
  public:
    void registerChannel(const Channel& channel) override { channels.push_back(channel); }
    int sendNotification(const Notification& notification, const std::string& channelId) override {
        scheduled.push_back({++lastId, channelId, notification});
        return lastId;
    }
    // Leaves lastId alone, so numbers are not reused: after three notifications and a cancel, the
    // next one gets 4.
    void cancelAllScheduled() override { scheduled.clear(); }
    std::optional<Scheduled> lastNotificationIntent() override { return std::nullopt; }
    Status checkStatus(int) override { return Status::Unknown; }

    std::vector<Channel> channels;
    std::vector<Scheduled> scheduled;
    int lastId = 0;
};
