/*
 * Lets the player pick a raise by slider or shortcut and sends it to PokerGame::bet. OnShow must
 * come first, as it stores the seat and sets money to the lowest raise. The slider then goes
 * through amountAt, and the shortcuts through select, which also moves the slider to match. The
 * limits are computed from the rules on each call.
 */
#include "poker/table/PokerRaise.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Binder.h"
#include "platform/core/Tweens.h"
#include "poker/table/PokerGame.h"
#include "poker/table/PokerPlayer.h"

void PokerRaise::bind(Binder& binder) {
    BaseDialog::bind(binder);
    binder.view("panelContent", panelContent);
    binder.component("txtMoney", txtMoney);
    binder.component("txtRaise", txtRaise);
    binder.component("slider", slider);
    binder.handler("OnChangeRaise", [this](const std::string&) { OnChangeRaise(); });
    binder.handler("OnClickRaise", [this](const std::string&) { OnClickRaise(); });
    binder.handler("OnHalfPot", [this](const std::string&) { OnHalfPot(); });
    binder.handler("OnPot", [this](const std::string&) { OnPot(); });
    binder.handler("OnAllIn", [this](const std::string&) { OnAllIn(); });
}

void PokerRaise::OnShow(std::any value) {
    data = value;
    view().setAsLastSibling();
    host().playSound("Popup");
    // The seat may come as a plain pointer or as a Ref; this form of any_cast gives null on a
    // mismatch instead of throwing. With neither, player is null and both limits are 0.
    PokerPlayer* const* seat = std::any_cast<PokerPlayer*>(&value);
    Ref<PokerPlayer> given = seat ? Ref<PokerPlayer>(*seat) : nullptr;
    if (!given) {
        if (auto* ref = std::any_cast<Ref<PokerPlayer>>(&value))
            given = *ref;
    }
    player = given;
    if (panelContent) {
        // A hide may still be sliding; left running, it would pull the panel out again and
        // deactivate the dialog.
        Tweens::killTarget(panelContent.get());
        panelContent->setLocalPosition({kHiddenX, panelContent->localPosition().y});
        Tweens::moveXTo(panelContent, kShownX, kSlideSeconds);
    }
    // The slider runs over positions 0..1, mapped onto whole coins, so large stacks
    // keep every coin a float could not hold.
    if (slider) {
        slider->setRange(0, 1);
        slider->setValueWithoutNotify(0);
    }
    money = lowest();
    showMoney();
}

void PokerRaise::OnHide() {
    if (!panelContent) {
        view().setActive(false);
        return;
    }
    // The view stays active until the slide ends. The Ref is tested then, in case the dialog has
    // gone first.
    Ref<View> self(&view());
    Tweens::killTarget(panelContent.get());
    Tweens::moveXTo(panelContent, kHiddenX, kSlideSeconds).onComplete([self] {
        if (self)
            self->setActive(false);
    });
}

// With 100 to call and a big blind of 50, a stack of 1000 gives min(150, 1000) = 150, and a stack
// of 120 gives 120.
std::int64_t PokerRaise::lowest() const {
    if (!player)
        return 0;
    PokerGame* game = player->game.get();
    const PokerLogic* logic = game ? game->GetLogic() : nullptr;
    const std::int64_t bigBlind = logic ? logic->maxStake : 0;
    // Short of the smallest raise, every chip is the only raise left.
    return std::min(player->getMinBet() + bigBlind,
                    std::max(player->getChip(), player->getMinBet()));
}

// Kept at or above lowest(), so the span is not negative and the clamp in select has a valid
// range.
std::int64_t PokerRaise::highest() const {
    return player ? std::max(player->getChip(), lowest()) : 0;
}

// With limits of 150 and 1000, position 0.5 gives 150 + 425 = 575.
std::int64_t PokerRaise::amountAt(float position) const {
    std::int64_t low = lowest();
    std::int64_t span = highest() - low;
    double clamped = std::clamp(static_cast<double>(position), 0.0, 1.0);
    return low + static_cast<std::int64_t>(std::llround(static_cast<double>(span) * clamped));
}

void PokerRaise::OnChangeRaise() {
    money = amountAt(slider ? slider->value() : 0);
    showMoney();
}

void PokerRaise::select(std::int64_t amount) {
    money = std::clamp(amount, lowest(), highest());
    std::int64_t span = highest() - lowest();
    // Moved without notifying, because OnChangeRaise would recompute money from the rounded float
    // position. A span of 0 would divide by zero, so the slider rests at 0.
    if (slider)
        slider->setValueWithoutNotify(
            span > 0 ? static_cast<float>(static_cast<double>(money - lowest()) / span) : 0);
    showMoney();
}

// With 100 to call, 300 in the pot and a divisor of 2, this selects 100 + 400 / 2 = 300. The
// division drops any remainder.
void PokerRaise::selectPotShare(std::int64_t divisor) {
    PokerGame* game = player ? player->game.get() : nullptr;
    std::int64_t call = player ? player->getMinBet() : 0;
    std::int64_t potAfterCall = (game ? game->potWithBets() : 0) + call;
    select(call + potAfterCall / divisor);
}

void PokerRaise::OnAllIn() {
    select(highest());
}

void PokerRaise::showMoney() {
    if (txtMoney)
        txtMoney->setText(host().money(money));
    if (txtRaise) {
        // money is what this action adds, while the text names the round's total: 50 already bet
        // and 150 more reads 200.
        const std::int64_t inRound = player ? player->getChipBetInRound() : 0;
        txtRaise->setText(texts().fill(kRaiseToTextId, host().money(inRound + money)));
    }
}

void PokerRaise::OnClickRaise() {
    PokerGame* game = player ? player->game.get() : nullptr;
    if (game && player)
        game->bet(player.get(), money);
    OnCloseDialog();
}
