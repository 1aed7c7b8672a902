/*
 * Ties one spot on the cloth to the game and draws what the game tells it. A press is passed on by
 * OnBet() with the spot's type; the stake itself lives in the game, which answers through
 * ShowStake() and, once the coup is settled, ShowWin().
 */
#include "baccarat/table/BaccaratBet.h"

#include "baccarat/table/BaccaratGame.h"
#include "baccarat/table/BaccaratTexts.h"
#include "platform/core/Binder.h"
#include "platform/core/Tweens.h"

void BaccaratBet::bind(Binder& binder) {
    // The type passes through an int so that a number out of range can be refused, leaving betType
    // as it was; the game uses betType as an array index.
    int type = static_cast<int>(betType);
    binder.value("betType", type);
    if (type >= 0 && type < kBaccaratBetTypeCount)
        betType = static_cast<BetType>(type);
    binder.component("game", game);
    binder.component("txtName", txtName);
    binder.component("txtPays", txtPays);
    binder.component("txtMoney", txtMoney);
    binder.view("chips", chips);
    binder.view("highlight", highlight);
    binder.handler("OnBet", [this](const std::string&) { OnBet(); });
}

void BaccaratBet::start() {
    if (txtName)
        txtName->setText(BaccaratTexts(host()).betName(betType));
    if (txtPays)
        txtPays->setText(BaccaratTexts::payoutText(betType));
}

void BaccaratBet::OnBet() {
    if (game)
        game->OnBetSpot(betType);
}

void BaccaratBet::OnClear() {
    ShowStake(0);
    ShowWin(false);
}

void BaccaratBet::ShowStake(std::int64_t money) {
    if (chips) {
        const bool wasShown = chips->activeSelf();
        chips->setActive(money > 0);
        // The chips pop up only when they first appear; adding to a stake already shown changes
        // just the amount.
        if (money > 0 && !wasShown) {
            chips->setLocalScale({0.4f, 0.4f});
            Tweens::scaleTo(chips, 1, 0.15f);
        }
    }
    if (txtMoney)
        txtMoney->setText(money > 0 ? host().money(money) : "");
}

void BaccaratBet::ShowWin(bool isWin) {
    if (!highlight)
        return;
    // The pulse of an earlier win is stopped in both cases, so it neither runs on a hidden view
    // nor fights a new one. It may have stopped half faded, so the alpha is set afresh below.
    Tweens::killTarget(highlight.get());
    highlight->setActive(isWin);
    if (isWin) {
        highlight->setAlpha(1);
        Tweens::fadeTo(highlight, 0.35f, 0.5f).loops(-1, LoopType::Yoyo);
    }
}
