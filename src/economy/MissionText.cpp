/*
 * Words the numbers and descriptions of mission rows, independent of the locale. StringId tells
 * whether a description is a lookup id, and Describe puts the tier's number, formatted by Number,
 * into the text.
 */
#include "economy/MissionText.h"

#include <array>
#include <charconv>
#include <cmath>

std::string MissionText::Number(float value) {
    if (!std::isfinite(value))
        return "0";
    // The largest float takes 39 digits in fixed form, so the buffer has room to spare.
    std::array<char, 64> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed);
    if (error != std::errc())
        return "0";
    std::string text(buffer.data(), end);
    // Negative zero is printed with its sign, which would look odd in a row.
    return text == "-0" ? "0" : text;
}

std::string MissionText::Describe(std::string_view format, float total) {
    static constexpr std::string_view kSlot = "{0}";
    const std::string number = Number(total);
    std::string text;
    std::size_t from = 0;
    for (std::size_t at = format.find(kSlot); at != std::string_view::npos;
         at = format.find(kSlot, from)) {
        text.append(format.substr(from, at - from)).append(number);
        from = at + kSlot.size();
    }
    text.append(format.substr(from));
    return text;
}

int MissionText::StringId(std::string_view description) {
    int id = -1;
    auto [end, error] =
        std::from_chars(description.data(), description.data() + description.size(), id);
    // Parsing stops at the first non-digit, so the end check turns down "12 spins". A leading
    // minus is refused because negative results mean "not an id", and a number too large for int
    // comes back as an error.
    if (description.empty() || error != std::errc() ||
        end != description.data() + description.size() || description.front() == '-') {
        return -1;
    }
    return id;
}
