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
// act for him when his turn comes whatever was bet meanwhile: Call Any calls it (all
// in when short), Check/Fold checks when it can and folds otherwise. A pre-action acts
// only in the turn it came for: a tap of the player's own in its short delay wins.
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

    // A bet was made at the table. canAct: the player is in the hand and may still act;
    // the pre-actions show only then.
    void OnTableBet(bool canAct);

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
    Sequence ActForPlayer(int turn);

    PreAction armed_ = PreAction::None;
    // Counts the player's turns and their ends, so that a delayed pre-action knows
    // whether the turn it came for is still on.
    int turn_ = 0;
};
