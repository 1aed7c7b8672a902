#pragma once

#include <map>
#include <memory>

#include "platform/core/MonoSingleton.h"
#include "platform/core/Sprite.h"

// The card pictures of every card view, by card id (-1 the back), read once from the
// sprite folder "Games/Cards/Cards" whose files are named by id.
class CardManager : public MonoSingleton<CardManager> {
  public:
    static constexpr const char* PATH_CARDS = "Games/Cards/Cards";
    static constexpr int CARD_BACK = -1;

    void Init() override { LoadAllCard(); }

    // The picture of the card, or null when none was loaded.
    std::shared_ptr<Sprite> GetSpriteById(int id) const;

    std::map<int, std::shared_ptr<Sprite>> cards;

  protected:
    // Registered by the first lookup, which loads the pictures.
    void awake() override {}

  private:
    void LoadAllCard();
};
