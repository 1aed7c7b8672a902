/*
 * Reports a chip's value to the game when pressed and draws the chip as chosen or not. The choice
 * is held by the game, which calls ShowSelected() on its chips whenever it changes.
 */
#include "baccarat/table/BaccaratChip.h"

#include "baccarat/table/BaccaratGame.h"
#include "platform/core/Binder.h"
#include "platform/core/Tweens.h"

void BaccaratChip::bind(Binder& binder) {
    binder.component("game", game);
    binder.value("money", money);
    binder.component("txtMoney", txtMoney);
    binder.view("selected", selected);
    binder.handler("OnSelectChip", [this](const std::string&) { OnSelectChip(); });
}

void BaccaratChip::start() {
    if (txtMoney)
        txtMoney->setText(host().shortMoney(money));
}

void BaccaratChip::OnSelectChip() {
    host().playSound("BT");
    if (game)
        game->OnSelectChip(money);
}

void BaccaratChip::ShowSelected(bool isSelected) {
    if (selected)
        selected->setActive(isSelected);
    Ref<View> body(&view());
    // A move still running from a quick change of choice would pull against the new one.
    Tweens::killTarget(body.get());
    Tweens::moveYTo(body, isSelected ? 12.0f : 0.0f, 0.12f);
}
