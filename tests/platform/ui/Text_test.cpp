/*
 * Checks how a Text component turns a string, a box and a font size into positioned pieces. Each
 * test builds a label through the fixture, changes one setting and asks for the layout again, so a
 * setter must take effect on the next layout call. The expected numbers follow from the fixed
 * character width of the recording graphics, which lets wrapping, alignment and best fit be worked
 * out by hand.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/TemplateLoader.h"
#include "platform/core/View.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"

namespace {

// Characters are 0.55 x size wide: at size 20, 11 units each.
class TextTest : public UiTest {
  protected:
    Text* addLabel(const std::string& text, Vec2 box, float size = 20) {
        auto* label = addView("Label", {0, 0}, box)->addComponent<Text>();
        label->setText(text);
        label->setFontSize(size);
        return label;
    }
    // Copies just the strings, so that line breaking can be compared apart from positions.
    static std::vector<std::string> texts(const Text::Layout& layout) {
        std::vector<std::string> pieces;
        for (const auto& piece : layout.pieces)
            pieces.push_back(piece.text);
        return pieces;
    }
};

TEST_F(TextTest, WrapsAtWordsWithinTheBoxAndHonoursLineBreaks) {
    // The first typed line has 11 characters, 121 units, which is too wide for 100. It breaks
    // after "aaa bbb", 77 units, and the space at the break is dropped.
    Text* label = addLabel("aaa bbb ccc\nd", {100, 200});
    const auto& layout = label->layout(*graphics);
    EXPECT_EQ(texts(layout), (std::vector<std::string>{"aaa bbb", "ccc", "d"}));
    // Centred lines, the block centred vertically.
    EXPECT_FLOAT_EQ(layout.pieces[0].box.left, -38.5f);
    // Three lines of 20 make a block of 60, so it runs from 30 down to -30, with y growing
    // upwards.
    EXPECT_FLOAT_EQ(layout.pieces[0].box.top(), 30);
    EXPECT_FLOAT_EQ(layout.pieces[1].box.top(), 10);
    EXPECT_FLOAT_EQ(layout.pieces[2].box.bottom, -30);

    // Now only the typed line break splits the text, even though the first line is wider than the
    // box.
    label->setWrap(false);
    EXPECT_EQ(texts(label->layout(*graphics)), (std::vector<std::string>{"aaa bbb ccc", "d"}));
}

TEST_F(TextTest, AlignsEachLineAndTheBlockInTheBox) {
    Text* label = addLabel("ab", {100, 100});
    struct Case {
        Text::Align horizontal;
        Text::VerticalAlign vertical;
        Vec2 topLeft;
    };
    // "ab" measures 22 by 20. Against the right edge its left is 50 - 22 = 28, and at the bottom
    // its top is -50 + 20 = -30.
    const Case cases[] = {
        {Text::Align::Left, Text::VerticalAlign::Top, {-50, 50}},
        {Text::Align::Right, Text::VerticalAlign::Bottom, {28, -30}},
        {Text::Align::Center, Text::VerticalAlign::Middle, {-11, 10}},
    };
    for (const auto& c : cases) {
        label->setAlignment(c.horizontal, c.vertical);
        const auto& piece = label->layout(*graphics).pieces.at(0);
        EXPECT_FLOAT_EQ(piece.box.left, c.topLeft.x);
        EXPECT_FLOAT_EQ(piece.box.top(), c.topLeft.y);
    }
}

TEST_F(TextTest, BestFitShrinksUntilTheTextFitsButNotBelowTheMinimum) {
    Text* label = addLabel("aaaaaaaaaa", {100, 30});  // 110 wide at size 20
    label->setWrap(false);
    EXPECT_FLOAT_EQ(label->layout(*graphics).fontSize, 20);
    label->setBestFit(true, 10);
    const auto& fitted = label->layout(*graphics);
    // Ten characters are 99 wide at size 18 but 104.5 at 19.
    EXPECT_FLOAT_EQ(fitted.fontSize, 18);
    EXPECT_LE(fitted.extent.x, 100);

    // Forty characters still need 220 units at size 10, so the minimum wins and the text
    // overflows.
    label->setText(std::string(40, 'a'));
    EXPECT_FLOAT_EQ(label->layout(*graphics).fontSize, 10);
}

TEST_F(TextTest, FontSizesAreKeptInTheSupportedRange) {
    struct Case {
        float given;
        float kept;
    };
    // Zero, negative and NaN sizes become 1, and sizes above 1000 become 1000.
    const Case cases[] = {{50, 50},    {0, 1},       {-5, 1},     {std::nanf(""), 1},
                          {1e8, 1000}, {1e30, 1000}, {1000, 1000}};
    Text* label = addLabel("hello", {100, 30});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        label->setFontSize(c.given);
        EXPECT_EQ(label->fontSize(), c.kept);
    }
}

// A size beyond where a float counts in whole steps, bound from a file: the best fit
// still ends, at the size that fits.
TEST_F(TextTest, BestFitFromAHugeBoundSizeEnds) {
    auto node = nlohmann::json::parse(R"({"size": [100, 30], "components": [{"type": "Text",
        "text": "hello", "fontSize": 100000000, "bestFit": true, "minFontSize": 1e12}]})");
    View* root = TemplateLoader(engine->resources()).instantiate(node, "T", scene());
    ASSERT_NE(root, nullptr);
    Text* label = root->getComponent<Text>();
    EXPECT_EQ(label->fontSize(), Text::kMaxFontSize);
    // The bound minimum is far above the maximum, so there is no room to shrink and the size stays
    // at the maximum although the text does not fit.
    EXPECT_FLOAT_EQ(label->layout(*graphics).fontSize, Text::kMaxFontSize);
    label->setBestFit(true, 10);
    // Height decides here: one line at size 30 fills the box, while its width is only 82.5 of 100.
    EXPECT_FLOAT_EQ(label->layout(*graphics).fontSize, 30);
    step();  // drawn too, through the renderer's texture of the text
}

TEST_F(TextTest, RichRunsKeepTheirStylesAndScaleWithBestFit) {
    Text* label = addLabel("x<size=40>y</size><b>z</b>", {300, 100});
    auto pieces = label->layout(*graphics).pieces;
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_FLOAT_EQ(pieces[1].style.size, 40);
    EXPECT_TRUE(pieces[2].style.bold);
    // Mixed sizes share the line's bottom.
    EXPECT_FLOAT_EQ(pieces[0].box.bottom, pieces[1].box.bottom);
    EXPECT_EQ(label->shownText(), "xyz");

    label->setBestFit(true, 5);
    // The size 40 run is taller than the new box, so everything has to shrink. Both sizes must
    // shrink by one factor to keep the ratio 40 / 20 = 2.
    label->view().setSize({300, 20});
    pieces = label->layout(*graphics).pieces;
    EXPECT_FLOAT_EQ(pieces[1].style.size / pieces[0].style.size, 2);
    EXPECT_LE(pieces[1].box.height, 20);

    // With rich text off the tags are ordinary characters and are shown.
    label->setRichText(false);
    EXPECT_EQ(label->shownText(), "x<size=40>y</size><b>z</b>");
}

}  // namespace
