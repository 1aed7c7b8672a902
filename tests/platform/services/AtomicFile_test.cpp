/*
 * Checks that a write either replaces a file whole or fails and leaves the old contents in place.
 * One file passes through the whole test: created, replaced, then refused for lack of room, so
 * each step relies on the one before.
 */
#include "platform/services/AtomicFile.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/services/LogCapture.h"
#include "support/FullDisk.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

size_t filesIn(const fs::path& folder) {
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder))
        ++count;
    return count;
}

TEST(AtomicFile, ReplacesTheFileWholeOrLeavesTheOldOne) {
    TempFolder folder;
    const fs::path file = folder.path() / "settings.json";
    ASSERT_TRUE(AtomicFile::write(file, "first"));
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
    // Narrows 0644 to 0600, so a replacement that took the mode of a newly created file would show
    // up below.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(AtomicFile::write(file, "second, longer"));
    EXPECT_EQ(readBytes(file), "second, longer");
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    LogCapture log;
    {
        FullDisk full(1024);
        EXPECT_FALSE(AtomicFile::write(file, std::string(4096, 'x')));
    }
    EXPECT_EQ(readBytes(file), "second, longer");
    // Only settings.json may remain after the failed write.
    EXPECT_EQ(filesIn(folder.path()), 1u) << "the temporary file is left behind";
    EXPECT_TRUE(log.contains(Log::Level::Error, file.string()));

    // A missing parent folder makes the write fail; it is not created.
    EXPECT_FALSE(AtomicFile::write(folder.path() / "no such folder" / "file", "text"));
}

}  // namespace
