/*
 * Runs a table of bots hand after hand, the player's seat among them. The driver plays each hand
 * and calls back through the Guests methods for bots, re-buys and departures. playerSeated ties
 * the two together: unseat() clears it, which ends the loop in run().
 */
#include "poker/rules/PokerSimulation.h"

#include <climits>

PokerSimulation::PokerSimulation(RandomSource& random, const Options& options)
    : random(random),
      options(options),
      table(random, options.buyIn),
      driver(table, random, *this),
      wallet(options.wallet) {
    // The table's own figure is used, which can differ from options.buyIn.
    const std::int64_t buyIn = table.getLogic().defaultChip;
    if (wallet >= buyIn) {
        wallet -= buyIn;
        playerSeated = driver.seat(PLAYER_ID, PLAYER_NAME, buyIn, true) >= 0;
    }
    // Done in the body, once every member is initialised, because the driver holds this object as
    // its Guests.
    driver.seatOpeningBots();
}

void PokerSimulation::writeHistory(HistorySink sink, std::function<std::int64_t()> time) {
    driver.writeHistory(PokerHandDriver::textHistory(std::move(sink), "cash"), std::move(time));
}

bool PokerSimulation::seatNewBot() {
    // The place first: a bot is made only for a free one.
    const int hub = table.pickHub(false);
    if (hub < 0) {
        return false;
    }
    // Ids start at 2 because 1 is PLAYER_ID.
    const int id = random.range(2, INT_MAX);
    const std::int64_t chips = table.GetMoneyBot();
    return table.joinPlayer(id, "Bot " + std::to_string(++botsMade), chips, hub, false);
}

std::int64_t PokerSimulation::reBuy(int id, std::int64_t buyIn) {
    // Only the player has a wallet here; any other id gets 0.
    const std::int64_t amount = id == PLAYER_ID ? PokerTable::reBuyAmount(wallet, buyIn) : 0;
    wallet -= amount;
    return amount;
}

void PokerSimulation::unseat(int id, int) {
    if (id == PLAYER_ID) {
        playerSeated = false;
    }
}

PokerSimulation::Summary PokerSimulation::run() {
    Summary summary;
    summary.tableChipsStart = tableChips();
    while (playerSeated && summary.handsPlayed < options.hands) {
        const bool stays = playHand();
        ++summary.handsPlayed;
        if (!stays) {
            summary.playerLeft = true;
        }
    }
    summary.tableChipsEnd = tableChips();
    const PokerSeat* player = table.getPlayerByID(PLAYER_ID);
    // A player who left has no seat, and so ends with 0 chips.
    summary.playerChipsEnd = player != nullptr ? player->chip : 0;
    summary.walletEnd = wallet;
    return summary;
}

bool PokerSimulation::playHand() {
    PokerHandResult result;
    driver.playHand([this](const PokerSeat& seat) { return driver.botDecision(seat); }, result);
    // Must come before endHand(), after which the seats no longer show how the hand ended.
    if (handObserver) {
        handObserver(table, result);
    }
    const PokerHandDriver::HandEnd end = driver.endHand();
    // Read after endHand(), during which the player may have been unseated.
    if (playerSeated && !end.left.empty()) {
        driver.invite(0);
    }
    return playerSeated;
}

std::int64_t PokerSimulation::tableChips() const {
    std::int64_t chips = 0;
    for (const PokerSeat* seat : table.getSeatedPlayers()) {
        chips += seat->chip;
    }
    return chips;
}
