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

}  // namespace
