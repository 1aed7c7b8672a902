#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

#include "host/Texts.h"
#include "support/RecordingGameHost.h"

namespace {

TEST(Texts, FillReplacesEverySlotAndLeavesOtherBracesAlone) {
    const std::pair<const char*, const char*> cases[] = {
        {"Play {0} hands", "Play 7 hands"},
        {"{0}/{0}", "7/7"},
        {"{0}", "7"},
        {"No slot {1}", "No slot {1}"},
        {"", ""},
        {"{0", "{0"},
        {"{{0}}", "{7}"},
    };
    for (const auto& [pattern, expected] : cases)
        EXPECT_EQ(Texts::Fill(pattern, "7"), expected) << pattern;
    // A value that itself reads "{0}" is put in once, not filled again.
    EXPECT_EQ(Texts::Fill("a {0} b {0}", "{0}"), "a {0} b {0}");
}

TEST(Texts, NumbersInTheirShortestPlainForm) {
    const std::pair<float, const char*> cases[] = {
        {10, "10"},
        {2.5f, "2.5"},
        {0.1f, "0.1"},
        {1e6f, "1000000"},
        {0, "0"},
        {-0.0f, "0"},
        {-3, "-3"},
        {std::numeric_limits<float>::quiet_NaN(), "0"},
        {std::numeric_limits<float>::infinity(), "0"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(Texts::PlainNumber(value), expected) << value;
}

TEST(Texts, LookUpAndFillGoThroughTheHostsLanguage) {
    RecordingGameHost host;
    const Texts texts(host);
    EXPECT_EQ(texts.get(3105), "text 3105");
    // The recording host has no slot in its texts: the id's text comes back as it is.
    EXPECT_EQ(texts.fill(3105, "2"), "text 3105");
}

}  // namespace
