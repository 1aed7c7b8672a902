/*
 * Makes the three demo behaviours known to the ComponentRegistry under their class names, the
 * strings by which they are looked up.
 */
#include "dev/DemoBehaviours.h"

#include "dev/DemoDialog.h"
#include "dev/DemoHomeScene.h"
#include "dev/DemoLoadingScene.h"
#include "platform/core/ComponentRegistry.h"

void registerDemoBehaviours() {
    ComponentRegistry& registry = ComponentRegistry::instance();
    registry.add<DemoLoadingScene>("DemoLoadingScene");
    registry.add<DemoHomeScene>("DemoHomeScene");
    registry.add<DemoDialog>("DemoDialog");
}
