#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "base/RandomSource.h"
#include "base/TablePlaces.h"

namespace {

// Hands out the given draws in order and counts them; the lowest value once they run out.
class Draws : public RandomSource {
  public:
    explicit Draws(std::deque<int> values) : values(std::move(values)) {}
    int range(int a, int b) override {
        ++drawn;
        if (b <= a || values.empty())
            return a;
        const int value = values.front();
        values.pop_front();
        return value;
    }
    float rangeFloat(float a, float) override { return a; }

    std::deque<int> values;
    int drawn = 0;
};

TEST(TablePlaces, ThePlayerSitsFirstAndBotsDrawUntilAFreePlace) {
    struct Case {
        std::vector<bool> taken;
        bool isHuman;
        std::deque<int> draws;
        int place;
        int drawn;
    };
    const bool X = true;
    const bool o = false;
    for (const Case& c : {
             Case{{o, o, o, o, o}, true, {}, 0, 0},
             Case{{X, o, o, o, o}, true, {}, -1, 0},
             // Nobody else sits before the player, and a full table draws nothing.
             Case{{o, o, o, o, o}, false, {}, -1, 0},
             Case{{X, X, X, X, X}, false, {}, -1, 0},
             // Taken places drawn are drawn again.
             Case{{X, X, o, X, o}, false, {1, 3, 4}, 4, 3},
             Case{{X, o, o, o, o}, false, {2}, 2, 1},
             Case{{}, true, {}, -1, 0},
         }) {
        Draws random(c.draws);
        EXPECT_EQ(TablePlaces::pick(c.taken, c.isHuman, random), c.place) << c.draws.size();
        EXPECT_EQ(random.drawn, c.drawn) << c.draws.size();
    }
}

TEST(TablePlaces, SeatsAreNumberedOverTheTakenPlacesInPlaceOrder) {
    EXPECT_EQ(TablePlaces::seatNumbers({true, false, true, true, false}),
              (std::vector<int>{1, 0, 2, 3, 0}));
    EXPECT_EQ(TablePlaces::seatNumbers({false, false}), (std::vector<int>{0, 0}));
    EXPECT_EQ(TablePlaces::seatNumbers({}), std::vector<int>{});
}

}  // namespace
