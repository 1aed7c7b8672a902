#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DesktopFixture.h"
#include "backend/CCloudManager.h"
#include "backend/CRemoteConfigManager.h"
#include "backend/CloudManagerHost.h"
#include "platform/desktop/DesktopAnalytics.h"
#include "platform/desktop/DesktopCloudBackend.h"
#include "platform/desktop/DesktopRemoteConfig.h"
#include "platform/phone/RemoteConfigService.h"
#include "platform/services/LogCapture.h"

namespace {

using Tavrins::Cloud::CCloudManager;

// Splits at newlines and parses each piece with exceptions turned off, so a broken line becomes a
// discarded value in its place and the others keep their index. A final newline adds no empty
// entry: "a\nb\n" gives two lines, and so does "a\nb".
std::vector<nlohmann::json> jsonLines(const std::string& text) {
    std::vector<nlohmann::json> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end - start);
        lines.push_back(nlohmann::json::parse(line, nullptr, false));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}

class DesktopBackendTest : public DesktopFixture {
  protected:
    // Only the engine is started, without the desktop services; each test builds the back-end
    // object it needs over data.path().
    DesktopBackendTest() { startEngine(true); }
    std::filesystem::path analyticsFile() const { return data.path() / "analytics.jsonl"; }
    LogCapture log;
};

TEST_F(DesktopBackendTest, AnalyticsAppendsOneJsonRecordPerCall) {
    {
        DesktopAnalytics analytics(data.path());
        analytics.setUserId("device-1");
        analytics.setUserProperty("sign_up_method", "Google");
        analytics.logEvent("level_up",
                           {{"level", std::int64_t{3}}, {"character", std::string("A")}});
    }
    // A second object over the same folder stands for a later run of the game: it must append to
    // the three records already there.
    DesktopAnalytics later(data.path());
    later.logEvent("spin", {{"bet", 2.5}});
    // Switching collection off is itself recorded, and the two calls after it leave nothing. That
    // makes three records from the first object, then "spin" and "collection": five.
    later.setCollectionEnabled(false);
    later.logEvent("dropped", {});
    later.setUserId("dropped");

    auto lines = jsonLines(readData("analytics.jsonl"));
    ASSERT_EQ(lines.size(), 5u);
    for (const auto& line : lines)
        EXPECT_TRUE(line.is_object() && line.contains("time")) << line;
    EXPECT_EQ(lines[0]["type"], "user_id");
    EXPECT_EQ(lines[0]["value"], "device-1");
    EXPECT_EQ(lines[1]["name"], "sign_up_method");
    EXPECT_EQ(lines[1]["value"], "Google");
    EXPECT_EQ(lines[2]["name"], "level_up");
    EXPECT_EQ(lines[2]["parameters"], (nlohmann::json{{"level", 3}, {"character", "A"}}));
    EXPECT_EQ(lines[3]["parameters"]["bet"], 2.5);
    EXPECT_EQ(lines[4]["type"], "collection");
    EXPECT_EQ(lines[4]["enabled"], false);
}

TEST_F(DesktopBackendTest, ACutOffLastLineIsLeftAndTheNextRecordStartsOnAFreshLine) {
    // The second record stops in the middle and has no newline, as when a write was interrupted.
    data.write("analytics.jsonl", "{\"type\":\"event\",\"name\":\"ok\"}\n{\"type\":\"ev");
    DesktopAnalytics analytics(data.path());
    analytics.logEvent("after", {});
    auto lines = jsonLines(readData("analytics.jsonl"));
    // The whole line, the fragment and the new record. Were the new record written straight after
    // the fragment, there would be two lines and the new one would be unreadable as well.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[1].is_discarded());
    EXPECT_EQ(lines[2]["name"], "after");
    EXPECT_TRUE(log.contains(Log::Level::Warning, "cut-off line"));
}

TEST_F(DesktopBackendTest, AnAnalyticsFileThatCannotBeWrittenIsLoggedOnceAndSwallowed) {
    // A folder standing where the file belongs makes it impossible to write there.
    std::filesystem::create_directories(analyticsFile());
    DesktopAnalytics analytics(data.path());
    analytics.logEvent("one", {});
    analytics.logEvent("two", {});
    int errors = 0;
    for (const auto& line : log.lines())
        errors += line.level == Log::Level::Error ? 1 : 0;
    // Two events were lost but only one error is logged, so a lasting fault does not flood the
    // log.
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(log.contains(Log::Level::Error, "is not a file"));
}

