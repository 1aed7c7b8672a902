#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/View.h"
#include "platform/ui/Text.h"
#include "poker/PokerComunityCard.h"
#include "poker/PokerWinType.h"
#include "poker/rules/PokerHandResult.h"
#include "poker/rules/PokerTable.h"
#include "table/ICardGame.h"

class PokerPlayer;

// The Texas Hold'em cash table scene: the player sits with three or four bots and
// plays hand after hand. The hand's rules are PokerTable's; this component asks them
// at each step and animates what they decided, with the table's timings.
//
// File fields: those of ICardGame, and "txtBlind", "comunityCard", "panelDealer",
// "pokerWinType". Handler offered: "OnClickLeaveTable".
class PokerGame : public ICardGame {
  public:
    static constexpr float kDealToPlayerSeconds = 0.05f;
    static constexpr float kDealPassSeconds = 0.2f;
    static constexpr float kFirstTurnDelay = 0.4f;
    static constexpr float kBotsArriveDelay = 1.5f;
    static constexpr float kShowCardsDelay = 0.5f;
    static constexpr float kPotRevealDelay = 0.5f;
    static constexpr float kBeforePayoutSeconds = 2.0f;
    static constexpr float kPerWinnerSeconds = 2.0f;
    static constexpr float kAfterPayoutSeconds = 1.0f;
    static constexpr float kFastPayDelay = 0.5f;
    static constexpr int kChatChancePercent = 10;
    static constexpr int kEmojiCount = 20;
    // A cash table opened with no buy-in chosen in the lobby (straight from the
    // command line) sits with half the wallet, at most this much.
    static constexpr std::int64_t kDefaultBuyIn = 20000;

    void bind(Binder& binder) override;

    void OnInit() override;
    void OnChat(int id, const std::string& message, ChatType chatType) override;
    void OnStartGame() override;
    void OnFinishDealCard() override;
    void OnEndGame() override;
    std::int64_t GetMoneyBot() override;
    void OnPlayerJoinTable(int id, const std::string& nickname, const std::string& avartar,
                           std::int64_t money, bool isStartGame) override;
    void OnPlayerLeaveTable(int id) override;
    void OnRandomBot(int count) override;

    // The steps a tournament table (which derives from this one) plays its own way.
    virtual void UpdateBlind();
    virtual std::int64_t CalculatorRoom();
    virtual void PlayerJoinGame();
    virtual void JoinBot(bool isStartGame);
    virtual void ShowAds();
    virtual float OnCheckPlayerCanPlayIngame();
    virtual bool IsBigInMatch();

    // Every action of every player: < 0 folds, 0 checks, the call amount calls, more
    // raises. Ignored between hands and for a player whose turn it is not.
    void bet(PokerPlayer* pokerPlayer, std::int64_t moneyBet);
    void OnClickLeaveTable();
    void PlayerReJoinGame();

    // The seat's re-buy: the coins are already taken from the wallet.
    void reBuy(int id, std::int64_t amount);
    // A tournament table (which derives from this one) answers true.
    virtual bool IsTournament() const { return false; }
    // What the hand history calls this table.
    virtual std::string historyTableName() const { return "cash"; }

    const PokerLogic* GetLogic() const { return table ? &table->getLogic() : nullptr; }
    PokerTable* getTable() { return table.get(); }
    const PokerTable* getTable() const { return table.get(); }
    // The rules' seat of a player, or null.
    const PokerSeat* seatOf(int playerId) const;
    std::int64_t getTotalMoneyPots() const { return table ? table->getTotalMoneyPots() : 0; }
    // Everything bet in the hand so far: the pots and the bets still in front of seats.
    std::int64_t potWithBets() const;
    PokerPlayer* watingPlayer() const;

    Ref<Text> txtBlind;
    Ref<PokerComunityCard> comunityCard;
    Ref<View> panelDealer;
    Ref<PokerWinType> pokerWinType;
    std::vector<int> communityCards;
    int indexAds = 1;

  private:
    std::int64_t buyInFromLobby() const;
    void syncSeatNumbers();
    std::vector<PokerPlayer*> handPlayers() const;
    PokerPlayer* playerOf(int playerId) const;
    void RandomChat();
    void OnPlayerTurn(float delay);
    void showNewRound(const PokerBetResult& result);
    void fastEnd();
    void onNormalFinish(const PokerHandResult& result);
    void finishNow();
    void payOut(const PokerPayout& payout);
    void writeHandHistory();
    void tellControlsTheBet();

    Sequence OpenTable();
    Sequence IStartGame(float delay);
    Sequence OnWaitingPlayerTurn(float delay);
    Sequence OnWaitingFastFinishGame();
    Sequence OnWaitingNormalFinishGame(PokerHandResult result);

    std::unique_ptr<PokerTable> table;
    std::int64_t handStartUnixSeconds = 0;
    // The day's hand-history file and the table name its next hand takes.
    std::filesystem::path historyFile;
    int historySection = 1;
};
