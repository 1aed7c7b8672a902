#pragma once

#include "slots/ISlotSymbol.h"

// A symbol of the ocean machine, drawn with its picture.
class SlotOceanSymbol : public ISlotSymbol {
  public:
    void OnParseData(int id) override;
};
