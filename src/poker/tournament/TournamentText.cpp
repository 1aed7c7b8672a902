/*
 * Looks a text up by its id and puts a value in place of its first "{0}".
 */
#include "poker/tournament/TournamentText.h"

#include "shell/LanguageManager.h"

std::string TournamentText::get(int id) {
    return LanguageManager::Text(id);
}

std::string TournamentText::format(int id, const std::string& value) {
    std::string text = get(id);
    const std::size_t at = text.find("{0}");
    // Without a placeholder, "Rank" and "3" give "Rank 3".
    if (at == std::string::npos)
        return text + " " + value;
    return text.replace(at, 3, value);
}
