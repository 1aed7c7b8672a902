/*
 * Pairs component types with the names that scene and template files use for them, in one call
 * that fills the shared registry.
 */
#include "slots/machines/SlotComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "slots/machines/ISlotFreeSpin.h"
#include "slots/machines/ISlotGroup.h"
#include "slots/machines/ISlotJackpot.h"
#include "slots/machines/ISlotLine.h"
#include "slots/machines/ISlotReel.h"
#include "slots/machines/ISlotWin.h"
#include "slots/machines/Mini777Symbol.h"
#include "slots/machines/SlotFruitGame.h"
#include "slots/machines/SlotFruitManager.h"
#include "slots/machines/SlotFruitSymbol.h"
#include "slots/machines/SlotOceanGame.h"
#include "slots/machines/SlotOceanManager.h"
#include "slots/machines/SlotOceanSymbol.h"
#include "slots/machines/SlotPayLines.h"
#include "slots/machines/SlotPayTableDialog.h"
#include "slots/machines/SlotReelMask.h"
#include "slots/machines/SlotReelStrip.h"

// Has to run before a file using one of these names is loaded, since the names are unknown to the
// registry until then.
void SlotComponents::Register() {
    ComponentRegistry& registry = ComponentRegistry::instance();
    // Names are matched as text: when a class is renamed, its string stays as it is or the files
    // change with it.
    registry.add<ISlotReel>("ISlotReel");
    registry.add<ISlotGroup>("ISlotGroup");
    registry.add<SlotReelStrip>("SlotReelStrip");
    registry.add<SlotReelMask>("SlotReelMask");
    // ISlotSymbol has no entry of its own; cells are registered as variants, each showing the id
    // in its own way.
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
