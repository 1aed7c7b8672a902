/*
 * Switches two lists of views on and off as groups, skipping empty references.
 */
#include "blackjack/table/BlackJackController.h"

#include "platform/core/Binder.h"

namespace {

void showAll(const std::vector<Ref<View>>& views, bool isShow) {
    for (const Ref<View>& view : views) {
        if (view)
            view->setActive(isShow);
    }
}

}  // namespace

void BlackJackController::bind(Binder& binder) {
    binder.views("panelStart", panelStart);
    binder.views("panelBet", panelBet);
}

// The main player's seat shows this group while bets are open.
void BlackJackController::ShowStart(bool isShow) {
    showAll(panelStart, isShow);
}

// Shown during the player's turn, not while betting.
void BlackJackController::ShowBet(bool isShow) {
    showAll(panelBet, isShow);
}
