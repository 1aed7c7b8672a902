#pragma once

#include "slots/machines/SlotSymbolManager.h"

// The fruit machine's symbol pictures.
class SlotFruitManager : public SlotSymbolManager<SlotFruitManager> {
  public:
    static constexpr const char* kSymbolFolder = "Games/Slots/Fruit/Symbols";
};
