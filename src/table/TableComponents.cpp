/*
 * Ties type names to component classes in the shared registry. Each string must match the spelling
 * in the files, so renaming a class must leave it alone.
 */
#include "table/TableComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "table/CardManager.h"
#include "table/ICard.h"
#include "table/IChat.h"
#include "table/ITimer.h"
#include "table/IWaitingGame.h"

void TableComponents::Register() {
    ComponentRegistry& registry = ComponentRegistry::instance();
    registry.add<ITimer>("ITimer");
    registry.add<IWaitingGame>("IWaitingGame");
    registry.add<IChat>("IChat");
    registry.add<ICard>("ICard");
    registry.add<CardManager>("CardManager");
}
