#pragma once

#include <string>

#include "odds/ArgumentError.h"

namespace PokerOdds {

// An argument outside the values an operation accepts; names the argument when the
// failure concerns one argument alone.
class ArgumentOutOfRangeError : public ArgumentError {
  public:
    // An empty name means the failure concerns no single argument.
    explicit ArgumentOutOfRangeError(const std::string& paramName = {});

    const std::string& paramName() const { return name; }

  private:
    std::string name;
};

}  // namespace PokerOdds
