#pragma once

#include "slots/machines/ISlotSymbol.h"

// A symbol of the fruit machine, drawn with its picture.
class SlotFruitSymbol : public ISlotSymbol {
  public:
    void OnParseData(int id) override;
};
