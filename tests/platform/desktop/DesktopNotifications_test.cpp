#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DesktopFixture.h"
#include "backend/MobileNotiBasic.h"
#include "backend/TimeZone.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/services/Clock.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/LocalTime.h"
#include "platform/services/LogCapture.h"

namespace {

using Tavrin::MobileNotiBasic;

class DesktopNotificationsTest : public DesktopFixture {
  protected:
    // 2024-05-02 15:30 in a zone seven hours east of UTC.
    void startAt(const LocalDateTime& local) {
        // The engine must exist before its clock can be set. The local time is converted in the
        // zone held by the fixture, so the expected times do not depend on the machine's own zone.
        startDesktop();
        engine->clock().setNow(LocalTime::toFileTime(local));
    }
    // In this POSIX form the sign is reversed: -7 means seven hours ahead of UTC, hence the +07:00
    // in the expected times.
    TimeZone zone{"ICT-7"};
    LogCapture log;
};

// What a start of the game does, twice on the same day with a restart between: only
// the second start's three reminders are left, and they survive the restart.
TEST_F(DesktopNotificationsTest, TwoStartsOnOneDayLeaveThreeRemindersAtEightPm) {
    startAt({2024, 5, 2, 9, 0, 0});
    MobileNotiBasic::ScheduleMyNoti();
    engine.reset();
    resetClassState();
    startAt({2024, 5, 2, 21, 0, 0});
    MobileNotiBasic::ScheduleMyNoti();
    // The engine is dropped first and the store opened separately from its folder, so the report
    // shows what was really saved.
    engine.reset();

    KeyValueStore store;
    ASSERT_TRUE(store.open(data.path()));
    nlohmann::json report = DesktopNotifications::report(store);
    // Had the second start only added to the first, there would be six.
    ASSERT_EQ(report.size(), 3u);
    // One, three and seven days after 2 May, at 20:00 local time.
    const char* expected[][2] = {
        {"2024-05-03T20:00:00+07:00", "Get your daily gift today!"},
        {"2024-05-05T20:00:00+07:00", "Don't forget to get your daily gift!"},
        {"2024-05-09T20:00:00+07:00", "The daily gift is waiting for you!"}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(report[i]["fireTime"], expected[i][0]);
        EXPECT_EQ(report[i]["text"], expected[i][1]);
        EXPECT_EQ(report[i]["title"], "Quellhaven");
        EXPECT_EQ(report[i]["channel"], "default_channel_id");
        EXPECT_TRUE(report[i]["repeat"].is_null());
    }
    auto channels = DesktopNotifications::channels(store);
    // Both starts register the channel, but the same id must not be stored twice.
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].importance, 4);
}

TEST_F(DesktopNotificationsTest, KeepsEveryFieldAndAnswersStatusByFireTime) {
    startAt({2024, 5, 2, 15, 30, 0});
    DesktopNotifications service(engine->store());
    NotificationService::Notification soon;
    soon.title = "T";
    soon.text = "x";
    soon.color = Color{255, 0, 0, 255};
    soon.smallIcon = "s";
    soon.largeIcon = "l";
    // Fire times are counted in clock ticks, so a minute is 60 times the ticks of a second.
    soon.fireTime = engine->clock().now() + 60 * Clock::kTicksPerSecond;
    soon.repeatIntervalSeconds = 3600;
    // A copy without the two optional fields, to check that a missing value is read back as
    // missing and not as zero.
    NotificationService::Notification once = soon;
    once.color.reset();
    once.repeatIntervalSeconds.reset();
    int first = service.sendNotification(soon, "c");
    int second = service.sendNotification(once, "c");
    EXPECT_NE(first, second);

    auto kept = DesktopNotifications::scheduled(engine->store());
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].notification.color, (Color{255, 0, 0, 255}));
    EXPECT_EQ(kept[0].notification.repeatIntervalSeconds, 3600);
    EXPECT_EQ(kept[0].notification.fireTime, soon.fireTime);
    EXPECT_EQ(kept[0].notification.smallIcon, "s");
    EXPECT_FALSE(kept[1].notification.color);
    EXPECT_EQ(DesktopNotifications::report(engine->store())[0]["repeat"], 3600);

    using Status = NotificationService::Status;
    EXPECT_EQ(service.checkStatus(second), Status::Scheduled);
    // Two minutes pass both fire times, which lay one minute ahead. The single notification is
    // then delivered, while the hourly one still has its next turn to come.
    engine->clock().advance(120);
    EXPECT_EQ(service.checkStatus(second), Status::Delivered);
    EXPECT_EQ(service.checkStatus(first), Status::Scheduled);  // it repeats
    EXPECT_EQ(service.checkStatus(999), Status::Unknown);
    service.cancelAllScheduled();
    EXPECT_TRUE(DesktopNotifications::scheduled(engine->store()).empty());
    // A cancelled id is answered like one that was never given out.
    EXPECT_EQ(service.checkStatus(first), Status::Unknown);
}

