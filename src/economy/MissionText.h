#pragma once

#include <string>
#include <string_view>

// How a mission row words its numbers and descriptions.
class MissionText {
  public:
    // The shortest plain decimal form: 10 as "10", 2.5 as "2.5", never an exponent.
    static std::string Number(float value);
    // format with every "{0}" replaced by Number(total).
    static std::string Describe(std::string_view format, float total);
    // The string id a description of digits only names; -1 for any other text.
    static int StringId(std::string_view description);
};
