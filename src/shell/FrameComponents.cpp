/*
 * Makes the shell's behaviours known to the component registry and then connects the card tables.
 * It has to run before a scene or template file that names one of these classes is loaded.
 */
#include "shell/FrameComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "shell/BaseDialog.h"
#include "shell/BaseScene.h"
#include "shell/CardTableFrame.h"
#include "shell/DevFrameScene.h"
#include "shell/GameManager.h"
#include "shell/Loading.h"
#include "shell/MessageBox.h"
#include "shell/Notification.h"
#include "shell/SoundBase.h"
#include "shell/SoundManager.h"

void FrameComponents::Register() {
    ComponentRegistry& registry = ComponentRegistry::instance();
    // The string is what the files refer to, so changing one means changing the files that use it.
    registry.add<GameManager>("GameManager");
    registry.add<SoundManager>("SoundManager");
    registry.add<SoundBase>("SoundBase");
    registry.add<BaseScene>("BaseScene");
    registry.add<BaseDialog>("BaseDialog");
    registry.add<MessageBox>("MessageBox");
    registry.add<Notification>("Notification");
    registry.add<Loading>("Loading");
    registry.add<DevFrameScene>("DevFrameScene");
    // Needs no manager yet, as the installed functions look them up when called.
    CardTableFrame::Install();
}
