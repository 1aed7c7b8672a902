#pragma once

#include <vector>

#include "base/RandomSource.h"
#include "platform/core/Ref.h"
#include "table/IPlayer.h"

// Who sits where at a house card table (blackjack, baccarat): hub 0 is the player's and
// nobody else sits while it is free; anyone else takes a random free hub from 1 on.
// Seat numbers run 1, 2, 3 ... over the occupied hubs in hub order. The poker table
// seats by its own rules (PokerTable) instead.
class CardTableSeats {
  public:
    using Hubs = std::vector<Ref<IPlayer>>;

    // The hub a newcomer takes, or null when none may take him.
    static IPlayer* pickHub(const Hubs& hubs, bool isHuman, RandomSource& random);
    // Numbers the occupied hubs' seats, after every join and leave.
    static void renumber(const Hubs& hubs);
};
