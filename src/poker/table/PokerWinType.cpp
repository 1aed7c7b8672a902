/*
 * Fades in the winning hand's banner while its backing plate widens, both over the same time, with
 * the hand's name and card symbols filled in. Clearing hides the same view that showing activates.
 */
#include "poker/table/PokerWinType.h"

#include "platform/core/Binder.h"
#include "platform/core/Tweens.h"
#include "poker/table/PokerHandText.h"

void PokerWinType::bind(Binder& binder) {
    binder.view("panel", panel);
    binder.component("txtHandType", txtHandType);
    binder.components("cards", cards);
    binder.view("canvasGroup", canvasGroup);
    binder.view("panelBG", panelBG);
}

void PokerWinType::OnShowWin(PokerHandType cardType, const std::vector<int>& bestCards) {
    // Without a panel the component's own view is the banner, and without a canvas group the
    // banner itself fades.
    View& banner = panel ? *panel : view();
    View& fading = canvasGroup ? *canvasGroup : banner;
    Tweens::killTarget(&banner);
    Tweens::killTarget(&fading);
    banner.setActive(true);
    fading.setAlpha(0);
    Tweens::fadeTo(&fading, 1, kShowSeconds).ease(Ease::Linear);
    if (panelBG) {
        Tweens::killTarget(panelBG.get());
        // Only the width starts from zero; the height scale stays as it is.
        panelBG->setLocalScale({0, panelBG->localScale().y});
        Tweens::scaleXTo(panelBG, 1, kShowSeconds).ease(Ease::Linear);
    }
    if (txtHandType)
        txtHandType->setText(PokerHandText::GetStringHandType(texts(), cardType));
    for (size_t i = 0; i < cards.size(); ++i) {
        // Labels beyond the given cards are blanked, so none keeps a symbol from an earlier hand.
        if (cards[i])
            cards[i]->setText(i < bestCards.size() ? PokerHandText::OrderSymbol(bestCards[i]) : "");
    }
}

void PokerWinType::Clear() {
    (panel ? *panel : view()).setActive(false);
}
