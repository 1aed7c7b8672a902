#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "cards/PokerCardSuit.h"
#include "poker/rules/PokerBetResult.h"
#include "poker/rules/PokerPot.h"
#include "poker/rules/PokerSeat.h"

// The pots of one hand: the main pot first, then the side pots in the order they were
// made. Bets are swept in layers, so an all-in player can win from each opponent only
// as much as he put in himself, and no chip is ever made or lost.
class PokerPots {
  public:
    // Each winner's share of the pots, in the order the winners first appear.
    struct Share {
        int playerId;
        std::int64_t amount;
    };

    // The players of the hand, clockwise from the first seat after the dealer: the order
    // odd chips are handed out in.
    using Seats = std::vector<PokerSeat*>;

    void clear() { listPot.clear(); }
    // A player folded: he can win none of the pots any more.
    void removePlayer(int playerId);

    // Moves every chipBetInRound into the pots. At a normal close (isNormal) a bet that
    // nobody matched goes back to its owner; when the hand ends because everyone else
    // folded it stays in a pot of its own for the last player.
    std::vector<PokerReturnedBet> sweep(const Seats& seats, bool isNormal);

    // Decides every pot at the showdown. hands ranks each player still in; a pot whose
    // players all folded goes to the best hands still in. Odd chips of a split pot go one
    // by one to the winners, clockwise from the dealer.
    std::vector<Share> checkWinPlayers(const Seats& seats,
                                       const std::map<int, const PokerCardSuit*>& hands);
    // Everyone else folded: every pot goes to the one player left.
    std::vector<Share> setWinPlayerFastEnd(int playerId);

    std::int64_t getTotalMoneyPots() const;
    const std::vector<PokerPot>& getListPot() const { return listPot; }

  private:
    // One layer of the sweep; false once no chips were left to sweep.
    bool sweepLayer(const Seats& seats, bool isNormal, std::vector<PokerReturnedBet>& returned);
    // Adds to the last pot when it has the same players, else appends.
    void addPot(PokerPot pot);
    // The best hands among players, in seat order.
    static std::vector<int> bestHands(const std::vector<int>& players,
                                      const std::map<int, const PokerCardSuit*>& hands);

    std::vector<PokerPot> listPot;
};
