#pragma once

#include "slots/machines/SlotSymbolManager.h"

// The ocean machine's symbol pictures.
class SlotOceanManager : public SlotSymbolManager<SlotOceanManager> {
  public:
    static constexpr const char* kSymbolFolder = "Games/Slots/Ocean/Symbols";
};
