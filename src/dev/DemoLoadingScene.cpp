/*
 * Fills the progress bar with one eased tween whose completion loads the next scene. The
 * percentage is read back from the bar in each update, so the label follows the easing without
 * timing of its own.
 */
#include "dev/DemoLoadingScene.h"

#include <cmath>

#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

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
    // The callback captures a copy of the name, so it needs nothing from this component when it
    // runs.
    std::string next = nextScene_;
    Tweens::fillTo(bar_, 1, duration_).ease(Ease::InOutQuad).onComplete([next] {
        Engine::current().scenes().loadScene(next);
    });
}

void DemoLoadingScene::update(float) {
    if (bar_ && percent_) {
        // Rounds to nearest, so a fill of 0.996 already shows 100%.
        int shown = static_cast<int>(std::lround(bar_->fillAmount() * 100));
        percent_->setText(std::to_string(shown) + "%");
    }
}
