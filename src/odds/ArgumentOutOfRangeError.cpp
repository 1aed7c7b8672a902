/*
 * Builds the failure's message from the argument's name and keeps the name for callers.
 */
#include "odds/ArgumentOutOfRangeError.h"

namespace PokerOdds {

namespace {

std::string describe(const std::string& paramName) {
    std::string text = "Specified argument was out of the range of valid values.";
    // An empty name leaves the message without the parameter suffix.
    if (!paramName.empty()) {
        text += " (Parameter '" + paramName + "')";
    }
    return text;
}

}  // namespace

ArgumentOutOfRangeError::ArgumentOutOfRangeError(const std::string& paramName)
    : ArgumentError(describe(paramName)), name(paramName) {}

}  // namespace PokerOdds
