/*
 * Feeds JSON text to the three parsers for reels, paylines and pay table, and checks both the
 * values read and the messages given for bad input. Small helpers produce a valid reel file in
 * which one strip can be swapped for a broken one. Written-out data must also parse back to the
 * same content. Failures are expected as SlotConfigError, with a message that names the file kind
 * and, where there is one, the member at fault.
 */
#include <gtest/gtest.h>

#include <string>

#include "slots/rules/SlotConfig.h"
#include "slots/rules/SlotConfigError.h"
#include "slots/rules/SlotMachineFixture.h"

namespace {

// The symbols go in as raw JSON, so a caller can pass wrong types such as a quoted string or a
// fraction.
std::string strip(const std::string& symbols) {
    return R"({"SymbolArray": [)" + symbols + R"(], "SymbolCount": [1]})";
}

// Only Reel_C can be replaced; the other four strips stay valid, so an error can come from that
// one alone. The argument is the member's whole value and need not be a strip at all: "7" makes it
// a plain number.
std::string reelText(const std::string& reelC = strip("4, 5, 6, 7")) {
    return R"({"Reel_A": )" + strip("1, 2, 3") + R"(, "Reel_B": )" + strip("4, 5, 6") +
           R"(, "Reel_C": )" + reelC + R"(, "Reel_D": )" + strip("7, 8, 9") + R"(, "Reel_E": )" +
           strip("10, 11, 12") + "}";
}

TEST(SlotConfigTest, ReadsTheThreeFiles) {
    const Reel reel = SlotConfig::ParseReel(reelText());
    // This strip has four symbols while the others have three, so strips may differ in length.
    EXPECT_EQ(reel.Reel_C.SymbolArray, (std::vector<std::int32_t>{4, 5, 6, 7}));
    EXPECT_EQ(reel.Reel_E.SymbolCount, (std::vector<std::int32_t>{1}));

    const Line line = SlotConfig::ParseLine(
        R"({"lines": [{"PayLineType": 7, "Reel_A": 1, "Reel_B": 2, "Reel_C": 3, "Reel_D": 2,
            "Reel_E": 1}]})");
    ASSERT_EQ(line.lines.size(), 1u);
    EXPECT_EQ(line.lines[0].PayLineType, 7);
    // The rows come back in reel order, A to E.
    EXPECT_EQ(line.lines[0].rows(), (std::array<int, 5>{1, 2, 3, 2, 1}));

    const SymbolReward reward = SlotConfig::ParseReward(
        R"({"rewards": [{"id": 2, "two": 0, "three": 8, "four": 12, "five": 20}]})");
    ASSERT_EQ(reward.rewards.size(), 1u);
    EXPECT_EQ(reward.rewards[0].id, 2);
    EXPECT_EQ(reward.rewards[0].five, 20);
}

TEST(SlotConfigTest, WritesWhatItReads) {
    const Reel reel = SlotFixture::tinyStrips();
    // Goes through the dumped text rather than the JSON object, so the result has passed the same
    // parsing as a file.
    const Reel again = SlotConfig::ParseReel(SlotConfig::ToJson(reel).dump());
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(again.at(i).SymbolArray, reel.at(i).SymbolArray);
    }
    const Line lines = SlotFixture::paylines();
    const Line linesAgain = SlotConfig::ParseLine(SlotConfig::ToJson(lines).dump());
    ASSERT_EQ(linesAgain.lines.size(), lines.lines.size());
    // One entry stands for all here; a wrong member name or order in the writer would show up in
    // it.
    EXPECT_EQ(linesAgain.lines[3].rows(), lines.lines[3].rows());
    const SymbolReward rewards = SlotFixture::payTable();
    const SymbolReward rewardsAgain = SlotConfig::ParseReward(SlotConfig::ToJson(rewards).dump());
    ASSERT_EQ(rewardsAgain.rewards.size(), rewards.rewards.size());
    EXPECT_EQ(rewardsAgain.rewards[3].id, 7);
    EXPECT_EQ(rewardsAgain.rewards[3].three, 5);
}

