#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/core/Resources.h"
#include "platform/core/Sprite.h"

// The pictures of one machine's symbols, named by their id in decimal ("7" for id 7),
// loaded once from a sprite folder. The first picture of a name wins.
class SlotSymbolAtlas {
  public:
    void Load(Resources& resources, const std::string& folder);
    // The picture of the id, or null.
    std::shared_ptr<Sprite> GetSymbolById(int id) const;
    size_t size() const { return sprites_.size(); }

  private:
    std::map<std::string, std::shared_ptr<Sprite>> sprites_;
};
