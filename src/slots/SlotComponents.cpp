/*
 * Enters the slot components into the shared registry, each under a string equal to its class
 * name. Scene and template files refer to components by these strings, so changing one here means
 * changing the files that use it.
 */
#include "slots/SlotComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "slots/ISlotFreeSpin.h"
#include "slots/ISlotGroup.h"
#include "slots/ISlotJackpot.h"
#include "slots/ISlotLine.h"
#include "slots/ISlotReel.h"
#include "slots/ISlotWin.h"
#include "slots/Mini777Symbol.h"
#include "slots/SlotFruitGame.h"
#include "slots/SlotFruitManager.h"
#include "slots/SlotFruitSymbol.h"
#include "slots/SlotOceanGame.h"
#include "slots/SlotOceanManager.h"
#include "slots/SlotOceanSymbol.h"
#include "slots/SlotPayLines.h"
#include "slots/SlotPayTableDialog.h"
#include "slots/SlotReelMask.h"
#include "slots/SlotReelStrip.h"

// Only concrete variants are listed: ISlotGame and ISlotSymbol appear through their derived
// classes. SlotLineShape has no entry because SlotPayLines adds it directly in code, without a
// name lookup.
void SlotComponents::Register() {
    ComponentRegistry& registry = ComponentRegistry::instance();
    registry.add<ISlotReel>("ISlotReel");
    registry.add<ISlotGroup>("ISlotGroup");
    registry.add<SlotReelStrip>("SlotReelStrip");
    registry.add<SlotReelMask>("SlotReelMask");
    registry.add<SlotFruitSymbol>("SlotFruitSymbol");
    registry.add<SlotOceanSymbol>("SlotOceanSymbol");
    registry.add<Mini777Symbol>("Mini777Symbol");
    registry.add<SlotFruitManager>("SlotFruitManager");
    registry.add<SlotOceanManager>("SlotOceanManager");
    registry.add<ISlotLine>("ISlotLine");
    registry.add<SlotPayLines>("SlotPayLines");
    registry.add<ISlotFreeSpin>("ISlotFreeSpin");
    registry.add<ISlotWin>("ISlotWin");
    registry.add<SlotPayTableDialog>("SlotPayTableDialog");
    registry.add<ISlotJackpot>("ISlotJackpot");
    registry.add<SlotFruitGame>("SlotFruitGame");
    registry.add<SlotOceanGame>("SlotOceanGame");
}