TEST(SlotConfigTest, NamesWhatIsWrongInAFile) {
    enum class File { Reel, Line, Reward };
    struct Case {
        File file;
        std::string text;
        // Part of the expected message, not all of it, so a case can stop before a limit it does
        // not want to fix.
        std::string message;
    };
    // Leaves out Reel_E and PayLineType, so each payline case can add a bad value or omit a member
    // while the rest stays valid.
    const std::string row = R"("Reel_A": 1, "Reel_B": 2, "Reel_C": 3, "Reel_D": 2)";
    // Each text breaks one rule. 4294967297 is 2^32 + 1: cut down to 32 bits it would turn into 1,
    // an acceptable symbol, so it has to be refused before narrowing. The hundred nested brackets
    // are well-formed JSON and fail on depth alone. Row 4 is the first value past the three
    // visible rows.
    const Case cases[] = {
        {File::Reel, "{\"Reel_A\": ", "reel: not valid JSON"},
        {File::Reel, "[1, 2]", "reel: must be a JSON object, not [1,2]"},
        {File::Reel, R"({"Reel_A": )" + strip("1, 2, 3") + "}", "reel: lacks the member Reel_B"},
        {File::Reel, reelText(strip("4, 5")),
         "reel: Reel_C.SymbolArray must hold at least 3 symbols, not 2"},
        {File::Reel, reelText(strip("4, \"x\", 6")),
         "reel: Reel_C.SymbolArray[1] must be a 32-bit whole number, not \"x\""},
        {File::Reel, reelText(strip("4, 0, 6")), "reel: Reel_C.SymbolArray[1] must be 1 to"},
        {File::Reel, reelText(strip("4, 5.5, 6")), "reel: Reel_C.SymbolArray[1] must be a 32-bit"},
        {File::Reel, reelText(strip("4, 5, 4294967297")), "reel: Reel_C.SymbolArray[2] must be"},
        {File::Reel, reelText(R"({"SymbolArray": 4})"),
         "reel: Reel_C.SymbolArray must be an array, not 4"},
        {File::Reel, reelText("7"), "reel: Reel_C must be an object, not 7"},
        {File::Reel, std::string(100, '[') + std::string(100, ']'), "nested deeper than 32 levels"},
        {File::Line, R"({"lines": []})", "line: lines holds no payline"},
        {File::Line, R"({"lines": {}})", "line: lines must be an array"},
        {File::Line, R"({"lines": [{)" + row + R"(, "Reel_E": 4, "PayLineType": 1}]})",
         "line: lines[0].Reel_E must be 1 to 3, not 4"},
        {File::Line, R"({"lines": [{)" + row + R"(, "Reel_E": 1}]})",
         "line: lines[0] lacks the member PayLineType"},
        {File::Reward, R"({"reward": []})", "reward: lacks the member rewards"},
        {File::Reward, R"({"rewards": [{"id": 7, "two": 1, "three": 2, "four": 3}]})",
         "reward: rewards[0] lacks the member five"},
        {File::Reward, R"({"rewards": [{"id": -7, "two": 1, "three": 2, "four": 3, "five": 4}]})",
         "reward: rewards[0].id must be 1 to"},
    };
    for (const Case& c : cases) {
        try {
            // The parsed result is dropped, because only the exception matters here.
            switch (c.file) {
                case File::Reel:
                    SlotConfig::ParseReel(c.text);
                    break;
                case File::Line:
                    SlotConfig::ParseLine(c.text);
                    break;
                case File::Reward:
                    SlotConfig::ParseReward(c.text);
                    break;
            }
            // Reached only when the parser did not throw. The failure is recorded without stopping
            // the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const SlotConfigError& error) {
            // An exception of another type is not caught here and fails the whole test, so parser
            // errors have to arrive as SlotConfigError.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << error.what() << "\n  expected: " << c.message;
        }
    }
}

}  // namespace
