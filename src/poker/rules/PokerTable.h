#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "base/RandomSource.h"
#include "cards/PokerCardDeck.h"
#include "cards/PokerCardSuit.h"
#include "cards/PokerHandType.h"
#include "poker/rules/PokerBetResult.h"
#include "poker/rules/PokerHandRecord.h"
#include "poker/rules/PokerHandResult.h"
#include "poker/rules/PokerLogic.h"
#include "poker/rules/PokerPots.h"
#include "poker/rules/PokerSeat.h"

// The rules of a Texas Hold'em cash table, driven one step at a time: who sits where,
// the hand from the blinds to the payout, and the re-buys after it. It holds no view;
// PokerHandDriver steps it for the table scenes and the simulators alike.
//
// A hand: startHand -> (no one to act? newCirckleSpecial, finishHand) -> bet ... until a
// result says fastEnd or handFinished -> finishHand -> OnCheckPlayerCanPlayIngame, reBuy
// or removePlayer for each -> endHand -> startHand ...
class PokerTable {
  public:
    static constexpr int NUM_OF_SLOT = 5;
    static constexpr int MIN_PLAYER_TO_START_GAME = 2;
    static constexpr float TIME_OF_ONE_TURN = 30;
    // Beginner's luck: the human's hole and board cards at least this good, the bots' at
    // most BOT_SMALL_LEVEL, each in 90 of 100 draws.
    static constexpr int HUMAN_BIG_LEVEL = 9;
    static constexpr int BOT_SMALL_LEVEL = 7;
    // The stake table the small blind is chosen from.
    static constexpr std::array<std::int64_t, 15> rooms = {
        10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000, 200000, 500000};

    // The most chips one seat brings to the table: a larger buy-in sits with this many
    // and the rest stays in the wallet, and a bot's draw stops here, so that every sum of
    // the table's chips (pots, bets, all the stacks together) stays far from the 64-bit
    // limit.
    static constexpr std::int64_t kMaxSeatChips = std::numeric_limits<std::int64_t>::max() / 64;

    // The small blind for a buy-in: the stake just below a twentieth of it, else 10.
    static std::int64_t CalculatorRoom(std::int64_t moneyJoin);
    // The human's re-buy from a wallet: the buy-in when the wallet holds it, else the
    // whole wallet when it holds at least 100, else 0 (he leaves).
    static std::int64_t reBuyAmount(std::int64_t wallet, std::int64_t defaultBuyin);

    // A table for this buy-in (10 when it is 0 or less). random must outlive the table.
    PokerTable(RandomSource& random, std::int64_t buyIn);

    // --- Seats. Places 0 to 4 in screen order, 0 the human's; seat numbers 1, 2, 3 ...
    // run over the occupied places in place order.

    // A place for a newcomer by TablePlaces: 0 for the human; for a bot a random free
    // place from 1 to 4, or -1 while the human's place is free or every place is taken.
    int pickHub(bool isHuman);
    // Seats a player. False (nothing changes) for an id already seated or a place that is
    // taken or out of range. Seats are renumbered at once, or when the hand in play ends.
    bool joinPlayer(int id, const std::string& nickname, std::int64_t chip, int hub, bool isHuman);
    // Takes a player off the table (broke, or leaving); false when he does not sit here.
    // A player of the hand in play sits until the hand ends.
    bool removePlayer(int id);
    PokerSeat* getPlayerByID(int id);
    const PokerSeat* getPlayerByID(int id) const;
    // The player of the current hand with that seat number, or null.
    const PokerSeat* getPlayerBySlot(int slot) const;
    // Seated players in place order.
    std::vector<const PokerSeat*> getSeatedPlayers() const;
    int getSeatedCount() const;
    // A joining bot's chips: 1 to 2 buy-ins.
    std::int64_t GetMoneyBot();
    // How many bots to try seating: count when positive, else one bot in 19 of 99 draws.
    int botsToInvite(int count);

    // --- One hand.

    // Deals a hand to every seated player: hole cards (beginner's luck rigs them when
    // beginnersLuck is true), roles, blinds, the first turn. False when a hand is in play
    // or fewer than two players sit.
    bool startHand(bool beginnersLuck);
    bool isPlaying() const { return playing; }
    // The id whose turn it is, -1 when none.
    int getWatingPlayer() const { return watingPlayer; }
    // The id who closes the current betting round, -1 when none.
    int getEndCirclePlayer() const { return endCirclePlayer; }
    // Ids of the players dealt into the hand, in seat order.
    const std::vector<int>& getPlayingPlayers() const { return playingPlayers; }

