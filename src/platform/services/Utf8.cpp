#include "platform/services/Utf8.h"

namespace {

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Bytes of the character starting at text[at].
size_t characterSize(std::string_view text, size_t at) {
    auto lead = static_cast<unsigned char>(text[at]);
    size_t expected = lead < 0x80           ? 1
                      : (lead >> 5) == 0x6  ? 2
                      : (lead >> 4) == 0xE  ? 3
                      : (lead >> 3) == 0x1E ? 4
                                            : 1;
    size_t size = 1;
    while (size < expected && at + size < text.size() && isContinuation(text[at + size]))
        ++size;
    return size;
}

// Bytes of the well-formed character starting at text[at]; 0 when there is none.
size_t wellFormedSize(std::string_view text, size_t at) {
    auto byte = [&](size_t offset) -> unsigned {
        return at + offset < text.size() ? static_cast<unsigned char>(text[at + offset]) : 0u;
    };
    auto in = [](unsigned value, unsigned low, unsigned high) {
        return value >= low && value <= high;
    };
    const unsigned lead = byte(0);
    if (lead < 0x80)
        return 1;
    // The second byte's range depends on the lead (no overlongs, surrogates or values
    // past U+10FFFF); the later ones are plain continuation bytes.
    unsigned low = 0x80;
    unsigned high = 0xBF;
    size_t size = 0;
    if (in(lead, 0xC2, 0xDF)) {
        size = 2;
    } else if (in(lead, 0xE0, 0xEF)) {
        size = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (in(lead, 0xF0, 0xF4)) {
        size = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (!in(byte(1), low, high))
        return 0;
    for (size_t offset = 2; offset < size; ++offset) {
        if (!in(byte(offset), 0x80, 0xBF))
            return 0;
    }
    return size;
}

}  // namespace

size_t Utf8::length(std::string_view text) {
    size_t count = 0;
    for (size_t at = 0; at < text.size(); at += characterSize(text, at))
        ++count;
    return count;
}

void Utf8::popBack(std::string& text) {
    if (text.empty())
        return;
    // Step back over continuation bytes to the lead byte, but only as far as one
    // well-formed character reaches.
    size_t at = text.size() - 1;
    size_t back = 0;
    while (at > 0 && back < 3 && isContinuation(text[at])) {
        --at;
        ++back;
    }
    if (characterSize(text, at) != text.size() - at)
        at = text.size() - 1;  // a stray byte goes alone
    text.erase(at);
}

std::string_view Utf8::prefix(std::string_view text, size_t count) {
    size_t at = 0;
    for (size_t taken = 0; taken < count && at < text.size(); ++taken)
        at += characterSize(text, at);
    return text.substr(0, at);
}

std::string Utf8::valid(std::string_view text) {
    static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    std::string result;
    result.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const size_t size = wellFormedSize(text, at);
        if (size == 0) {
            result.append(kReplacement);
            ++at;
        } else {
            result.append(text.substr(at, size));
            at += size;
        }
    }
    return result;
}
