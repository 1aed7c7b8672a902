#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/RandomSource.h"
#include "poker/rules/PokerBetResult.h"
#include "poker/rules/PokerBotOdds.h"
#include "poker/rules/PokerHandHistory.h"
#include "poker/rules/PokerHandRecord.h"
#include "poker/rules/PokerHandResult.h"
#include "poker/rules/PokerTable.h"
#include "poker/rules/TournamentRoster.h"
#include "poker/rules/TournamentTable.h"

// Drives a poker table from hand to hand, for the cash and tournament scenes and for
// both simulators alike: who sits down when, the re-buys and the leaving of broke
// seats, the bots that drop by, the beginner's hands and the hand history. Who a new
// bot is and how a seat is shown are its guests' (the scene's or a simulator's), and so
// is each seat's decision: the scene asks its seats and steps the hand itself, the
// simulators play it through playHand.
//
// A hand: inviteIfFew -> startHand -> bet ... (or, with no one able to act,
// table().newCirckleSpecial()) -> finishHand -> endHand.
class PokerHandDriver {
  public:
    // Bots who sit down with the player when a cash table opens.
    static constexpr int OPENING_BOTS_MIN = 3;
    static constexpr int OPENING_BOTS_MAX = 4;
    // Fewer players than this at a hand start bring more in.
    static constexpr int FEW_PLAYERS = 3;
    // Hands the player must have finished before the deal stops favouring him.
    static constexpr int BEGINNER_HANDS = 5;
    // The chips a cash table's player brings when no other amount is chosen.
    static constexpr std::int64_t DEFAULT_BUY_IN = 20000;

    // Whoever hosts the table: the scene, which shows every seat, or a simulator.
    class Guests {
      public:
        virtual ~Guests() = default;
        // Seats one new bot at a cash table; false when none sat down.
        virtual bool seatNewBot() = 0;
        // The tournament's index-th bot (from 1), before he joins the roster.
        virtual TournamentRoster::Entrant newEntrant(int index) = 0;
        // Seats a tournament entrant; false when no seat took him.
        virtual bool seatEntrant(const TournamentRoster::Entrant& entrant) = 0;
        // The chips a broke cash seat re-buys with, already paid from the wallet; 0 when
        // the seat has to leave.
        virtual std::int64_t reBuy(int id, std::int64_t buyIn) = 0;
        // A seat the driver took off the table: broke at a cash table (rank -1), or out
        // of the tournament with his final rank (0 is first).
        virtual void unseat(int id, int rank) = 0;
    };

    // What endHand decided.
    struct HandEnd {
        // Seats taken off the table, in the order they left.
        std::vector<int> left;
        // Tournament players out at this hand, with their final rank (0 is first).
        std::vector<TournamentTable::Verdict::Out> out;
        // The tournament's winner, once one player is left seated; -1 before.
        int winnerId = -1;
        // Eliminated players the tournament's roster did not know.
        std::vector<int> unknown;
    };

    // A seat's action on its turn, as PokerTable::bet takes it.
    using Decision = std::function<std::int64_t(const PokerSeat& seat)>;
    // Told of every action as the table took it, with what the seat had to call.
    using ActionObserver =
        std::function<void(const PokerTable& table, int playerId, std::int64_t moneyBet,
                           std::int64_t minBet, const PokerBetResult&)>;
    // Receives every finished hand with the time it started.
    using HistorySink =
        std::function<void(const PokerHandRecord& record, const PokerHandHistory::Time& started)>;
    // The hands the player has finished, for the beginner's hands.
    using HandCount = std::function<int()>;

    // table, random and guests must outlive the driver.
    PokerHandDriver(PokerTable& table, RandomSource& random, Guests& guests);

    // The tournament whose rules seat, eliminate and raise the blinds; null for a cash
    // table. It must outlive the driver.
    void playTournament(TournamentTable* tournament);
    bool isTournament() const { return tournament != nullptr; }
    // Histories are written only with a sink; clock gives the hands' start in Unix seconds.
    void writeHistory(HistorySink sink, std::function<std::int64_t()> clock);
    // A sink that writes each hand's PHH text under tableName to out.
    static HistorySink textHistory(std::function<void(const std::string& text)> out,
                                   std::string tableName);
    // Where the finished hands are counted; by default the hands this driver finished.
    void countHandsWith(HandCount count) { handCount = std::move(count); }

    // Seats a player at the place the table gives him: the player's own place, or a
    // random free one for a bot. The place, or -1 when none was free.
    int seat(int id, const std::string& nickname, std::int64_t chips, bool isHuman);

    // A cash table's opening company: 3 or 4 new bots asked to sit.
    void seatOpeningBots();
    // A tournament's roster: the player, seated first, and the other entrants its
    // config asks for, each seated while places are free.
    void seatTournament(const TournamentRoster::Entrant& player);

    // Before a hand: fewer than FEW_PLAYERS seated bring players in; true when they were
    // asked.
    bool inviteIfFew();
    // Players who may drop by: count when positive, else a cash table's random chance of
    // one bot or, at a tournament, whoever is free for the free seats.
    void invite(int count);

    // Deals the next hand; false when it cannot start (fewer than two seated).
    bool startHand();
    // The beginner's hands favour the player at a cash table.
    bool beginnersLuck() const;
    PokerBetResult bet(int playerId, std::int64_t moneyBet);
    // A bot's action: the odds of its cards (asked once a street) and the bot rule.
    std::int64_t botDecision(const PokerSeat& seat);
    PokerHandResult finishHand();
    // After the payout: the hand goes to the history, broke seats re-buy or leave (out of
    // a tournament, ranked), a bot may drop by and a tournament's blinds rise.
    HandEnd endHand();

    // A whole hand with every seat deciding through decide: from inviteIfFew to the
    // finished hand (endHand is the caller's, after it has looked at the result). False
    // when no hand could start.
    bool playHand(const Decision& decide, PokerHandResult& result);
    void onAction(ActionObserver observer) { actionObserver = std::move(observer); }

    PokerTable& table() { return pokerTable; }
    const PokerTable& table() const { return pokerTable; }

  private:
    void playTurns(const Decision& decide);
    void reBuyOrLeave(HandEnd& end);
    void eliminate(HandEnd& end);

    PokerTable& pokerTable;
    RandomSource& random;
    Guests& guests;
    TournamentTable* tournament = nullptr;
    HistorySink historySink;
    std::function<std::int64_t()> historyClock;
    HandCount handCount;
    int finishedHands = 0;
    std::int64_t handStartSeconds = 0;
    // The finished hand not yet given to the history.
    bool handToRecord = false;
    ActionObserver actionObserver;
    // Odds per seat and street: a bot that acts twice on a street asks once.
    std::map<std::pair<int, std::size_t>, PokerBotOdds::Chances> oddsCache;
};
