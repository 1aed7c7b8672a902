/*
 * Turns reminder requests into local notifications. Each push overload works out a fire time in
 * file-time ticks and an optional repeat in seconds, then hands both to Send, which fills in the
 * notification and passes it to the phone's service. The pushes first make sure the channel is
 * registered, and isInitialized remembers that between calls. The service is looked up afresh each
 * time and may be null; the calls then do nothing or return 0, nullopt or Unavailable.
 */
#include "backend/MobileNotiBasic.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/phone/PhoneServices.h"
#include "platform/services/Clock.h"
#include "platform/services/LocalTime.h"

namespace Tavrin {

namespace {

struct Reminder {
    int days;
    const char* text;
};

// The days are counted from the date on which ScheduleMyNoti runs, not from the previous reminder.
constexpr Reminder kDailyGiftReminders[] = {
    {1, "Get your daily gift today!"},
    {3, "Don't forget to get your daily gift!"},
    {7, "The daily gift is waiting for you!"},
};

constexpr Color kRed{255, 0, 0, 255};
constexpr double kSecondsPerDay = 24.0 * 60 * 60;

// Whole days move the calendar date (the time of day stays across daylight-saving
// changes); a fraction of a day is added as time.
std::int64_t atTimeOfDay(std::int64_t now, int hours, int minutes, double days) {
    LocalDateTime local = LocalTime::fromFileTime(now);
    double wholeDays = std::trunc(days);
    // The day may run past the end of the month: 30 January plus 3 days is handed on as day 33, so
    // this relies on toFileTime accepting such a date.
    local.day += static_cast<int>(wholeDays);
    local.hour = hours;
    local.minute = minutes;
    local.second = 0;
    std::int64_t fireTime = LocalTime::toFileTime(local);
    // For 1.5 days the date has already moved by 1, and the remaining 0.5 * 86400 = 43200 seconds
    // are added as ticks.
    double fraction = (days - wholeDays) * kSecondsPerDay;
    return fireTime + static_cast<std::int64_t>(std::llround(fraction * Clock::kTicksPerSecond));
}

}  // namespace

std::int64_t MobileNotiBasic::Now() {
    // The running engine's clock comes first, so reminders are reckoned in the same time as the
    // game; a Clock of its own serves when there is no engine.
    if (Engine::hasCurrent())
        return Engine::current().clock().now();
    return Clock().now();
}

void MobileNotiBasic::ScheduleMyNoti() {
    CheckChannel();
    // Without this, every run would add three more reminders to those still waiting. It clears
    // everything scheduled, including notifications from other pushes.
    CancelAllNoti();
    for (const Reminder& reminder : kDailyGiftReminders) {
        // A plain double selects the overload that delays by days; an optional<double> in the same
        // position would mean a repeat interval. Run at 21:00 on a Monday, this gives 20:00 on
        // Tuesday, Thursday and the following Monday.
        PushNoti(TITLE, reminder.text, REMINDER_HOUR, 0, kRed, SMALL_ICON, LARGE_ICON,
                 static_cast<double>(reminder.days));
    }
}

void MobileNotiBasic::CheckChannel() {
    if (!isInitialized)
        RegisterChannel();
}

void MobileNotiBasic::RegisterChannel() {
    NotificationService* service = PhoneServices::notifications();
    if (!service)
        return;
    service->registerChannel({CHANNEL_ID, CHANNEL_NAME, CHANNEL_DESCRIPTION, CHANNEL_IMPORTANCE});
    // Set only once a service has been given the channel, so a call made without one leaves the
    // flag false and the next push tries again.
    isInitialized = true;
}

int MobileNotiBasic::PushNoti(const std::string& title, const std::string& text, int fireHours,
                              int fireMinutes, std::optional<Color> iconColor,
                              const std::string& smallIcon, const std::string& largeIcon,
                              double dayDelay) {
    CheckChannel();
    // The date is counted from today even when the hour is already over, so a dayDelay of 0 can
    // give a moment in the past; the interval overload below moves on to tomorrow instead.
    std::int64_t fireTime = atTimeOfDay(Now(), fireHours, fireMinutes, dayDelay);
    return Send(title, text, fireTime, iconColor, smallIcon, largeIcon, std::nullopt);
}

int MobileNotiBasic::PushNoti(const std::string& title, const std::string& text, int fireHours,
                              int fireMinutes, std::optional<Color> iconColor,
                              const std::string& smallIcon, const std::string& largeIcon,
                              std::optional<double> dayInterval) {
    CheckChannel();
    std::int64_t now = Now();
    LocalDateTime local = LocalTime::fromFileTime(now);
    // The current minute does not count as passed: for 20:00, a call at 20:00 still picks today
    // and one at 20:01 picks tomorrow.
    bool passed = local.hour > fireHours || (local.hour == fireHours && local.minute > fireMinutes);
    std::int64_t fireTime = atTimeOfDay(now, fireHours, fireMinutes, passed ? 1 : 0);
    std::optional<std::int64_t> repeat;
    // The interval comes in days and may be fractional: 0.5 becomes 43200 seconds.
    if (dayInterval)
        repeat = std::llround(*dayInterval * kSecondsPerDay);
    return Send(title, text, fireTime, iconColor, smallIcon, largeIcon, repeat);
}

int MobileNotiBasic::PushNoti(const std::string& title, const std::string& text, int delayInSec,
                              std::optional<Color> iconColor, const std::string& smallIcon,
                              const std::string& largeIcon,
                              std::optional<Duration> repeatInterval) {
    CheckChannel();
    // Widening delayInSec first keeps the product in 64 bits, since a long delay in ticks could
    // outgrow an int.
    std::int64_t fireTime = Now() + std::int64_t{delayInSec} * Clock::kTicksPerSecond;
    std::optional<std::int64_t> repeat;
    if (repeatInterval)
        repeat = repeatInterval->count();
    return Send(title, text, fireTime, iconColor, smallIcon, largeIcon, repeat);
}

int MobileNotiBasic::PushNoti(const std::string& title, const std::string& text,
                              std::chrono::system_clock::time_point fireTime,
                              std::optional<Color> iconColor, const std::string& smallIcon,
                              const std::string& largeIcon,
                              std::optional<Duration> repeatInterval) {
    CheckChannel();
    std::optional<std::int64_t> repeat;
    if (repeatInterval)
        repeat = repeatInterval->count();
    return Send(title, text, Clock::fileTimeFromTimePoint(fireTime), iconColor, smallIcon,
                largeIcon, repeat);
}

int MobileNotiBasic::Send(const std::string& title, const std::string& text, std::int64_t fireTime,
                          std::optional<Color> iconColor, const std::string& smallIcon,
                          const std::string& largeIcon, std::optional<std::int64_t> repeatSeconds) {
    NotificationService* service = PhoneServices::notifications();
    if (!service)
        return 0;
    NotificationService::Notification notification;
    notification.title = title;
    notification.text = text;
    notification.color = iconColor;
    notification.smallIcon = smallIcon;
    notification.largeIcon = largeIcon;
    // The two times differ in unit: fireTime is an absolute time in ticks, the repeat interval a
    // length in seconds.
    notification.fireTime = fireTime;
    notification.repeatIntervalSeconds = repeatSeconds;
    return service->sendNotification(notification, CHANNEL_ID);
}

void MobileNotiBasic::CancelAllNoti() {
    if (NotificationService* service = PhoneServices::notifications())
        service->cancelAllScheduled();
}

std::optional<NotificationService::Scheduled> MobileNotiBasic::GetLastNotificationIntent() {
    NotificationService* service = PhoneServices::notifications();
    return service ? service->lastNotificationIntent() : std::nullopt;
}

NotificationService::Status MobileNotiBasic::CheckScheduledNotificationStatus(int notiIdentifer) {
    NotificationService* service = PhoneServices::notifications();
    return service ? service->checkStatus(notiIdentifer) : NotificationService::Status::Unavailable;
}

}  // namespace Tavrin
