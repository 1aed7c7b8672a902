/*
 * Reads text tables and JSON records from the engine's resources, splits tables into a header and
 * numbered rows, and turns cells into typed fields. Failures are logged with their source and come
 * back as nullopt or false, so that a caller can go on without the table or row. The ParseCell
 * overloads choose the conversion by the field's type, and the number ones share parseNumber.
 */
#include "shell/frame/GameData.h"

#include <cctype>
#include <cmath>
#include <type_traits>

#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/services/Log.h"
#include "platform/services/TextTable.h"

std::optional<std::string> GameData::ReadText(const std::string& assetPath) {
    if (!Engine::hasCurrent()) {
        Log::error("GameData: no engine to read {} from", assetPath);
        return std::nullopt;
    }
    std::optional<std::string> text = Engine::current().resources().text(assetPath);
    if (!text)
        Log::error("GameData: table {} is missing; it loads as an empty list", assetPath);
    return text;
}

std::optional<nlohmann::json> GameData::ReadJson(const std::string& assetPath) {
    if (!Engine::hasCurrent()) {
        Log::error("GameData: no engine to read {} from", assetPath);
        return std::nullopt;
    }
    std::shared_ptr<const nlohmann::json> json = Engine::current().resources().json(assetPath);
    if (!json) {
        ReportBadJson(assetPath, "missing or not JSON");
        return std::nullopt;
    }
    // Copied out of the shared, read-only document, so the caller owns its record.
    return *json;
}

GameData::Table GameData::Split(std::string_view text) {
    Table table;
    bool headerSeen = false;
    int line = 0;
    size_t begin = 0;
    // The last line needs no newline: for "a\nb" the second piece ends at size 3, begin becomes 4
    // and the loop stops. After a final newline one empty piece remains, which is skipped below.
    while (begin <= text.size()) {
        size_t end = text.find('\n', begin);
        if (end == std::string_view::npos)
            end = text.size();
        ++line;
        std::string_view piece = text.substr(begin, end - begin);
        // Tables saved on Windows end their lines with a carriage return too.
        if (!piece.empty() && piece.back() == '\r')
            piece.remove_suffix(1);
        if (!piece.empty()) {
            // The first line that isn't blank is the header, wherever it stands.
            if (!headerSeen) {
                table.header = TextTable::splitCells(piece);
                headerSeen = true;
            } else {
                table.rows.push_back(Row{line, TextTable::splitCells(piece)});
            }
        }
        begin = end + 1;
    }
    return table;
}

void GameData::ReportShortRow(const std::string& source, int line, size_t cells, size_t fields) {
    Log::error("GameData: {} line {}: {} cells where {} are needed; the row is left out", source,
               line, cells, fields);
}

void GameData::ReportBadCell(const std::string& source, int line, size_t column,
                             const std::string& header, const std::string& cell) {
    Log::error("GameData: {} line {} column {} ({}): \"{}\" is not a number; the row is left out",
               source, line, column, header, cell);
}

void GameData::ReportBadJson(const std::string& source, const std::string& why) {
    Log::error("GameData: {} could not be read as a record: {}", source, why);
}

namespace {

// The cell without surrounding blanks and without a leading '+', which from_chars
// does not take; empty when nothing is left.
std::string_view numberText(const std::string& cell) {
    std::string_view text(cell);
    // isspace is undefined for negative char values, so the cast is needed for bytes above 127.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    // "+5" becomes "5", but "+-5" keeps its plus and is refused instead of being read as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    return text;
}

// An empty cell counts as 0, while a cell of blanks alone is refused. The field changes only on
// success.
template <class Number>
bool parseNumber(const std::string& cell, Number& field) {
    if (cell.empty()) {
        field = 0;
        return true;
    }
    std::string_view text = numberText(cell);
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12abc" stops after 12 and is refused, as is "12.5" for an
    // integer. A number too large for the type sets error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return false;
    // from_chars takes "nan" and "inf" for floats; no table means either.
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(value))
            return false;
    }
    field = value;
    return true;
}

}  // namespace

// Text is taken as it stands, blanks included, and can't fail.
bool GameData::ParseCell(const std::string& cell, std::string& field) {
    field = cell;
    return true;
}

bool GameData::ParseCell(const std::string& cell, int& field) {
    return parseNumber(cell, field);
}

bool GameData::ParseCell(const std::string& cell, std::int64_t& field) {
    return parseNumber(cell, field);
}

bool GameData::ParseCell(const std::string& cell, float& field) {
    return parseNumber(cell, field);
}
