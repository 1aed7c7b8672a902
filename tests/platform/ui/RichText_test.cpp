/*
 * Checks how marked-up text is split into styled runs. A table pairs each input with the exact
 * runs RichText::parse should return, all starting from one base style, so a run's style shows
 * which tags were open around it. A second test checks that plain strips the same tags and keeps
 * the rest.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/RichText.h"

namespace {

const TextStyle kBase{20, {255, 255, 255, 255}, false};
// Dereferenced during static initialisation, before any test runs, so "red" must be a name
// Color::parse knows.
const Color kRed = *Color::parse("red");
const Color kHex{0x12, 0x34, 0x56, 255};

TextStyle with(float size, Color color, bool bold) {
    return {size, color, bold};
}

struct Case {
    const char* name;
    std::string text;
    std::vector<TextRun> runs;
};

TEST(RichText, ParsesTheSubsetAndShowsAnythingElseLiterally) {
    const Color white = kBase.color;
    // In the nested case y takes size 30 but keeps red and bold from the outer tags. In the
    // crossed case </b> does not match the innermost open tag, so it stays as text and both styles
    // last until </color>.
    const Case cases[] = {
        {"plain", "Hello", {{"Hello", kBase}}},
        {"empty", "", {}},
        {"bold", "a<b>b</b>c", {{"a", kBase}, {"b", with(20, white, true)}, {"c", kBase}}},
        {"size", "<size=40>Big</size> small", {{"Big", with(40, white, false)}, {" small", kBase}}},
        {"fractional size", "<size=12.5>x</size>", {{"x", with(12.5f, white, false)}}},
        {"named colour", "<color=red>R</color>", {{"R", with(20, kRed, false)}}},
        {"hex colour", "<color=#123456>H</color>", {{"H", with(20, kHex, false)}}},
        {"quoted colour", "<color=\"red\">R</color>", {{"R", with(20, kRed, false)}}},
        {"nested",
         "<b><color=red>x<size=30>y</size></color>z</b>",
         {{"x", with(20, kRed, true)}, {"y", with(30, kRed, true)}, {"z", with(20, white, true)}}},
        {"unclosed runs to the end", "a<b>bc", {{"a", kBase}, {"bc", with(20, white, true)}}},
        {"unknown tag", "<i>x</i>", {{"<i>x</i>", kBase}}},
        {"bad size", "<size=big>x</size>", {{"<size=big>x</size>", kBase}}},
        {"zero size", "<size=0>x", {{"<size=0>x", kBase}}},
        {"unknown colour", "<color=mauve>x</color>", {{"<color=mauve>x</color>", kBase}}},
        {"stray closing tag", "x</b>", {{"x</b>", kBase}}},
        {"crossed closing tag", "<b><color=red>x</b>y</color>", {{"x</b>y", with(20, kRed, true)}}},
        {"no closing bracket", "a < b <b", {{"a < b <b", kBase}}},
        {"adjacent same style merge", "<b>a</b><b>b</b>", {{"ab", with(20, white, true)}}},
        {"multi-byte text", "<b>♠♥</b> Việt", {{"♠♥", with(20, white, true)}, {" Việt", kBase}}},
    };
    // All cases share this assertion, so the name is what identifies a failing row.
    for (const auto& c : cases)
        EXPECT_EQ(RichText::parse(c.text, kBase), c.runs) << c.name;
}

TEST(RichText, PlainDropsOnlyRealTags) {
    EXPECT_EQ(RichText::plain("<b>Win</b> <color=gold>100</color> <i>x</i>"), "Win 100 <i>x</i>");
}

}  // namespace
