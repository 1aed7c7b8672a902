#include "table/CardManager.h"

#include <charconv>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/services/Log.h"

namespace {

// The id a picture is named by, when its whole name is a decimal number.
bool parseId(const std::string& name, int& id) {
    const char* end = name.data() + name.size();
    auto [stop, error] = std::from_chars(name.data(), end, id);
    return error == std::errc() && stop == end && !name.empty();
}

}  // namespace

void CardManager::LoadAllCard() {
    cards.clear();
    if (!Engine::hasCurrent())
        return;
    for (const auto& sprite : Engine::current().resources().sprites(PATH_CARDS)) {
        int id = 0;
        if (!sprite || !parseId(sprite->name, id)) {
            Log::warning("CardManager: {} is not named by a card id",
                         sprite ? sprite->name : std::string("?"));
            continue;
        }
        cards.emplace(id, sprite);  // the first picture of an id wins
    }
}

std::shared_ptr<Sprite> CardManager::GetSpriteById(int id) const {
    auto found = cards.find(id);
    return found == cards.end() ? nullptr : found->second;
}
