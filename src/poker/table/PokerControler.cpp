/*
 * Turns button taps and armed pre-actions into one bet amount, which act passes to the game: -1
 * folds, 0 checks and a positive number puts in chips. OnTurn picks the panel that fits the amount
 * to call and the player's chips, and starts the delayed pre-action if one is armed. The counter
 * turn_ ties that delay to its own turn.
 */
#include "poker/table/PokerControler.h"

#include "platform/core/Binder.h"
#include "poker/table/PokerGame.h"
#include "poker/table/PokerPlayer.h"
#include "poker/table/PokerRaise.h"
#include "shell/frame/GameManager.h"

void PokerControler::bind(Binder& binder) {
    binder.component("pokerGame", pokerGame);
    binder.view("panelCheck", panelCheck);
    binder.view("panelCall", panelCall);
    binder.view("panelAllIn", panelAllIn);
    binder.view("panelEndTurn", panelEndTurn);
    binder.component("txtCall", txtCall);
    binder.view("panelPreActions", panelPreActions);
    binder.component("toggleCheckFold", toggleCheckFold);
    binder.component("toggleCallAny", toggleCallAny);
    binder.handler("OnFold", [this](const std::string&) { OnFold(); });
    binder.handler("OnCheck", [this](const std::string&) { OnCheck(); });
    binder.handler("OnCall", [this](const std::string&) { OnCall(); });
    binder.handler("OnAllIn", [this](const std::string&) { OnAllIn(); });
    binder.handler("OnRaise", [this](const std::string&) { OnRaise(); });
    binder.handler("OnCheckFold", [this](const std::string&) {
        arm(PreAction::CheckFold, toggleCheckFold && toggleCheckFold->isOn());
    });
    binder.handler("OnCallAny", [this](const std::string&) {
        arm(PreAction::CallAny, toggleCallAny && toggleCallAny->isOn());
    });
}

void PokerControler::showOnly(View* shown) {
    // Matching by pointer means that a null argument hides all four panels.
    for (View* panel : {panelCheck.get(), panelCall.get(), panelAllIn.get(), panelEndTurn.get()}) {
        if (panel)
            panel->setActive(panel == shown);
    }
}

void PokerControler::OnTurn(std::int64_t amount, PokerPlayer* seat) {
    ++turn_;
    minBet = amount;
    player = seat;
    if (amount == 0) {
        showOnly(panelCheck.get());
    } else if (seat && seat->getChip() < amount) {
        showOnly(panelAllIn.get());
    } else {
        showOnly(panelCall.get());
        if (txtCall)
            txtCall->setText(host().text(kCallTextId) + " " + host().money(amount));
    }
    if (armed_ != PreAction::None)
        startSequence(ActForPlayer(turn_));
}

Sequence PokerControler::ActForPlayer(int turn) {
    // The amount must be worked out before clearPreActions, which resets the armed_ value it
    // depends on.
    std::int64_t amount = preActionAmount();
    clearPreActions();
    co_await Wait(kPreActionDelay);
    // If the player acted during the wait, OnEndTurn has raised turn_ and this stale action is
    // dropped.
    if (turn == turn_)
        act(amount);
}

std::int64_t PokerControler::preActionAmount() const {
    if (armed_ == PreAction::CheckFold)
        return minBet == 0 ? 0 : -1;
    std::int64_t chip = player ? player->getChip() : 0;
    // Call Any is capped by the stack: 500 to call with 300 chips gives 300, and with 800 chips
    // gives 500.
    return minBet < chip ? minBet : chip;
}

void PokerControler::OnEndTurn() {
    ++turn_;
    showOnly(panelEndTurn.get());
}

void PokerControler::OnClear() {
    showOnly(panelEndTurn.get());
    clearPreActions();
    if (panelPreActions)
        panelPreActions->setActive(false);
}

void PokerControler::act(std::int64_t amount) {
    host().playSound("BT");
    if (pokerGame && player)
        pokerGame->bet(player.get(), amount);
}

void PokerControler::OnFold() {
    act(-1);
}

void PokerControler::OnCheck() {
    act(0);
}

void PokerControler::OnCall() {
    act(minBet);
}

void PokerControler::OnAllIn() {
    act(player ? player->getChip() : 0);
}

void PokerControler::OnRaise() {
    host().playSound("BT");
    if (GameManager* manager = GameManager::Instance())
        manager->OnShowDialog<PokerRaise>(kRaiseDialog, player);
}

bool PokerControler::IsTournament() const {
    return pokerGame && pokerGame->IsTournament();
}

void PokerControler::arm(PreAction action, bool on) {
    if (!on) {
        // Switching a toggle off disarms only its own action, so the other one stays armed.
        if (armed_ == action)
            armed_ = PreAction::None;
        return;
    }
    armed_ = action;
    Toggle* other = action == PreAction::CheckFold ? toggleCallAny.get() : toggleCheckFold.get();
    // At most one pre-action is armed. The other toggle is turned off silently, so its handler
    // does not run for a change the player did not make.
    if (other)
        other->setIsOnWithoutNotify(false);
}

void PokerControler::clearPreActions() {
    armed_ = PreAction::None;
    for (Toggle* toggle : {toggleCheckFold.get(), toggleCallAny.get()}) {
        if (toggle)
            toggle->setIsOnWithoutNotify(false);
    }
}

void PokerControler::OnTableBet(bool canAct) {
    // A player who can no longer act must not keep an armed choice for a later turn.
    if (!canAct)
        clearPreActions();
    if (panelPreActions)
        panelPreActions->setActive(canAct);
}
