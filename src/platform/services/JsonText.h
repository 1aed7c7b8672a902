#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// JSON text from outside the program (packaged files, the data folder, the store).
//
// nlohmann parses any depth without trouble, but copying, comparing and printing a
// document recurse once per level, so a few thousand nested brackets in a damaged
// file would overflow the stack far from where the file was read. Such text is
// refused here, at the door, like any other malformed text.
class JsonText {
  public:
    // Containers nested deeper than this are refused: far beyond any real file.
    static constexpr int kMaxDepth = 128;
    // Length of a value's excerpt in error reports, in bytes.
    static constexpr std::size_t kExcerptLength = 80;

    // The document in text, or nothing when the text is not valid JSON or nests
    // containers deeper than kMaxDepth; why then says which (e.g. "nested deeper than
    // 128 levels"), for the caller to put after the name of the file or key.
    template <class Json = nlohmann::json>
    static std::optional<Json> parse(std::string_view text, std::string& why);

    // The value as compact JSON for an error report, cut after kExcerptLength bytes
    // (at a character boundary, marked with "..."). Texts that are not UTF-8 are shown
    // with replacement characters rather than failing the report.
    template <class Json>
    static std::string excerpt(const Json& value);

  private:
    static std::string depthFailure();
    static std::string shorten(std::string text);
};

extern template std::optional<nlohmann::json> JsonText::parse<nlohmann::json>(std::string_view,
                                                                              std::string&);
extern template std::optional<nlohmann::ordered_json> JsonText::parse<nlohmann::ordered_json>(
    std::string_view, std::string&);
extern template std::string JsonText::excerpt<nlohmann::json>(const nlohmann::json&);
extern template std::string JsonText::excerpt<nlohmann::ordered_json>(
    const nlohmann::ordered_json&);