// The fetch reads remote_config.json; a file that is anything but a JSON object fails as
// "error".
struct FetchCase {
    const char* name;
    // Left empty, no file is written at all.
    std::optional<std::string> file;
    bool succeeds;
    // Text expected in the error log; looked at only when the fetch should fail.
    const char* logged;
};

class DesktopFetch : public DesktopBackendTest, public ::testing::WithParamInterface<FetchCase> {};

TEST_P(DesktopFetch, ReadsTheDataFoldersFile) {
    if (GetParam().file)
        data.write("remote_config.json", *GetParam().file);
    DesktopRemoteConfig config(data.path());
    // Stays empty until the callback runs, which lets the test tell "not yet reported" from
    // "reported as failed".
    std::optional<ServiceTask> fetched;
    config.fetch(0, [&fetched](const ServiceTask& task) { fetched = task; });
    EXPECT_FALSE(fetched) << "reported inside the call";
    // One frame at 60 per second is enough for the result to arrive.
    advance(1.0 / 60);
    ASSERT_TRUE(fetched);
    using Status = RemoteConfigService::FetchStatus;
    if (GetParam().succeeds) {
        EXPECT_TRUE(fetched->isCompleted());
        EXPECT_EQ(config.info().lastFetchStatus, Status::Success);
        EXPECT_TRUE(config.keys().empty()) << "not active before activate()";
        config.activate(nullptr);
        EXPECT_EQ(config.keys(), (std::vector<std::string>{"Count_Ads", "Name", "On"}));
        // Values come back as text whatever their JSON type: the number 3 as "3", true as "true",
        // and a string without its quotes.
        EXPECT_EQ(config.value("Count_Ads"), "3");
        EXPECT_EQ(config.value("Name"), "x");
        EXPECT_EQ(config.value("On"), "true");
    } else {
        EXPECT_TRUE(fetched->isFaulted());
        EXPECT_EQ(config.info().lastFetchStatus, Status::Failure);
        EXPECT_EQ(config.info().failureReason, RemoteConfigService::FailureReason::Error);
        EXPECT_TRUE(log.contains(Log::Level::Error, GetParam().logged));
    }
}

// The failing files differ in kind: broken syntax, valid JSON of the wrong type, and valid JSON
// with 20000 nested arrays, far beyond the limit of 128. Each has its own message in the log.
INSTANTIATE_TEST_SUITE_P(
    , DesktopFetch,
    ::testing::Values(FetchCase{"Values", R"({"Count_Ads": 3, "Name": "x", "On": true})", true, ""},
                      FetchCase{"Malformed", R"({"Count_Ads": )", false, "is not valid JSON"},
                      FetchCase{"NotAnObject", "[3]", false, "is not a JSON object"},
                      FetchCase{"TooDeep",
                                R"({"x": )" + std::string(20000, '[') + "1" +
                                    std::string(20000, ']') + "}",
                                false, "nested deeper than 128 levels"}),
    [](const auto& info) { return std::string(info.param.name); });

// No file is the usual case: a fetch with no values, said once at info level.
TEST_F(DesktopBackendTest, WithoutTheFileAFetchSucceedsWithNoValues) {
    DesktopRemoteConfig config(data.path());
    int completed = 0;
    // Fetches twice because the note about the missing file may appear only once, while both
    // fetches must complete.
    for (int fetch = 0; fetch < 2; ++fetch) {
        config.fetch(0, [&completed](const ServiceTask& task) { completed += task.isCompleted(); });
        advance(1.0 / 60);
    }
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(config.info().lastFetchStatus, RemoteConfigService::FetchStatus::Success);
    config.activate(nullptr);
    EXPECT_TRUE(config.keys().empty());
    int said = 0;
    for (const auto& line : log.lines()) {
        // A missing file is normal, so nothing at all may be logged as a warning or an error here.
        EXPECT_NE(line.level, Log::Level::Error) << line.text;
        EXPECT_NE(line.level, Log::Level::Warning) << line.text;
        said +=
            line.level == Log::Level::Info && line.text.find("there is no") != std::string::npos;
    }
    EXPECT_EQ(said, 1);
}

