#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cards/PokerCardDeck.h"
#include "cards/PokerHandType.h"
#include "poker/rules/PokerBetType.h"
#include "poker/rules/PokerRole.h"

// One player at the poker table as the rules see him: chips, what he has put in during
// the round and the hand, his role, last action and hole cards, and the rules that turn
// an offered amount into an action.
class PokerSeat {
  public:
    PokerSeat(int id, std::string nickname, std::int64_t chip, bool isHuman);

    // What one offered amount became.
    struct BetOutcome {
        PokerBetType betType = PokerBetType::NONE;
        std::int64_t amount = 0;  // chips put in now; 0 for a check or a fold
    };

    // A new hand: no cards, role PLAYER, nothing put in, no action yet.
    void onNewGame();
    // Takes the role and posts its blind (SB minStake, BB 2 x minStake, at most every chip);
    // returns the amount posted.
    std::int64_t startGame(PokerRole role, std::int64_t minStake);
    // Posts moneyBet (at most every chip) outside a turn; a negative amount only folds.
    std::int64_t betStartGame(std::int64_t moneyBet, PokerBetType type);

    // The seat's action: moneyBet < 0 folds, 0 checks, betNeed calls, more raises. The
    // round total never passes maxBet, except all in (moneyBet of exactly every chip),
    // which puts in every chip. Less than the call folds when the chips would cover it; a seat that
    // cannot cover the call goes all in with every chip.
    BetOutcome bet(std::int64_t betNeed, std::int64_t maxBet, std::int64_t moneyBet);

    void addChip(std::int64_t amount) { chip += amount; }
    // A new betting round: nothing in front; a player who can act has no action yet.
    void onNewRound();

    bool canContinueBet() const {
        return betType != PokerBetType::ALLIN && betType != PokerBetType::FOLD;
    }
    bool canWin() const { return betType != PokerBetType::FOLD; }

    std::vector<int> cardIds() const;

    int id;
    std::string nickname;
    bool isHuman;
    // Index in the table's five seat places, 0 the human's; -1 until placed.
    int hub = -1;
    // Seat number, 1, 2, 3 ... over the occupied places in place order.
    int slot = 0;
    std::int64_t chip;
    std::int64_t chipBeforeMatch = 0;
    std::int64_t chipBetInMatch = 0;
    std::int64_t chipBetInRound = 0;
    // What the seat has to add to call; set by the table before each turn.
    std::int64_t minBet = 0;
    PokerBetType betType = PokerBetType::NONE;
    PokerRole pokerRole = PokerRole::PLAYER;
    // Hole cards, owned by the table's deck.
    std::vector<PokerCardDeck::PokerCard*> cards;
};
