/*
 * Joins the base card behaviour with the highlight and shadow held in highCard. A new card id
 * clears the old highlight before the face is parsed, so a reused card does not start out lit.
 */
#include "poker/table/PokerCard.h"

#include "platform/core/Binder.h"
#include "platform/core/Tweens.h"

void PokerCard::bind(Binder& binder) {
    ICard::bind(binder);
    binder.view("panelShadow", highCard.panelShadow);
    binder.view("panelHighLight", highCard.panelHighLight);
}

void PokerCard::OnParseData(int cardId) {
    ClearHighLight();
    ICard::OnParseData(cardId);
}

void PokerCard::OnHighLight(bool isHighLight) {
    ICard::OnHighLight(isHighLight);
    highCard.HighCard(isHighLight);
}

void PokerCard::OnClear() {
    ICard::OnClear();
    highCard.Clear();
}

void PokerCard::ClearHighLight() {
    highCard.Clear();
}

void PokerCard::OnZoomCard(int cardId, float timeDelay) {
    OnParseData(cardId);
    View& body = cardView();
    // A zoom still running would keep changing the scale that the next line sets to zero.
    Tweens::killTarget(&body);
    body.setLocalScale({0, 0});
    Tweens::scaleTo(&body, restScale(), kZoomSeconds).delay(timeDelay);
}

void PokerCard::OnFlipCard(int cardId, float timeDelay) {
    FlipTo(cardId, timeDelay);
}
