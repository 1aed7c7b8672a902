#include "slots/machines/SlotText.h"

#include "shell/LanguageManager.h"

std::string SlotText::Get(int id) {
    return LanguageManager::Text(id);
}

std::string SlotText::Format(int id, const std::string& value) {
    return Fill(Get(id), value);
}

std::string SlotText::Fill(std::string pattern, const std::string& value) {
    static constexpr std::string_view kMark = "{0}";
    for (size_t at = pattern.find(kMark); at != std::string::npos;
         at = pattern.find(kMark, at + value.size()))
        pattern.replace(at, kMark.size(), value);
    return pattern;
}
