/*
 * Carries a PokerTable through its hands and keeps what must last between the steps of one hand.
 * startHand notes the time and empties the odds cache, bets go straight to the table, finishHand
 * notes whether there is a finished record, and endHand writes that record and settles the seats.
 * The tournament pointer selects the branch throughout: null means re-buys and new bots, otherwise
 * the tournament's rules rank, seat and raise the blinds. Changes to who sits at the table are
 * also passed to the guests, so that their view follows it.
 */
#include "poker/rules/PokerHandDriver.h"

#include "poker/rules/PokerBot.h"

PokerHandDriver::PokerHandDriver(PokerTable& table, RandomSource& random, Guests& guests)
    : pokerTable(table), random(random), guests(guests) {}

// Call it before seatTournament, which does nothing while the pointer is null.
void PokerHandDriver::playTournament(TournamentTable* rules) {
    tournament = rules;
}

void PokerHandDriver::writeHistory(HistorySink sink, std::function<std::int64_t()> clock) {
    historySink = std::move(sink);
    historyClock = std::move(clock);
}

PokerHandDriver::HistorySink PokerHandDriver::textHistory(
    std::function<void(const std::string& text)> out, std::string tableName) {
    // The closure owns both the writer and the table name, so the sink can outlive the arguments
    // it was made from.
    return [out = std::move(out), tableName = std::move(tableName)](
               const PokerHandRecord& record, const PokerHandHistory::Time& started) {
        out(PokerHandHistory::write(record, tableName, started));
    };
}

int PokerHandDriver::seat(int id, const std::string& nickname, std::int64_t chips, bool isHuman) {
    const int hub = pokerTable.pickHub(isHuman);
    if (hub < 0 || !pokerTable.joinPlayer(id, nickname, chips, hub, isHuman))
        return -1;
    return hub;
}

void PokerHandDriver::seatOpeningBots() {
    // The upper bound is exclusive, hence the + 1: range(3, 5) draws 3 or 4.
    const int bots = random.range(OPENING_BOTS_MIN, OPENING_BOTS_MAX + 1);
    for (int i = 0; i < bots; ++i)
        guests.seatNewBot();
}

void PokerHandDriver::seatTournament(const TournamentRoster::Entrant& player) {
    if (!tournament)
        return;
    TournamentRoster& roster = tournament->roster();
    if (roster.add(player))
        guests.seatEntrant(player);
    // The player counts as the first entrant, so a config of 9 players asks for bots 1 to 8. A bot
    // who finds no seat stays in the roster, and invite() can offer him one later.
    for (int i = 1; i < tournament->config().players; ++i) {
        const TournamentRoster::Entrant entrant = guests.newEntrant(i);
        if (roster.add(entrant))
            guests.seatEntrant(entrant);
    }
}

bool PokerHandDriver::inviteIfFew() {
    if (pokerTable.getSeatedCount() >= FEW_PLAYERS)
        return false;
    invite(FEW_PLAYERS);
    return true;
}

void PokerHandDriver::invite(int count) {
    if (!tournament) {
        for (int i = pokerTable.botsToInvite(count); i > 0; --i)
            guests.seatNewBot();
        return;
    }
    for (int i = tournament->seatsToOffer(count); i > 0; --i) {
        const TournamentRoster::Entrant* next = tournament->nextToSeat(pokerTable.getSeatedCount());
        // Ends at the first entrant who can't be seated, while the cash loop above goes on after a
        // refusal. The seated count is read afresh on each pass because seating changes it.
        if (!next || !guests.seatEntrant(*next))
            return;
    }
}

bool PokerHandDriver::beginnersLuck() const {
    const int finished = handCount ? handCount() : finishedHands;
    // Counts 0 to 4 favour the player, so the sixth hand is the first ordinary one.
    return !tournament && finished < BEGINNER_HANDS;
}

bool PokerHandDriver::startHand() {
    handStartSeconds = historyClock ? historyClock() : 0;
    // The cache key holds a seat id and a board size but no cards. Both repeat in the next hand,
    // so entries left over would give a bot the odds of its old cards.
    oddsCache.clear();
    return pokerTable.startHand(beginnersLuck());
}

