/*
 * Hands a chip press to the table game, which alone decides whether the stake may change.
 */
#include "blackjack/table/BlackJackBet.h"

#include "blackjack/table/BlackJackGame.h"
#include "platform/core/Binder.h"
#include "platform/core/Tweens.h"

void BlackJackBet::bind(Binder& binder) {
    binder.component("game", game);
    binder.view("target", target);
    binder.component("txtMoney", txtMoney);
    binder.value("money", money);
    binder.handler("OnClickBet", [this](const std::string&) { OnClickBet(); });
}

void BlackJackBet::start() {
    if (txtMoney)
        txtMoney->setText(host().shortMoney(money));
}

void BlackJackBet::OnClickBet() {
    if (!game)
        return;
    host().playSound("BT");
    game->OnBet(money);
    if (target) {
        // A quick second press would otherwise start from a half-grown chip, so the running tween
        // ends and the scale returns to 1 first. Two yoyo loops make one swell and one return.
        Tweens::killTarget(target.get());
        target->setLocalScale({1, 1});
        Tweens::scaleTo(target, kPressScale, kPressSeconds).loops(2, LoopType::Yoyo);
    }
}
