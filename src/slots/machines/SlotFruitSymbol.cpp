/*
 * Looks up the id's picture in the manager; without a manager the image is hidden.
 */
#include "slots/machines/SlotFruitSymbol.h"

#include "slots/machines/SlotFruitManager.h"

void SlotFruitSymbol::OnParseData(int value) {
    ISlotSymbol::OnParseData(value);
    SlotFruitManager* manager = SlotFruitManager::Instance();
    ShowSprite(manager ? manager->GetSymbolById(value) : nullptr);
}
