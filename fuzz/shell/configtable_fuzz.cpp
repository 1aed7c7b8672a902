// Feeds arbitrary text to the tab-separated configuration loaders: GameData's rows of
// text and of numbers, the engine's own table reader, and the language tables as the
// game loads them. The two splitters must agree on every row, and each string id must
// show the text of its first row.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "FuzzWorkspace.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/services/TextTable.h"
#include "shell/frame/GameData.h"
#include "shell/startup/LanguageManager.h"
#include "shell/startup/LanguageModel.h"

namespace {

// Every kind of cell GameData knows.
struct NumberRow {
    std::string name;
    int count = 0;
    std::int64_t money = 0;
    float rate = 0;
    static constexpr auto Fields() {
        return std::make_tuple(&NumberRow::name, &NumberRow::count, &NumberRow::money,
                               &NumberRow::rate);
    }
};

struct TextRow {
    std::string a;
    std::string b;
    std::string c;
    static constexpr auto Fields() {
        return std::make_tuple(&TextRow::a, &TextRow::b, &TextRow::c);
    }
};

// Built on the first call and then shared by the initializer and each input, so a resource written
// for one input stays in place until a later input writes it again.
FuzzWorkspace& workspace() {
    static FuzzWorkspace instance({});
    return instance;
}

// Walks the table's rows with a cursor into the parsed ones. Rows of 3, 2 and 4 cells must give
// exactly two TextRows, the second holding the first three cells of the last row. A trap turns a
// mismatch into a crash the fuzzer records.
void checkSplittersAgree(std::string_view text) {
    const TextTable table = TextTable::parse(text);
    const std::vector<TextRow> rows = GameData::ParseDatas<TextRow>(text, "fuzz");
    size_t next = 0;
    for (const auto& cells : table.rows) {
        if (cells.size() < 3)
            continue;
        if (next >= rows.size() || rows[next].a != cells[0] || rows[next].b != cells[1] ||
            rows[next].c != cells[2])
            __builtin_trap();
        ++next;
    }
    // Rows left over here were produced by GameData alone.
    if (next != rows.size())
        __builtin_trap();
}

// Replaces only the first table; the others stay as the initializer wrote them. The text has to be
// written before LoadData.
void checkLanguageTable(FuzzWorkspace& space, std::string_view text) {
    space.writeResource(std::string(LanguageManager::kTables[0]) + ".txt", text);
    LanguageManager& languages = *LanguageManager::Instance();
    languages.LoadData();
    languages.OnChangeLanguge(LANGUAGE::ENG);

    // The expected texts come from what the resources deliver, not from the input, so both sides
    // start from the same text.
    const std::optional<std::string> delivered =
        space.engine().resources().text(LanguageManager::kTables[0]);
    if (!delivered)
        __builtin_trap();
    std::map<int, std::string> firstText;
    // try_emplace leaves an existing key alone: of two rows with id 7, "A" then "B", "A" is
    // expected. With an empty Eng the expected text is "7".
    for (const LanguageModel& row : GameData::ParseDatas<LanguageModel>(*delivered, "fuzz"))
        firstText.try_emplace(row.Id, row.Eng.empty() ? std::to_string(row.Id) : row.Eng);
    for (const auto& [id, text] : firstText) {
        if (languages.GetString(id) != text)
            __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzWorkspace& space = workspace();
    for (const char* table : LanguageManager::kTables)
        space.writeResource(std::string(table) + ".txt", "");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkSplittersAgree(text);
    // The rows are dropped; this call only exercises the number conversions.
    GameData::ParseDatas<NumberRow>(text, "fuzz");
    checkLanguageTable(workspace(), text);
    return 0;
}
