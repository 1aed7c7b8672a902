#pragma once

#include <stdexcept>

// A machine's reel, line or reward file that cannot be used; what() says which value
// and why.
class SlotConfigError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