TEST_F(DesktopNotificationsTest, AScheduleThatCannotBeReadIsLoggedAndStartsAfresh) {
    startAt({2024, 5, 2, 15, 30, 0});
    // The JSON breaks off after the key, so the whole schedule is unreadable. Reading must give an
    // empty list and an error in the log, and scheduling afterwards must work as on a first start.
    engine->store().setString(DesktopNotifications::kStoreKey, "{\"nextId\": ");
    EXPECT_TRUE(DesktopNotifications::scheduled(engine->store()).empty());
    EXPECT_TRUE(log.contains(Log::Level::Error, "cannot be read"));
    MobileNotiBasic::ScheduleMyNoti();
    EXPECT_EQ(DesktopNotifications::scheduled(engine->store()).size(), 3u);
}

// Damaged schedules as a hand edit or a broken disk leaves them: every call returns,
// what can be read is kept, and a new notification gets an id no other one has.
TEST_F(DesktopNotificationsTest, ADamagedScheduleKeepsWhatCanBeReadAndGivesFreeIds) {
    struct Case {
        const char* name;
        const char* stored;
        size_t channels;   // readable channels before ours is registered
        size_t scheduled;  // readable notifications before ours are sent
        // The ids the next two notifications must get. From a nextId of 2147483647, the largest
        // int, the count goes on at 1. With nextId 2 and ids 2 and 3 in use, the first gets 1 and
        // the second, passing over 2 and 3, gets 4.
        int firstId, secondId;
    };
    // 300000000000000000 is a file time in the 2550s.
    const std::vector<Case> cases = {
        {"ChannelIdNotText", R"({"nextId": 1, "channels": [{"id": 5}], "scheduled": []})", 0, 0, 1,
         2},
        {"ImportanceHuge",
         R"({"nextId": 1, "channels": [{"id": "a", "importance": 1e300}], "scheduled": []})", 1, 0,
         1, 2},
        {"NextIdAtTheTop", R"({"nextId": 2147483647, "channels": [], "scheduled": []})", 0, 0,
         2147483647, 1},
        {"NextIdHugeFloat", R"({"nextId": 1e300, "channels": [], "scheduled": []})", 0, 0, 1, 2},
        {"NextIdNegative", R"({"nextId": -4, "channels": [], "scheduled": []})", 0, 0, 1, 2},
        {"IdHugeFloat", R"({"nextId": 1, "channels": [], "scheduled": [
            {"id": 1e300, "fireTime": 1, "channel": "a", "title": "", "text": ""}]})",
         0, 0, 1, 2},
        {"FireTimeLowest", R"({"nextId": 1, "channels": [], "scheduled": [
            {"id": 1, "fireTime": -9223372036854775808, "channel": "a", "title": "",
             "text": ""}]})",
         0, 1, 2, 3},
        {"NextIdInUse", R"({"nextId": 2, "channels": [], "scheduled": [
            {"id": 2, "fireTime": 300000000000000000, "channel": "a", "title": "", "text": ""},
            {"id": 3, "fireTime": 1, "channel": "a", "title": "", "text": ""}]})",
         0, 2, 1, 4},
    };
    startAt({2024, 5, 2, 15, 30, 0});
    using Status = NotificationService::Status;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyValueStore& store = engine->store();
        // Replaces the whole schedule, so nothing from the previous case carries over although the
        // engine is shared.
        store.setString(DesktopNotifications::kStoreKey, c.stored);
        EXPECT_EQ(DesktopNotifications::channels(store).size(), c.channels);
        // The report also writes fire times as dates, so the extreme ones among the cases have to
        // pass through that conversion.
        EXPECT_EQ(DesktopNotifications::report(store).size(), c.scheduled);
        DesktopNotifications service(store);
        service.registerChannel({"ours", "Ours", "", 4});
        EXPECT_EQ(DesktopNotifications::channels(store).back().id, "ours");
        NotificationService::Notification due;
        // Due at this very moment: a fire time equal to the clock already counts as delivered, so
        // no time needs to pass before the status checks.
        due.fireTime = engine->clock().now();
        EXPECT_EQ(service.sendNotification(due, "ours"), c.firstId);
        EXPECT_EQ(service.sendNotification(due, "ours"), c.secondId);
        EXPECT_EQ(service.checkStatus(c.firstId), Status::Delivered);
        EXPECT_EQ(service.checkStatus(c.secondId), Status::Delivered);
    }
}

}  // namespace
