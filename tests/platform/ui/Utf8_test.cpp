#include <string>

#include <gtest/gtest.h>

#include "platform/services/Utf8.h"

namespace {

TEST(Utf8, CountsAndCutsWholeCharacters) {
    const std::string text = "aé♠😀";  // 1, 2, 3 and 4 bytes
    EXPECT_EQ(Utf8::length(text), 4u);
    EXPECT_EQ(Utf8::prefix(text, 2), "aé");
    EXPECT_EQ(Utf8::prefix(text, 10), text);

    std::string shrinking = text;
    const char* expected[] = {"aé♠", "aé", "a", ""};
    for (const char* left : expected) {
        Utf8::popBack(shrinking);
        EXPECT_EQ(shrinking, left);
    }
    Utf8::popBack(shrinking);  // empty stays empty
    EXPECT_EQ(shrinking, "");
}

TEST(Utf8, BrokenSequencesGoByteByByte) {
    std::string stray = "a\x80\x80";
    EXPECT_EQ(Utf8::length(stray), 3u);
    Utf8::popBack(stray);
    EXPECT_EQ(stray, "a\x80");
    std::string cut = "a\xE2\x99";  // a three-byte character missing its last byte
    EXPECT_EQ(Utf8::length(cut), 2u);
    Utf8::popBack(cut);
    EXPECT_EQ(cut, "a");
}

// Each byte that starts no well-formed character becomes one U+FFFD; good text is kept.
TEST(Utf8, ValidReplacesWhatIsNotUtf8) {
    const std::string r = "\xEF\xBF\xBD";
    const std::pair<std::string, std::string> cases[] = {
        {"aé♠😀", "aé♠😀"},
        {"Ann\xFF"
         "e",
         "Ann" + r + "e"},
        {"\x80", r},
        {"a\xE2\x99", "a" + r + r},                // cut short
        {"\xC0\xAF", r + r},                       // overlong "/"
        {"\xE0\x80\xAF", r + r + r},               // overlong, three bytes
        {"\xED\xA0\x80", r + r + r},               // a surrogate
        {"\xF4\x90\x80\x80", r + r + r + r},       // past U+10FFFF
        {"\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},  // U+10FFFF itself
        {"", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Utf8::valid(text), expected) << testing::PrintToString(text);
}

}  // namespace
