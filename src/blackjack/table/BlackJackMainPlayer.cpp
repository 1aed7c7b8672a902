/*
 * Adds the player's controls, open cards and result banner to the common blackjack seat. The two
 * button panels follow the round: its start shows the betting set, the deal hides it, a turn shows
 * the move set, and the end of the turn or game hides it again. Cards and their views stay in the
 * base class, whose steps the overrides extend.
 */
#include "blackjack/table/BlackJackMainPlayer.h"

#include "blackjack/table/BlackJackTexts.h"
#include "platform/core/Binder.h"
#include "platform/core/Tweens.h"

void BlackJackMainPlayer::bind(Binder& binder) {
    BlackJackPlayer::bind(binder);
    binder.component("controller", controller);
    binder.component("txtWin", txtWin);
    binder.view("panelWin", panelWin);
}

void BlackJackMainPlayer::Init(int playerId, const std::string& name, const std::string& avatar,
                               std::int64_t chips, int seat) {
    BlackJackPlayer::Init(playerId, name, avatar, chips, seat);
    if (controller)
        controller->HideAll();
    hideBanner();
}

void BlackJackMainPlayer::OnStartGame() {
    BlackJackPlayer::OnStartGame();
    if (controller) {
        controller->ShowBet(false);
        controller->ShowStart(true);
    }
}

void BlackJackMainPlayer::OnDealCard(Ref<View> dealer, const std::string& cardTemplate, int index,
                                     std::function<void()> callback) {
    // Once the cards fly, the stake is set: the betting controls go.
    if (controller)
        controller->ShowStart(false);
    BlackJackPlayer::OnDealCard(std::move(dealer), cardTemplate, index, std::move(callback));
}

void BlackJackMainPlayer::OnFinishDealCard() {
    // The base builds the views face down and shows the first card's total, so the flips and the
    // full total must come after it.
    BlackJackPlayer::OnFinishDealCard();
    for (size_t i = 0; i < cards.size() && i < listCard.size(); ++i) {
        if (cards[i])
            cards[i]->OnFlipCard(listCard[i]->getId(), 0);
    }
    showTotal();
}

void BlackJackMainPlayer::OnTurn(float current, float total) {
    // Goes straight to IPlayer, passing over the base seat's OpenAllCard, which is empty for this
    // seat.
    IPlayer::OnTurn(current, total);
    if (controller) {
        controller->ShowStart(false);
        controller->ShowBet(true);
    }
}

void BlackJackMainPlayer::OnEndTurn() {
    BlackJackPlayer::OnEndTurn();
    if (controller)
        controller->ShowBet(false);
}

void BlackJackMainPlayer::OnClear() {
    BlackJackPlayer::OnClear();
    hideBanner();
}

void BlackJackMainPlayer::OnShowWin(Compare result) {
    if (txtWin)
        txtWin->setText(BlackJackTexts::resultText(texts(), result));
    if (result == Compare::WIN)
        host().playSound("COIN");
    if (!panelWin)
        return;
    Ref<View> banner = panelWin;
    // Stops an earlier run of the banner before its position is reset, or both would move it.
    Tweens::killTarget(banner.get());
    banner->setLocalPosition({0, 0});
    // The banner stays hidden during the one-second delay, appears as the rise starts, and hides
    // again a second later, back at its starting point.
    Tweens::moveYTo(banner, kBannerRise, kBannerRiseSeconds)
        .delay(kBannerDelay)
        .onStart([banner] {
            if (banner)
                banner->setActive(true);
        })
        .onComplete([banner] {
            if (!banner)
                return;
            banner->setActive(false);
            banner->setLocalPosition({0, 0});
        });
}

void BlackJackMainPlayer::OnFinishGame() {
    BlackJackPlayer::OnFinishGame();
    if (controller)
        controller->HideAll();
}

void BlackJackMainPlayer::showHands(const BlackJackRound& round) {
    // Comes first because it also empties handStarts, which the loop fills again. Hands of 2 and 3
    // cards give the starts 0 and 2.
    clearCardViews();
    Cards all;
    std::string totals;
    for (int hand = 0; hand < round.handCount(); ++hand) {
        handStarts.push_back(all.size());
        for (ICardDeck::Card* card : round.playerCards(hand)) {
            all.push_back(card);
            if (BlackJackCard* view = addCardView())
                view->OnParseData(card->getId());
        }
        if (!totals.empty())
            totals += " · ";
        totals += totalText(round.playerCards(hand));
    }
    // The seat's list now runs through all hands in order, so the text is built per hand above;
    // showTotal would add them up as one.
    setListCard(all);
    if (point)
        point->OnPoint(totals);
}

void BlackJackMainPlayer::hideBanner() {
    if (!panelWin)
        return;
    // A banner still waiting out its delay would otherwise appear over the next round.
    Tweens::killTarget(panelWin.get());
    panelWin->setActive(false);
    panelWin->setLocalPosition({0, 0});
}
