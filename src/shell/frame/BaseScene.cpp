/*
 * Hands the scene to GameManager in awake, then in start begins a sequence that waits for the end
 * of the frame before it calls OnParseData.
 */
#include "shell/frame/BaseScene.h"

#include "platform/core/Binder.h"
#include "shell/frame/GameManager.h"

void BaseScene::bind(Binder& binder) {
    binder.view("popup", popup);
}

View& BaseScene::popupParent() {
    return popup ? *popup : view();
}

void BaseScene::awake() {
    if (GameManager* manager = GameManager::Instance())
        manager->setBaseScene(this);
}

void BaseScene::start() {
    startSequence(ParseDataAtEndOfFrame());
}

Sequence BaseScene::ParseDataAtEndOfFrame() {
    co_await EndOfFrame();
    OnParseData();
}
