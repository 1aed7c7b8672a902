#include "blackjack/table/BlackJackStatus.h"

#include "platform/core/Binder.h"
#include "platform/core/Tweens.h"

void BlackJackStatus::bind(Binder& binder) {
    binder.view("panel", panel);
    binder.component("txtStatus", txtStatus);
}

void BlackJackStatus::OnStatus(const std::string& text) {
    if (text.empty() || !panel)
        return;
    panel->setActive(true);
    panel->setLocalScale({panel->localScale().x, 0});
    if (txtStatus)
        txtStatus->setText(text);
    Tweens::scaleYTo(panel, 1, kGrowSeconds);
}

void BlackJackStatus::OnClear() {
    if (panel)
        panel->setActive(false);
}
