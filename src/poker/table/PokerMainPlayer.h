#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "cards/PokerHandType.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "poker/table/PokerControler.h"
#include "poker/table/PokerPlayer.h"

// The player's own seat: his turn shows the controls, his cards are face up, his
// chips come from the wallet and go back to it when he leaves a cash table, and his
// hands count in his statistics and missions. Beside the hand-category label it
// shows his chance of beating one random opponent, each street.
//
// File fields: those of PokerPlayer, and "pokerControler", "txtChance". Handlers
// offered: "OnClickCardType", "ClickChat".
class PokerMainPlayer : public PokerPlayer {
  public:
    static constexpr const char* kCardTypeDialog = "Games/Cards/Poker/PokerCardType";
    static constexpr const char* kChatDialog = "GUI/Dialogs/Chats/ChatEmoji";
    static constexpr std::int64_t kMinimumReBuy = 100;
    static constexpr int kReBuyTextId = 3018;
    // Told when the wallet cannot buy the seat back in; OK goes to the lobby.
    static constexpr int kNoCoinsTitleId = 3041;
    static constexpr int kNoCoinsTextId = 3042;
    static constexpr int kChanceTextId = 3043;
    static constexpr float kLabelDelay = 0.5f;
    static constexpr float kLabelSquashSeconds = 0.1f;

    void bind(Binder& binder) override;

    void OnLeaveTable() override;
    void OnStartGame() override;
    void OnTurn(float current, float total) override;
    void OnEndTurn() override;
    void OnWin(std::int64_t money) override;
    void OnFinishGame() override;
    void setMoney(std::int64_t money) override;
    void OnChat(const std::string& message, ChatType chatType) override;
    void OnFinishDealCard() override;
    void OnCalculator(const std::vector<int>& communityCards, float current, float total) override;
    void OnShowCard() override {}
    void SetCardType(const std::vector<int>& communityCards) override;
    std::int64_t OnBuyIn(std::int64_t defaultBuyin) override;
    void OnShowLeaveTable() override;
    // A fold also drops the chance shown beside the hand's category.
    void showBet(const PokerBetResult& result) override;

    void OnClickCardType();
    void ClickChat();
    // The record's table chips become the chips the rules give the seat, which may be
    // ahead of what it shows (a pot already won, still being paid out on screen).
    void keepRecordWithRules();

    Ref<PokerControler> pokerControler;
    Ref<Text> txtChance;
    PokerHandType lastCardType = PokerHandType::ERROR;
    bool isWinGame = false;

  private:
    bool atTournament() const;
    void UpdateCardType();
    void showChance(const std::vector<int>& communityCards);
    Sequence RefreshLabel();
};
