/*
 * Keeps the id and shows the ocean manager's picture for it, or hides the image when there is no
 * manager.
 */
#include "slots/SlotOceanSymbol.h"

#include "slots/SlotOceanManager.h"

void SlotOceanSymbol::OnParseData(int value) {
    ISlotSymbol::OnParseData(value);
    SlotOceanManager* manager = SlotOceanManager::Instance();
    ShowSprite(manager ? manager->GetSymbolById(value) : nullptr);
}
