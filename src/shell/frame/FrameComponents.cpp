/*
 * Ties the frame's classes to the names that scene and template files use, then installs the game
 * host hook.
 */
#include "shell/frame/FrameComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "shell/frame/BaseDialog.h"
#include "shell/frame/BaseScene.h"
#include "shell/frame/CardTableFrame.h"
#include "shell/frame/GameManager.h"
#include "shell/frame/Loading.h"
#include "shell/frame/MessageBox.h"
#include "shell/frame/Notification.h"
#include "shell/frame/SoundBase.h"
#include "shell/frame/SoundManager.h"

void FrameComponents::Register() {
    ComponentRegistry& registry = ComponentRegistry::instance();
    // The string is what files refer to, so a class can be renamed in code as long as its string
    // stays the same.
    registry.add<GameManager>("GameManager");
    registry.add<SoundManager>("SoundManager");
    registry.add<SoundBase>("SoundBase");
    registry.add<BaseScene>("BaseScene");
    registry.add<BaseDialog>("BaseDialog");
    registry.add<MessageBox>("MessageBox");
    registry.add<Notification>("Notification");
    registry.add<Loading>("Loading");
    CardTableFrame::Install();
}
