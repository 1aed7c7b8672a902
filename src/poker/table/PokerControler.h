#pragma once

#include <cstdint>

#include "host/GameHostClient.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/View.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

class PokerGame;
class PokerPlayer;

// The player's controls: the buttons of his turn (check or call, raise, all-in,
// fold) and, while others act, the pre-actions "check/fold" and "call any", which
// act for him when his turn comes unless the bet they were set against changed.
//
// File fields: "pokerGame", "panelCheck", "panelCall", "panelAllIn", "panelEndTurn",
// "txtCall", "panelPreActions", "toggleCheckFold", "toggleCallAny". Handlers offered:
// "OnFold", "OnCheck", "OnCall", "OnAllIn", "OnRaise", "OnCheckFold", "OnCallAny".
class PokerControler : public Behaviour, public GameHostClient {
  public:
    static constexpr const char* kRaiseDialog = "Games/Cards/Poker/PokerRaise";
    static constexpr int kCallTextId = 3012;
    // The pause before a pre-action acts, so the player sees his turn come.
    static constexpr float kPreActionDelay = 0.3f;

    void bind(Binder& binder) override;

    void OnTurn(std::int64_t minBet, PokerPlayer* player);
    void OnEndTurn();
    void OnClear();

    void OnFold();
    void OnCheck();
    void OnCall();
    void OnAllIn();
    void OnRaise();
    bool IsTournament() const;

    // The bet to match at the table changed (or not): pre-actions set against an
    // earlier one are dropped. canAct: the player is in the hand and may still act.
    void OnTableBet(std::int64_t chipBetReach, bool canAct);

    Ref<PokerGame> pokerGame;
    Ref<View> panelCheck;
    Ref<View> panelCall;
    Ref<View> panelAllIn;
    Ref<View> panelEndTurn;
    Ref<Text> txtCall;
    Ref<View> panelPreActions;
    Ref<Toggle> toggleCheckFold;
    Ref<Toggle> toggleCallAny;
    std::int64_t minBet = 0;
    Ref<PokerPlayer> player;

  private:
    enum class PreAction { None, CheckFold, CallAny };

    void showOnly(View* shown);
    void act(std::int64_t amount);
    void arm(PreAction action, bool on);
    void clearPreActions();
    std::int64_t preActionAmount() const;
    Sequence ActForPlayer();

    PreAction armed_ = PreAction::None;
    std::int64_t armedReach_ = 0;
};
