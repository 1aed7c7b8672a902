#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/View.h"
#include "platform/ui/Text.h"
#include "poker/rules/PokerHandDriver.h"
#include "poker/rules/PokerHandResult.h"
#include "poker/rules/PokerTable.h"
#include "poker/table/HandHistoryFile.h"
#include "poker/table/PokerComunityCard.h"
#include "poker/table/PokerWinType.h"
#include "table/ICardGame.h"

class PokerPlayer;

// The Texas Hold'em cash table scene: the player sits with three or four bots and
// plays hand after hand. The hand's rules are PokerTable's, stepped by PokerHandDriver
// (who sits when, re-buys, the history); this component asks them at each step and
// animates what they decided, with the table's timings.
//
// File fields: those of ICardGame, and "txtBlind", "comunityCard", "panelDealer",
// "pokerWinType". Handler offered: "OnClickLeaveTable".
class PokerGame : public ICardGame, private PokerHandDriver::Guests {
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

    void bind(Binder& binder) override;

    void OnInit() override;
    void OnChat(int id, const std::string& message, ChatType chatType) override;
    void OnStartGame() override;
    void OnFinishDealCard() override;
    void OnEndGame() override;
    void OnPlayerJoinTable(int id, const std::string& nickname, const std::string& avartar,
                           std::int64_t money, bool isStartGame) override;
    void OnPlayerLeaveTable(int id) override;

    // The steps a tournament table (which derives from this one) plays its own way.
    virtual void UpdateBlind();
    virtual std::int64_t CalculatorRoom();
    virtual void PlayerJoinGame();
    virtual void ShowAds();

    // Every action of every player: < 0 folds, 0 checks, the call amount calls, more
    // raises. Ignored between hands and for a player whose turn it is not.
    void bet(PokerPlayer* pokerPlayer, std::int64_t moneyBet);
    // A bot seat's action on its turn, by the bot rule.
    std::int64_t botDecision(const PokerSeat& seat);
    void OnClickLeaveTable();
    void PlayerReJoinGame();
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

  protected:
    PokerHandDriver* handDriver() { return driver.get(); }
    // What the scene shows of a hand's end once the driver has settled it.
    virtual void showHandEnd(const PokerHandDriver::HandEnd& end);
    // A broke seat leaves at once and slides out; a bot may take the place after it.
    void unseat(int id, int rank) override;
    // Seated bots and entrants join through OnPlayerJoinTable; true when one sat down.
    bool joined(int id, const std::string& nickname, int avartar, std::int64_t money);

    bool seatNewBot() override;
    TournamentRoster::Entrant newEntrant(int) override { return {}; }
    bool seatEntrant(const TournamentRoster::Entrant&) override { return false; }
    std::int64_t reBuy(int id, std::int64_t buyIn) override;

    // The wait for the first hand, once two players sit.
    void startWhenSeated();

  private:
    std::int64_t buyInFromLobby() const;
    void refreshSeatMoney();
    void keepPlayerRecordWithRules();
    std::vector<PokerPlayer*> handPlayers() const;
    PokerPlayer* playerOf(int playerId) const;
    void RandomChat();
    void OnPlayerTurn(float delay);
    void showNewRound(const PokerBetResult& result);
    void fastEnd();
    void onNormalFinish(const PokerHandResult& result);
    void finishNow();
    void payOut(const PokerPayout& payout);
    void writeHandHistory(const PokerHandRecord& record, const PokerHandHistory::Time& started);
    void tellControlsTheBet();

    Sequence OpenTable();
    Sequence IStartGame(float delay);
    Sequence OnWaitingPlayerTurn(float delay);
    Sequence OnWaitingFastFinishGame();
    Sequence OnWaitingNormalFinishGame(PokerHandResult result);

    std::unique_ptr<PokerTable> table;
    std::unique_ptr<PokerHandDriver> driver;
    // The day's hand-history file and the table name its next hand takes.
    HandHistoryFile historyFile{{}};
    std::int64_t historySection = 1;
};
