/*
 * Tests how game tables and records are read from text. Tables are tab separated: the first line
 * is a header, and each later line fills a Row through the member pointers that Fields lists, in
 * that order. JSON records go through from_json instead. In both, bad input never reaches the
 * caller as an exception; it gives fewer rows or a default record plus an error in the log, which
 * errorMentions searches.
 */
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/services/LogCapture.h"
#include "shell/frame/FrameFixture.h"
#include "shell/frame/GameData.h"

namespace {

// The starting values differ from what an empty cell gives, 0 or empty text, so a test can tell a
// filled field from an untouched one.
struct Row {
    int Id = -1;
    std::string Name = "unset";
    std::int64_t Amount = -1;
    float Rate = -1;
    // Not a table type: stays as made.
    std::vector<int> Extra = {42};

    // The order here is the column order. Moving an entry changes which cell a member receives,
    // whatever the header says.
    static constexpr auto Fields() {
        return std::make_tuple(&Row::Id, &Row::Name, &Row::Amount, &Row::Rate, &Row::Extra);
    }
};

struct Record {
    std::string name;
    int count = 0;
    std::vector<std::int64_t> values;
};
// Members missing from the file keep their defaults; only reading is needed here.
void from_json(const nlohmann::json& json, Record& record) {
    const Record defaults;
    record.name = json.value("name", defaults.name);
    record.count = json.value("count", defaults.count);
    record.values = json.value("values", defaults.values);
}

class GameDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EngineConfig config;
        config.resourceDir = resources.path().string();
        engine = std::make_unique<Engine>(std::move(config));
    }
    void TearDown() override { engine.reset(); }

    // All fragments must be in the same Error line; matches spread over several lines don't count.
    bool errorMentions(const std::vector<std::string>& fragments) const {
        for (const auto& line : log.lines()) {
            bool all = line.level == Log::Level::Error;
            for (const auto& fragment : fragments)
                all = all && line.text.find(fragment) != std::string::npos;
            if (all)
                return true;
        }
        return false;
    }

    TempFolder resources;
    LogCapture log;
    std::unique_ptr<Engine> engine;
};

TEST_F(GameDataTest, RowsFillFieldsInDeclarationOrderByType) {
    // The amount needs more than 32 bits. The blank line is skipped without an error, and the last
    // row has six cells for five fields: the extra one is ignored.
    auto rows = GameData::ParseDatas<Row>(
        "Id\tName\tAmount\tRate\tExtra\n"
        "1\t Ace \t9000000000\t2.5\tignored\n"
        "\n"
        "-3\t\t\t\t\tsurplus cell\n",
        "Configs/Test");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Id, 1);
    EXPECT_EQ(rows[0].Name, " Ace ");  // text cells are not trimmed
    EXPECT_EQ(rows[0].Amount, 9000000000);
    EXPECT_FLOAT_EQ(rows[0].Rate, 2.5f);
    // The cell "ignored" takes up the fifth column but never reaches the field.
    EXPECT_EQ(rows[0].Extra, std::vector<int>{42});
    // Empty number cells are 0, an empty text cell is empty.
    EXPECT_EQ(rows[1].Id, -3);
    EXPECT_EQ(rows[1].Name, "");
    EXPECT_EQ(rows[1].Amount, 0);
    EXPECT_EQ(rows[1].Rate, 0);
    EXPECT_FALSE(errorMentions({"Configs/Test"}));
}

TEST_F(GameDataTest, HeaderOnlyOrEmptyTextGivesNoRows) {
    EXPECT_TRUE(GameData::ParseDatas<Row>("Id\tName\tAmount\tRate\tExtra\n", "t").empty());
    EXPECT_TRUE(GameData::ParseDatas<Row>("", "t").empty());
    EXPECT_TRUE(GameData::ParseDatas<Row>("\n\n", "t").empty());
}

TEST_F(GameDataTest, WindowsLineEndsDoNotLeakIntoTheLastCell) {
    auto rows =
        GameData::ParseDatas<Row>("Id\tName\tAmount\tRate\tExtra\r\n7\tx\t1\t1\tz\r\n", "t");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Id, 7);
}

