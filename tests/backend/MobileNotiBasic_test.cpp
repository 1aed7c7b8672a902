/*
 * Checks at what local time MobileNotiBasic schedules its notifications and with which contents.
 * Each test sets the engine's clock to a chosen local time, calls ScheduleMyNoti() or a form of
 * PushNoti(), and reads the result from a FakeNotifications service. Fire times are stored as file
 * times, so setLocalNow() and fireTime() convert through the time zone in force, which the fixture
 * fixes for the whole test.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "FakeNotifications.h"
#include "TimeZone.h"
#include "platform/services/Clock.h"
#include "platform/services/LocalTime.h"

namespace {

using Tavrin::MobileNotiBasic;

class MobileNotiBasicTest : public EngineFixture {
  protected:
    MobileNotiBasicTest() {
        auto fake = std::make_unique<FakeNotifications>();
        // PhoneServices takes ownership on the next line, so this plain pointer is for looking
        // only and must not be used once the service has been replaced.
        service = fake.get();
        PhoneServices::setNotifications(std::move(fake));
        startEngine();
    }

    void setLocalNow(LocalDateTime local) { engine->clock().setNow(LocalTime::toFileTime(local)); }
    LocalDateTime fireTime(size_t index) const {
        return LocalTime::fromFileTime(service->scheduled.at(index).notification.fireTime);
    }

    // POSIX rules count the offset westwards, so -7 means seven hours ahead of UTC. The rule names
    // no summer time, so days here are 24 hours long. As a member it is set before the constructor
    // body starts the engine.
    TimeZone zone{"ICT-7"};
    FakeNotifications* service = nullptr;
};

TEST_F(MobileNotiBasicTest, EachStartReplacesTheRemindersWithThreeAtEightPm) {
    // One start before eight in the evening and one after it, on the same day. The list checked
    // below is the one left by the second start: 11, 13 and 17 May are one, three and seven
    // calendar days after the 10th. The first is only 23 hours after the 21:00 start, so the days
    // are not counted as blocks of 24 hours.
    const LocalDateTime starts[] = {{2024, 5, 10, 9, 0, 0}, {2024, 5, 10, 21, 0, 0}};
    for (const LocalDateTime& start : starts) {
        setLocalNow(start);
        MobileNotiBasic::ScheduleMyNoti();
    }
    // Two starts scheduled three reminders each; three are left only because the second start
    // cancelled those of the first. The assertion also guards the indexing in the loop below.
    ASSERT_EQ(service->scheduled.size(), 3u);
    const std::pair<int, const char*> expected[] = {{11, "Get your daily gift today!"},
                                                    {13, "Don't forget to get your daily gift!"},
                                                    {17, "The daily gift is waiting for you!"}};
    for (size_t i = 0; i < 3; ++i) {
        const auto& sent = service->scheduled[i];
        EXPECT_EQ(fireTime(i), (LocalDateTime{2024, 5, expected[i].first, 20, 0, 0}));
        EXPECT_EQ(sent.notification.text, expected[i].second);
        EXPECT_EQ(sent.notification.title, "Quellhaven");
        EXPECT_EQ(sent.notification.smallIcon, "icon_small");
        EXPECT_EQ(sent.notification.largeIcon, "icon_large");
        EXPECT_EQ(sent.notification.color, (Color{255, 0, 0, 255}));
        EXPECT_FALSE(sent.notification.repeatIntervalSeconds);
        EXPECT_EQ(sent.channelId, "default_channel_id");
    }
    // The channel is registered once per run.
    ASSERT_EQ(service->channels.size(), 1u);
    EXPECT_EQ(service->channels[0].id, "default_channel_id");
    EXPECT_EQ(service->channels[0].name, "Name of the channel");
    EXPECT_EQ(service->channels[0].description, "Generic notifications");
    EXPECT_EQ(service->channels[0].importance, 4);
}

TEST_F(MobileNotiBasicTest, RemindersKeepEightPmAcrossADaylightSavingChange) {
    // Overrides the fixture's zone until the end of this test, then puts it back.
    TimeZone europe("CET-1CEST,M3.5.0,M10.5.0/3");  // summer time from 31 March 2024
    setLocalNow({2024, 3, 29, 12, 0, 0});
    MobileNotiBasic::ScheduleMyNoti();
    EXPECT_EQ(fireTime(0), (LocalDateTime{2024, 3, 30, 20, 0, 0}));
    // The clocks go forward between the first two reminders, so they are 47 hours apart. Adding 48
    // hours to the first would give 21:00 on 1 April instead of 20:00.
    EXPECT_EQ(fireTime(1), (LocalDateTime{2024, 4, 1, 20, 0, 0}));
    EXPECT_EQ(fireTime(2), (LocalDateTime{2024, 4, 5, 20, 0, 0}));
}

TEST_F(MobileNotiBasicTest, TheNextOccurrenceFormMovesToTomorrowOnceTheTimeHasPassed) {
    struct Case {
        LocalDateTime now;
        LocalDateTime fires;
    };
    // On the last day of May, tomorrow is also in the next month, so the date must roll over from
    // 31 May to 1 June. At 19:59 the time is still ahead, and the reminder stays on the same day.
    const Case cases[] = {{{2024, 5, 31, 20, 30, 0}, {2024, 6, 1, 20, 0, 0}},
                          {{2024, 5, 31, 19, 59, 0}, {2024, 5, 31, 20, 0, 0}},
                          {{2024, 5, 31, 21, 0, 0}, {2024, 6, 1, 20, 0, 0}}};
    for (const Case& c : cases) {
        // Emptied for each case, so the size check and index 0 refer to this case's notification.
        service->scheduled.clear();
        setLocalNow(c.now);
        MobileNotiBasic::PushNoti("t", "x", 20, 0, std::nullopt, "s", "l",
                                  std::optional<double>(2));
        ASSERT_EQ(service->scheduled.size(), 1u);
        EXPECT_EQ(fireTime(0), c.fires);
        // This form takes its repeat interval in days: 2 becomes 172800 seconds.
        EXPECT_EQ(service->scheduled[0].notification.repeatIntervalSeconds, 2 * 86400);
    }
}

TEST_F(MobileNotiBasicTest, TheDelayAndFixedTimeFormsScheduleAsGiven) {
    setLocalNow({2024, 5, 31, 10, 0, 0});
    // Read before either call, so both expected times are exact offsets from one moment.
    std::int64_t now = engine->clock().now();
    // A plain number here is a delay in seconds, and no repeat interval is given, so the
    // notification fires once.
    MobileNotiBasic::PushNoti("t", "x", 90, std::nullopt, "s", "l", std::nullopt);
    // A fixed moment is passed as a time point, and five hours ahead must come back as 5 * 3600
    // seconds of ticks.
    auto at = Clock::timePointFromFileTime(now) + std::chrono::hours(5);
    MobileNotiBasic::PushNoti("t", "x", at, std::nullopt, "s", "l", std::chrono::seconds(3600));
    ASSERT_EQ(service->scheduled.size(), 2u);
    EXPECT_EQ(service->scheduled[0].notification.fireTime, now + 90 * Clock::kTicksPerSecond);
    EXPECT_FALSE(service->scheduled[0].notification.repeatIntervalSeconds);
    EXPECT_EQ(service->scheduled[1].notification.fireTime, now + 5 * 3600 * Clock::kTicksPerSecond);
    EXPECT_EQ(service->scheduled[1].notification.repeatIntervalSeconds, 3600);
}

TEST_F(MobileNotiBasicTest, WithoutANotificationServiceNothingHappens) {
    // Takes the fake away again, so the service member must not be read after this line.
    PhoneServices::setNotifications(nullptr);
    MobileNotiBasic::ScheduleMyNoti();
    // The flag stays false although ScheduleMyNoti() was called, so a run without the service does
    // not count as initialised.
    EXPECT_FALSE(MobileNotiBasic::isInitialized);
    EXPECT_EQ(MobileNotiBasic::CheckScheduledNotificationStatus(1),
              NotificationService::Status::Unavailable);
}

}  // namespace
