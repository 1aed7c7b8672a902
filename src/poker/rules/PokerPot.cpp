/*
 * Keeps a pot's ids unique as they are added, so two pots can be compared as sets: {3, 5} has the
 * same players as {5, 3}.
 */
#include "poker/rules/PokerPot.h"

#include <algorithm>

void PokerPot::addPlayer(int playerId) {
    if (std::find(listPlayers.begin(), listPlayers.end(), playerId) == listPlayers.end()) {
        listPlayers.push_back(playerId);
    }
}

void PokerPot::removePlayer(int playerId) {
    std::erase(listPlayers, playerId);
}

bool PokerPot::hasSamePlayers(const PokerPot& other) const {
    return listPlayers.size() == other.listPlayers.size() &&
           std::is_permutation(listPlayers.begin(), listPlayers.end(), other.listPlayers.begin());
}
