/*
 * Checks the cloud wrapper and the small managers around it against a fake back end that records
 * each call as a line of text. A test first sets what the fake will answer, then start() makes the
 * host and runs one frame, in which the service starts and its analytics, remote config and push
 * steps run. Results are read from the recorded calls, the captured log and the ad count kept by
 * CRemoteConfigManager. The last tests need no engine and check number conversion, Base64 and the
 * email sign-in event.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "EngineFixture.h"
#include "FakeBackend.h"
#include "backend/CCloudManager.h"
#include "backend/CDevStatsManager.h"
#include "backend/CLogGameAnalytics.h"
#include "backend/CSocialManager.h"
#include "backend/CloudManagerHost.h"
#include "platform/phone/DeviceIdentity.h"
#include "platform/services/LogCapture.h"

namespace {

using Tavrins::Cloud::CCloudManager;
using Status = CloudBackend::DependencyStatus;

class CloudTest : public EngineFixture {
  protected:
    // Ownership goes to PhoneServices, so a plain pointer is kept for setting answers and reading
    // the calls.
    CloudTest() {
        auto fake = std::make_unique<FakeBackend>();
        backend = fake.get();
        PhoneServices::setCloudBackend(std::move(fake));
    }

    // The host is made and the wrapper starts the service on its first frame.
    CCloudManager* start() {
        startEngine();
        CloudManagerHost::Instance();
        advance(1.0 / 60);
        return CCloudManager::Instance();
    }

    FakeBackend* backend = nullptr;
    // Being a member, the capture is in place before the test body calls start(), so start-up
    // messages are caught too.
    LogCapture log;
};

TEST_F(CloudTest, AnAvailableServiceGetsAnalyticsTheFetchAndPushInThatOrder) {
    // Has to be set before start(), because the first fetch runs during start-up.
    backend->fetched = {{"Count_Ads", "2"}};
    CCloudManager* cloud = start();
    ASSERT_NE(cloud, nullptr);
    EXPECT_TRUE(cloud->CloudInitialized());
    std::string device = DeviceIdentity::uniqueIdentifier(engine->store());
    // The whole list is compared, so an extra or repeated call fails as well as a wrong order. The
    // fetched values are activated before push is set up.
    EXPECT_EQ(backend->calls, (std::vector<std::string>{
                                  "collection on",
                                  "property sign_up_method=Google",
                                  "user id " + device,
                                  "event login",
                                  "fetch 0",
                                  "activate",
                                  "subscribe TestTopic",
                                  "permission",
                                  "token on init on",
                              }));
    // The fetched 2 replaces the count of 5 that holds when no remote value has been loaded.
    EXPECT_EQ(CRemoteConfigManager::CountAds(), 2);
    for (const char* line :
         {"Set user properties.", "Logging a login event.", "Fetch completed successfully!",
          "CCloudManager SubscribeAsync completed",
          "CCloudManager RequestPermissionAsync completed"}) {
        EXPECT_TRUE(log.has(Log::Level::Debug, line)) << line;
    }
    EXPECT_TRUE(log.contains(Log::Level::Debug, "Remote data loaded and ready (last fetch time "));
}

TEST_F(CloudTest, AnUnavailableServiceIsLeftAloneAndTheGameGoesOn) {
    backend->status = Status::UnavailableOther;
    CCloudManager* cloud = start();
    EXPECT_FALSE(cloud->CloudInitialized());
    // These calls go through the wrapper and the facade alike; each must stop before the back end,
    // since the list of calls has to stay empty.
    cloud->LogEvent("spin", "bet", 100);
    Tavrins::CLogGameAnalytics::Instance()->LogEvent("win");
    cloud->FetchDataAsync();
    cloud->InitMessaging();
    advance(1);
    EXPECT_TRUE(backend->calls.empty());
    EXPECT_TRUE(
        log.has(Log::Level::Warning, "Could not resolve all dependencies: UnavailableOther"));
    EXPECT_EQ(CRemoteConfigManager::CountAds(), 5);
}

TEST_F(CloudTest, WithoutABackEndNothingIsAttempted) {
    PhoneServices::setCloudBackend(nullptr);
    CCloudManager* cloud = start();
    EXPECT_FALSE(cloud->CloudInitialized());
    advance(1);
}

TEST_F(CloudTest, AFailingStepDoesNotStopTheLaterOnes) {
    backend->failAnalytics = true;
    start();
    // The exception from analytics is turned into a log line. The recorded calls then begin with
    // the fetch and still run to the last push step.
    EXPECT_TRUE(log.contains(Log::Level::Error, "InitCloudAnalytics failed: analytics is broken"));
    EXPECT_EQ(backend->calls.front(), "fetch 0");
    EXPECT_EQ(backend->calls.back(), "token on init on");
}

TEST_F(CloudTest, FetchOutcomesAreLoggedAndOnlyASuccessReachesTheAdCount) {
    using FetchStatus = RemoteConfigService::FetchStatus;
    using Reason = RemoteConfigService::FailureReason;
    struct Case {
        ServiceTask task;
        FetchStatus status;
        Reason reason;
        std::vector<const char*> lines;
    };
    const Case cases[] = {
        {ServiceTask::faulted("offline"),
         FetchStatus::Failure,
         Reason::Error,
         {"Fetch encountered an error.", "Fetch failed for unknown reason"}},
        {ServiceTask::faulted("slow down"),
         FetchStatus::Failure,
         Reason::Throttled,
         {"Fetch encountered an error.", "Fetch throttled until "}},
        {ServiceTask::canceled(),
         FetchStatus::Pending,
         Reason::Invalid,
         {"Fetch canceled.", "Latest Fetch call still pending."}},
    };
    CCloudManager* cloud = start();
    // start() has already completed a fetch successfully, so the loaded mark and the count are
    // reset; otherwise the checks below would see that earlier success.
    CRemoteConfigManager::ResetClassState();
    // The fake holds a value different from the default, so applying it after a failed fetch would
    // show as a count of 1 instead of 5.
    backend->fetched = {{"Count_Ads", "1"}};
    for (const Case& c : cases) {
        log.clear();
        backend->fetchTask = c.task;
        backend->fetchInfo.lastFetchStatus = c.status;
        backend->fetchInfo.failureReason = c.reason;
        cloud->FetchDataAsync();
        // Some of these lines are logged as debug and others as warnings, so either level is
        // accepted.
        for (const char* line : c.lines)
            EXPECT_TRUE(log.contains(Log::Level::Debug, line) ||
                        log.contains(Log::Level::Warning, line))
                << line;
        EXPECT_FALSE(CRemoteConfigManager::IsLoadRemoteConfig());
        EXPECT_EQ(CRemoteConfigManager::CountAds(), 5);
    }
    // A failure for another reason says nothing more than the task's outcome.
    log.clear();
    backend->fetchInfo = {FetchStatus::Failure, Reason::Invalid, 0, 0};
    cloud->FetchDataAsync();
    EXPECT_FALSE(log.contains(Log::Level::Warning, "Fetch failed"));
}

TEST_F(CloudTest, TaskOutcomesAreLoggedWithTheWrappersName) {
    CCloudManager* cloud = start();
    log.clear();
    ServiceTask faulted = ServiceTask::faulted("no network");
    ServiceTask canceled = ServiceTask::canceled();
    ServiceTask completed = ServiceTask::completed();
    ServiceTask running{ServiceTask::Status::Running, {}};
    EXPECT_FALSE(cloud->LogTaskCompletion(&faulted, "SubscribeAsync"));
    EXPECT_FALSE(cloud->LogTaskCompletion(&canceled, "SubscribeAsync"));
    EXPECT_TRUE(cloud->LogTaskCompletion(&completed, "SubscribeAsync"));
    // A task that is still running counts as not completed, so true means success and nothing
    // else.
    EXPECT_FALSE(cloud->LogTaskCompletion(&running, "SubscribeAsync"));
    EXPECT_TRUE(log.has(Log::Level::Warning, "CCloudManager SubscribeAsync uncounted an error."));
    EXPECT_TRUE(log.has(Log::Level::Warning, "CCloudManager no network"));
    EXPECT_TRUE(log.has(Log::Level::Debug, "CCloudManager SubscribeAsync canceled."));
    // A missing task is treated as a caller's mistake and throws, unlike a failed task, which
    // gives false.
    EXPECT_THROW(cloud->LogTaskCompletion(nullptr, "SubscribeAsync"), std::invalid_argument);
}

TEST_F(CloudTest, TheAnalyticsFacadeForwardsEveryFormWithAbsentValuesAsEmptyText) {
    start();
    // Drops the calls recorded during start-up, so the list compared below holds the facade's
    // calls alone.
    backend->calls.clear();
    auto* analytics = Tavrins::CLogGameAnalytics::Instance();
    ASSERT_NE(analytics, nullptr);
    analytics->LogEvent("a");
    // Five billion doesn't fit in 32 bits, so this fails if the value is narrowed on its way to
    // the back end.
    analytics->LogEvent("b", "n", std::int64_t{5000000000});
    analytics->LogEvent("c", "n", 7);
    analytics->LogEvent("d", "n", std::string("x"));
    analytics->LogEvent("e", "n", 0.5);
    analytics->LogEvent("f", std::map<std::string, std::string>{{"k", "v"}});
    // Values in a map are sent as text, hence 'True' and '3' in quotes, while the single-value
    // form above sends 7 as a number. The absent value keeps its key with empty text, and std::map
    // orders the keys as flag, gone, n.
    analytics->LogEvent("g",
                        std::map<std::string, CCloudManager::ObjectValue>{
                            {"gone", std::monostate{}}, {"flag", true}, {"n", std::int64_t{3}}});
    analytics->AnalyticsLevelUp(4, "hero");
    analytics->SetUserProperty("vip", "yes");
    EXPECT_EQ(backend->calls, (std::vector<std::string>{
                                  "event a",
                                  "event b n=5000000000",
                                  "event c n=7",
                                  "event d n='x'",
                                  "event e n=0.500000",
                                  "event f k='v'",
                                  "event g flag='True' gone='' n='3'",
                                  "event level_up level=4 character='hero'",
                                  "property vip=yes",
                              }));
}

TEST_F(CloudTest, PushReportsAreOnlyLogged) {
    start();
    // The handlers are installed by the push set-up in start(), and the test calls them itself in
    // place of a real push service.
    ASSERT_TRUE(backend->tokenHandler);
    backend->tokenHandler("tok-1");
    PushService::Message message;
    message.notification = PushService::Message::Notification{"Hi", "Come back", "icon"};
    message.from = "/topics/TestTopic";
    message.data = {{"bonus", "100"}};
    backend->messageHandler(message);
    EXPECT_TRUE(log.has(Log::Level::Debug, "Received Registration Token: tok-1"));
    EXPECT_TRUE(log.has(Log::Level::Debug, "title: Hi"));
    EXPECT_TRUE(log.has(Log::Level::Debug, "bonus: 100"));
}

// The two ends differ. Counts above the int range are held at 2147483647, while below it the low
// 32 bits are kept: -4294967297 is -2^32 - 1 and gives -1, and -2^32 + 5 gives 5.
TEST(CDevStatsManagerTest, FitsSixtyFourBitCountsIntoThirtyTwoBits) {
    const std::pair<std::int64_t, int> cases[] = {
        {0, 0},   {2147483647, 2147483647}, {3000000000, 2147483647},
        {-1, -1}, {-4294967297, -1},        {-4294967296 + 5, 5},
    };
    for (auto [value, expected] : cases)
        EXPECT_EQ(Tavrins::CDevStatsManager::ConvertLongToFloat(value), expected) << value;
}

TEST(CSocialManagerTest, EncodesTheAvatarAsBase64AndPassesEmailSignInOn) {
    // Three bytes make four letters exactly; two leave one padding sign and one leaves two.
    EXPECT_EQ(Tavrins::CSocialManager::EncodeBase64({'M', 'a', 'n'}), "TWFu");
    EXPECT_EQ(Tavrins::CSocialManager::EncodeBase64({'M', 'a'}), "TWE=");
    EXPECT_EQ(Tavrins::CSocialManager::EncodeBase64({'M'}), "TQ==");
    Tavrins::CSocialManager social;
    // With no texture bytes the avatar encodes to empty text instead of failing.
    EXPECT_EQ(social.ConvertAvatarToBase64(), "");
    EXPECT_FALSE(social.GetAvatarFacebook());
    social._fbAvatarTexture = {0x89, 'P', 'N', 'G'};
    // The first three bytes give iVBO, and the fourth, alone in its group, gives Rw and two
    // padding signs.
    EXPECT_EQ(social.ConvertAvatarToBase64(), "iVBORw==");
    std::string heard;
    int token = 0;
    // The event is static and the handler writes to a local variable, so it is removed under the
    // same token and name before the test ends; a handler left behind would outlive what it refers
    // to.
    Tavrins::CSocialManager::OnLoginEmailComplete.add(
        {&token, "test", [&](const std::string& email, const std::string&) { heard = email; }});
    social.LoginEmailPassword("a@b.c", "pw");
    Tavrins::CSocialManager::OnLoginEmailComplete.remove({&token, "test", {}});
    EXPECT_EQ(heard, "a@b.c");
}

}  // namespace
