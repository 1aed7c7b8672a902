/*
 * Defines two constant-initialized tables, 169 rows by nine, holding only zeros.
 */
#include "odds/Hand.h"
namespace PokerOdds {
constinit const std::array<std::array<double, 9>, 169> Hand::PreCalcPlayerOdds{};
constinit const std::array<std::array<double, 9>, 169> Hand::PreCalcOppOdds{};
}  // namespace PokerOdds
