/*
 * Looks up texts through the host, fills their slots and formats floats without an exponent.
 */
#include "host/Texts.h"

#include <array>
#include <charconv>
#include <cmath>

#include "host/GameHost.h"

std::string Texts::get(int id) const {
    return host_.text(id);
}

std::string Texts::fill(int id, std::string_view value) const {
    return Fill(get(id), value);
}

// The search runs over pattern, not over the output. With "{0} of {0}" and "5", from moves 0, 3,
// 10 and the result is "5 of 5".
std::string Texts::Fill(std::string_view pattern, std::string_view value) {
    static constexpr std::string_view kSlot = "{0}";
    std::string text;
    std::size_t from = 0;
    for (std::size_t at = pattern.find(kSlot); at != std::string_view::npos;
         at = pattern.find(kSlot, from)) {
        text.append(pattern.substr(from, at - from)).append(value);
        from = at + kSlot.size();
    }
    text.append(pattern.substr(from));
    return text;
}

std::string Texts::PlainNumber(float value) {
    if (!std::isfinite(value))
        return "0";
    std::array<char, 64> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed);
    if (error != std::errc())
        return "0";
    // to_chars writes no terminating zero, so the string must be cut at end.
    std::string text(buffer.data(), end);
    return text == "-0" ? "0" : text;
}
