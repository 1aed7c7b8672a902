#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

// Loads packaged configuration: one record from JSON (LoadData) or a list of records
// from a tab-separated table (LoadDatas).
//
// A table has one header line and one row per record; its columns follow the record
// type's fields in declaration order, which the record declares with
//
//     static constexpr auto Fields() { return std::make_tuple(&Row::Id, &Row::Name); }
//
// Cells are assigned by the field's type: std::string unchanged; int, std::int64_t
// and float parsed as decimal numbers (0 when the cell is empty; "nan" and "inf" are
// not numbers); any other type is
// left at its default. Column headers are not read.
//
// Bad data never stops the game. A missing table gives an empty list. A row with fewer
// cells than the record has fields, or with a number cell that does not parse, is
// left out with an error naming the file, the line and the column: a half-read record
// (a price or an amount of 0) would do more harm than a missing one.
class GameData {
  public:
    // Deserialises the JSON resource at assetPath into T by field name (through T's
    // nlohmann from_json; fields it does not give keep their defaults). A missing or
    // malformed resource gives a default T and an error.
    template <class T>
    static T LoadData(const std::string& assetPath);

    template <class T>
    static std::vector<T> LoadDatas(const std::string& assetPath);

    // The same from text in memory; source names the table in error texts.
    template <class T>
    static std::vector<T> ParseDatas(std::string_view text, const std::string& source);

  private:
    // One row split into cells, with its 1-based line number in the file.
    struct Row {
        int line = 0;
        std::vector<std::string> cells;
    };
    struct Table {
        std::vector<std::string> header;
        std::vector<Row> rows;
    };

    static std::optional<std::string> ReadText(const std::string& assetPath);
    static std::optional<nlohmann::json> ReadJson(const std::string& assetPath);
    static Table Split(std::string_view text);
    static void ReportShortRow(const std::string& source, int line, size_t cells, size_t fields);
    static void ReportBadCell(const std::string& source, int line, size_t column,
                              const std::string& header, const std::string& cell);
    static void ReportBadJson(const std::string& source, const std::string& why);

    static bool ParseCell(const std::string& cell, std::string& field);
    static bool ParseCell(const std::string& cell, int& field);
    static bool ParseCell(const std::string& cell, std::int64_t& field);
    static bool ParseCell(const std::string& cell, float& field);
    template <class F>
    static bool ParseCell(const std::string&, F&) {
        return true;  // other types keep their default
    }

    template <class T>
    static bool ReadRow(const Row& row, const Table& table, const std::string& source, T& record);
};

template <class T>
T GameData::LoadData(const std::string& assetPath) {
    T record{};
    std::optional<nlohmann::json> json = ReadJson(assetPath);
    if (!json)
        return record;
    try {
        json->get_to(record);
    } catch (const nlohmann::json::exception& error) {
        ReportBadJson(assetPath, error.what());
        return T{};
    }
    return record;
}

template <class T>
std::vector<T> GameData::LoadDatas(const std::string& assetPath) {
    std::optional<std::string> text = ReadText(assetPath);
    if (!text)
        return {};
    return ParseDatas<T>(*text, assetPath);
}

template <class T>
std::vector<T> GameData::ParseDatas(std::string_view text, const std::string& source) {
    static_assert(std::is_default_constructible_v<T>, "table records need a default constructor");
    Table table = Split(text);
    std::vector<T> records;
    records.reserve(table.rows.size());
    for (const Row& row : table.rows) {
        T record{};
        if (ReadRow(row, table, source, record))
            records.push_back(std::move(record));
    }
    return records;
}

template <class T>
bool GameData::ReadRow(const Row& row, const Table& table, const std::string& source, T& record) {
    constexpr auto fields = T::Fields();
    constexpr size_t count = std::tuple_size_v<decltype(fields)>;
    if (row.cells.size() < count) {
        ReportShortRow(source, row.line, row.cells.size(), count);
        return false;
    }
    bool sound = true;
    size_t column = 0;
    std::apply(
        [&](auto... members) {
            ((sound = sound &&
                      [&] {
                          const std::string& cell = row.cells[column];
                          bool parsed = ParseCell(cell, record.*members);
                          if (!parsed) {
                              std::string header = column < table.header.size()
                                                       ? table.header[column]
                                                       : std::string();
                              ReportBadCell(source, row.line, column + 1, header, cell);
                          }
                          ++column;
                          return parsed;
                      }()),
             ...);
        },
        fields);
    return sound;
}
