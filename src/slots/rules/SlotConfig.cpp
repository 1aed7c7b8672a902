/*
 * Turns the JSON texts of a machine's reels, paylines and rewards into rule structs, and those
 * structs back into JSON. Each parser first gets a whole document from parseDocument, then walks
 * it with small helpers that check one thing each. The helpers pass along a path such as "reel:
 * Reel_A.SymbolArray[4]", so that a SlotConfigError names the exact spot. A parser returns a
 * complete struct or throws.
 */
#include "slots/rules/SlotConfig.h"

#include <array>
#include <limits>
#include <string>

#include "slots/rules/SlotConfigError.h"

namespace {

using Json = nlohmann::json;

constexpr std::size_t EXCERPT_LENGTH = 40;
constexpr std::array<const char*, 5> REEL_NAMES{"Reel_A", "Reel_B", "Reel_C", "Reel_D", "Reel_E"};

std::string excerpt(const Json& value) {
    // The replace handler substitutes invalid UTF-8; the default one would throw while an error
    // message is being built.
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > EXCERPT_LENGTH) {
        text = text.substr(0, EXCERPT_LENGTH) + "...";
    }
    return text;
}

[[noreturn]] void fail(const std::string& where, const std::string& why) {
    throw SlotConfigError(where + " " + why);
}

Json parseDocument(std::string_view text, const char* file) {
    // The guard runs during parsing, so a document nested too deeply is stopped before its tree is
    // complete. Returning true keeps the value just read.
    const Json::parser_callback_t depthGuard = [file](int depth, Json::parse_event_t,
                                                      Json&) -> bool {
        if (depth > SlotConfig::MAX_DEPTH) {
            throw SlotConfigError(std::string(file) + ": nested deeper than " +
                                  std::to_string(SlotConfig::MAX_DEPTH) + " levels");
        }
        return true;
    };
    try {
        Json document = Json::parse(text.begin(), text.end(), depthGuard);
        if (!document.is_object()) {
            fail(file + std::string(":"), "must be a JSON object, not " + excerpt(document));
        }
        return document;
    } catch (const Json::parse_error& error) {
        // Syntax errors are rethrown as SlotConfigError, so callers meet one type for bad syntax
        // and bad content.
        throw SlotConfigError(std::string(file) + ": not valid JSON (" + error.what() + ")");
    }
}

// "reel: Reel_A" at the top of a file, "reel: Reel_A.SymbolArray" below.
std::string path(const std::string& where, const char* name) {
    // where must not be empty, since back() is undefined on an empty string.
    return where + (where.back() == ':' ? " " : ".") + name;
}

// The result refers into the document, which has to outlive it.
const Json& member(const Json& object, const char* name, const std::string& where) {
    const auto found = object.find(name);
    if (found == object.end()) {
        fail(where, std::string("lacks the member ") + name);
    }
    return *found;
}

int wholeNumber(const Json& value, const std::string& where) {
    constexpr long long low = std::numeric_limits<std::int32_t>::min();
    constexpr long long high = std::numeric_limits<std::int32_t>::max();
    // Unsigned values are compared as unsigned, since one above the signed 64-bit range would turn
    // negative if read as signed. 2147483647 passes and 2147483648 fails; 3.0 fails too, being
    // stored as a floating-point number.
    const bool fits = value.is_number_unsigned()
                          ? value.get<unsigned long long>() <= static_cast<unsigned long long>(high)
                          : value.is_number_integer() && value.get<long long>() >= low &&
                                value.get<long long>() <= high;
    if (!fits) {
        fail(where, "must be a 32-bit whole number, not " + excerpt(value));
    }
    return value.get<int>();
}

// Both bounds are allowed values.
int numberIn(const Json& value, const std::string& where, int low, int high) {
    const int number = wholeNumber(value, where);
    if (number < low || number > high) {
        fail(where, "must be " + std::to_string(low) + " to " + std::to_string(high) + ", not " +
                        std::to_string(number));
    }
    return number;
}

int symbolId(const Json& value, const std::string& where) {
    return numberIn(value, where, 1, std::numeric_limits<std::int32_t>::max());
}

const Json& arrayMember(const Json& object, const char* name, const std::string& where) {
    const Json& value = member(object, name, where);
    if (!value.is_array()) {
        fail(path(where, name), "must be an array, not " + excerpt(value));
    }
    return value;
}

const Json& objectAt(const Json& value, const std::string& where) {
    if (!value.is_object()) {
        fail(where, "must be an object, not " + excerpt(value));
    }
    return value;
}

// read gets each element together with its indexed path, so a bad fifth entry is reported as
// "[4]".
template <class Read>
std::vector<std::int32_t> numbers(const Json& array, const std::string& where, Read read) {
    std::vector<std::int32_t> values;
    values.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i) {
        values.push_back(read(array[i], where + "[" + std::to_string(i) + "]"));
    }
    return values;
}

