#pragma once

#include <cstdint>
#include <vector>

// One pot: its chips and the ids of the players who may win it. A pot none of whose
// players is still in the hand is won by the best hand still in.
class PokerPot {
  public:
    void addMoney(std::int64_t amount) { money += amount; }
    // Appends unless already listed.
    void addPlayer(int playerId);
    void removePlayer(int playerId);
    bool hasSamePlayers(const PokerPot& other) const;

    std::vector<int> listPlayers;
    std::int64_t money = 0;
    // Each winner's even share, set when the pot is paid.
    std::int64_t moneyWinEachPlayer = 0;
    // Winners in payment order (clockwise from the dealer), set when the pot is paid.
    std::vector<int> listWinners;
};
