#pragma once

#include <any>
#include <cstdint>
#include <vector>

#include "cards/PokerHandType.h"
#include "platform/core/Ref.h"
#include "platform/core/View.h"
#include "platform/ui/Text.h"
#include "poker/rules/PokerHandResult.h"
#include "poker/rules/PokerSeat.h"
#include "poker/table/PokerBet.h"
#include "poker/table/PokerCard.h"
#include "poker/table/PokerStatus.h"
#include "table/IPlayer.h"

class PokerGame;

// A seat at the poker table. Its chips and bets are the rules' (PokerSeat); this
// shows them and, without further code, plays the seat as a bot: on its turn it
// thinks a moment and acts as the table's bot rule decides.
//
// File fields: those of IPlayer, and "panelInfo", "panelFold", "cards" (the two
// hole-card views), "pokerBet", "pokerStatus", "txtCardType".
class PokerPlayer : public IPlayer {
  public:
    static constexpr float kFoldScale = 0.8f;
    static constexpr float kFoldSeconds = 0.3f;
    static constexpr float kInfoRestoreSeconds = 0.1f;
    static constexpr float kHideActionDelay = 1.0f;
    static constexpr float kCardFlipStep = 0.1f;
    static constexpr float kThinkMin = 1.0f;
    static constexpr float kThinkMax = 2.5f;
    static constexpr float kChatDelayMin = 0.5f;
    static constexpr float kChatDelayMax = 2.0f;

    void bind(Binder& binder) override;

    void Init(int id, const std::string& nickname, const std::string& avartar, std::int64_t money,
              int slot) override;
    void OnLeaveTable() override;
    void OnWin(std::int64_t money) override;
    void OnClear() override;
    void OnChat(const std::string& message, ChatType chatType) override;
    // Shows the next hole card face down as its flying card arrives.
    void OnCompleteCardMove() override;
    // The number the rules gave the seat (PokerTable renumbers between hands).
    int getSlot() const override;

    virtual void OnFinishDealCard() {}
    virtual void OnCalculator(const std::vector<int>& communityCards, float current, float total);
    virtual void PokerPlayerWin(std::int64_t newMoney, Ref<View> panelPots, std::int64_t winMoney);
    virtual void OnShowCard();
    virtual void SetCardType(const std::vector<int>&) {}
    // The chips the seat re-buys with, taken from the wallet; 0 when it has to leave.
    virtual std::int64_t OnBuyIn(std::int64_t defaultBuyin);
    virtual void OnShowLeaveTable() {}
    virtual void OnWinTournament(const std::any&, int) {}

    // A new hand: nothing dealt, no role, no action shown.
    void onNewGame();
    // Shows the role and the blind the rules posted for the seat.
    void showStart();
    // Shows what the seat's action became.
    virtual void showBet(const PokerBetResult& result);
    // The round's bet flies to the pot; a player who can still act loses his label.
    void onNewRound(Ref<View> panelPots);
    // Lights the hole cards that are among a winning hand's best cards.
    void highlightCards(const std::vector<int>& bestCards);
    // The ranking of the seat's cards at the showdown.
    void setShownHand(const PokerShownHand& hand);

    std::int64_t getChip() const;
    std::int64_t getMinBet() const;
    std::int64_t getChipBetInRound() const;
    PokerBetType getBetType() const;
    bool canContinueBet() const;
    bool isInHand() const;
    const PokerSeat* seat() const;

    Ref<PokerGame> game;
    Ref<View> panelInfo;
    Ref<View> panelFold;
    std::vector<Ref<PokerCard>> cards;
    Ref<PokerBet> pokerBet;
    Ref<PokerStatus> pokerStatus;
    Ref<Text> txtCardType;
    PokerHandType shownHandType = PokerHandType::ERROR;

  protected:
    std::vector<int> holeCardIds() const;
    void flipHoleCards();
    void showCardTypeLabel(bool shown);

  private:
    Sequence OnWaitingBotTurn();
    Sequence HideActionLater();

    size_t dealtCards_ = 0;
};
