/*
 * Checks how the folder for saved data is chosen from an explicit path and environment variables,
 * then created. The choice is tested with a made-up environment, so it depends neither on the
 * machine nor on the disk; creation uses temporary folders.
 */
#include "platform/services/DataFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/services/LogCapture.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The returned function holds its own copy of the map, so it may outlive the argument. A variable
// that is absent gives nullopt, which differs from one set to an empty string.
DataFolder::Environment environmentOf(std::map<std::string, std::string> variables) {
    return [variables](const std::string& name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        if (found == variables.end()) {
            return std::nullopt;
        }
        return found->second;
    };
}

TEST(DataFolder, ResolvesTheExplicitFolderThenXdgThenHome) {
    struct Case {
        const char* name;
        std::string explicitDir;
        std::map<std::string, std::string> variables;
        fs::path expected;
    };
    // The explicit folder is taken as it is, while a folder name is appended to the ones from the
    // environment. An XDG path that is empty or relative is passed over in favour of HOME, and
    // with nothing set a relative folder remains.
    const std::vector<Case> cases = {
        {"explicit wins",
         "saves/here",
         {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}},
         "saves/here"},
        {"xdg", "", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/xdg/casino"},
        {"empty xdg",
         "",
         {{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}},
         "/home/p/.local/share/casino"},
        {"relative xdg",
         "",
         {{"XDG_DATA_HOME", "rel"}, {"HOME", "/home/p"}},
         "/home/p/.local/share/casino"},
        {"home only", "", {{"HOME", "/home/p"}}, "/home/p/.local/share/casino"},
        {"nothing", "", {}, "casino-data"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DataFolder::resolve(c.explicitDir, environmentOf(c.variables)), c.expected)
            << c.name;
    }
}

TEST(DataFolder, PrepareCreatesTheFolderWithItsParents) {
    TempFolder folder;
    // Neither x nor y exists yet, so three levels have to be created.
    const fs::path prepared = DataFolder::prepare(
        "", environmentOf({{"XDG_DATA_HOME", (folder.path() / "x/y").string()}}));
    EXPECT_EQ(prepared, folder.path() / "x/y/casino");
    EXPECT_TRUE(fs::is_directory(prepared));
    // Preparing again is fine.
    EXPECT_TRUE(DataFolder::create(prepared));
}

TEST(DataFolder, FolderThatCannotBeCreatedIsReported) {
    TempFolder folder;
    // A plain file occupies the path, so it can neither become a folder nor hold one.
    writeBytes(folder.path() / "file", "x");
    LogCapture log;
    EXPECT_FALSE(DataFolder::create(folder.path() / "file"));
    // Failure is told by an empty path, which callers have to check for before using the result.
    EXPECT_EQ(DataFolder::prepare((folder.path() / "file" / "sub").string()), fs::path());
    EXPECT_TRUE(log.contains(Log::Level::Error, (folder.path() / "file").string()));
}

}  // namespace