PokerBetResult PokerHandDriver::bet(int playerId, std::int64_t moneyBet) {
    return pokerTable.bet(playerId, moneyBet);
}

std::int64_t PokerHandDriver::botDecision(const PokerSeat& seat) {
    const std::vector<int>& board = pokerTable.getCommunityCards();
    const auto key = std::make_pair(seat.id, board.size());
    auto cached = oddsCache.find(key);
    if (cached == oddsCache.end())
        cached = oddsCache.emplace(key, PokerBotOdds::Compute(seat.cardIds(), board)).first;
    // Only the odds are cached; the rule draws afresh each time, so a bot asked twice on a street
    // may act differently.
    return PokerBot::OnAutoBet(cached->second.playerWins, cached->second.opponentWins, seat,
                               pokerTable.getLogic(), random);
}

PokerHandResult PokerHandDriver::finishHand() {
    PokerHandResult result = pokerTable.finishHand();
    ++finishedHands;
    handToRecord = pokerTable.getHandRecord().finished;
    return result;
}

PokerHandDriver::HandEnd PokerHandDriver::endHand() {
    HandEnd end;
    if (tournament)
        tournament->FakeTournamentOtherMatch(random);
    // The record is read before the table's endHand, and its time is the one noted in startHand.
    // Clearing handToRecord below keeps a hand from being written twice.
    if (historySink && handToRecord)
        historySink(pokerTable.getHandRecord(),
                    PokerHandHistory::Time::fromUnixSeconds(handStartSeconds));
    handToRecord = false;
    if (tournament)
        eliminate(end);
    else
        reBuyOrLeave(end);
    pokerTable.endHand();
    // Runs after the broke seats have left, so the places they freed can be offered at once.
    invite(0);
    if (tournament) {
        tournament->syncSeatedChips();
        tournament->riseBlinds();
    }
    return end;
}

void PokerHandDriver::reBuyOrLeave(HandEnd& end) {
    for (int id : pokerTable.OnCheckPlayerCanPlayIngame()) {
        // The guest has already taken the amount from the wallet, so the table only has to add the
        // chips. Zero or less sends the seat away with rank -1, which means no tournament rank.
        const std::int64_t amount = guests.reBuy(id, pokerTable.getLogic().defaultChip);
        if (amount > 0) {
            pokerTable.reBuy(id, amount);
            continue;
        }
        pokerTable.removePlayer(id);
        guests.unseat(id, -1);
        end.left.push_back(id);
    }
}

void PokerHandDriver::eliminate(HandEnd& end) {
    const TournamentTable::Verdict verdict = tournament->OnCheckPlayerCanPlayIngame();
    for (const TournamentTable::Verdict::Out& out : verdict.out) {
        pokerTable.removePlayer(out.id);
        guests.unseat(out.id, out.rank);
        end.left.push_back(out.id);
    }
    end.out = verdict.out;
    end.winnerId = verdict.winnerId;
    // Unknown ids are only passed on to the caller; no seat is removed for them here.
    end.unknown = verdict.unknown;
}

bool PokerHandDriver::playHand(const Decision& decide, PokerHandResult& result) {
    inviteIfFew();
    // On false, result is left untouched and there is no hand to end.
    if (!startHand())
        return false;
    playTurns(decide);
    result = finishHand();
    return true;
}

void PokerHandDriver::playTurns(const Decision& decide) {
    for (;;) {
        const int id = pokerTable.getWatingPlayer();
        if (id == -1) {
            // Nobody can act, for instance because the players left are all in, so the table
            // finishes the hand's dealing without bets.
            pokerTable.newCirckleSpecial();
            return;
        }
        const PokerSeat& seat = *pokerTable.getPlayerByID(id);
        // Copied before the bet, because seat refers to the table's live state and the observer
        // must be told what was owed before the action.
        const std::int64_t minBet = seat.minBet;
        const std::int64_t moneyBet = decide(seat);
        const PokerBetResult result = pokerTable.bet(id, moneyBet);
        if (actionObserver)
            actionObserver(pokerTable, id, moneyBet, minBet, result);
        if (result.fastEnd || result.handFinished)
            return;
    }
}
