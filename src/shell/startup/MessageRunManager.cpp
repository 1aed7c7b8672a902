#include "shell/startup/MessageRunManager.h"

#include "shell/frame/GameUtils.h"
#include "shell/startup/LanguageManager.h"

void MessageRunManager::Init() {
    datas.clear();
    currentTextRun = 0;
    if (LanguageManager* language = LanguageManager::Instance()) {
        language->AddListLanguage(
            ::OnLoadLanguage(this, "OnLoadLanguage", [this] { OnLoadLanguage(); }));
    }
    OnLoadLanguage();
}

void MessageRunManager::OnLoadLanguage() {
    if (LanguageManager* language = LanguageManager::Instance())
        autoTextRun = language->GetString(kDefaultTextId);
}

void MessageRunManager::AddMessage(TextRunModel item) {
    datas.push_back(std::move(item));
}

void MessageRunManager::AddTextRun(TextRunModel item) {
    if (static_cast<long long>(now()) - item.endTime >= 0)
        return;
    item.countLoop = 0;
    if (item.loop <= 0)
        item.loop = kUnlimitedLoop;
    auto position = datas.begin();
    for (auto it = datas.end(); it != datas.begin();) {
        --it;
        if (it->priority <= item.priority) {
            position = it + 1;
            break;
        }
    }
    datas.insert(position, std::move(item));
}

std::string MessageRunManager::getMessage() {
    while (!datas.empty()) {
        const int time = now();
        const size_t i = static_cast<size_t>(currentTextRun) % datas.size();
        // An item that has had its showings this turn goes back in line by priority.
        // ">=": one queued through AddMessage may already be past its count and would
        // otherwise never leave its place.
        if (datas[i].countLoop >= datas[i].loop) {
            TextRunModel item = std::move(datas[i]);
            datas.erase(datas.begin() + static_cast<std::ptrdiff_t>(i));
            AddTextRun(std::move(item));
            if (datas.size() < i + 1)
                return autoTextRun;
        }
        TextRunModel& item = datas[i];
        if (item.endTime < time) {
            datas.erase(datas.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (item.startTime >= time)
            return autoTextRun;
        ++item.countLoop;
        ++currentTextRun;
        return item.content;
    }
    return autoTextRun;
}

int MessageRunManager::now() {
    return GameUtils::GetCurrentTimeSeconds();
}
