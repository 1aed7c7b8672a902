/*
 * Ties each demo behaviour class to its own name in the one shared component registry.
 */
#include "DemoBehaviours.h"

#include "DemoDialog.h"
#include "DemoHomeScene.h"
#include "DemoLoadingScene.h"
#include "platform/core/ComponentRegistry.h"

void registerDemoBehaviours() {
    ComponentRegistry& registry = ComponentRegistry::instance();
    registry.add<DemoLoadingScene>("DemoLoadingScene");
    registry.add<DemoHomeScene>("DemoHomeScene");
    registry.add<DemoDialog>("DemoDialog");
}
