#pragma once

#include <cstdint>

#include "host/GameHostClient.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

class BaccaratGame;

// One chip of the rack under the cloth: pressing it chooses the value the next press on
// a betting spot puts down.
//
// File fields: "game", "money", "txtMoney", "selected" (the ring of the chosen chip).
// Handler offered: "OnSelectChip".
class BaccaratChip : public Behaviour, public GameHostClient {
  public:
    void bind(Binder& binder) override;

    void OnSelectChip();
    void ShowSelected(bool isSelected);

    Ref<BaccaratGame> game;
    std::int64_t money = 0;
    Ref<Text> txtMoney;
    Ref<View> selected;

  protected:
    void start() override;
};
