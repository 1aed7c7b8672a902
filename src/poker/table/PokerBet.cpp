/*
 * Shows one seat's bet as a panel that is reused for each flight. OnBet adds to money, OnNewRound
 * flies the stack to the pot, and OnWin starts it at the pot and flies it to the player. Both
 * flights end in OnClear, which resets the amount, position, scale and layer for the next bet.
 */
#include "poker/table/PokerBet.h"

#include "platform/core/Binder.h"
#include "platform/core/Tweens.h"
#include "platform/ui/SortingOverride.h"

void PokerBet::bind(Binder& binder) {
    binder.view("panel", panel);
    binder.component("txtMoney", txtMoney);
}

void PokerBet::OnBet(std::int64_t amount) {
    if (amount <= 0 || !panel)
        return;
    money += amount;
    panel->setActive(true);
    // The stack unfolds sideways from zero width at its current height, again with each bet.
    panel->setLocalScale({0, panel->localScale().y});
    Tweens::scaleXTo(panel, 1, kGrowSeconds);
    if (txtMoney)
        txtMoney->setText(host().shortMoney(money));
}

// Flights move the panel in its parent's space, so the target's world position is converted to
// that space.
Vec2 PokerBet::localOf(const View& target) const {
    View* parent = panel ? panel->parent() : nullptr;
    return parent ? parent->toLocal(target.worldPosition()) : target.worldPosition();
}

void PokerBet::flyTo(Vec2 target, float seconds) {
    Ref<PokerBet> self(this);
    Tweens::moveTo(panel, target, seconds).onComplete([self] {
        if (self)
            self->OnClear();
    });
}

// A seat that bet nothing this round has no stack to send.
void PokerBet::OnNewRound(Ref<View> pot) {
    if (money <= 0 || !panel || !pot)
        return;
    Tweens::killTarget(panel.get());
    flyAbove(true);
    flyTo(localOf(*pot), kToPotSeconds);
}

void PokerBet::OnWin(Ref<View> pot, Ref<View> player, std::int64_t winMoney) {
    if (!panel || !pot || !player)
        return;
    // Stops a tween still running on the panel before the scale and position are set for the new
    // flight.
    Tweens::killTarget(panel.get());
    panel->setLocalScale({kWinScale, kWinScale});
    flyAbove(true);
    panel->setLocalPosition(localOf(*pot));
    panel->setActive(true);
    // Shows the winnings without adding them to money, which counts the seat's bets.
    if (txtMoney)
        txtMoney->setText(host().shortMoney(winMoney));
    flyTo(localOf(*player), kToWinnerSeconds);
}

void PokerBet::OnClear() {
    if (panel) {
        Tweens::killTarget(panel.get());
        panel->setActive(false);
        panel->setLocalPosition({0, 0});
        panel->setLocalScale({1, 1});
    }
    if (txtMoney)
        txtMoney->setText("0");
    money = 0;
    flyAbove(false);
}

void PokerBet::flyAbove(bool above) {
    if (!panel)
        return;
    auto* sorting = panel->getComponent<SortingOverride>();
    // The override is added at the first flight and afterwards just switched on and off; lowering
    // a panel that never flew adds nothing.
    if (!sorting && above)
        sorting = panel->addComponent<SortingOverride>(kFlyLayer, kFlyOrder);
    if (sorting)
        sorting->setEnabled(above);
}
