#include "dev/DevComponents.h"

#include "backend/AdsTestView.h"
#include "economy/MissionTestView.h"
#include "platform/core/ComponentRegistry.h"
#include "shell/frame/DevFrameScene.h"

void DevComponents::Register() {
    ComponentRegistry& registry = ComponentRegistry::instance();
    registry.add<DevFrameScene>("DevFrameScene");
    registry.add<MissionTestView>("MissionTestView");
    registry.add<AdsTestView>("AdsTestView");
}
