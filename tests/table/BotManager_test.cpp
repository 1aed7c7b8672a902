/*
 * Tests how BotManager loads its lists of bots and names, and how it draws random bots from them.
 * The fixture starts an engine over a temporary folder or the packaged resources and returns the
 * manager; reading the lists is left to the test, which calls LoadData. One test varies the
 * contents of the files and looks at the log, the others look at the bots drawn with the packaged
 * names, with names already taken and with no names at all.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/services/LogCapture.h"
#include "support/TempFolder.h"
#include "table/BotManager.h"

namespace {

// An engine over a resource folder of the test's own making (or the packaged one).
class BotManagerTest : public ::testing::Test {
  protected:
    // Takes the engine down while the temporary folder it was started on still exists.
    ~BotManagerTest() override { engine.reset(); }
    void write(const std::string& name, const std::string& text) {
        temp.write("Users/" + name, text);
    }
    // Replaces any engine of an earlier call, then fetches the manager, so callers should use the
    // reference from the latest call. The seed is the same for each engine.
    BotManager& start(const std::filesystem::path& resources) {
        EngineConfig config;
        config.resourceDir = resources.string();
        config.seed = 11;
        engine = std::make_unique<Engine>(std::move(config));
        return *BotManager::Instance();
    }

    TempFolder temp;
    // Refers to the path inside temp, so it must stay declared after it.
    const std::filesystem::path& folder = temp.path();
    std::unique_ptr<Engine> engine;
};

TEST_F(BotManagerTest, LoadsWhatIsReadableAndLogsTheRest) {
    struct Case {
        const char* name;
        const char* bots;   // null: no file
        const char* names;  // null: no file
        std::vector<UserModel> expectedBots;
        std::vector<std::string> expectedNames;
        const char* logged;  // a fragment of an error or warning line, or null
    };
    // In the last case the 5 is dropped and bot 9 is kept, and of the four names only the two
    // strings remain. The logged index counts from 0 in the file's own list, so the 4 is names[1].
    const Case cases[] = {
        {"both files",
         R"({"data": [{"id": 7, "nickname": "Ace", "avartar": 3, "money": 5000, "level": 2}]})",
         R"({"names": ["Mai", "Lobo"]})",
         {UserModel(7, "Ace", 3, 5000, 2)},
         {"Mai", "Lobo"},
         nullptr},
        {"missing files", nullptr, nullptr, {}, {}, "Users/BotData"},
        {"malformed bots",
         R"({"data": [{"id": 7,)",
         R"({"names": ["Mai"]})",
         {},
         {"Mai"},
         "Users/BotData"},
        {"empty names", R"({"data": []})", "  \n", {}, {}, "Users/names is empty"},
        {"not an object", "[1, 2]", R"({"names": "Mai"})", {}, {}, "Users/BotData is not"},
        {"entries of the wrong shape are skipped",
         R"({"data": [5, {"id": 9, "nickname": "Bo", "avartar": 1, "money": 1, "level": 1}]})",
         R"({"names": ["Mai", 4, null, "Lobo"]})",
         {UserModel(9, "Bo", 1, 1, 1)},
         {"Mai", "Lobo"},
         "names[1] is not a string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A null entry means the file is absent, so the previous case's files must go first:
        // without this, "missing files" would still find bot 7 from "both files".
        std::filesystem::remove_all(folder / "Users");
        std::filesystem::create_directories(folder / "Users");
        if (c.bots)
            write("BotData.json", c.bots);
        if (c.names)
            write("names.json", c.names);
        // Made anew for each case and before the engine starts, so one case's lines do not count
        // for the next.
        LogCapture log;
        BotManager& bots = start(folder);
        bots.LoadData();
        EXPECT_EQ(bots.BotData.data, c.expectedBots);
        EXPECT_EQ(bots.nameLists.names, c.expectedNames);
        if (c.logged) {
            EXPECT_TRUE(log.contains(Log::Level::Error, c.logged) ||
                        log.contains(Log::Level::Warning, c.logged));
        } else {
            // Only errors are ruled out when nothing is expected in the log; a warning does not
            // fail the case.
            EXPECT_FALSE(log.contains(Log::Level::Error, ""));
        }
    }
}

TEST_F(BotManagerTest, RandomBotsComeFromThePackagedNames) {
    BotManager& bots = start(CASINO_RESOURCE_DIR);
    bots.LoadData();
    ASSERT_FALSE(bots.nameLists.names.empty());
    const std::set<std::string> names(bots.nameLists.names.begin(), bots.nameLists.names.end());
    std::set<int> avatars;
    for (int i = 0; i < 500; ++i) {
        const UserModel bot = bots.GetRandomBot();
        EXPECT_GE(bot.id, 2);
        EXPECT_TRUE(names.count(bot.nickname)) << bot.nickname;
        avatars.insert(bot.avartar);
        EXPECT_EQ(bot.money, 100);
        EXPECT_EQ(bot.level, 1);
    }
    // Comparing whole sets checks the range and the coverage at once: a 0 or a 10 fails, and so
    // does a missing avatar. With even draws, the chance that 500 of them miss a given one of nine
    // is (8/9)^500, far below one in a billion.
    EXPECT_EQ(avatars, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(BotManagerTest, ABotNeverTakesANameAlreadyInTheField) {
    BotManager& bots = start(CASINO_RESOURCE_DIR);
    bots.LoadData();
    const std::vector<std::string>& names = bots.nameLists.names;
    // Leaves at least two taken names in allButOne below.
    ASSERT_GT(names.size(), 2u);
    // A field of twice as many players as there are names: numbered names follow.
    std::vector<std::string> field;
    // Each bot is drawn against the field so far and joins it before the next draw. With 3 names,
    // six draws leave at least three names to be made up.
    for (std::size_t i = 0; i < 2 * names.size(); ++i)
        field.push_back(bots.GetRandomBot(field).nickname);
    const std::set<std::string> unique(field.begin(), field.end());
    EXPECT_EQ(unique.size(), field.size());
    // With all names but one taken, that one comes or a numbered one.
    std::vector<std::string> allButOne(names.begin() + 1, names.end());
    const std::string name = bots.GetRandomBot(allButOne).nickname;
    EXPECT_EQ(std::count(allButOne.begin(), allButOne.end(), name), 0) << name;
}

TEST_F(BotManagerTest, WithoutNamesBotsAreNumberedPlayers) {
    // LoadData is not called, so the list of names stays empty and GetRandomName has to make names
    // up.
    BotManager& bots = start(folder);
    // The number may be negative, hence the optional minus sign.
    const std::regex numbered("Player_-?[0-9]+");
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        const std::string name = bots.GetRandomName();
        EXPECT_TRUE(std::regex_match(name, numbered)) << name;
        seen.insert(name);
    }
    // Repeats are allowed here, since no field is passed; the names just must not all be the same.
    EXPECT_GT(seen.size(), 1u);
}

}  // namespace
