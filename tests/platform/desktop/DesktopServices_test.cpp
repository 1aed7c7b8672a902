/*
 * Checks that desktop ad and backend settings are merged from AdConfigs.json in the resources and
 * desktop_services.json in the data folder. The fixture tests write their JSON first, then start
 * the engine and read the settings through one helper, while a log capture held by the fixture
 * shows what was complained about. Bad input runs as a table of cases that must fall back to the
 * defaults and log a matching error. The last test reads the packaged resources instead, clearing
 * the shared AdConfigs state before and after.
 */
#include <gtest/gtest.h>

#include <string>

#include "DesktopFixture.h"
#include "backend/AdConfigs.h"
#include "backend/AdsId.h"
#include "platform/desktop/DesktopAdNetwork.h"
#include "platform/desktop/DesktopPlacementNetwork.h"
#include "platform/services/LogCapture.h"

namespace {

class DesktopSettingsTest : public DesktopFixture {
  protected:
    DesktopServices::Settings read() {
        startEngine(true);
        return DesktopServices::readSettings(*engine, data.path());
    }
    LogCapture log;
};

TEST_F(DesktopSettingsTest, TheDataFoldersFileOverridesThePackagedSettings) {
    resources.write("AdConfigs.json", R"({"isTest": true, "DESKTOP": {
        "primary": {"loadDelay": 2, "videoLength": 20, "noFill": true},
        "fallback": {"interstitialLength": 7}}})");
    // Merging goes key by key, not record by record: the packaged noFill of true gives way to
    // false here, while loadDelay 2 and videoLength 20, which this file leaves out of the same
    // record, must survive.
    data.write("desktop_services.json", R"({"primary": {"noFill": false},
        "fallback": {"supported": false}, "backend": {"unavailable": true}})");
    // The new local hides the method of the same name even inside its own initializer, so the call
    // has to go through this->.
    DesktopServices::Settings read = this->read();
    EXPECT_EQ(read.primary.loadDelay, 2);
    EXPECT_EQ(read.primary.videoLength, 20);
    EXPECT_FALSE(read.primary.noFill);
    EXPECT_EQ(read.fallback.interstitialLength, 7);
    EXPECT_FALSE(read.fallback.supported);
    EXPECT_TRUE(read.backendUnavailable);
    EXPECT_FALSE(log.contains(Log::Level::Error, ""));
}

// Whatever is wrong is logged and leaves the value it would have had.
const std::string kDeepFile =
    R"({"backend": )" + std::string(20000, '[') + std::string(20000, ']') + "}";

// The strings are not owned, so whatever a row points at must live until the tests have run;
// kDeepFile does, being at namespace scope.
struct BadSettings {
    // Used as the test's name suffix, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    const char* adConfigs;
    const char* dataFile;
    const char* logged;
};

class DesktopBadSettings : public DesktopSettingsTest,
                           public ::testing::WithParamInterface<BadSettings> {};

TEST_P(DesktopBadSettings, AreLoggedAndTheDefaultsStay) {
    resources.write("AdConfigs.json", GetParam().adConfigs);
    if (*GetParam().dataFile)
        data.write("desktop_services.json", GetParam().dataFile);
    DesktopServices::Settings read = this->read();
    DesktopAdSettings defaults;
    // A loadDelay of -1 or a noFill of "yes" that slipped through would show up against these
    // untouched defaults.
    EXPECT_EQ(read.primary.loadDelay, defaults.loadDelay);
    EXPECT_EQ(read.primary.noFill, defaults.noFill);
    EXPECT_FALSE(read.backendUnavailable);
    EXPECT_TRUE(log.contains(Log::Level::Error, GetParam().logged));
    // The services still install and work.
    DesktopServices::install(*engine, data.path(), read);
    EXPECT_NE(PhoneServices::primaryAdNetwork(), nullptr);
    EXPECT_NE(PhoneServices::cloudBackend(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    , DesktopBadSettings,
    ::testing::Values(
        BadSettings{"MalformedAdConfigs", R"({"DESKTOP": )", "", "AdConfigs"},
        BadSettings{"RecordNotAnObject", R"({"DESKTOP": 3})", "", "not a JSON object"},
        BadSettings{"NegativeDelay", R"({"DESKTOP": {"primary": {"loadDelay": -1}}})", "",
                    "loadDelay must be a number"},
        BadSettings{"FlagNotABool", R"({"DESKTOP": {"primary": {"noFill": "yes"}}})", "",
                    "noFill must be true or false"},
        BadSettings{"MalformedDataFile", "{}", "{\"backend\": ", "not valid JSON"},
        BadSettings{"DataFileTooDeep", "{}", kDeepFile.c_str(), "nested deeper than 128 levels"},
        BadSettings{"BackendNotAnObject", "{}", R"({"backend": true})", "backend must be"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The settings the game ships with read without a complaint and give both networks
// their ids.
TEST(PackagedAdSettingsTest, ReadCleanlyAndNameEveryUnit) {
    LogCapture log;
    EngineConfig config;
    config.resourceDir = CASINO_RESOURCE_DIR;
    Engine engine(std::move(config));
    AdConfigs::Clear();
    DesktopServices::Settings read = DesktopServices::readSettings(engine, {});
    const Tavrin::AdsId* ids = AdConfigs::Instance().GetPrimaryAdsId();
    // Stops the test here on null, because the loop below dereferences the pointer.
    ASSERT_NE(ids, nullptr);
    for (const std::string& unit : {ids->banner, ids->instertitial, ids->rewardVideo})
        EXPECT_NE(unit, Tavrin::AdsId::PLACEHOLDER_UNIT_ID);
    EXPECT_FALSE(AdConfigs::Instance().GetFallbackAdsId().empty());
    EXPECT_FALSE(read.primary.noFill);
    EXPECT_FALSE(read.fallback.noFill);
    EXPECT_FALSE(read.backendUnavailable);
    EXPECT_FALSE(log.contains(Log::Level::Error, ""));
    AdConfigs::Clear();
}

}  // namespace
