/*
 * Turns the lobby's join requests into calls of two installed functions, one that loads a scene
 * and one that opens a dialog. Both are static, so they can be installed before the singleton is
 * first used.
 */
#include "table/JoinGameHelper.h"

#include "platform/services/Log.h"
// Names only: the scene change itself comes through the installed loader.
#include "table/SceneContanst.h"

void JoinGameHelper::SetSceneLoader(SceneLoader loader) {
    sceneLoader_ = std::move(loader);
}

void JoinGameHelper::SetDialogOpener(DialogOpener opener) {
    dialogOpener_ = std::move(opener);
}

void JoinGameHelper::OnJoinWheel() {
    if (!dialogOpener_) {
        Log::error("JoinGameHelper: no dialog opener, {} is not opened", kWheelDialogPath);
        return;
    }
    dialogOpener_(kWheelDialogPath);
}

void JoinGameHelper::OnJoinPoker() {
    load(SceneContanst::GAME_POKER);
}

void JoinGameHelper::OnJoinSlotFruit() {
    load(SceneContanst::SLOT_FRUIT);
}

void JoinGameHelper::load(const std::string& sceneName) {
    // Calling an empty std::function throws std::bad_function_call, so a missing loader is logged
    // instead.
    if (!sceneLoader_) {
        Log::error("JoinGameHelper: no scene loader, {} is not opened", sceneName);
        return;
    }
    sceneLoader_(sceneName);
}
