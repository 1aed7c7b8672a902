#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Geometry.h"
#include "platform/phone/NotificationService.h"

namespace Tavrin {

// The game's local reminders. At every start the ones scheduled before are cancelled
// and three daily-gift reminders are scheduled, for 20:00 local time one, three and
// seven days later. Without a notification service nothing is scheduled.
class MobileNotiBasic {
  public:
    static constexpr const char* CHANNEL_ID = "default_channel_id";
    static constexpr const char* CHANNEL_NAME = "Name of the channel";
    static constexpr const char* CHANNEL_DESCRIPTION = "Generic notifications";
    static constexpr int CHANNEL_IMPORTANCE = 4;
    static constexpr const char* TITLE = "Quellhaven";
    static constexpr const char* SMALL_ICON = "icon_small";
    static constexpr const char* LARGE_ICON = "icon_large";
    static constexpr int REMINDER_HOUR = 20;

    using Duration = std::chrono::seconds;

    // Cancels everything, then schedules the three daily-gift reminders.
    static void ScheduleMyNoti();
    static void CheckChannel();
    static void RegisterChannel();

    // At fireHours:fireMinutes today, plus dayDelay days.
    static int PushNoti(const std::string& title, const std::string& text, int fireHours,
                        int fireMinutes, std::optional<Color> iconColor,
                        const std::string& smallIcon, const std::string& largeIcon,
                        double dayDelay);
    // At the next fireHours:fireMinutes (today, or tomorrow once it has passed),
    // repeating every dayInterval days when given.
    static int PushNoti(const std::string& title, const std::string& text, int fireHours,
                        int fireMinutes, std::optional<Color> iconColor,
                        const std::string& smallIcon, const std::string& largeIcon,
                        std::optional<double> dayInterval);
    // delayInSec seconds from now, repeating when an interval is given.
    static int PushNoti(const std::string& title, const std::string& text, int delayInSec,
                        std::optional<Color> iconColor, const std::string& smallIcon,
                        const std::string& largeIcon, std::optional<Duration> repeatInterval);
    // At fireTime, repeating when an interval is given.
    static int PushNoti(const std::string& title, const std::string& text,
                        std::chrono::system_clock::time_point fireTime,
                        std::optional<Color> iconColor, const std::string& smallIcon,
                        const std::string& largeIcon, std::optional<Duration> repeatInterval);

    static void CancelAllNoti();
    static std::optional<NotificationService::Scheduled> GetLastNotificationIntent();
    static NotificationService::Status CheckScheduledNotificationStatus(int notiIdentifer);

    // Forgets that the channel was registered (a fresh run, in tests).
    static void ResetClassState() { isInitialized = false; }

    static inline bool isInitialized = false;

  private:
    // Builds and sends one notification; 0 when there is no service.
    static int Send(const std::string& title, const std::string& text, std::int64_t fireTime,
                    std::optional<Color> iconColor, const std::string& smallIcon,
                    const std::string& largeIcon, std::optional<std::int64_t> repeatSeconds);
    static std::int64_t Now();
};

}  // namespace Tavrin