TEST_F(GameDataTest, MalformedRowsAreLoggedWithFileAndLineAndTheRestLoads) {
    struct Case {
        const char* row;
        std::vector<std::string> mentions;
    };
    // The first row has 2 of the 5 cells needed. 99999999999 doesn't fit an int, and 1e39 lies
    // beyond the largest float, about 3.4e38. Words such as nan and inf are refused although many
    // parsers accept them.
    const Case cases[] = {
        {"2\tshort", {"Configs/Bad", "line 3", "2 cells", "5"}},
        {"x\tname\t1\t1\t", {"Configs/Bad", "line 3", "column 1", "Id", "\"x\""}},
        {"2\tname\t12abc\t1\t", {"Configs/Bad", "line 3", "column 3", "Amount"}},
        {"2\tname\t1\tfast\t", {"Configs/Bad", "line 3", "column 4", "Rate"}},
        {"99999999999\tname\t1\t1\t", {"Configs/Bad", "line 3", "column 1"}},
        {"2\tname\t1\tnan\t", {"Configs/Bad", "line 3", "column 4", "\"nan\"", "not a number"}},
        {"2\tname\t1\tinf\t", {"Configs/Bad", "line 3", "column 4", "\"inf\""}},
        {"2\tname\t1\t-infinity\t", {"Configs/Bad", "line 3", "column 4", "Rate"}},
        {"2\tname\t1\t1e39\t", {"Configs/Bad", "line 3", "column 4", "Rate"}},
    };
    for (const Case& c : cases) {
        // Clears the errors of the case before, which could otherwise satisfy this one.
        log.clear();
        // The tab at the end of the good rows makes an empty fifth cell; without it they would be
        // one cell short and be refused too.
        std::string text = std::string("Id\tName\tAmount\tRate\tExtra\n1\tfirst\t1\t1\t\n") +
                           c.row + "\n3\tlast\t3\t3\t\n";
        auto rows = GameData::ParseDatas<Row>(text, "Configs/Bad");
        ASSERT_EQ(rows.size(), 2u) << c.row;
        EXPECT_EQ(rows[0].Name, "first");
        EXPECT_EQ(rows[1].Name, "last");
        EXPECT_TRUE(errorMentions(c.mentions)) << c.row;
    }
}

TEST_F(GameDataTest, NumberCellsTakeSignsAndSurroundingBlanks) {
    // The header is a single "h", which shows that its names and cell count play no part in
    // matching the columns.
    auto rows = GameData::ParseDatas<Row>("h\n+5\tn\t -7 \t-0.25\t\n", "t");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Id, 5);
    EXPECT_EQ(rows[0].Amount, -7);
    EXPECT_FLOAT_EQ(rows[0].Rate, -0.25f);
}

TEST_F(GameDataTest, PackagedTableLoadsAndAMissingOneIsAnEmptyListWithAnError) {
    // Callers give the path without its extension; tables are stored as .txt and records as .json.
    resources.write("Configs/Test/Table.txt",
                    "Id\tName\tAmount\tRate\tExtra\n4\tfour\t40\t0.5\t\n");
    auto rows = GameData::LoadDatas<Row>("Configs/Test/Table");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Name, "four");

    EXPECT_TRUE(GameData::LoadDatas<Row>("Configs/Test/Missing").empty());
    EXPECT_TRUE(errorMentions({"Configs/Test/Missing"}));
}

TEST_F(GameDataTest, JsonRecordLoadsByFieldNameAndBadOnesGiveADefault) {
    // The good file lacks "count" and has an unknown "other": the first keeps its default of 0 and
    // the second is ignored.
    resources.write("Games/Test/Good.json", R"({"name": "fruit", "values": [1, 2], "other": 1})");
    resources.write("Games/Test/Broken.json", R"({"name": "fruit", )");
    resources.write("Games/Test/WrongType.json", R"({"name": 5})");

    Record good = GameData::LoadData<Record>("Games/Test/Good");
    EXPECT_EQ(good.name, "fruit");
    EXPECT_EQ(good.count, 0);
    EXPECT_EQ(good.values, (std::vector<std::int64_t>{1, 2}));

    // Text that ends early, a number where text belongs and an absent file all end the same way: a
    // default record and an error naming the path.
    for (const char* path : {"Games/Test/Broken", "Games/Test/WrongType", "Games/Test/Missing"}) {
        log.clear();
        Record bad = GameData::LoadData<Record>(path);
        EXPECT_EQ(bad.name, "") << path;
        EXPECT_TRUE(errorMentions({path})) << path;
    }
}

}  // namespace
