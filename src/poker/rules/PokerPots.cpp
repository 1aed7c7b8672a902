/*
 * Moves the bets of a round into a main pot and side pots, and later divides those pots among the
 * winners. sweep empties every seat's chipBetInRound layer by layer, handing unmatched chips back
 * when isNormal is set. At the end of the hand either checkWinPlayers compares hands pot by pot or
 * setWinPlayerFastEnd gives everything to one player. Both return the shares without adding them
 * to any seat's chips, so paying is left to the caller.
 */
#include "poker/rules/PokerPots.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

using Compare = PokerCardSuit::PokerSuitCompareType;

// Merges a player's winnings from several pots into one share, kept in the order of first win.
void addShare(std::vector<PokerPots::Share>& shares, int playerId, std::int64_t amount) {
    for (auto& share : shares) {
        if (share.playerId == playerId) {
            share.amount += amount;
            return;
        }
    }
    shares.push_back({playerId, amount});
}

}  // namespace

// Taking a folded player out of the older pots also lets a later layer merge: {1, 2, 3} becomes
// {1, 2} once 3 folds, and addPot can then add the next bets of 1 and 2 to it.
void PokerPots::removePlayer(int playerId) {
    for (PokerPot& pot : listPot) {
        pot.removePlayer(playerId);
    }
}

std::vector<PokerReturnedBet> PokerPots::sweep(const Seats& seats, bool isNormal) {
    std::vector<PokerReturnedBet> returned;
    // Each pass takes a positive level from the bets, so they reach zero and the loop ends.
    while (sweepLayer(seats, isNormal, returned)) {
    }
    return returned;
}

// With bets of 50 and 100 still in and 30 from a folded player, the first layer is 50 high and
// makes a pot of 50 + 50 + 30 = 130 for both players. The second layer finds only the other 50 of
// the bigger bet, which goes back to its owner when isNormal is set. Returns false once no bets
// are left.
bool PokerPots::sweepLayer(const Seats& seats, bool isNormal,
                           std::vector<PokerReturnedBet>& returned) {
    std::int64_t top = 0;
    std::int64_t low = std::numeric_limits<std::int64_t>::max();
    for (const PokerSeat* seat : seats) {
        top = std::max(top, seat->chipBetInRound);
        if (seat->canWin() && seat->chipBetInRound > 0) {
            low = std::min(low, seat->chipBetInRound);
        }
    }
    if (top == 0) {
        return false;
    }
    // Layer by layer up the smallest bet still in, so each pot holds only what every one
    // of its players matched; chips of folded players above that go to the next layers.
    const std::int64_t level = low != std::numeric_limits<std::int64_t>::max() ? low : top;
    PokerPot pot;
    PokerSeat* lastTaker = nullptr;
    std::int64_t lastTaken = 0;
    for (PokerSeat* seat : seats) {
        if (seat->chipBetInRound <= 0) {
            continue;
        }
        const std::int64_t taken = std::min(seat->chipBetInRound, level);
        seat->chipBetInRound -= taken;
        pot.money += taken;
        if (seat->canWin()) {
            pot.addPlayer(seat->id);
            lastTaker = seat;
            lastTaken = taken;
        }
    }
    if (isNormal && pot.listPlayers.size() == 1) {
        // Nobody matched this part of his bet: his own chips go back to him. What folded
        // players left at this level stays in a pot that only he can win.
        lastTaker->chip += lastTaken;
        // The returned chips no longer count as bet in this hand.
        lastTaker->chipBetInMatch -= lastTaken;
        pot.money -= lastTaken;
        returned.push_back({lastTaker->id, lastTaken});
    }
    if (pot.money > 0) {
        addPot(std::move(pot));
    }
    return true;
}

// Only the newest pot is compared, so successive layers or rounds with the same players share one
// pot instead of adding side pots.
void PokerPots::addPot(PokerPot pot) {
    if (!listPot.empty() && listPot.back().hasSamePlayers(pot)) {
        listPot.back().addMoney(pot.money);
    } else {
        listPot.push_back(std::move(pot));
    }
}

std::vector<PokerPots::Share> PokerPots::checkWinPlayers(
    const Seats& seats, const std::map<int, const PokerCardSuit*>& hands) {
    std::vector<int> stillIn;
    for (const PokerSeat* seat : seats) {
        if (seat->canWin()) {
            stillIn.push_back(seat->id);
        }
    }
    std::vector<Share> shares;
    for (PokerPot& pot : listPot) {
        // Built from stillIn, so contenders and winners follow the order of seats, which decides
        // who gets the odd chips.
        std::vector<int> contenders;
        for (int id : stillIn) {
            if (std::find(pot.listPlayers.begin(), pot.listPlayers.end(), id) !=
                pot.listPlayers.end()) {
                contenders.push_back(id);
            }
        }
        // Everyone who could win this pot has folded since: the best hand still in takes it.
        pot.listPlayers = contenders.empty() ? stillIn : contenders;
        pot.listWinners = bestHands(pot.listPlayers, hands);
        if (pot.listWinners.empty()) {
            continue;
        }
        const auto count = static_cast<std::int64_t>(pot.listWinners.size());
        pot.moneyWinEachPlayer = pot.money / count;
        // Chips that do not divide evenly go one each to the first winners: 100 among three gives
        // 34, 33 and 33. moneyWinEachPlayer stays at 33, so the shares, not that field, add up to
        // the pot.
        std::int64_t oddChips = pot.money % count;
        for (int winner : pot.listWinners) {
            addShare(shares, winner, pot.moneyWinEachPlayer + (oddChips > 0 ? 1 : 0));
            --oddChips;
        }
    }
    return shares;
}

// Needs no hands. Every pot is marked as won by this player, but the payment is a single share, or
// none when the pots are empty.
std::vector<PokerPots::Share> PokerPots::setWinPlayerFastEnd(int playerId) {
    std::int64_t total = 0;
    for (PokerPot& pot : listPot) {
        pot.listWinners = {playerId};
        pot.moneyWinEachPlayer = pot.money;
        total += pot.money;
    }
    if (total == 0) {
        return {};
    }
    return {{playerId, total}};
}

std::int64_t PokerPots::getTotalMoneyPots() const {
    return std::accumulate(listPot.begin(), listPot.end(), std::int64_t{0},
                           [](std::int64_t sum, const PokerPot& pot) { return sum + pot.money; });
}

// Keeps the best hand so far in one pass: a win restarts the list and a draw joins it, so ties
// come out in the order of players. Ids without a hand are skipped, and the result is empty if
// none has one.
std::vector<int> PokerPots::bestHands(const std::vector<int>& players,
                                      const std::map<int, const PokerCardSuit*>& hands) {
    std::vector<int> best;
    const PokerCardSuit* bestHand = nullptr;
    for (int id : players) {
        auto hand = hands.find(id);
        if (hand == hands.end() || hand->second == nullptr) {
            continue;
        }
        const Compare compare =
            bestHand == nullptr ? Compare::WIN : hand->second->comparePokerSuit(*bestHand);
        if (compare == Compare::WIN) {
            best = {id};
            bestHand = hand->second;
        } else if (compare == Compare::DRAW) {
            best.push_back(id);
        }
    }
    return best;
}
