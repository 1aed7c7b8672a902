#include "platform/services/JsonText.h"

#include <fmt/format.h>

namespace {

// Thrown from the parser callback to stop at the first level too many, so that a
// huge nested text is not read to its end first.
struct TooDeep {};

}  // namespace

template <class Json>
std::optional<Json> JsonText::parse(std::string_view text, std::string& why) {
    auto guard = [](int depth, typename Json::parse_event_t event, Json&) {
        // depth counts the containers around the one that starts
        const bool opens =
            event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth >= kMaxDepth)
            throw TooDeep{};
        return true;
    };
    try {
        return Json::parse(text, guard);
    } catch (const TooDeep&) {
        why = depthFailure();
    } catch (const typename Json::exception& error) {
        why = error.what();
    }
    return std::nullopt;
}

template <class Json>
std::string JsonText::excerpt(const Json& value) {
    return shorten(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

std::string JsonText::depthFailure() {
    return fmt::format("nested deeper than {} levels", kMaxDepth);
}

std::string JsonText::shorten(std::string text) {
    if (text.size() <= kExcerptLength)
        return text;
    std::size_t cut = kExcerptLength;
    // step back over UTF-8 continuation bytes so no character is split
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    text.resize(cut);
    return text + "...";
}

template std::optional<nlohmann::json> JsonText::parse<nlohmann::json>(std::string_view,
                                                                       std::string&);
template std::optional<nlohmann::ordered_json> JsonText::parse<nlohmann::ordered_json>(
    std::string_view, std::string&);
template std::string JsonText::excerpt<nlohmann::json>(const nlohmann::json&);
template std::string JsonText::excerpt<nlohmann::ordered_json>(const nlohmann::ordered_json&);
