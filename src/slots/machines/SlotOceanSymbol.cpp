/*
 * Lets the base take the id, then shows its picture, or null without a manager.
 */
#include "slots/machines/SlotOceanSymbol.h"

#include "slots/machines/SlotOceanManager.h"

void SlotOceanSymbol::OnParseData(int value) {
    ISlotSymbol::OnParseData(value);
    SlotOceanManager* manager = SlotOceanManager::Instance();
    ShowSprite(manager ? manager->GetSymbolById(value) : nullptr);
}
