#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Coin sums that stop at the ends of the 64-bit range instead of wrapping: a wallet
// that overflowed would turn a fortune into a debt.
class MoneyArithmetic {
  public:
    static constexpr std::int64_t add(std::int64_t a, std::int64_t b) {
        std::int64_t sum = 0;
        if (!__builtin_add_overflow(a, b, &sum))
            return sum;
        return b > 0 ? std::numeric_limits<std::int64_t>::max()
                     : std::numeric_limits<std::int64_t>::min();
    }
    static constexpr std::int64_t subtract(std::int64_t a, std::int64_t b) {
        std::int64_t difference = 0;
        if (!__builtin_sub_overflow(a, b, &difference))
            return difference;
        return b < 0 ? std::numeric_limits<std::int64_t>::max()
                     : std::numeric_limits<std::int64_t>::min();
    }
    // A table's coin amount as whole coins: truncated, nan as 0, saturated at the ends
    // of the 64-bit range.
    static std::int64_t wholeCoins(float amount) {
        if (std::isnan(amount))
            return 0;
        // 2^63 is exactly representable; anything at or beyond it saturates.
        constexpr float kLimit = 9223372036854775808.0f;
        if (amount >= kLimit)
            return std::numeric_limits<std::int64_t>::max();
        if (amount <= -kLimit)
            return std::numeric_limits<std::int64_t>::min();
        return static_cast<std::int64_t>(std::trunc(amount));
    }
};
