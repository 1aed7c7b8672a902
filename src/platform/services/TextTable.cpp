/*
 * Cuts the text into views of its lines and copies bytes only when the cells are made, so the
 * input need only live until parse returns. The first line that is not empty becomes the header,
 * even when blank lines come before it.
 */
#include "platform/services/TextTable.h"

namespace {

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // Tested after the carriage return is dropped, so a line holding only "\r" is skipped too.
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

}  // namespace

std::vector<std::string> TextTable::splitCells(std::string_view line) {
    std::vector<std::string> cells;
    // Yields one cell more than there are tabs: "a\t\tb" gives "a", "" and "b", and an empty line
    // gives one empty cell.
    while (true) {
        size_t tab = line.find('\t');
        cells.emplace_back(line.substr(0, tab));
        if (tab == std::string_view::npos)
            return cells;
        line = line.substr(tab + 1);
    }
}

TextTable TextTable::parse(std::string_view text) {
    TextTable table;
    auto lines = splitLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i == 0) {
            table.header = splitCells(lines[i]);
        } else {
            table.rows.push_back(splitCells(lines[i]));
        }
    }
    return table;
}
