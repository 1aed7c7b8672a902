#pragma once

#include <vector>

#include "cards/ICardDeck.h"

// Baccarat's point value and the comparison that decides the game.
class BaccaratLogic {
  public:
    // From the player hand's side.
    enum class BaccaratCompareType : int { WIN = 1, DRAW = 0, LOSS = -1 };

    using CardList = std::vector<ICardDeck::Card*>;

    // The sum of the baccarat values, modulo 10.
    static int getPoint(const CardList& cards);

    // The higher total wins, equal totals draw.
    static BaccaratCompareType compaireWin(int playerPoint, int bankerPoint);
    // The same for the two seats, by their getTotalPoint().
    template <class PlayerSeat, class BankerSeat>
    static BaccaratCompareType compaireWin(const PlayerSeat& player, const BankerSeat& banker) {
        return compaireWin(player.getTotalPoint(), banker.getTotalPoint());
    }
};
