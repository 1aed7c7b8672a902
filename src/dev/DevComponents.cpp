#include "dev/DevComponents.h"

#include "dev/AdsTestView.h"
#include "dev/DevFrameScene.h"
#include "dev/MissionTestView.h"
#include "platform/core/ComponentRegistry.h"

void DevComponents::Register() {
    ComponentRegistry& registry = ComponentRegistry::instance();
    registry.add<DevFrameScene>("DevFrameScene");
    registry.add<MissionTestView>("MissionTestView");
    registry.add<AdsTestView>("AdsTestView");
}
