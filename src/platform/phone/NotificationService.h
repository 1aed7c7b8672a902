#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Geometry.h"

// The device's local notifications: channels, and notifications scheduled for a
// time, optionally repeating.
class NotificationService {
  public:
    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        int importance = 3;
    };

    struct Notification {
        std::string title;
        std::string text;
        std::optional<Color> color;
        std::string smallIcon;
        std::string largeIcon;
        // UTC file time (see Clock).
        std::int64_t fireTime = 0;
        std::optional<std::int64_t> repeatIntervalSeconds;
    };

    // A notification as the service keeps it.
    struct Scheduled {
        int id = 0;
        std::string channelId;
        Notification notification;
    };

    enum class Status { Unavailable, Unknown, Scheduled, Delivered };

    virtual ~NotificationService() = default;

    virtual void registerChannel(const Channel& channel) = 0;
    // Schedules the notification on the channel; the service's id for it.
    virtual int sendNotification(const Notification& notification,
                                 const std::string& channelId) = 0;
    virtual void cancelAllScheduled() = 0;
    // The notification whose tap opened the application, if any.
    virtual std::optional<Scheduled> lastNotificationIntent() = 0;
    virtual Status checkStatus(int id) = 0;
};