ReelInfo parseReelInfo(const Json& object, const std::string& where) {
    objectAt(object, where);
    ReelInfo reel;
    reel.SymbolArray =
        numbers(arrayMember(object, "SymbolArray", where), where + ".SymbolArray", symbolId);
    // Three entries are the least that give a strip one stop; RandomSymbol throws on a strip with
    // none.
    if (reel.SymbolArray.size() < ReelInfo::VISIBLE_ROWS) {
        fail(where + ".SymbolArray",
             "must hold at least 3 symbols, not " + std::to_string(reel.SymbolArray.size()));
    }
    // Not read by the outcome, so a file may leave it out.
    if (object.contains("SymbolCount")) {
        // If present, the member must still be an array of 32-bit whole numbers.
        reel.SymbolCount =
            numbers(arrayMember(object, "SymbolCount", where), where + ".SymbolCount", wholeNumber);
    }
    return reel;
}

LineInfo parseLineInfo(const Json& object, const std::string& where) {
    objectAt(object, where);
    LineInfo line;
    line.PayLineType = wholeNumber(member(object, "PayLineType", where), where + ".PayLineType");
    // The pointers stand in the same order as REEL_NAMES, since one index picks both the name and
    // the field to fill.
    std::array<int*, 5> rows{&line.Reel_A, &line.Reel_B, &line.Reel_C, &line.Reel_D, &line.Reel_E};
    for (std::size_t reel = 0; reel < rows.size(); ++reel) {
        const std::string name = REEL_NAMES[reel];
        *rows[reel] = numberIn(member(object, REEL_NAMES[reel], where), where + "." + name, 1,
                               ReelInfo::VISIBLE_ROWS);
    }
    return line;
}

SymbolRewardInfo parseRewardInfo(const Json& object, const std::string& where) {
    objectAt(object, where);
    auto read = [&](const char* name) {
        return wholeNumber(member(object, name, where), where + "." + name);
    };
    // The order in which arguments are evaluated is unspecified, so with several bad pays any one
    // of them may be reported. Zero and negative pays are accepted; DescribePays leaves such
    // counts out.
    SymbolRewardInfo reward(read("two"), read("three"), read("four"), read("five"));
    reward.id = symbolId(member(object, "id", where), where + ".id");
    return reward;
}

}  // namespace

Reel SlotConfig::ParseReel(std::string_view text) {
    const Json document = parseDocument(text, "reel");
    Reel reel;
    for (int index = 0; index < Reel::REEL_COUNT; ++index) {
        const char* name = REEL_NAMES[index];
        // REEL_NAMES and Reel::at must agree on the order of the reels. Other members of the
        // document are ignored.
        reel.at(index) =
            parseReelInfo(member(document, name, "reel:"), std::string("reel: ") + name);
    }
    return reel;
}

Line SlotConfig::ParseLine(std::string_view text) {
    const Json document = parseDocument(text, "line");
    const Json& lines = arrayMember(document, "lines", "line:");
    // A machine needs at least one payline, whereas ParseReward accepts an empty list.
    if (lines.empty()) {
        fail("line: lines", "holds no payline");
    }
    Line line;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        line.lines.push_back(parseLineInfo(lines[i], "line: lines[" + std::to_string(i) + "]"));
    }
    return line;
}

SymbolReward SlotConfig::ParseReward(std::string_view text) {
    const Json document = parseDocument(text, "reward");
    const Json& rewards = arrayMember(document, "rewards", "reward:");
    SymbolReward reward;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        reward.rewards.push_back(
            parseRewardInfo(rewards[i], "reward: rewards[" + std::to_string(i) + "]"));
    }
    return reward;
}

nlohmann::ordered_json SlotConfig::ToJson(const Reel& reel) {
    // The ordered type writes members in the order they are added; plain nlohmann::json would sort
    // them by name.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (int index = 0; index < Reel::REEL_COUNT; ++index) {
        const ReelInfo& strip = reel.at(index);
        // SymbolCount is written even if the file had none, then as an empty array, which
        // ParseReel accepts.
        json[REEL_NAMES[index]] = {{"SymbolArray", strip.SymbolArray},
                                   {"SymbolCount", strip.SymbolCount}};
    }
    return json;
}

nlohmann::ordered_json SlotConfig::ToJson(const Line& line) {
    nlohmann::ordered_json lines = nlohmann::ordered_json::array();
    for (const LineInfo& info : line.lines) {
        lines.push_back({{"PayLineType", info.PayLineType},
                         {"Reel_A", info.Reel_A},
                         {"Reel_B", info.Reel_B},
                         {"Reel_C", info.Reel_C},
                         {"Reel_D", info.Reel_D},
                         {"Reel_E", info.Reel_E}});
    }
    // A braced pair that starts with a string is read by the library as a member, so this is an
    // object holding "lines", the shape ParseLine expects.
    return {{"lines", lines}};
}

nlohmann::ordered_json SlotConfig::ToJson(const SymbolReward& reward) {
    nlohmann::ordered_json rewards = nlohmann::ordered_json::array();
    for (const SymbolRewardInfo& info : reward.rewards) {
        // The names match those parseRewardInfo reads, so a change to one side needs the same
        // change on the other.
        rewards.push_back({{"id", info.id},
                           {"two", info.two},
                           {"three", info.three},
                           {"four", info.four},
                           {"five", info.five}});
    }
    return {{"rewards", rewards}};
}
