/*
 * Loads the string tables into one map by id, settles the current language and answers lookups
 * from both. LoadData clears the map, fills it, reads the stored language and then applies a
 * pending start language, so SetStartLanguage has to be called before it. Lookups fall back to the
 * id's digits. Changing the language notifies the registered listeners, which read their texts
 * again.
 */
#include "shell/startup/LanguageManager.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "shell/frame/GameData.h"

namespace {

struct LanguageCode {
    std::string_view shortCode;
    std::string_view name;
    LANGUAGE language;
};

constexpr std::array<LanguageCode, 6> kCodes = {{
    {"en", "eng", LANGUAGE::ENG},
    {"vi", "vie", LANGUAGE::VIE},
    {"pt", "por", LANGUAGE::POR},
    {"de", "ger", LANGUAGE::GER},
    {"it", "ita", LANGUAGE::ITA},
    {"es", "esp", LANGUAGE::ESP},
}};

// Takes the wide stored value so that the range is checked before the cast to LANGUAGE. It relies
// on ENG and ESP being the lowest and highest values with no gaps: 0 to 5 pass, while -1 and 6
// fail.
bool isLanguage(std::int64_t value) {
    return value >= static_cast<int>(LANGUAGE::ENG) && value <= static_cast<int>(LANGUAGE::ESP);
}

const std::string* textOf(const LanguageModel& row, LANGUAGE language) {
    switch (language) {
        case LANGUAGE::ENG:
            return &row.Eng;
        case LANGUAGE::VIE:
            return &row.Vie;
        case LANGUAGE::POR:
            return &row.Por;
        case LANGUAGE::GER:
            return &row.Ger;
        case LANGUAGE::ITA:
            return &row.Ita;
        case LANGUAGE::ESP:
            return &row.Esp;
    }
    // Reached only for a value outside the enumeration; GetString then falls back to the id.
    return nullptr;
}

KeyValueStore* store() {
    return Engine::hasCurrent() ? &Engine::current().store() : nullptr;
}

}  // namespace

void LanguageManager::LoadData() {
    // Without this a reload would keep the old texts, since loadTable never overwrites an id
    // already present.
    languages.clear();
    for (const char* table : kTables)
        loadTable(table);
    loadStoredLanguage();
    // Applied after the stored language so that it wins, then cleared, so a later LoadData goes
    // back to what the store holds. Listeners are notified only on this path, not by
    // loadStoredLanguage.
    if (startLanguage_) {
        OnChangeLanguge(*startLanguage_);
        startLanguage_.reset();
    }
}

void LanguageManager::loadTable(const std::string& path) {
    // GameData logs malformed rows with the file and line and leaves them out.
    for (LanguageModel& row : GameData::LoadDatas<LanguageModel>(path))
        languages.try_emplace(row.Id, std::move(row));
}

void LanguageManager::loadStoredLanguage() {
    KeyValueStore* kv = store();
    if (kv && kv->has(KEY_LANGUAGE)) {
        std::int64_t stored = kv->getInt(KEY_LANGUAGE, -1);
        if (isLanguage(stored)) {
            language = static_cast<LANGUAGE>(stored);
            return;
        }
        // A value no language has would show every text as its id.
        Log::error("LanguageManager: stored language {} is unknown, English is used", stored);
    }
    // Reached with no store, no stored value or an unknown one such as 9. English is written back,
    // so the next load finds a valid value.
    language = LANGUAGE::ENG;
    if (kv)
        kv->setInt(KEY_LANGUAGE, static_cast<int>(language));
}

std::string LanguageManager::GetString(int id) const {
    if (const LanguageModel* row = getLanguageById(id)) {
        const std::string* text = textOf(*row, language);
        // An empty cell counts as missing and does not fall back to English: id 2012 without a
        // text in the current language gives "2012".
        if (text && !text->empty())
            return *text;
    }
    return std::to_string(id);
}

std::string LanguageManager::Text(int id) {
    LanguageManager* manager = Engine::hasCurrent() ? Instance() : nullptr;
    return manager ? manager->GetString(id) : std::to_string(id);
}

const LanguageModel* LanguageManager::getLanguageById(int id) const {
    auto it = languages.find(id);
    return it == languages.end() ? nullptr : &it->second;
}

void LanguageManager::OnChangeLanguge(LANGUAGE type) {
    // Must be set before the listeners run, because they call GetString, which reads it.
    language = type;
    callbackLanguages.invoke();
    if (KeyValueStore* kv = store())
        kv->setInt(KEY_LANGUAGE, static_cast<int>(type));
}

void LanguageManager::AddListLanguage(OnLoadLanguage callback) {
    callbackLanguages.add(std::move(callback));
}

void LanguageManager::RemoveListLanguage(const OnLoadLanguage& callback) {
    callbackLanguages.remove(callback);
}

std::optional<LANGUAGE> LanguageManager::ParseLanguageCode(std::string_view code) {
    std::string lower(code);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const LanguageCode& entry : kCodes) {
        // Both spellings match in full after lowering: "DE" and "Ger" give GER, while "de-DE"
        // gives nothing.
        if (lower == entry.shortCode || lower == entry.name)
            return entry.language;
    }
    return std::nullopt;
}

bool LanguageManager::SetStartLanguage(std::string_view code) {
    if (code.empty()) {
        startLanguage_.reset();
        return true;
    }
    std::optional<LANGUAGE> language = ParseLanguageCode(code);
    if (!language) {
        Log::error("LanguageManager: unknown language \"{}\" (use en, vi, pt, de, it or es)", code);
        // A rejected code leaves an earlier pending language in place; only an empty code clears
        // it.
        return false;
    }
    startLanguage_ = language;
    return true;
}
