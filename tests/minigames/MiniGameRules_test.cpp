/*
 * Checks the rules of two minigames as plain functions, with no scene or dialog. Random numbers
 * reach the rules through RandomSource, so a scripted source can fix each draw and the expected
 * prize or number of turns follows exactly.
 */
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "minigames/Mini777Rule.h"
#include "minigames/WheelLuckyRule.h"

namespace {

// Answers each draw with the next number the test gives.
class ScriptedRandom : public RandomSource {
  public:
    explicit ScriptedRandom(std::deque<int> numbers) : numbers_(std::move(numbers)) {}
    // The upper bound is ignored and numbers are not clamped, so a test must script values that
    // fit the draw. Once the script runs out, the lower bound is returned.
    int range(int a, int) override {
        if (numbers_.empty())
            return a;
        const int next = numbers_.front();
        numbers_.pop_front();
        return next;
    }
    float rangeFloat(float a, float) override { return a; }

  private:
    std::deque<int> numbers_;
};

TEST(Mini777Rule, PrizeIsTheNumberOnTheReelsWithTriplesApart) {
    struct Case {
        Mini777Rule::Reels reels;
        std::int64_t prize;
    };
    // Three equal digits d pay d * 1111, except three zeros, which pay 5000, so no result pays
    // nothing. Otherwise the digits are read as one number and leading zeros drop out: {0, 7, 7}
    // pays 77.
    const Case cases[] = {
        {{0, 0, 0}, 5000}, {{9, 9, 9}, 9999}, {{7, 7, 7}, 7777}, {{1, 1, 1}, 1111},
        {{1, 2, 1}, 121},  {{0, 0, 7}, 7},    {{3, 0, 7}, 307},  {{0, 0, 1}, 1},
        {{9, 9, 8}, 998},  {{0, 7, 7}, 77},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mini777Rule::Prize(c.reels), c.prize) << c.reels[0] << c.reels[1] << c.reels[2];
    }
}

TEST(Mini777Rule, TheFirstDrawIsTheUnitsOnTheRightmostReel) {
    ScriptedRandom random({3, 2, 1});  // u, t, h
    const Mini777Rule::Reels reels = Mini777Rule::Draw(random);
    EXPECT_EQ(reels, (Mini777Rule::Reels{1, 2, 3}));
    EXPECT_EQ(Mini777Rule::Prize(reels), 123);
}

TEST(WheelLuckyRule, TheDrawPicksTheFirstRangeHoldingTheNumber) {
    // The last two numbers of a row bound its range, the lower one included and the upper one not:
    // 49 falls in the first row and 50 in the second.
    const std::vector<WheelLuckyModel> table = {
        {0, 100, 50, 0, 50},
        {1, 5000, 50, 50, 100},
        {2, 9, 0, 40, 60},  // overlaps: never reached before the rows above
    };
    struct Case {
        int r;
        std::int64_t gold;
    };
    for (const Case& c : {Case{0, 100}, Case{49, 100}, Case{50, 5000}, Case{99, 5000}}) {
        const auto prize = WheelLuckyRule::PrizeFor(table, c.r);
        ASSERT_TRUE(prize) << c.r;
        EXPECT_EQ(prize->gold, c.gold) << c.r;
    }
    // A number outside the ranges, or an empty table, gives no prize, so callers must test the
    // result before reading it.
    EXPECT_FALSE(WheelLuckyRule::PrizeFor(table, 100));
    EXPECT_FALSE(WheelLuckyRule::PrizeFor({}, 10));
    EXPECT_FALSE(WheelLuckyRule::PrizeFor({{0, 1, 0, 10, 20}}, 5));
}

TEST(WheelLuckyRule, SpinsEndOnTheSegmentAfterWholeTurnsAndEaseInAndOut) {
    // Eight segments of 45 degrees, turning the negative way.
    EXPECT_FLOAT_EQ(WheelLuckyRule::FinalAngle(0, -1, 6, 8), -2160);
    // Six turns and three segments: 6 * 360 + 3 * 45 = 2295, negative for the direction.
    EXPECT_FLOAT_EQ(WheelLuckyRule::FinalAngle(3, -1, 6, 8), -2295);
    EXPECT_FLOAT_EQ(WheelLuckyRule::FinalAngle(7, -1, 11, 8), -(3960 + 315));
    // With no segments only the whole turns are left, and nothing is divided by zero.
    EXPECT_FLOAT_EQ(WheelLuckyRule::FinalAngle(2, -1, 6, 0), -2160);
    ScriptedRandom random({6, 11});
    EXPECT_EQ(WheelLuckyRule::DrawTurns(random), 6);
    EXPECT_EQ(WheelLuckyRule::DrawTurns(random), 11);

    EXPECT_FLOAT_EQ(WheelLuckyRule::Ease(0), 0);
    EXPECT_FLOAT_EQ(WheelLuckyRule::Ease(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(WheelLuckyRule::Ease(1), 1);
    // Progress past the end is held at 1, so a late frame cannot carry the wheel beyond its angle.
    EXPECT_FLOAT_EQ(WheelLuckyRule::Ease(2), 1);
    EXPECT_LT(WheelLuckyRule::Ease(0.1f), 0.1f);  // a slow start
    EXPECT_GT(WheelLuckyRule::Ease(0.9f), 0.9f);  // and a slow stop
}

}  // namespace
