#pragma once

#include <string>
#include <vector>

#include "blackjack/BlackJackLogic.h"
#include "blackjack/table/BlackJackCard.h"
#include "blackjack/table/BlackJackPoint.h"
#include "blackjack/table/BlackJackStatus.h"
#include "platform/core/Sequence.h"
#include "table/IPlayer.h"

class BlackJackGame;

// A seat of the blackjack table; as it stands, the dealer's. The player's seat is a
// BlackJackMainPlayer.
//
// File fields (besides the seat's): "cardTemplate" (the card view template),
// "panelCard" (where the card views go), "status", "point", "game".
class BlackJackPlayer : public IPlayer {
  public:
    using Compare = BlackJackLogic::BlackJackCompareType;

    static constexpr float kBotThinkSeconds = 1.0f;
    static constexpr float kCardSpacing = 34.0f;
    // Between the centres of two split hands.
    static constexpr float kHandGap = 150.0f;
    static constexpr float kOpenDelay = 0.1f;

    void bind(Binder& binder) override;

    void Init(int id, const std::string& nickname, const std::string& avartar, std::int64_t money,
              int slot) override;
    void OnTurn(float current, float total) override;
    void OnEndTurn() override;
    void OnClear() override;
    void OnFinishGame() override;

    // The dealt cards are on the seat: their views appear face down, the first turns up.
    virtual void OnFinishDealCard();
    // A card flies in from the dealer's point and joins the hand.
    virtual void OnHitCard(Ref<View> dealer, ICardDeck::Card* card);
    // The hand went over 21.
    void OnBust();
    virtual void OnStand();
    // Turns the hidden card up and shows the whole total.
    virtual void OpenAllCard();
    // The dealer takes delay seconds before the game makes her move.
    void OnBotThink(float delay);
    virtual void OnShowWin(Compare result) { (void)result; }

    std::string cardTemplate;
    Ref<View> panelCard;
    std::vector<Ref<BlackJackCard>> cards;
    Ref<BlackJackStatus> status;
    Ref<BlackJackPoint> point;
    Ref<BlackJackGame> game;

  protected:
    // A new card view under panelCard, the views spread around its centre.
    BlackJackCard* addCardView();
    void clearCardViews();
    void showTotal();
    // The total as the table's rules show it.
    std::string totalText(const Cards& hand) const;

    // Where each split hand starts among the card views; empty for one hand.
    std::vector<size_t> handStarts;

  private:
    void layoutCards();
    Sequence MoveAfter(float delay);
};
