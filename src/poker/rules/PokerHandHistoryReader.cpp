/*
 * Turns PHH text into Hand records, stopping at the first problem. read() walks the lines: a "[n]"
 * line opens a hand and the "key = value" lines after it fill that hand. bracketDepth tells read()
 * how many lines a value spans, ValueParser turns the joined text into a Value, and assign checks
 * its type and stores it. The helpers report failure by throwing ParseError, which read() catches
 * and turns into Result::error, keeping the hands read so far.
 */
#include "poker/rules/PokerHandHistoryReader.h"

#include <charconv>
#include <stdexcept>
#include <variant>

namespace {

// One value of the TOML subset: an integer, a string (bare times are kept as text) or
// an array of them.
struct Value {
    std::variant<std::int64_t, std::string> scalar;
    std::vector<Value> items;
    bool isArray = false;
};

class ParseError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Recursive descent in one pass: each parse method starts on the first character of its item and
// leaves at just past the last. It holds only a view, so the text must outlive the parser.
class ValueParser {
  public:
    explicit ValueParser(std::string_view text) : text(text) {}

    Value parseAll() {
        Value value = parseValue();
        // Spaces and comments may follow the value, nothing else: "5 6" fails at the 6.
        skipSpace();
        if (at < text.size()) {
            throw ParseError("unexpected text after the value");
        }
        return value;
    }

  private:
    void skipSpace() {
        while (at < text.size()) {
            const char c = text[at];
            // The comment loop stops on the newline, which the next turn skips as space.
            if (c == '#') {
                while (at < text.size() && text[at] != '\n') {
                    ++at;
                }
            } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                ++at;
            } else {
                return;
            }
        }
    }

    Value parseValue() {
        skipSpace();
        if (at >= text.size()) {
            throw ParseError("a value is missing");
        }
        if (text[at] == '[') {
            return parseArray();
        }
        if (text[at] == '"') {
            return Value{parseString(), {}, false};
        }
        return parseBare();
    }

    Value parseArray() {
        Value array;
        array.isArray = true;
        ++at;
        // A comma returns to the top, where a closing bracket is accepted, so "[]" and "[1, 2,]"
        // both read, while "[1 2]" fails at the 2.
        for (;;) {
            skipSpace();
            if (at >= text.size()) {
                throw ParseError("an array is not closed");
            }
            if (text[at] == ']') {
                ++at;
                return array;
            }
            array.items.push_back(parseValue());
            skipSpace();
            if (at >= text.size()) {
                throw ParseError("an array is not closed");
            }
            if (text[at] == ',') {
                ++at;
            } else if (text[at] != ']') {
                throw ParseError("an array item is not followed by a comma");
            }
        }
    }

    std::string parseString() {
        ++at;
        std::string out;
        // Only an unescaped quote ends the loop, because an escaped one is consumed together with
        // its backslash below.
        while (at < text.size() && text[at] != '"') {
            char c = text[at++];
            if (c == '\n') {
                throw ParseError("a string runs past the end of its line");
            }
            if (c == '\\') {
                if (at >= text.size()) {
                    break;
                }
                c = text[at++];
                if (c == 'u' && at + 4 <= text.size()) {
                    unsigned code = 0;
                    std::from_chars(text.data() + at, text.data() + at + 4, code, 16);
                    at += 4;
                    appendUtf8(out, code);
                    // The bytes are already in out, so the append at the end of the loop must not
                    // run.
                    continue;
                }
                // Any other escaped character stands for itself, which covers the quote and the
                // backslash.
                c = c == 'n' ? '\n' : c == 't' ? '\t' : c;
            }
            out += c;
        }
        // The loop also ends when the text runs out; only stopping on a quote is success.
        if (at >= text.size()) {
            throw ParseError("a string is not closed");
        }
        ++at;
        return out;
    }

