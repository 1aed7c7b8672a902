#pragma once

#include "slots/SlotSymbolManager.h"

// The fruit machine's symbol pictures.
class SlotFruitManager : public SlotSymbolManager<SlotFruitManager> {
  public:
    static constexpr const char* kSymbolFolder = "Games/Slots/Fruit/Symbols";
};
