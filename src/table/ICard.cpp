/*
 * Shows a card's face or back by looking up its sprite in CardManager, and turns it over by
 * squeezing its width. OnClear and ShowBack both put up the back, but of the two only ShowBack
 * resets id. awake records the layout scale that FlipTo returns to.
 */
#include "table/ICard.h"

#include "platform/core/Binder.h"
#include "platform/core/Tweens.h"
#include "table/CardManager.h"

void ICard::bind(Binder& binder) {
    binder.view("panel", panel);
    binder.component("imgCard", imgCard);
}

void ICard::awake() {
    restScale_ = cardView().localScale();
}

View& ICard::cardView() {
    return panel ? *panel : view();
}

void ICard::OnParseData(int cardId) {
    id = cardId;
    cardView().setActive(true);
    showSprite(cardId);
}

void ICard::OnHighLight(bool) {}

void ICard::OnClear() {
    cardView().setActive(false);
    showSprite(CardManager::CARD_BACK);
}

void ICard::ShowBack() {
    id = CardManager::CARD_BACK;
    cardView().setActive(true);
    showSprite(CardManager::CARD_BACK);
}

void ICard::showSprite(int cardId) {
    if (!imgCard)
        return;
    CardManager* manager = CardManager::Instance();
    imgCard->setSprite(manager ? manager->GetSpriteById(cardId) : nullptr);
}

void ICard::FlipTo(int cardId, float timeDelay) {
    Ref<View> body(&cardView());
    Ref<ICard> self(this);
    // Taken from the layout, not the current width, so a flip that interrupts another still ends
    // at full width: 1 to 0 in 0.1 s, then back to 1.
    float restX = restScale_.x;
    Tweens::killTarget(body.get());
    Tweens::scaleXTo(body, 0, kFlipHalfSeconds)
        .delay(timeDelay)
        .onComplete([self, body, cardId, restX] {
            if (!self || !body)
                return;
            self->OnParseData(cardId);
            Tweens::scaleXTo(body, restX, kFlipHalfSeconds);
        });
}