    // Four hex digits give at most 0xFFFF, so three bytes are enough. For 0xE9 the second branch
    // writes 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
    static void appendUtf8(std::string& out, unsigned code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    Value parseBare() {
        const std::size_t start = at;
        while (at < text.size() && text[at] != ',' && text[at] != ']' && text[at] != ' ' &&
               text[at] != '\n' && text[at] != '\t' && text[at] != '#') {
            ++at;
        }
        const std::string_view word = text.substr(start, at - start);
        // A colon marks a time such as 12:30:00, which is kept as text.
        if (word.find(':') != std::string_view::npos) {
            return Value{std::string(word), {}, false};
        }
        std::int64_t number = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // from_chars stops at the first character that is no digit, so end must reach the end of
        // the word: "12a" is refused, and so is a number too large for 64 bits. The word is empty
        // for input like "[,]".
        if (word.empty() || error != std::errc() || end != word.data() + word.size()) {
            throw ParseError("not a number: " + std::string(word));
        }
        return Value{number, {}, false};
    }

    std::string_view text;
    // Index of the next unread character, at most text.size().
    std::size_t at = 0;
};

std::int64_t asNumber(const Value& value, const std::string& key) {
    // isArray comes first: an array leaves scalar at its default, the integer 0, which would
    // otherwise pass as a number.
    if (value.isArray || !std::holds_alternative<std::int64_t>(value.scalar)) {
        throw ParseError(key + " is not a number");
    }
    return std::get<std::int64_t>(value.scalar);
}

std::string asText(const Value& value, const std::string& key) {
    if (value.isArray || !std::holds_alternative<std::string>(value.scalar)) {
        throw ParseError(key + " is not a string");
    }
    return std::get<std::string>(value.scalar);
}

// Takes one level only: a nested array fails in asNumber. An empty array gives an empty vector.
std::vector<std::int64_t> asNumbers(const Value& value, const std::string& key) {
    if (!value.isArray) {
        throw ParseError(key + " is not an array");
    }
    std::vector<std::int64_t> numbers;
    for (const Value& item : value.items) {
        numbers.push_back(asNumber(item, key));
    }
    return numbers;
}

std::vector<std::string> asTexts(const Value& value, const std::string& key) {
    if (!value.isArray) {
        throw ParseError(key + " is not an array");
    }
    std::vector<std::string> texts;
    for (const Value& item : value.items) {
        texts.push_back(asText(item, key));
    }
    return texts;
}

// The key decides the type its value must have, and a mismatch throws before the field changes. A
// key given twice keeps the later value. The value of an unknown key is dropped, but it has been
// parsed by then, so it must still be well formed.
void assign(PokerHandHistoryReader::Hand& hand, const std::string& key, const Value& value) {
    if (key == "variant") {
        hand.variant = asText(value, key);
    } else if (key == "antes") {
        hand.antes = asNumbers(value, key);
    } else if (key == "blinds_or_straddles") {
        hand.blindsOrStraddles = asNumbers(value, key);
    } else if (key == "min_bet") {
        hand.minBet = asNumber(value, key);
    } else if (key == "starting_stacks") {
        hand.startingStacks = asNumbers(value, key);
    } else if (key == "actions") {
        hand.actions = asTexts(value, key);
    } else if (key == "players") {
        hand.players = asTexts(value, key);
    } else if (key == "finishing_stacks") {
        hand.finishingStacks = asNumbers(value, key);
    } else if (key == "seat_count") {
        hand.seatCount = static_cast<int>(asNumber(value, key));
    } else if (key == "seats") {
        hand.seats = asNumbers(value, key);
    } else if (key == "hand") {
        hand.hand = asNumber(value, key);
    } else if (key == "table") {
        hand.table = asText(value, key);
    }
    // Other fields (the date, fields of other writers) are not needed to replay a hand.
}

// Open brackets outside strings: a value continues on the next line while positive.
int bracketDepth(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Stepping over the escaped character keeps an escaped quote from ending the string
            // early, which would count brackets inside it.
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '#') {
            break;
        } else if (c == '[') {
            ++depth;
        } else if (c == ']') {
            --depth;
        }
    }
    // "[1, [2" gives 2 and "[1]" gives 0. A surplus closing bracket gives a negative depth, which
    // read() takes as complete and the parser then rejects.
    return depth;
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    // The carriage return is trimmed too, so lines ending in CRLF read like the others.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

PokerHandHistoryReader::Result PokerHandHistoryReader::read(std::string_view text) {
    Result result;
    std::size_t lineStart = 0;
    int lineNumber = 0;
    // The hand being filled, null before the first table. It points into result.hands, where
    // push_back may move the elements, so it is set again after each one.
    Hand* hand = nullptr;
    auto nextLine = [&](std::string_view& line) {
        if (lineStart >= text.size()) {
            return false;
        }
        std::size_t end = text.find('\n', lineStart);
        // A last line without a newline still counts, while a newline at the very end adds no
        // empty line.
        if (end == std::string_view::npos) {
            end = text.size();
        }
        line = text.substr(lineStart, end - lineStart);
        lineStart = end + 1;
        ++lineNumber;
        return true;
    };
    std::string_view line;
    try {
        while (nextLine(line)) {
            const std::string_view body = trim(line);
            if (body.empty() || body.front() == '#') {
                continue;
            }
            if (body.front() == '[') {
                const std::size_t close = body.find(']');
                if (close == std::string_view::npos) {
                    throw ParseError("a hand's table name is not closed");
                }
                std::int64_t number = 0;
                const auto [end, error] =
                    std::from_chars(body.data() + 1, body.data() + close, number);
                // from_chars skips no spaces, so "[12]" is a table name and "[ 12 ]" is not. The
                // check precedes push_back, so a bad name adds no hand.
                if (error != std::errc() || end != body.data() + close) {
                    throw ParseError("a hand's table name is not a number");
                }
                result.hands.push_back(Hand{});
                hand = &result.hands.back();
                hand->number = number;
                continue;
            }
            // The first equals sign splits the line, so a string value may contain more of them.
            const std::size_t equals = body.find('=');
            if (equals == std::string_view::npos) {
                throw ParseError("a line is neither a table name nor key = value");
            }
            if (hand == nullptr) {
                throw ParseError("a value comes before the first hand");
            }
            const std::string key(trim(body.substr(0, equals)));
            std::string value(body.substr(equals + 1));
            // Lines are joined until the brackets balance. If the text ends first, the loop stops
            // too and parseArray reports the open array.
            while (bracketDepth(value) > 0 && nextLine(line)) {
                // nextLine cuts the newline off; putting it back lets the parser see where each
                // line ended.
                value += '\n';
                value += line;
            }
            assign(*hand, key, ValueParser(value).parseAll());
        }
    } catch (const ParseError& error) {
        // lineNumber is the last line taken, so for a value over several lines it names the final
        // one. The hand in progress stays in the result, perhaps partly filled.
        result.error = "line " + std::to_string(lineNumber) + ": " + error.what();
    }
    return result;
}
