/*
 * Plays a whole tournament without a view, one table hand after another. The constructor fills the
 * roster and seats whom it can; run then repeats a cycle of topping up seats when few are left,
 * dealing, letting PokerBot act for every seat including the human's, paying out and closing the
 * hand. It stops when the human is out, a winner stands, a hand cannot start or MAX_HANDS is
 * reached.
 */
#include "poker/rules/TournamentSimulation.h"

#include "poker/rules/PokerBot.h"
#include "poker/rules/PokerHandHistory.h"

namespace {

// Fewer seated players than this at a hand start bring roster members in.
constexpr int FEW_PLAYERS = 3;

}  // namespace

TournamentSimulation::TournamentSimulation(RandomSource& random, const TournamentConfig& config)
    : random(random), table(random, config.stackStart), tournament(config, table) {
    tournament.open();
    seatEveryone();
}

void TournamentSimulation::writeHistory(HistorySink sink, std::function<std::int64_t()> time) {
    historySink = std::move(sink);
    historyTime = std::move(time);
}

void TournamentSimulation::seatEveryone() {
    const TournamentConfig& config = tournament.config();
    TournamentRoster& roster = tournament.roster();
    roster.add({PLAYER_ID, PLAYER_NAME, 0, config.stackStart});
    // The human sits first, because pickHub refuses bots while his place is free.
    join(*roster.find(PLAYER_ID));
    for (int i = 1; i < config.players; ++i) {
        const int id = PLAYER_ID + i;
        roster.add({id, "Bot " + std::to_string(i), 1 + i % 9, config.stackStart});
        join(*roster.find(id));
    }
}

void TournamentSimulation::join(const TournamentRoster::Entrant& entrant) {
    const bool human = entrant.id == PLAYER_ID;
    const int hub = table.pickHub(human);
    // With every place taken pickHub gives -1 and the entrant stays in the roster only; a sixth
    // participant starts this way.
    if (hub >= 0)
        table.joinPlayer(entrant.id, entrant.nickname, entrant.money, hub, human);
}

void TournamentSimulation::fillSeats(int count) {
    for (int i = tournament.seatsToOffer(count); i > 0; --i) {
        // Asked anew each time, as a join changes the seated count.
        const TournamentRoster::Entrant* next = tournament.nextToSeat(table.getSeatedCount());
        if (!next)
            return;
        join(*next);
    }
}

TournamentSimulation::Summary TournamentSimulation::run() {
    Summary summary;
    int rank = -1;
    bool over = false;
    while (!over && summary.hands < MAX_HANDS) {
        if (table.getSeatedCount() < FEW_PLAYERS)
            fillSeats(FEW_PLAYERS);
        const std::int64_t startTime = historyTime ? historyTime() : 0;
        // The key holds only player id and board size, so odds left from the last hand would be
        // taken for this one's.
        oddsCache.clear();
        // Leaves over false, so the summary comes out unfinished, with the standing of the moment
        // and no prize.
        if (!table.startHand(false))
            break;
        playTurns();
        table.finishHand();
        ++summary.hands;
        if (historySink)
            historySink(
                PokerHandHistory::write(table.getHandRecord(), tournament.config().cityName,
                                        PokerHandHistory::Time::fromUnixSeconds(startTime)));
        over = endHand(rank);
    }
    summary.unfinished = !over;
    summary.rank = over ? rank : tournament.roster().GetWinRank(PLAYER_ID);
    summary.prize = over ? tournament.config().prizeFor(rank) : 0;
    summary.standings = tournament.roster().standings();
    return summary;
}

void TournamentSimulation::playTurns() {
    for (;;) {
        const int id = table.getWatingPlayer();
        if (id == -1) {
            table.newCirckleSpecial();
            return;
        }
        const PokerBetResult result = table.bet(id, decide(*table.getPlayerByID(id)));
        if (result.fastEnd || result.handFinished)
            return;
    }
}

std::int64_t TournamentSimulation::decide(const PokerSeat& seat) {
    const auto key = std::make_pair(seat.id, table.getCommunityCards().size());
    auto cached = oddsCache.find(key);
    // A player who acts again on the same street, after a raise, reuses his odds; the bet itself
    // is still decided on the live seat and table state.
    if (cached == oddsCache.end())
        cached =
            oddsCache.emplace(key, PokerBotOdds::Compute(seat.cardIds(), table.getCommunityCards()))
                .first;
    return PokerBot::OnAutoBet(cached->second.playerWins, cached->second.opponentWins, seat,
                               table.getLogic(), random);
}

bool TournamentSimulation::endHand(int& rank) {
    tournament.FakeTournamentOtherMatch(random);
    const TournamentTable::Verdict verdict = tournament.OnCheckPlayerCanPlayIngame();
    bool over = false;
    for (const TournamentTable::Verdict::Out& out : verdict.out) {
        // Has to precede table.endHand, which lets the players of this hand go; their places are
        // then open to fillSeats.
        table.removePlayer(out.id);
        if (out.id == PLAYER_ID) {
            rank = out.rank;
            over = true;
        }
    }
    if (verdict.winnerId == PLAYER_ID) {
        rank = 0;
        over = true;
    }
    over = over || verdict.winnerId != -1;
    table.endHand();
    fillSeats(0);
    tournament.syncSeatedChips();
    tournament.riseBlinds();
    // Someone else has won and verdict.out did not name the human, so his rank comes from the
    // standings.
    if (over && rank < 0)
        rank = tournament.roster().GetWinRank(PLAYER_ID);
    return over;
}
