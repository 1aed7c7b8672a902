/*
 * Runs out of disk space while hand records are appended to a history file, then reads the file
 * back to check that it holds whole hands only and takes more once there is room.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "platform/services/LogCapture.h"
#include "poker/rules/PokerHandHistory.h"
#include "poker/rules/PokerHandHistoryReader.h"
#include "poker/table/HandHistoryFile.h"
#include "support/FullDisk.h"
#include "support/TempFolder.h"

namespace {

PokerHandRecord aHand(int number) {
    PokerHandRecord record;
    record.handNumber = number;
    record.bigBlind = 1000;
    record.players = {{5, "PLAYER", 1, 20000, 500, 19500}, {8, "Linh", 3, 18500, 1000, 19000}};
    record.actions = {"d dh p1 AsKd", "d dh p2 7c7d", "p1 f"};
    return record;
}

// Binary mode gives the bytes as they are on disk. A file that cannot be opened gives an empty
// string.
std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(HandHistoryFile, OnAFullDiskEveryHandIsWholeOrMissingAndTheFailureIsLoggedOnce) {
    TempFolder folder;
    LogCapture log;
    HandHistoryFile file(folder.path() / "hands" / "day.phhs");
    const auto time = PokerHandHistory::Time::fromUnixSeconds(0);
    const std::string first = PokerHandHistory::write(aHand(1), "cash", time, 1);
    int written = 0;
    {
        // Room for a few hands and part of the next.
        FullDisk full(first.size() * 4 + first.size() / 2);
        // The number passed is written + 1, so failed attempts use up none. Four records fit, the
        // fifth finds room for only half, and hands 5 to 11 all fail.
        for (int hand = 1; hand <= 11; ++hand) {
            if (file.append(PokerHandHistory::write(aHand(hand), "cash", time, written + 1)))
                ++written;
        }
    }
    EXPECT_EQ(written, 4);
    EXPECT_TRUE(file.failed());
    int errors = 0;
    for (const auto& line : log.lines())
        errors += line.level == Log::Level::Error ? 1 : 0;
    // Seven appends failed, yet a single error line is expected.
    EXPECT_EQ(errors, 1);

    const std::string text = contents(file.path());
    const PokerHandHistoryReader::Result read = PokerHandHistoryReader::read(text);
    ASSERT_TRUE(read.ok()) << read.error;
    ASSERT_EQ(static_cast<int>(read.hands.size()), written);
    EXPECT_EQ(read.hands.back().number, written);
    // A closing newline shows that nothing of the half-fitting hand stays behind.
    EXPECT_EQ(text.back(), '\n');

    // With room again, the next hand follows the last whole one.
    ASSERT_TRUE(file.append(PokerHandHistory::write(aHand(12), "cash", time, written + 1)));
    EXPECT_EQ(PokerHandHistoryReader::read(contents(file.path())).hands.size(), 5u);
}

}  // namespace
