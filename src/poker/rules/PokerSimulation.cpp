/*
 * Drives a poker table through whole hands with a bot choosing every action, and moves money
 * between the player's wallet and the table. Each hand may bring in bots, deals, asks for bets
 * until the table says the hand is over, pays out, then re-buys or removes the seats that ran low.
 * The random source is shared with the table, so the order of draws shapes the outcome. Observers
 * are told after each action and each finished hand, and the history sink gets its text before the
 * re-buys.
 */
#include "poker/rules/PokerSimulation.h"

#include <climits>

#include "poker/rules/PokerBot.h"
#include "poker/rules/PokerHandHistory.h"

namespace {

constexpr int TABLE_TYPE_BOTS_MIN = 3;
constexpr int TABLE_TYPE_BOTS_MAX = 4;
// Fewer players than this at a hand start bring bots in.
constexpr int FEW_PLAYERS = 3;

}  // namespace

PokerSimulation::PokerSimulation(RandomSource& random, const Options& options)
    : random(random), options(options), table(random, options.buyIn), wallet(options.wallet) {
    const std::int64_t buyIn = table.getLogic().defaultChip;
    if (wallet >= buyIn) {
        wallet -= buyIn;
        playerSeated = table.joinPlayer(PLAYER_ID, PLAYER_NAME, buyIn, table.pickHub(true), true);
    }
    const int bots = random.range(TABLE_TYPE_BOTS_MIN, TABLE_TYPE_BOTS_MAX + 1);
    for (int i = 0; i < bots; ++i) {
        joinBot();
    }
}

void PokerSimulation::writeHistory(HistorySink sink, std::function<std::int64_t()> time) {
    historySink = std::move(sink);
    historyTime = std::move(time);
}

void PokerSimulation::joinBot() {
    const int hub = table.pickHub(false);
    // No place is free, or the player is not seated, so no bot joins.
    if (hub < 0) {
        return;
    }
    // Ids start at 2 because 1 is PLAYER_ID.
    const int id = random.range(2, INT_MAX);
    const std::int64_t chips = table.GetMoneyBot();
    table.joinPlayer(id, "Bot " + std::to_string(++botsMade), chips, hub, false);
}

void PokerSimulation::inviteBots(int count) {
    for (int i = table.botsToInvite(count); i > 0; --i) {
        joinBot();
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
    summary.playerChipsEnd = player != nullptr ? player->chip : 0;
    summary.walletEnd = wallet;
    return summary;
}

bool PokerSimulation::playHand() {
    if (table.getSeatedCount() < FEW_PLAYERS) {
        inviteBots(FEW_PLAYERS);
    }
    // Read before the deal, so the history carries the hand's start rather than its end; 0 without
    // a clock.
    const std::int64_t startTime = historyTime ? historyTime() : 0;
    // The keys hold only seat id and board size, so odds left from the last hand would be taken
    // for this one's.
    oddsCache.clear();
    table.startHand(finishedHands < MIN_MATCH_TUTORIAL);
    playTurns();
    const PokerHandResult result = table.finishHand();
    ++finishedHands;
    if (handObserver) {
        handObserver(table, result);
    }
    if (historySink) {
        historySink(PokerHandHistory::write(table.getHandRecord(), "cash",
                                            PokerHandHistory::Time::fromUnixSeconds(startTime)));
    }
    return afterHand();
}

void PokerSimulation::playTurns() {
    for (;;) {
        const int id = table.getWatingPlayer();
        // The blinds left nobody able to act: the board is dealt out and no bet is asked for.
        if (id == -1) {
            table.newCirckleSpecial();
            return;
        }
        const PokerSeat& seat = *table.getPlayerByID(id);
        // Copied before the bet, since closing the round sets the seat's minBet back to 0 and the
        // observer needs the old value.
        const std::int64_t minBet = seat.minBet;
        const std::int64_t moneyBet = decide(seat);
        const PokerBetResult result = table.bet(id, moneyBet);
        if (actionObserver) {
            actionObserver(table, id, moneyBet, minBet, result);
        }
        if (result.fastEnd || result.handFinished) {
            return;
        }
    }
}

std::int64_t PokerSimulation::decide(const PokerSeat& seat) {
    const auto key = std::make_pair(seat.id, table.getCommunityCards().size());
    auto cached = oddsCache.find(key);
    if (cached == oddsCache.end()) {
        cached =
            oddsCache.emplace(key, PokerBotOdds::Compute(seat.cardIds(), table.getCommunityCards()))
                .first;
    }
    return PokerBot::OnAutoBet(cached->second.playerWins, cached->second.opponentWins, seat,
                               table.getLogic(), random);
}

bool PokerSimulation::afterHand() {
    bool playerStays = true;
    bool anyRemoved = false;
    for (int id : table.OnCheckPlayerCanPlayIngame()) {
        // Only the player can re-buy; a bot on the list gets 0 and is removed.
        const std::int64_t amount =
            id == PLAYER_ID ? PokerTable::reBuyAmount(wallet, table.getLogic().defaultChip) : 0;
        if (amount > 0) {
            wallet -= amount;
            table.reBuy(id, amount);
            continue;
        }
        table.removePlayer(id);
        anyRemoved = true;
        playerStays = playerStays && id != PLAYER_ID;
    }
    table.endHand();
    if (!playerStays) {
        playerSeated = false;
        return false;
    }
    // A removal earns one more chance draw besides the one below, so up to two bots can join after
    // such a hand.
    if (anyRemoved) {
        inviteBots(0);
    }
    inviteBots(0);
    return true;
}

std::int64_t PokerSimulation::tableChips() const {
    std::int64_t chips = 0;
    for (const PokerSeat* seat : table.getSeatedPlayers()) {
        chips += seat->chip;
    }
    return chips;
}
