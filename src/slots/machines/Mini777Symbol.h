#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "slots/machines/ISlotSymbol.h"

// A symbol of the mini 777 slot: the id drawn as a digit.
//
// File fields: those of ISlotSymbol, and "txtSymbols".
class Mini777Symbol : public ISlotSymbol {
  public:
    void bind(Binder& binder) override;
    void OnParseData(int id) override;

    Ref<Text> txtSymbols;
};
