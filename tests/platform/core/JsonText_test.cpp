/*
 * Checks that JSON parsing refuses malformed or too deeply nested text with a reason, and that
 * excerpts of values stay short and valid UTF-8. Both tests run through tables of named cases,
 * with nested() building the deep arrays.
 */
#include "platform/services/JsonText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// nested(2, "7") gives [[7]]. With nothing inside, the innermost empty array still counts as a
// level.
std::string nested(int depth, const std::string& inner = "") {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

TEST(JsonText, RefusesMalformedTextAndTextNestedTooDeep) {
    struct Case {
        const char* name;
        std::string text;
        bool parses;
        const char* why;  // part of the reason given when refused
    };
    // Arrays and objects count together: 127 arrays around one object just pass, while 128 around
    // an empty object are one level too many. The deep torn text is refused for its depth, so the
    // limit acts before the missing end is noticed.
    const std::vector<Case> cases = {
        {"Plain", R"({"a": [1, {"b": null}]})", true, ""},
        {"AtTheLimit", nested(JsonText::kMaxDepth, "7"), true, ""},
        {"ObjectsAtTheLimit", nested(JsonText::kMaxDepth - 1, R"({"x": 1})"), true, ""},
        {"OneTooDeep", nested(JsonText::kMaxDepth + 1), false, "nested deeper than 128 levels"},
        {"ObjectOneTooDeep", nested(JsonText::kMaxDepth, "{}"), false, "nested deeper than 128"},
        // Far deeper than the stack could take through a copy or a dump.
        {"HugelyDeep", R"({"Money": )" + nested(200000) + "}", false, "nested deeper"},
        {"DeepButTorn", std::string(100000, '['), false, "nested deeper"},
        {"Torn", R"({"a": )", false, "parse error"},
        {"NotUtf8", "\"\xff\"", false, "parse error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        std::optional<nlohmann::json> json = JsonText::parse(c.text, why);
        EXPECT_EQ(json.has_value(), c.parses);
        // The library's own parser serves as the yardstick for accepted text only, since it throws
        // on malformed input.
        if (c.parses)
            EXPECT_EQ(*json, nlohmann::json::parse(c.text));
        else
            EXPECT_NE(why.find(c.why), std::string::npos) << why;
        // The kept-order flavour, used for files people read, refuses the same.
        std::string orderedWhy;
        EXPECT_EQ(JsonText::parse<nlohmann::ordered_json>(c.text, orderedWhy).has_value(),
                  c.parses);
    }
}

TEST(JsonText, ExcerptIsShortValidAndNeverFails) {
    struct Case {
        const char* name;
        nlohmann::json value;
        std::string expected;
    };
    const std::string longText(200, 'x');
    // The limit is 80 bytes before the dots, opening quote included: 1 + 79 for the long text. A
    // cut excerpt has no closing quote. The stray byte 0xff becomes the three-byte replacement
    // character, where the library's default dump would throw.
    const std::vector<Case> cases = {
        {"Short", nlohmann::json{{"a", 1}}, R"({"a":1})"},
        {"Long", longText, std::string("\"").append(79, 'x').append("...")},
        // "é" is two bytes, the second at byte 80: it is not split.
        {"CutBeforeACharacter", std::string(78, 'x') + "\xc3\xa9yz",
         std::string("\"").append(78, 'x').append("...")},
        {"NotUtf8", std::string("a\xff"), "\"a\xef\xbf\xbd\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JsonText::excerpt(c.value), c.expected);
    }
}

}  // namespace
