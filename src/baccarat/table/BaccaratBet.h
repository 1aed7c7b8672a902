#pragma once

#include <cstdint>

#include "baccarat/BaccaratBetType.h"
#include "host/GameHostClient.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

class BaccaratGame;

// A betting spot on the cloth: a press puts the chosen chip on it while the table
// takes bets. It shows its name, what it pays and the coins staked on it.
//
// File fields: "betType" (0 tie, 1 player, 2 player pair, 3 banker, 4 banker pair),
// "game", "txtName", "txtPays", "txtMoney", "chips" (shown while coins are staked),
// "highlight" (shown on a winning spot).
// Handler offered: "OnBet".
class BaccaratBet : public Behaviour, public GameHostClient {
  public:
    using BetType = BaccaratBetType;

    void bind(Binder& binder) override;

    void OnBet();
    void OnClear();
    // The coins staked here, as the table holds them.
    void ShowStake(std::int64_t money);
    void ShowWin(bool isWin);

    BetType betType = BetType::PLAYER_WIN;
    Ref<BaccaratGame> game;
    Ref<Text> txtName;
    Ref<Text> txtPays;
    Ref<Text> txtMoney;
    Ref<View> chips;
    Ref<View> highlight;

  protected:
    void start() override;
};
