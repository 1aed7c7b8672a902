/*
 * Widens the strip to hold its pages, then accumulates frame time in update and moves the strip by
 * tweening its x position.
 */
#include "shell/lobby/PageNews.h"

#include "platform/core/Binder.h"
#include "platform/core/Tweens.h"
#include "platform/core/View.h"

void PageNews::bind(Binder& binder) {
    binder.view("panel", panel);
    binder.value("size", size);
}

void PageNews::awake() {
    if (panel)
        panel->setSize({size * static_cast<float>(panel->childCount()), panel->size().y});
}

void PageNews::update(float dt) {
    if (!panel || panel->childCount() == 0)
        return;
    timeDelay += dt;
    if (timeDelay < kPageTime)
        return;
    // The modulo wraps the turn: with three pages, page 2 is followed by (2 + 1) % 3 = 0.
    NextPage((currentPage + 1) % static_cast<int>(panel->childCount()), kTurnTime);
    timeDelay = 0;
}

void PageNews::NextPage(int page, float time) {
    currentPage = page;
    if (panel)
        Tweens::moveXTo(panel, -(kOffset + size * static_cast<float>(page)), time)
            .ease(Ease::Linear);
}
