/*
 * Registers the demo and development screens in the ComponentRegistry. Each string must match the
 * component name used in the scene files; a new screen needs its own line here before a scene can
 * name it.
 */
#include "dev/DevComponents.h"

#include "dev/AdsTestView.h"
#include "dev/DemoDialog.h"
#include "dev/DemoHomeScene.h"
#include "dev/DemoLoadingScene.h"
#include "dev/DevFrameScene.h"
#include "dev/MissionTestView.h"
#include "platform/core/ComponentRegistry.h"

void DevComponents::Register() {
    ComponentRegistry& registry = ComponentRegistry::instance();
    registry.add<DemoLoadingScene>("DemoLoadingScene");
    registry.add<DemoHomeScene>("DemoHomeScene");
    registry.add<DemoDialog>("DemoDialog");
    registry.add<DevFrameScene>("DevFrameScene");
    registry.add<MissionTestView>("MissionTestView");
    registry.add<AdsTestView>("AdsTestView");
}