    // The action of the player whose turn it is: moneyBet < 0 folds, 0 checks, the call
    // amount calls, more raises. Refused (accepted false, logged) for anyone else.
    PokerBetResult bet(int playerId, std::int64_t moneyBet);

    // At a turn start with nobody able to act (the blinds put everyone all in): deals the
    // rest of the board at once and returns the card ids. finishHand() follows.
    std::vector<int> newCirckleSpecial();

    // Ends the hand: everyone else folded (fast end), or the board is completed, hands
    // are ranked and every pot is paid. The payouts are added to the chips at once.
    PokerHandResult finishHand();

    // After finishHand: ids of seated players with at most the small blind left, who must
    // re-buy (reBuy) or leave (removePlayer).
    std::vector<int> OnCheckPlayerCanPlayIngame() const;
    void reBuy(int id, std::int64_t amount);
    // Closes the hand: the deck is whole again, seats renumbered; the next may start.
    void endHand();

    // --- State for the views and for tests.
    const PokerLogic& getLogic() const { return logic; }
    // Between hands a tournament raises the blinds here.
    PokerLogic& getLogic() { return logic; }
    const PokerPots& getPots() const { return pots; }
    std::int64_t getTotalMoneyPots() const { return pots.getTotalMoneyPots(); }
    const std::vector<int>& getCommunityCards() const { return communityCardIds; }
    // The category of a player's hole cards with the board so far.
    PokerHandType getHandType(int playerId) const;
    // How a's best hand with the board stands against b's: WIN, DRAW or LOSS.
    PokerCardSuit::PokerSuitCompareType compareHands(int a, int b) const;
    // The record of the current (or last) hand, for the hand history.
    const PokerHandRecord& getHandRecord() const { return record; }
    int getHandNumber() const { return handNumber; }
    // Chips of every seat plus everything in front of them and in the pots.
    std::int64_t totalChips() const;

  private:
    void UpdateRole();
    void dealHoleCards();
    // One community card; mayRig lets beginner's luck pick a big one.
    PokerCardDeck::PokerCard* dealCommunityCard(bool mayRig);
    bool IsBigInMatch();
    // The player of the hand at that seat number who can still act, or null.
    PokerSeat* playingSeatAt(int slot);
    // The next player who can act after slot, upward and wrapping; slot itself last.
    PokerSeat* getNextPlayer(int slot);
    // The same walking downward.
    PokerSeat* getPrevPlayerCanPlay(int slot);
    // The hand's players from the first seat after the dealer round to the dealer.
    std::vector<PokerSeat*> handSeatsFromDealer();
    // Applies the action; true when only one player is left.
    bool onPlayerBet(PokerSeat& seat, std::int64_t moneyBet, PokerBetResult& result);
    // Someone in the hand besides the seat can still act (is neither folded nor all in).
    bool anotherCanAct(const PokerSeat& seat) const;
    // Closes a betting round: deals the next street (when isNormal) and sweeps the bets.
    std::vector<int> newCircle(bool isNormal, PokerBetResult* result);
    std::vector<int> fullFillCommunityCards();
    PokerHandResult fastEnd();
    PokerHandResult onNormalFinish();
    static std::vector<int> cardIdsOf(const PokerCardSuit& suit);
    std::vector<bool> takenHubs() const;
    void renumber();

    void startRecord();
    // "p3": the player's place in the record.
    std::string playerTag(int playerId) const;
    // The seat's hole cards with the board.
    PokerCardSuit suitOf(const PokerSeat& seat) const;
    static std::string holeText(const PokerSeat& seat);
    void recordAction(const PokerSeat& seat, const PokerSeat::BetOutcome& outcome,
                      std::int64_t reachBefore);
    void recordBoard(const std::vector<int>& cards);
    void finishRecord();

    RandomSource& random;
    PokerLogic logic;
    PokerCardDeck deck;
    std::vector<std::unique_ptr<PokerSeat>> seats;  // by join order
    std::array<int, NUM_OF_SLOT> hubs;              // player id by place, -1 free
    std::vector<int> playingPlayers;
    // Players who asked to leave during the hand; they go when it ends.
    std::vector<int> pendingRemovals;
    bool playing = false;
    bool handOver = false;
    bool beginnersLuck = false;
    int watingPlayer = -1;
    int endCirclePlayer = -1;
    std::vector<PokerCardDeck::PokerCard*> communityCards;
    std::vector<int> communityCardIds;
    PokerPots pots;
    PokerHandRecord record;
    int handNumber = 0;
};
