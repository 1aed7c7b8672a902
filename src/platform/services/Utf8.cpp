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
