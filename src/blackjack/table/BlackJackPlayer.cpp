/*
 * Keeps a blackjack seat's hand as two parallel lists: listCard holds the cards themselves, and
 * cards holds their views. After the deal the views are built face down and only the first is
 * turned up; the seat's turn opens the rest. A drawn card joins listCard at once, while its view
 * appears when the flight ends. For the dealer, a timed wait calls the game, which may draw
 * another card and start the wait again.
 */
#include "blackjack/table/BlackJackPlayer.h"

#include <algorithm>

#include "blackjack/table/BlackJackGame.h"
#include "blackjack/table/BlackJackTexts.h"
#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "table/CardManager.h"

void BlackJackPlayer::bind(Binder& binder) {
    IPlayer::bind(binder);
    binder.value("cardTemplate", cardTemplate);
    binder.view("panelCard", panelCard);
    binder.component("status", status);
    binder.component("point", point);
    binder.component("game", game);
}

void BlackJackPlayer::Init(int playerId, const std::string& name, const std::string& avatar,
                           std::int64_t chips, int seat) {
    IPlayer::Init(playerId, name, avatar, chips, seat);
    clearCardViews();
    if (status)
        status->OnClear();
    if (point)
        point->OnClear();
}

void BlackJackPlayer::OnTurn(float current, float total) {
    IPlayer::OnTurn(current, total);
    OpenAllCard();
}

void BlackJackPlayer::OnEndTurn() {
    IPlayer::OnEndTurn();
}

void BlackJackPlayer::OnClear() {
    IPlayer::OnClear();
    // A dealer move still waiting must not reach the next round.
    stopAllSequences();
    clearCardViews();
    if (status)
        status->OnClear();
    if (point)
        point->OnClear();
}

void BlackJackPlayer::OnFinishGame() {
    IPlayer::OnFinishGame();
    stopAllSequences();
}

void BlackJackPlayer::OnFinishDealCard() {
    clearCardViews();
    for (size_t i = 0; i < listCard.size(); ++i) {
        if (BlackJackCard* card = addCardView())
            card->OnReset();
    }
    // front() below needs at least one card.
    if (listCard.empty())
        return;
    if (!cards.empty() && cards.front())
        cards.front()->OnFlipCard(listCard.front()->getId(), 0);
    // Only the first card is counted, so the total doesn't give away the hidden one.
    if (point)
        point->OnPoint(totalText({listCard.front()}));
}

void BlackJackPlayer::OnHitCard(Ref<View> dealer, ICardDeck::Card* card) {
    if (!card)
        return;
    Ref<BlackJackPlayer> self(this);
    const int cardId = card->getId();
    // The view is made when the flight calls back, by which time the seat may be gone; hence the
    // Ref and its test.
    OnDealCard(std::move(dealer), ICardGame::kCardBackTemplate, static_cast<int>(cards.size()),
               [self, cardId] {
                   if (!self)
                       return;
                   if (BlackJackCard* view = self->addCardView())
                       view->OnParseData(cardId);
               });
    // Added without waiting for the flight, so the total and the game's bust test already count
    // this card.
    addCard(card);
    showTotal();
}

void BlackJackPlayer::OnBust() {
    if (status)
        status->OnStatus(texts().get(BlackJackTexts::kBustId));
}

void BlackJackPlayer::OnStand() {
    OnEndTurn();
}

void BlackJackPlayer::OpenAllCard() {
    // Starts at 1 because the first card is already up. Views that show the right id are skipped,
    // so a repeated call doesn't flip them again.
    for (size_t i = 1; i < cards.size() && i < listCard.size(); ++i) {
        if (cards[i] && cards[i]->id != listCard[i]->getId())
            cards[i]->OnFlipCard(listCard[i]->getId(), kOpenDelay);
    }
    showTotal();
}

void BlackJackPlayer::OnBotThink(float delay) {
    // Replaces a wait already running, so one think leads to one move.
    stopAllSequences();
    startSequence(MoveAfter(delay));
}

Sequence BlackJackPlayer::MoveAfter(float delay) {
    co_await Wait{delay};
    if (game)
        game->OnDealerMove();
}

BlackJackCard* BlackJackPlayer::addCardView() {
    if (!panelCard || cardTemplate.empty())
        return nullptr;
    View* made = Engine::current().resources().instantiate(cardTemplate, *panelCard);
    if (!made)
        return nullptr;
    auto* card = made->getComponent<BlackJackCard>();
    if (!card) {
        // A view without the card component is of no use here and would stay in the panel if not
        // destroyed.
        made->destroy();
        return nullptr;
    }
    cards.emplace_back(card);
    layoutCards();
    return card;
}

void BlackJackPlayer::layoutCards() {
    // Adding the view count as a last entry gives each hand a begin and an end: starts 0 and 2
    // with five views give the ranges 0 to 2 and 2 to 5. Without a split there is one range over
    // all views.
    std::vector<size_t> starts = handStarts.empty() ? std::vector<size_t>{0} : handStarts;
    starts.push_back(cards.size());
    const size_t hands = starts.size() - 1;
    for (size_t hand = 0; hand < hands; ++hand) {
        // Starts count cards, not views, so they can run past the views made so far; the limit
        // keeps the indexes in range.
        const size_t begin = std::min(starts[hand], cards.size());
        const size_t end = std::min(starts[hand + 1], cards.size());
        const float centre =
            kHandGap * (static_cast<float>(hand) - static_cast<float>(hands - 1) / 2);
        // Two hands are centred at -75 and 75; a pair in the first then stands at -92 and -58. For
        // an empty range this value goes unused, as the loop doesn't run.
        const float first = centre - kCardSpacing * static_cast<float>(end - begin - 1) / 2;
        for (size_t i = begin; i < end; ++i) {
            if (cards[i])
                cards[i]->view().setLocalPosition(
                    {first + kCardSpacing * static_cast<float>(i - begin), 0});
        }
    }
}

void BlackJackPlayer::clearCardViews() {
    for (Ref<BlackJackCard>& card : cards) {
        if (card)
            card->view().destroy();
    }
    cards.clear();
    handStarts.clear();
}

void BlackJackPlayer::showTotal() {
    if (point && !listCard.empty())
        point->OnPoint(totalText(listCard));
}

std::string BlackJackPlayer::totalText(const Cards& hand) const {
    // Without a game there are no table rules to ask, so the general point text stands in.
    if (!game)
        return BlackJackLogic::getPointToString(hand);
    return game->rules().totalText(BlackJackHandSum::of(hand));
}
