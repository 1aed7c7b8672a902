#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Callback.h"
#include "platform/core/MonoSingleton.h"
#include "shell/startup/LanguageModel.h"

enum class LANGUAGE { ENG = 0, VIE = 1, POR = 2, GER = 3, ITA = 4, ESP = 5 };

// Listener of language changes.
using OnLoadLanguage = Callback<>;

// Turns numeric string ids into text in the current language, from the four packaged
// language tables. The chosen language is kept in the store under KEY_LANGUAGE.
class LanguageManager : public MonoSingleton<LanguageManager> {
  public:
    static constexpr const char* KEY_LANGUAGE = "KEY_LANGUAGE";
    // Loaded in this order; the first row of an id wins across all of them.
    static constexpr std::array<const char*, 4> kTables = {
        "Configs/Languages/Commoms", "Configs/Languages/Messages", "Configs/Languages/Pokers",
        "Configs/Languages/Slots"};

    // Loads the tables and the stored language (ENG, stored, when none is). A language
    // asked for on the command line (SetStartLanguage) then replaces it and is stored.
    void LoadData();
    // The text of id in the current language; the id's digits when there is none.
    std::string GetString(int id) const;
    // The same through the app's manager, for code that holds none; the id's digits when
    // there is no engine to hold one.
    static std::string Text(int id);
    const LanguageModel* getLanguageById(int id) const;
    // Sets the language, tells every listener in registration order, stores it.
    void OnChangeLanguge(LANGUAGE type);
    // An equal listener (same target and handler) is registered once.
    void AddListLanguage(OnLoadLanguage callback);
    void RemoveListLanguage(const OnLoadLanguage& callback);

    // "en", "vi", "pt", "de", "it", "es" or the enumeration's names (any case).
    static std::optional<LANGUAGE> ParseLanguageCode(std::string_view code);
    // The language the next LoadData switches to (from `casino --lang`); an empty
    // code asks for none. False, with an error, for a code that names no language.
    static bool SetStartLanguage(std::string_view code);

    LANGUAGE language = LANGUAGE::ENG;
    CallbackList<> callbackLanguages;
    std::map<int, LanguageModel> languages;

  private:
    void loadTable(const std::string& path);
    void loadStoredLanguage();

    static inline std::optional<LANGUAGE> startLanguage_;
};
