/*
 * Runs a poker hand as a state machine that the caller steps. startHand deals, posts the blinds
 * and picks the first turn, bet applies an action and moves the turn or closes the round,
 * finishHand pays the pots, and endHand carries out the seat changes held back during play. The
 * turn lives in watingPlayer and endCirclePlayer, -1 for none, while playing and handOver say
 * which calls are accepted. Bets sit in front of the seats until a round closes and pots sweeps
 * them. The same steps append lines to record, which finishHand completes with the final stacks.
 */
#include "poker/rules/PokerTable.h"

#include <algorithm>
#include <map>

#include "base/RuleLog.h"
#include "base/TablePlaces.h"
#include "cards/PokerCardSuit.h"
#include "poker/rules/PokerHandHistory.h"

namespace {

constexpr int BIG_DEAL_PERCENT = 90;

bool contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// Finds the first pair of neighbouring stakes that encloses a twentieth of the buy-in and returns
// the lower one. Both ends count, so an exact match falls to the stake beneath: 2000 gives x =
// 100, which already fits the pair 50 and 100, so the result is 50. A quotient that fits no pair
// gets the first stake.
std::int64_t PokerTable::CalculatorRoom(std::int64_t moneyJoin) {
    if (moneyJoin <= 0) {
        return rooms[0];
    }
    const std::int64_t x = moneyJoin / 20;
    for (std::size_t i = 0; i + 1 < rooms.size(); ++i) {
        if (rooms[i] <= x && x <= rooms[i + 1]) {
            return rooms[i];
        }
    }
    return rooms[0];
}

std::int64_t PokerTable::reBuyAmount(std::int64_t wallet, std::int64_t defaultBuyin) {
    if (wallet >= defaultBuyin) {
        return defaultBuyin;
    }
    return wallet >= 100 ? wallet : 0;
}

PokerTable::PokerTable(RandomSource& random, std::int64_t buyIn)
    : random(random), logic(PokerLogic::forBuyIn(buyIn, TIME_OF_ONE_TURN, random)) {
    // The array has no initial values of its own, and joinPlayer and takenHubs read -1 as a free
    // place.
    hubs.fill(-1);
}

// --- Seats

std::vector<bool> PokerTable::takenHubs() const {
    std::vector<bool> taken;
    for (int id : hubs) {
        taken.push_back(id != -1);
    }
    return taken;
}

int PokerTable::pickHub(bool isHuman) {
    return TablePlaces::pick(takenHubs(), isHuman, random);
}

bool PokerTable::joinPlayer(int id, const std::string& nickname, std::int64_t chip, int hub,
                            bool isHuman) {
    // The range tests stand before hubs[hub] so that a bad place is refused before it is used as
    // an index.
    if (getPlayerByID(id) != nullptr || hub < 0 || hub >= NUM_OF_SLOT || hubs[hub] != -1) {
        return false;
    }
    auto seat = std::make_unique<PokerSeat>(id, nickname, chip, isHuman);
    seat->hub = hub;
    hubs[hub] = id;
    seats.push_back(std::move(seat));
    // Turn order is worked out from slot numbers, so they must not shift during a hand. A newcomer
    // is not in playingPlayers and gets his number from endHand.
    if (!playing) {
        renumber();
    }
    return true;
}

bool PokerTable::removePlayer(int id) {
    const PokerSeat* seat = getPlayerByID(id);
    if (seat == nullptr) {
        return false;
    }
    // A player dealt into the hand is still needed by the turn search, the pots and the record,
    // which look him up without a null check. He is queued, once however often he asks, and
    // endHand removes him.
    if (playing && contains(playingPlayers, id)) {
        if (!contains(pendingRemovals, id)) {
            pendingRemovals.push_back(id);
        }
        return true;
    }
    // The place is freed first, because erasing the seat destroys the object that seat points to.
    hubs[seat->hub] = -1;
    std::erase_if(seats, [id](const auto& each) { return each->id == id; });
    if (!playing) {
        renumber();
    }
    return true;
}

PokerSeat* PokerTable::getPlayerByID(int id) {
    for (auto& seat : seats) {
        if (seat->id == id) {
            return seat.get();
        }
    }
    return nullptr;
}

const PokerSeat* PokerTable::getPlayerByID(int id) const {
    // The cast just reuses the search above, which changes nothing in the table.
    return const_cast<PokerTable*>(this)->getPlayerByID(id);
}

const PokerSeat* PokerTable::getPlayerBySlot(int slot) const {
    // Searches the players of the hand instead of all seats, since someone who joined during the
    // hand has no number from renumber yet.
    for (int id : playingPlayers) {
        const PokerSeat* seat = getPlayerByID(id);
        if (seat != nullptr && seat->slot == slot) {
            return seat;
        }
    }
    return nullptr;
}

std::vector<const PokerSeat*> PokerTable::getSeatedPlayers() const {
    std::vector<const PokerSeat*> seated;
    // Walks the places rather than seats, which is kept in join order. playingPlayers gets its
    // order from here.
    for (int id : hubs) {
        if (id != -1) {
            seated.push_back(getPlayerByID(id));
        }
    }
    return seated;
}

int PokerTable::getSeatedCount() const {
    return static_cast<int>(seats.size());
}

std::int64_t PokerTable::GetMoneyBot() {
    const double drawn =
        static_cast<double>(random.rangeFloat(1, 2)) * static_cast<double>(logic.defaultChip);
    // The limit is tested while the value is still a double, because converting a double too large
    // for 64 bits to an integer is undefined.
    return drawn < static_cast<double>(kMaxSeatChips) ? static_cast<std::int64_t>(drawn)
                                                      : kMaxSeatChips;
}

int PokerTable::botsToInvite(int count) {
    if (count > 0) {
        return count;
    }
    // The multiples of 5 from 5 to 95 are the 19 winning draws; the upper bound of range is not
    // drawn.
    return random.range(1, 100) % 5 == 0 ? 1 : 0;
}

void PokerTable::renumber() {
    // numbers is indexed by place, like hubs, so each occupied place hands its number to the
    // player sitting there.
    const std::vector<int> numbers = TablePlaces::seatNumbers(takenHubs());
    for (std::size_t hub = 0; hub < hubs.size(); ++hub) {
        if (hubs[hub] != -1) {
            getPlayerByID(hubs[hub])->slot = numbers[hub];
        }
    }
}

// --- One hand

bool PokerTable::startHand(bool isBeginner) {
    // handOver needs no reset here: it is set during a hand and finishHand clears it together with
    // playing.
    if (playing || getSeatedCount() < MIN_PLAYER_TO_START_GAME) {
        return false;
    }
    ++handNumber;
    beginnersLuck = isBeginner;
    deck.reset();
    logic.reset();
    // The list is filled before dealing because dealHoleCards, the turn search and the record all
    // walk it. Seating changes made later do not touch it.
    playingPlayers.clear();
    for (const PokerSeat* seat : getSeatedPlayers()) {
        playingPlayers.push_back(seat->id);
    }
    logic.numPlayingPlayer = static_cast<int>(playingPlayers.size());
    watingPlayer = -1;
    endCirclePlayer = -1;
    communityCards.clear();
    communityCardIds.clear();
    pots.clear();
    // The order matters: dealHoleCards prepares each seat with onNewGame, UpdateRole then posts
    // the blinds on those seats, and startRecord needs both the cards and the dealer's id.
    dealHoleCards();
    UpdateRole();
    startRecord();
    playing = true;
    return true;
}

bool PokerTable::IsBigInMatch() {
    // Without beginner's luck the test stops before drawing, so an ordinary hand takes no extra
    // number from the random source.
    return beginnersLuck && random.range(0, 100) < BIG_DEAL_PERCENT;
}

void PokerTable::dealHoleCards() {
    for (int id : playingPlayers) {
        PokerSeat& seat = *getPlayerByID(id);
        seat.onNewGame();
        // Each player makes at most one luck draw: a human who misses it fails the isHuman test of
        // the next branch and gets plain cards.
        if (seat.isHuman && IsBigInMatch()) {
            RuleLog::debug("DEAL BIG");
            seat.cards = deck.dealBiger(HUMAN_BIG_LEVEL, random);
        } else if (!seat.isHuman && IsBigInMatch()) {
            seat.cards = deck.dealSmaller(BOT_SMALL_LEVEL, random);
        } else {
            seat.cards = deck.deal(random);
        }
        // A rigged deal can run short of cards of its kind; plain cards fill the gap.
        for (auto*& card : seat.cards) {
            if (card == nullptr) {
                card = deck.shiftRandom<PokerCardDeck::PokerCard>(random);
            }
        }
    }
}

PokerCardDeck::PokerCard* PokerTable::dealCommunityCard(bool mayRig) {
    PokerCardDeck::PokerCard* card = nullptr;
    if (mayRig && IsBigInMatch()) {
        card = deck.shiftRandomBiger<PokerCardDeck::PokerCard>(HUMAN_BIG_LEVEL, random);
    }
    // Covers both a board card that was not rigged and a rigged draw that found no card of its
    // kind.
    if (card == nullptr) {
        card = deck.shiftRandom<PokerCardDeck::PokerCard>(random);
    }
    // The two lists must grow together: hands are ranked from the pointers, while recordBoard and
    // the views use the ids.
    communityCards.push_back(card);
    communityCardIds.push_back(card->getId());
    return card;
}

void PokerTable::UpdateRole() {
    // The button moves to the next player able to act, so empty numbers are skipped. With a
    // deadlerPos outside 1 to 5 the search starts at seat 1.
    PokerSeat* dealer = getNextPlayer(logic.deadlerPos);
    logic.deadlerPos = dealer->slot;
    dealer->startGame(PokerRole::DEALER, logic.minStake);
    logic.dealerPlayerId = dealer->id;

    PokerSeat* smallBlind = getNextPlayer(dealer->slot);
    smallBlind->startGame(PokerRole::SMALL_BLIND, logic.minStake);
    if (smallBlind->betType == PokerBetType::ALLIN) {
        logic.addNewAllIn();
    }
    logic.sbPlayerId = smallBlind->id;

    PokerSeat* bigBlind = getNextPlayer(smallBlind->slot);
    // With two players the search after the small blind wraps back to the dealer, who then holds
    // both roles. Example: the dealer in seat 2 leaves the small blind to seat 1 and takes the big
    // blind himself.
    const PokerRole bigRole =
        bigBlind == dealer ? PokerRole::DEALDER_BIGBLIND : PokerRole::BIG_BLIND;
    bigBlind->startGame(bigRole, logic.minStake);
    if (bigBlind->betType == PokerBetType::ALLIN) {
        logic.addNewAllIn();
    }
    logic.bbPlayerId = bigBlind->id;

    PokerSeat* first = getNextPlayer(bigBlind->slot);
    // If the blinds left nobody able to act, watingPlayer stays -1, which is the state
    // newCirckleSpecial looks for.
    if (first != nullptr) {
        watingPlayer = first->id;
        // The round closes with the last player able to act before the first one. With seats 1 to
        // 4 and the dealer in 1, seat 4 opens and seat 3, the big blind, closes, so he still gets
        // a turn when everyone just calls.
        PokerSeat* last = getPrevPlayerCanPlay(first->slot);
        endCirclePlayer = last != nullptr ? last->id : -1;
        first->minBet = logic.chipBetReach - first->chipBetInRound;
    }
}

PokerSeat* PokerTable::playingSeatAt(int slot) {
    for (int id : playingPlayers) {
        PokerSeat* seat = getPlayerByID(id);
        // Folded and all-in players keep their seat number but are passed over here, so both turn
        // searches skip them.
        if (seat->slot == slot && seat->canContinueBet()) {
            return seat;
        }
    }
    return nullptr;
}

PokerSeat* PokerTable::getNextPlayer(int slot) {
    const bool inRange = slot >= 1 && slot <= NUM_OF_SLOT;
    for (int step = 1; step <= NUM_OF_SLOT; ++step) {
        // Seat numbers start at 1, so the wrap is done on slot - 1. From slot 4 the steps visit 5,
        // 1, 2, 3 and finally 4 itself, which lets a lone player able to act be found. An invalid
        // slot scans 1 to 5.
        const int at = inRange ? (slot - 1 + step) % NUM_OF_SLOT + 1 : step;
        if (PokerSeat* seat = playingSeatAt(at)) {
            return seat;
        }
    }
    return nullptr;
}

PokerSeat* PokerTable::getPrevPlayerCanPlay(int slot) {
    const bool inRange = slot >= 1 && slot <= NUM_OF_SLOT;
    for (int step = 1; step <= NUM_OF_SLOT; ++step) {
        // Adding twice the slot count keeps the left side of % positive, since C++ would otherwise
        // give a negative remainder. From slot 1 the first step is (0 - 1 + 10) % 5 + 1 = 5.
        const int at = inRange ? (slot - 1 - step + 2 * NUM_OF_SLOT) % NUM_OF_SLOT + 1
                               : NUM_OF_SLOT + 1 - step;
        if (PokerSeat* seat = playingSeatAt(at)) {
            return seat;
        }
    }
    return nullptr;
}

std::vector<PokerSeat*> PokerTable::handSeatsFromDealer() {
    const PokerSeat* dealer = getPlayerByID(logic.dealerPlayerId);
    const int dealerSlot = dealer != nullptr ? dealer->slot : 0;
    std::vector<PokerSeat*> ordered;
    for (int id : playingPlayers) {
        ordered.push_back(getPlayerByID(id));
    }
    // Counts the steps upward from the dealer, and turns the dealer's own 0 into 5 so that he
    // sorts last. With the dealer in 3, seat 4 gets 1, seat 2 gets 4 and seat 3 gets 5. Folded
    // players are included.
    auto distance = [dealerSlot](const PokerSeat* seat) {
        const int steps = (seat->slot - dealerSlot + NUM_OF_SLOT) % NUM_OF_SLOT;
        return steps == 0 ? NUM_OF_SLOT : steps;
    };
    std::sort(ordered.begin(), ordered.end(),
              [&](const PokerSeat* a, const PokerSeat* b) { return distance(a) < distance(b); });
    return ordered;
}

PokerBetResult PokerTable::bet(int playerId, std::int64_t moneyBet) {
    PokerBetResult result;
    // After the last action handOver is set while playing is still true, so bets are refused until
    // finishHand has run.
    if (!playing || handOver) {
        return result;
    }
    PokerSeat* seat = getPlayerByID(playerId);
    if (playerId != watingPlayer || seat == nullptr) {
        RuleLog::error("KHONG PHAI LUOT CUA MAY: " + (seat != nullptr ? seat->nickname : ""));
        return result;
    }
    result.accepted = true;
    // The action is applied before the closing test below, because a raise moves endCirclePlayer
    // and so keeps the round open for those who must answer it.
    if (onPlayerBet(*seat, moneyBet, result)) {
        result.fastEnd = true;
        handOver = true;
        watingPlayer = -1;
        endCirclePlayer = -1;
        return result;
    }
    PokerSeat* next = nullptr;
    const bool closes = watingPlayer == endCirclePlayer;
    if (!closes) {
        next = getNextPlayer(seat->slot);
    }
    // Nobody left to act (an all-in raise over players already all in) ends the round too.
    if (closes || next == nullptr) {
        result.roundClosed = true;
        result.newCards = newCircle(true, &result);
        if (logic.isFinishMatch()) {
            result.handFinished = true;
            handOver = true;
            watingPlayer = -1;
            endCirclePlayer = -1;
            return result;
        }
        // A new round opens with the first player able to act after the dealer, not after the one
        // who just acted, and its closer is found afresh.
        next = getNextPlayer(logic.deadlerPos);
        const PokerSeat* last = getPrevPlayerCanPlay(next->slot);
        endCirclePlayer = last != nullptr ? last->id : -1;
        result.turnDelay = 1;
    }
    watingPlayer = next->id;
    // minBet is what the next player must add to match the highest bet of the round, not that bet
    // itself.
    next->minBet = logic.chipBetReach - next->chipBetInRound;
    result.nextPlayerId = next->id;
    result.nextMinBet = next->minBet;
    return result;
}

bool PokerTable::anotherCanAct(const PokerSeat& seat) const {
    return std::any_of(playingPlayers.begin(), playingPlayers.end(), [&](int id) {
        const PokerSeat* other = getPlayerByID(id);
        return id != seat.id && other != nullptr && other->canContinueBet();
    });
}

bool PokerTable::onPlayerBet(PokerSeat& seat, std::int64_t moneyBet, PokerBetResult& result) {
    // Kept from before the bet so that recordAction can tell a raise from a call.
    const std::int64_t reachBefore = logic.chipBetReach;
    const std::int64_t toCall = logic.chipBetReach - seat.chipBetInRound;
    // A raise nobody is left to answer is only a call.
    if (moneyBet > toCall && !anotherCanAct(seat))
        moneyBet = std::max<std::int64_t>(toCall, 0);
    const PokerSeat::BetOutcome outcome =
        seat.bet(logic.chipBetReach - seat.chipBetInRound, logic.maxRaise, moneyBet);
    recordAction(seat, outcome, reachBefore);
    result.betType = outcome.betType;
    result.amount = outcome.amount;
    result.chip = seat.chip;
    result.chipBetInRound = seat.chipBetInRound;
    if (outcome.betType == PokerBetType::FOLD) {
        // His bets stay where they are and are swept with the round: he only stops being
        // able to win them.
        logic.removeFoldPlayer();
        pots.removePlayer(seat.id);
    } else if (outcome.betType == PokerBetType::ALLIN) {
        logic.addNewAllIn();
    }
    // The last player standing ends the hand at once: the bets are swept without dealing a street,
    // and bet clears the turn.
    if (logic.numPlayingPlayer <= 1) {
        newCircle(false, &result);
        return true;
    }
    // A bet that passes the highest one reopens the round, so the closer becomes the last player
    // able to act before the raiser. If seat 2 of three raises, seats 3 and 1 answer and seat 1
    // closes. An all-in that does not pass it leaves the closer alone.
    if (seat.chipBetInRound > logic.chipBetReach) {
        logic.chipBetReach = seat.chipBetInRound;
        const PokerSeat* last = getPrevPlayerCanPlay(seat.slot);
        endCirclePlayer = last != nullptr ? last->id : -1;
    }
    return false;
}

std::vector<int> PokerTable::newCircle(bool isNormal, PokerBetResult* result) {
    // Bets are counted anew in each round, so the amount to match returns to 0 and the raise
    // distance to maxStake.
    logic.chipBetReach = 0;
    logic.raiseDistance = logic.maxStake;
    std::vector<int> dealt;
    if (isNormal) {
        ++logic.roundIndex;
        // Round 1 deals three cards, rounds 2 and 3 one each, and later rounds none, which makes a
        // board of five.
        const int count = logic.roundIndex == 1 ? 3 : (logic.roundIndex <= 3 ? 1 : 0);
        for (int i = 0; i < count; ++i) {
            dealt.push_back(dealCommunityCard(true)->getId());
        }
        recordBoard(dealt);
    }
    // isNormal is false when everyone else has folded. The chips swept back to players are
    // reported through result.
    std::vector<PokerReturnedBet> returned = pots.sweep(handSeatsFromDealer(), isNormal);
    if (result != nullptr) {
        result->returned = std::move(returned);
    }
    if (isNormal) {
        for (int id : playingPlayers) {
            getPlayerByID(id)->onNewRound();
        }
    }
    return dealt;
}

std::vector<int> PokerTable::newCirckleSpecial() {
    // The turn is also -1 once a hand is over, so handOver is tested too; otherwise a second call
    // would sweep and advance the round again.
    if (!playing || handOver || watingPlayer != -1) {
        return {};
    }
    RuleLog::error("KHONG TIM THAY WAITING PLAYER");
    logic.chipBetReach = 0;
    logic.raiseDistance = logic.maxStake;
    ++logic.roundIndex;
    std::vector<int> dealt;
    // The whole board comes in one call, yet roundIndex rises by just one. Setting handOver below
    // keeps further bets out.
    while (communityCards.size() < PokerLogic::NUM_COMMUNITY_CARD) {
        dealt.push_back(dealCommunityCard(true)->getId());
    }
    recordBoard(dealt);
    pots.sweep(handSeatsFromDealer(), true);
    for (int id : playingPlayers) {
        getPlayerByID(id)->onNewRound();
    }
    handOver = true;
    return dealt;
}

std::vector<int> PokerTable::fullFillCommunityCards() {
    std::vector<int> dealt;
    while (communityCards.size() < PokerLogic::NUM_COMMUNITY_CARD) {
        // These cards are dealt without beginner's luck, unlike the streets dealt by newCircle.
        dealt.push_back(dealCommunityCard(false)->getId());
    }
    recordBoard(dealt);
    return dealt;
}

PokerHandResult PokerTable::finishHand() {
    if (!playing) {
        return {};
    }
    // Whatever is still in front of the players joins the pots first.
    pots.sweep(handSeatsFromDealer(), logic.numPlayingPlayer > 1);
    // The branches only work out the shares. Chips are added in the loop below, where chipAfter,
    // left at 0 until then, gets its value. A player with several payouts sees his stack grow from
    // one to the next.
    PokerHandResult result = logic.numPlayingPlayer <= 1 ? fastEnd() : onNormalFinish();
    for (PokerPayout& payout : result.payouts) {
        PokerSeat* seat = getPlayerByID(payout.playerId);
        seat->addChip(payout.amount);
        payout.chipAfter = seat->chip;
    }
    // Paid out: the chips live in the winners' stacks now, the pots only in the result.
    result.pots = pots.getListPot();
    // The paid chips are in the stacks now, so leaving them in the pots would make totalChips
    // count them twice. The list for the result has to be taken first.
    pots.clear();
    // Runs after the payouts, because it copies the current stacks as the finishing ones.
    finishRecord();
    playing = false;
    handOver = false;
    watingPlayer = -1;
    endCirclePlayer = -1;
    return result;
}

PokerHandResult PokerTable::fastEnd() {
    PokerHandResult result;
    result.fastEnd = true;
    int winner = -1;
    for (int id : playingPlayers) {
        if (getPlayerByID(id)->canWin()) {
            winner = id;
        }
    }
    // No cards are shown when the others folded, so the payout carries the type ERROR and an empty
    // card list.
    for (const PokerPots::Share& share : pots.setWinPlayerFastEnd(winner)) {
        result.payouts.push_back({share.playerId, share.amount, 0, PokerHandType::ERROR, {}});
    }
    return result;
}

PokerHandResult PokerTable::onNormalFinish() {
    PokerHandResult result;
    result.newCards = fullFillCommunityCards();
    const std::vector<PokerSeat*> ordered = handSeatsFromDealer();
    // suits owns the ranked hands and hands points into it. This works because std::map does not
    // move its elements when more are added; a vector of hands could leave the pointers dangling.
    std::map<int, PokerCardSuit> suits;
    std::map<int, const PokerCardSuit*> hands;
    for (const PokerSeat* seat : ordered) {
        // Players who can no longer win get no ranked hand, so they are neither shown nor recorded
        // here.
        if (!seat->canWin()) {
            continue;
        }
        PokerCardSuit::CardList cards(seat->cards.begin(), seat->cards.end());
        cards.insert(cards.end(), communityCards.begin(), communityCards.end());
        const PokerCardSuit& suit = suits.emplace(seat->id, PokerCardSuit(cards)).first->second;
        hands[seat->id] = &suit;
        result.shownHands.push_back({seat->id, suit.getHandType(), cardIdsOf(suit)});
        record.actions.push_back(playerTag(seat->id) + " sm " + holeText(*seat));
    }
    for (const PokerPots::Share& share : pots.checkWinPlayers(ordered, hands)) {
        const PokerCardSuit& suit = suits.at(share.playerId);
        result.payouts.push_back(
            {share.playerId, share.amount, 0, suit.getHandType(), cardIdsOf(suit)});
    }
    return result;
}

std::vector<int> PokerTable::cardIdsOf(const PokerCardSuit& suit) {
    std::vector<int> ids;
    for (const auto* card : suit.getListBestCard()) {
        ids.push_back(card->getId());
    }
    return ids;
}

std::vector<int> PokerTable::OnCheckPlayerCanPlayIngame() const {
    std::vector<int> broke;
    for (const PokerSeat* seat : getSeatedPlayers()) {
        // Exactly the small blind counts as broke: with a minStake of 50, a stack of 50 is listed
        // and one of 51 is not.
        if (seat->chip <= logic.minStake) {
            broke.push_back(seat->id);
        }
    }
    return broke;
}

void PokerTable::reBuy(int id, std::int64_t amount) {
    if (PokerSeat* seat = getPlayerByID(id); seat != nullptr && amount > 0) {
        seat->addChip(amount);
    }
}

// Must follow finishHand: while playing is true, removePlayer would merely queue the leaving
// players again.
void PokerTable::endHand() {
    // The list is moved out first so that the loop does not walk a vector removePlayer can change.
    // The clear gives the moved-from vector a known, empty state.
    const std::vector<int> leaving = std::move(pendingRemovals);
    pendingRemovals.clear();
    for (int id : leaving) {
        removePlayer(id);
    }
    deck.reset();
    renumber();
}

PokerCardSuit PokerTable::suitOf(const PokerSeat& seat) const {
    PokerCardSuit::CardList cards(seat.cards.begin(), seat.cards.end());
    cards.insert(cards.end(), communityCards.begin(), communityCards.end());
    return PokerCardSuit(cards);
}

PokerHandType PokerTable::getHandType(int playerId) const {
    const PokerSeat* seat = getPlayerByID(playerId);
    if (seat == nullptr || seat->cards.empty()) {
        return PokerHandType::ERROR;
    }
    return suitOf(*seat).getHandType();
}

PokerCardSuit::PokerSuitCompareType PokerTable::compareHands(int a, int b) const {
    const PokerSeat* first = getPlayerByID(a);
    const PokerSeat* second = getPlayerByID(b);
    // An unknown player or one without cards cannot be ranked, so the answer is DRAW rather than
    // an error.
    if (first == nullptr || second == nullptr || first->cards.empty() || second->cards.empty()) {
        return PokerCardSuit::PokerSuitCompareType::DRAW;
    }
    return suitOf(*first).comparePokerSuit(suitOf(*second));
}

std::int64_t PokerTable::totalChips() const {
    std::int64_t total = pots.getTotalMoneyPots();
    for (const auto& seat : seats) {
        // Chips bet in the current round have left the stack but not yet reached the pots, so they
        // are added separately.
        total += seat->chip + seat->chipBetInRound;
    }
    return total;
}

// --- The hand's record

void PokerTable::startRecord() {
    record = PokerHandRecord{};
    record.handNumber = handNumber;
    record.bigBlind = logic.maxStake;
    std::map<std::string, int> names;
    // The record lists players from the first seat after the dealer, so index 0 is the small blind
    // and index 1 the big blind. This also holds with two players, where the dealer comes second
    // and has the big blind.
    for (const PokerSeat* seat : handSeatsFromDealer()) {
        PokerHandRecord::Player player;
        player.id = seat->id;
        // Equal nicknames are told apart by a counter: the first keeps the plain name and the
        // second gets " 2" added.
        const int repeat = ++names[seat->nickname];
        player.name = repeat == 1 ? seat->nickname : seat->nickname + " " + std::to_string(repeat);
        player.seat = seat->hub + 1;
        player.startingStack = seat->chipBeforeMatch;
        record.players.push_back(player);
    }
    if (!record.players.empty()) {
        record.players[0].blind = logic.minStake;
    }
    if (record.players.size() > 1) {
        record.players[1].blind = logic.maxStake;
    }
    // A second loop, because playerTag finds a player by his position in record.players, which has
    // to be complete.
    for (const PokerHandRecord::Player& player : record.players) {
        record.actions.push_back("d dh " + playerTag(player.id) + " " +
                                 holeText(*getPlayerByID(player.id)));
    }
}

std::string PokerTable::playerTag(int playerId) const {
    for (std::size_t i = 0; i < record.players.size(); ++i) {
        if (record.players[i].id == playerId) {
            std::string tag = "p";
            tag += std::to_string(i + 1);
            return tag;
        }
    }
    return "p?";
}

std::string PokerTable::holeText(const PokerSeat& seat) {
    std::string text;
    for (int id : seat.cardIds()) {
        text += PokerHandHistory::cardText(id);
    }
    return text;
}

void PokerTable::recordAction(const PokerSeat& seat, const PokerSeat::BetOutcome& outcome,
                              std::int64_t reachBefore) {
    std::string action = playerTag(seat.id);
    if (outcome.betType == PokerBetType::FOLD) {
        action += " f";
    } else if (seat.chipBetInRound > reachBefore) {
        action += " cbr " + std::to_string(seat.chipBetInRound);
    } else {
        action += " cc";
    }
    record.actions.push_back(action);
}

void PokerTable::recordBoard(const std::vector<int>& cards) {
    // One line a street, as a run-out is written too.
    std::size_t onBoard = communityCardIds.size() - cards.size();
    std::size_t next = 0;
    while (next < cards.size()) {
        const std::size_t street = onBoard == 0 ? 3 : 1;
        std::string line = "d db ";
        for (std::size_t i = 0; i < street && next < cards.size(); ++i, ++next) {
            line += PokerHandHistory::cardText(cards[next]);
        }
        record.actions.push_back(line);
        onBoard += street;
    }
}

void PokerTable::finishRecord() {
    for (PokerHandRecord::Player& player : record.players) {
        // Needs every recorded player still seated, which holds because removals wait for endHand.
        player.finishingStack = getPlayerByID(player.id)->chip;
    }
    record.finished = true;
}
