/*
 * Shows a won or lost amount on a label that rises once and is then hidden; isComplete is false
 * while a rise is running.
 */
#include "minigames/dialogs/IMiniCoin.h"

#include <cmath>

#include "platform/core/Binder.h"
#include "platform/core/Tweens.h"
#include "shell/frame/GameUtils.h"

void IMiniCoin::bind(Binder& binder) {
    binder.view("panel", panel);
    binder.component("txtMoney", txtMoney);
}

void IMiniCoin::OnShowCoin(std::int64_t money, std::function<void()> callback) {
    // The amount goes through a float on its way to the label, as it always has.
    const auto shown = static_cast<std::int64_t>(std::fabs(static_cast<float>(money)));
    if (txtMoney) {
        std::string label(money > 0 ? "+" : "-");
        label.append(host().money(shown));
        txtMoney->setText(std::move(label));
    }
    if (money > 0)
        host().playSound("COIN");
    if (!panel)
        return;
    // A label still rising is stopped first, or the old movement would pull against the new one.
    if (!isComplete) {
        Tweens::killTarget(panel.get());
        isComplete = true;
    }
    // The last rise left the panel at kRise, so without this reset the next one would have no
    // distance to cover.
    panel->setLocalPosition({0, 0});
    panel->setActive(true);
    isComplete = false;
    Ref<IMiniCoin> self(this);
    Ref<View> label = panel;
    Tweens::moveYTo(panel, kRise, kRiseSeconds).onComplete([self, label, callback] {
        if (self)
            self->isComplete = true;
        if (label)
            label->setActive(false);
        if (callback)
            callback();
    });
}
