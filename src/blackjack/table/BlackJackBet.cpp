#include "blackjack/table/BlackJackBet.h"

#include "blackjack/table/BlackJackGame.h"
#include "platform/core/Binder.h"
#include "platform/core/Tweens.h"
#include "shell/frame/GameUtils.h"
#include "table/TableHost.h"

void BlackJackBet::bind(Binder& binder) {
    binder.component("game", game);
    binder.view("target", target);
    binder.component("txtMoney", txtMoney);
    binder.value("money", money);
    binder.handler("OnClickBet", [this](const std::string&) { OnClickBet(); });
}

void BlackJackBet::start() {
    if (txtMoney)
        txtMoney->setText(GameUtils::FormatMoney(money));
}

void BlackJackBet::OnClickBet() {
    if (!game)
        return;
    TableHost::OnPlaySound("BT");
    game->OnBet(money);
    if (target) {
        Tweens::killTarget(target.get());
        target->setLocalScale({1, 1});
        Tweens::scaleTo(target, kPressScale, kPressSeconds).loops(2, LoopType::Yoyo);
    }
}
