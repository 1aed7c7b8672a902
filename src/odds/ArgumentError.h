#pragma once

#include <stdexcept>
#include <string>

namespace PokerOdds {

// A bad argument handed to the odds engine, such as unreadable card text.
class ArgumentError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

}  // namespace PokerOdds
