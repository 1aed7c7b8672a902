#pragma once

#include <string>

// The machines' localized texts: a string id in the current language with its {0}
// filled in.
class SlotText {
  public:
    static constexpr int FREE_SPIN_COUNT = 4051;  // "FREE SPIN: {0}"

    static std::string Get(int id);
    static std::string Format(int id, const std::string& value);
    // Replaces every "{0}" of pattern with value.
    static std::string Fill(std::string pattern, const std::string& value);
};
