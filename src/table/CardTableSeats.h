#pragma once

#include <vector>

#include "base/RandomSource.h"
#include "platform/core/Ref.h"
#include "table/IPlayer.h"

// Who sits in which seat view (hub) of a house card table (blackjack, baccarat), by the
// rule of TablePlaces, and the seat numbers the views show. The poker table seats by
// its rules (PokerTable, by the same rule) and its views read their numbers there.
class CardTableSeats {
  public:
    using Hubs = std::vector<Ref<IPlayer>>;

    // The hub a newcomer takes, or null when none may take him.
    static IPlayer* pickHub(const Hubs& hubs, bool isHuman, RandomSource& random);
    // Numbers the occupied hubs' seats, after every join and leave.
    static void renumber(const Hubs& hubs);
};
