/*
 * Exercises the logger through its static interface. Most tests open a LogCapture, log some lines
 * and then ask the capture for them by level and text; one reads back the log file instead. The
 * console level, the rule-log sink and the open file belong to no test object, so a test that
 * changes one of them sets it again or closes it before it ends.
 */
#include "platform/services/Log.h"

#include <gtest/gtest.h>

#include <string>

#include "base/RuleLog.h"
#include "platform/services/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using Level = Log::Level;

TEST(Log, CaptureCollectsEveryLevelWhateverTheConsoleShows) {
    // With the console at Error, the debug, info and warning lines below would be missing if the
    // capture followed the console's filter.
    Log::setConsoleLevel(Level::Error);
    LogCapture log;
    Log::debug("LastDay: 1");
    Log::info("loaded {} bots", 4);
    // Right-aligned in a width of five, so the two letters come out after three spaces.
    Log::warning("{:>5}|", "ab");
    Log::error("BAN KHONG DU TIEN DE THUC HIEN LUOT QUAY");
    // Text without arguments is not a format: braces stay as they are.
    Log::info(std::string("{not a format}"));
    Log::setConsoleLevel(Level::Info);

    ASSERT_EQ(log.lines().size(), 5u);
    EXPECT_TRUE(log.has(Level::Debug, "LastDay: 1"));
    EXPECT_TRUE(log.has(Level::Info, "loaded 4 bots"));
    EXPECT_TRUE(log.has(Level::Warning, "   ab|"));
    EXPECT_TRUE(log.has(Level::Error, "BAN KHONG DU TIEN DE THUC HIEN LUOT QUAY"));
    EXPECT_TRUE(log.has(Level::Info, "{not a format}"));

    // has wants the right level and the whole text; contains accepts a part of the text but still
    // checks the level.
    EXPECT_FALSE(log.has(Level::Info, "LastDay: 1"));
    EXPECT_FALSE(log.has(Level::Error, "BAN KHONG DU TIEN"));
    EXPECT_TRUE(log.contains(Level::Error, "DU TIEN"));
    EXPECT_FALSE(log.contains(Level::Warning, "DU TIEN"));
}

TEST(Log, CaptureSeesOnlyTheLinesOfItsOwnLifetime) {
    Log::info("before");
    LogCapture outer;
    {
        // Opened while the outer capture is live, so the line logged in this block must reach
        // both.
        LogCapture inner;
        Log::info("during");
        EXPECT_TRUE(inner.has(Level::Info, "during"));
        EXPECT_FALSE(inner.has(Level::Info, "before"));
    }
    Log::info("after");
    EXPECT_TRUE(outer.has(Level::Info, "during"));
    EXPECT_TRUE(outer.has(Level::Info, "after"));
    EXPECT_FALSE(outer.has(Level::Info, "before"));
}

TEST(Log, RuleLogLinesArriveThroughTheLog) {
    Log::connectRuleLog();
    LogCapture log;
    RuleLog::debug("rule debug");
    RuleLog::warning("rule warning");
    RuleLog::error("Không tìm thấy lá bài");
    // Replaces the connected sink with an empty one, so the connection does not outlast this test.
    RuleLog::setSink({});

    EXPECT_TRUE(log.has(Level::Debug, "rule debug"));
    EXPECT_TRUE(log.has(Level::Warning, "rule warning"));
    EXPECT_TRUE(log.has(Level::Error, "Không tìm thấy lá bài"));
}

TEST(Log, FileInTheDataFolderGetsTheLines) {
    TempFolder folder;
    ASSERT_TRUE(Log::openFile(folder.path()));
    Log::debug("written to the file");
    Log::closeFile();
    Log::info("not written to the file");

    const std::string text = readBytes(folder.path() / "casino.log");
    EXPECT_NE(text.find("[debug] written to the file"), std::string::npos) << text;
    EXPECT_EQ(text.find("not written"), std::string::npos);
}

TEST(Log, FileThatCannotBeOpenedIsReported) {
    TempFolder folder;
    // A plain file stands where the folder should be, so no log file can be created below it.
    writeBytes(folder.path() / "plain", "x");
    LogCapture log;
    EXPECT_FALSE(Log::openFile(folder.path() / "plain"));
    EXPECT_TRUE(log.contains(Level::Error, "casino.log"));
}

}  // namespace
