#include "blackjack/table/BlackJackPoint.h"

#include "platform/core/Binder.h"
#include "platform/core/Tweens.h"

void BlackJackPoint::bind(Binder& binder) {
    binder.view("panel", panel);
    binder.component("txtStatus", txtStatus);
}

void BlackJackPoint::OnPoint(const std::string& text) {
    if (!panel)
        return;
    panel->setActive(true);
    panel->setLocalScale({panel->localScale().x, 0});
    if (txtStatus)
        txtStatus->setText(text);
    Tweens::scaleYTo(panel, 1, kGrowSeconds);
}

void BlackJackPoint::OnClear() {
    if (panel)
        panel->setActive(false);
}
