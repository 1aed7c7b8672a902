/*
 * Turns up a hand's card views one by one and shows its point. The game sets the hand first; each
 * arriving card then calls showNextCard(), and OnFinishDealCard() shows the point of the dealt
 * cards. A third card goes through OnHitCard(), which reports back when it is face up so that the
 * game can go on. indexCard links these steps and must start each game at 0.
 */
#include "baccarat/table/BaccaratPlayer.h"

#include "baccarat/BaccaratLogic.h"
#include "baccarat/table/BaccaratGame.h"
#include "platform/core/Binder.h"
#include "table/ICardGame.h"

void BaccaratPlayer::bind(Binder& binder) {
    IPlayer::bind(binder);
    binder.components("cards", cards);
    binder.component("baccaratPoint", baccaratPoint);
    binder.component("baccaratWin", baccaratWin);
    binder.component("game", game);
}

void BaccaratPlayer::Init(int playerId, const std::string& name, const std::string& avatar,
                          std::int64_t chips, int seat) {
    IPlayer::Init(playerId, name, avatar, chips, seat);
    OnClear();
}

void BaccaratPlayer::OnCompleteCardMove() {
    showNextCard();
}

void BaccaratPlayer::OnTurn(float current, float total) {
    IPlayer::OnTurn(current, total);
}

void BaccaratPlayer::OnWin(std::int64_t) {
    if (baccaratWin)
        baccaratWin->OnWin();
}

void BaccaratPlayer::OnClear() {
    IPlayer::OnClear();
    for (Ref<BaccaratCard>& card : cards) {
        if (card)
            card->OnClear();
    }
    // indexCard is both the number of cards turned up and the position of the next one, so after
    // the deal it is 2, the third card's place.
    indexCard = 0;
    totalPoint = 0;
    if (baccaratPoint)
        baccaratPoint->OnClear();
    if (baccaratWin)
        baccaratWin->OnClear();
}

void BaccaratPlayer::OnFinishDealCard() {
    updatePoint();
}

void BaccaratPlayer::OnHitCard(Ref<View> dealer, ICardDeck::Card* card,
                               std::function<void()> shown) {
    if (!card)
        return;
    // The card joins the hand before it flies, since the callback reads the hand for the face and
    // the point.
    addCard(card);
    Ref<BaccaratPlayer> self(this);
    OnDealCard(std::move(dealer), ICardGame::kCardBackTemplate, indexCard,
               [self, shown = std::move(shown)] {
                   if (!self)
                       return;
                   self->showNextCard();
                   self->updatePoint();
                   // Called last, so the card and the new point are on show before the game starts
                   // the next turn or settles.
                   if (shown)
                       shown();
               });
}

void BaccaratPlayer::showNextCard() {
    const auto index = static_cast<size_t>(indexCard);
    // Both limits matter: there may be more views than cards, or a card with no view to show it.
    if (index >= cards.size() || index >= listCard.size())
        return;
    if (cards[index])
        cards[index]->OnParseData(listCard[index]->getId());
    host().playSound("FLIP_CARD");
    ++indexCard;
}

void BaccaratPlayer::updatePoint() {
    totalPoint = BaccaratLogic::getPoint(listCard);
    if (baccaratPoint)
        baccaratPoint->OnPoint(totalPoint);
}