// The game's cloud layer over the desktop back-end, as it starts with the game.
class DesktopCloudStart : public DesktopFixture {
  protected:
    // The services are installed before the host is created, so the cloud layer finds the desktop
    // back-end when it starts. The half second lets its asynchronous steps finish before a test
    // looks at the results.
    CCloudManager* start() {
        startDesktop();
        CloudManagerHost::Instance();
        advance(0.5);
        return CCloudManager::Instance();
    }
    LogCapture log;
};

TEST_F(DesktopCloudStart, AnAvailableBackEndRecordsTheLoginAndHandsTheAdCountOn) {
    data.write("remote_config.json", R"({"Count_Ads": 3})");
    CCloudManager* cloud = start();
    ASSERT_NE(cloud, nullptr);
    EXPECT_TRUE(cloud->CloudInitialized());
    auto lines = jsonLines(readData("analytics.jsonl"));
    // The start leaves its records in a fixed order: collection switch, sign-up method, user id,
    // login event.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["type"], "collection");
    EXPECT_EQ(lines[1]["value"], "Google");
    EXPECT_EQ(lines[2]["type"], "user_id");
    EXPECT_EQ(lines[2]["value"].get<std::string>().size(), 32u);
    EXPECT_EQ(lines[3]["name"], "login");
    // The 3 comes from the file; without one the count is 5, as the next test shows.
    EXPECT_EQ(CRemoteConfigManager::CountAds(), 3);
    EXPECT_TRUE(log.contains(Log::Level::Info, "subscribed to the topic \"TestTopic\""));
    EXPECT_TRUE(log.contains(Log::Level::Info, "permission to show push messages granted"));
    EXPECT_TRUE(log.contains(Log::Level::Debug, "CCloudManager SubscribeAsync completed"));
}

TEST_F(DesktopCloudStart, AStartWithoutTheFileLogsNoFetchTrouble) {
    CCloudManager* cloud = start();
    ASSERT_NE(cloud, nullptr);
    EXPECT_TRUE(cloud->CloudInitialized());
    for (const auto& line : log.lines()) {
        const bool trouble = line.level == Log::Level::Error || line.level == Log::Level::Warning;
        // Only messages about remote configuration or fetching matter here; other warnings of the
        // start are let through.
        EXPECT_FALSE(trouble && (line.text.find("remote config") != std::string::npos ||
                                 line.text.find("Fetch") != std::string::npos))
            << line.text;
    }
    EXPECT_TRUE(log.contains(Log::Level::Info, "there is no"));
    EXPECT_EQ(CRemoteConfigManager::CountAds(), 5);
}

TEST_F(DesktopCloudStart, AnUnavailableBackEndIsNeverAskedForAnything) {
    // Must be set before start(), which passes the settings to the services.
    settings.backendUnavailable = true;
    data.write("remote_config.json", R"({"Count_Ads": 3})");
    CCloudManager* cloud = start();
    ASSERT_NE(cloud, nullptr);
    advance(2);
    EXPECT_FALSE(cloud->CloudInitialized());
    // Not even an empty file may appear, since no analytics call should have been made.
    EXPECT_FALSE(std::filesystem::exists(data.path() / "analytics.jsonl"));
    EXPECT_FALSE(log.contains(Log::Level::Debug, "Fetching"));
    EXPECT_FALSE(log.contains(Log::Level::Info, "subscribed"));
    // The file offers 3, but as it is not fetched the count stays at 5.
    EXPECT_EQ(CRemoteConfigManager::CountAds(), 5);
}

TEST_F(DesktopCloudStart, AMalformedRemoteConfigurationIsLoggedAndTheStoredCountStays) {
    // A first run stores the count 4. Dropping the engine and resetting the class state then
    // imitates a restart, so the 4 seen at the end must have come from the store and not from
    // memory.
    startEngine(true);
    CRemoteConfigManager::CountAds(4);
    engine.reset();
    resetClassState();
    data.write("remote_config.json", "{not json");
    CCloudManager* cloud = start();
    ASSERT_NE(cloud, nullptr);
    EXPECT_TRUE(cloud->CloudInitialized());
    EXPECT_TRUE(log.contains(Log::Level::Error, "is not valid JSON"));
    EXPECT_TRUE(log.has(Log::Level::Warning, "Fetch failed for unknown reason"));
    // Neither the 5 of a fresh start nor a value from the broken file: a failed fetch leaves the
    // stored count alone.
    EXPECT_EQ(CRemoteConfigManager::CountAds(), 4);
    // The rest of the start went on.
    EXPECT_TRUE(log.contains(Log::Level::Info, "subscribed to the topic"));
}

}  // namespace
