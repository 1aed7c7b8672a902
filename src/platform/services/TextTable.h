#pragma once

#include <string>
#include <string_view>
#include <vector>

// A tab-separated table as packaged in resources: one header line, then one row per
// record. Lines end at line feeds (a carriage return before one is dropped too) and
// empty lines are skipped; cells are split at tabs and kept exactly as written, empty
// cells included. Turning rows into records is the caller's business.
struct TextTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;

    static TextTable parse(std::string_view text);
    static std::vector<std::string> splitCells(std::string_view line);
};
