/*
 * Runs a bar from empty to full with a tween begun in start; each update turns the bar's current
 * fill into the percent text, and the tween's completion loads the next scene.
 */
#include "DemoLoadingScene.h"

#include <cmath>

#include "platform/Binder.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/SceneManager.h"
#include "platform/Text.h"
#include "platform/Tweens.h"

void DemoLoadingScene::bind(Binder& binder) {
    binder.component("bar", bar_, true);
    binder.component("percent", percent_);
    binder.value("duration", duration_);
    binder.value("nextScene", nextScene_);
}

void DemoLoadingScene::start() {
    if (!bar_)
        return;
    bar_->setFillAmount(0);
    // Copied so that the callback does not reach into this scene when the tween ends.
    std::string next = nextScene_;
    Tweens::fillTo(bar_, 1, duration_).ease(Ease::InOutQuad).onComplete([next] {
        Engine::current().scenes().loadScene(next);
    });
}

void DemoLoadingScene::update(float) {
    if (bar_ && percent_) {
        int shown = static_cast<int>(std::lround(bar_->fillAmount() * 100));
        percent_->setText(std::to_string(shown) + "%");
    }
}
