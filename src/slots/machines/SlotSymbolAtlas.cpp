/*
 * Keeps sprites by name, so an id is looked up as its decimal text.
 */
#include "slots/machines/SlotSymbolAtlas.h"

void SlotSymbolAtlas::Load(Resources& resources, const std::string& folder) {
    sprites_.clear();
    for (const auto& sprite : resources.sprites(folder)) {
        // Null entries are skipped because the name is read through the pointer.
        if (sprite)
            sprites_.emplace(sprite->name, sprite);
    }
}

std::shared_ptr<Sprite> SlotSymbolAtlas::GetSymbolById(int id) const {
    auto found = sprites_.find(std::to_string(id));
    return found == sprites_.end() ? nullptr : found->second;
}
