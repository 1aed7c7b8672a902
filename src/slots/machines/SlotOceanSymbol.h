#pragma once

#include "slots/machines/ISlotSymbol.h"

// A symbol of the ocean machine, drawn with its picture.
class SlotOceanSymbol : public ISlotSymbol {
  public:
    void OnParseData(int id) override;
};
