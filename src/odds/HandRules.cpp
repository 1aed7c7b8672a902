/*
 * Values five to seven cards by splitting them into four 13-bit rank sets, one per suit, and
 * counting how many cards repeat a rank. Five or more different ranks are first tried for a flush,
 * through flushValue, then for a straight. Otherwise the repeat count and the repeated ranks
 * decide the hand type. Each value adds a type base to the deciding ranks.
 */
#include "odds/HandRules.h"

#include "odds/Hand.h"

namespace PokerOdds {

uint32_t HandRules::flushValue(uint32_t suitRanks) {
    if (Hand::straightTable[suitRanks] != 0) {
        return Hand::HANDTYPE_VALUE_STRAIGHTFLUSH +
               (uint32_t{Hand::straightTable[suitRanks]} << Hand::TOP_CARD_SHIFT);
    }
    return Hand::HANDTYPE_VALUE_FLUSH + Hand::topFiveCardsTable[suitRanks];
}

uint32_t HandRules::evaluate(uint64_t cards, int numberOfCards) {
    const uint32_t sc = cards & 0x1FFF;
    const uint32_t sd = (cards >> Hand::DIAMOND_OFFSET) & 0x1FFF;
    const uint32_t sh = (cards >> Hand::HEART_OFFSET) & 0x1FFF;
    const uint32_t ss = (cards >> Hand::SPADE_OFFSET) & 0x1FFF;
    const uint32_t ranks = sc | sd | sh | ss;
    const int distinct = Hand::nBitsTable[ranks];
    // numberOfCards must equal the number of bits set in cards, as this difference drives the
    // choices below: K K K 7 2 gives 5 - 3 = 2.
    const int repeated = numberOfCards - distinct;
    uint32_t provisional = 0;

    if (distinct >= 5) {
        for (uint32_t suit : {ss, sc, sd, sh}) {
            if (Hand::nBitsTable[suit] >= 5) {
                provisional = flushValue(suit);
                if (Hand::HandType(provisional) == Hand::StraightFlush) {
                    return provisional;
                }
                break;
            }
        }
        if (provisional == 0 && Hand::straightTable[ranks] != 0) {
            provisional = Hand::HANDTYPE_VALUE_STRAIGHT +
                          (uint32_t{Hand::straightTable[ranks]} << Hand::TOP_CARD_SHIFT);
        }
        // A full house or four of a kind needs three repeated cards, so with fewer nothing can
        // beat this value.
        if (provisional != 0 && repeated < 3) {
            return provisional;
        }
    }

    // The XOR keeps ranks held once or three times, which leaves in pairs those held twice or four
    // times.
    const uint32_t pairs = ranks ^ (sc ^ sd ^ sh ^ ss);
    const uint32_t trips = ((sc & sd) | (sh & ss)) & ((sc & sh) | (sd & ss));
    switch (repeated) {
        case 0:
            return Hand::HANDTYPE_VALUE_HIGHCARD + Hand::topFiveCardsTable[ranks];
        // The shift moves the kickers one place below the pair, and the mask drops the fourth
        // kicker.
        case 1:
            return Hand::HANDTYPE_VALUE_PAIR +
                   (uint32_t{Hand::topCardTable[pairs]} << Hand::TOP_CARD_SHIFT) +
                   ((Hand::topFiveCardsTable[ranks ^ pairs] >> Hand::CARD_WIDTH) &
                    ~Hand::CARD_MASK);
        case 2:
            if (pairs != 0) {
                return Hand::HANDTYPE_VALUE_TWOPAIR +
                       (Hand::topFiveCardsTable[pairs] &
                        (Hand::TOP_CARD_MASK | Hand::SECOND_CARD_MASK)) +
                       (uint32_t{Hand::topCardTable[ranks ^ pairs]} << Hand::THIRD_CARD_SHIFT);
            } else {
                const uint32_t t = Hand::topCardTable[trips];
                const uint32_t s = Hand::topCardTable[ranks ^ trips];
                const uint32_t u = Hand::topCardTable[ranks ^ trips ^ (1u << s)];
                return Hand::HANDTYPE_VALUE_TRIPS + (t << Hand::TOP_CARD_SHIFT) +
                       (s << Hand::SECOND_CARD_SHIFT) + (u << Hand::THIRD_CARD_SHIFT);
            }
        default:
            break;
    }
    const uint32_t fours = sc & sd & sh & ss;
    if (fours != 0) {
        const uint32_t t = Hand::topCardTable[fours];
        return Hand::HANDTYPE_VALUE_FOUR_OF_A_KIND + (t << Hand::TOP_CARD_SHIFT) +
               (uint32_t{Hand::topCardTable[ranks ^ (1u << t)]} << Hand::SECOND_CARD_SHIFT);
    }
    // Each pair repeats one card, so a mismatch means trips: A A A K K 5 2 has three repeats but
    // one pair. A second set of trips can serve as the pair.
    if (Hand::nBitsTable[pairs] != repeated) {
        const uint32_t t = Hand::topCardTable[trips];
        return Hand::HANDTYPE_VALUE_FULLHOUSE + (t << Hand::TOP_CARD_SHIFT) +
               (uint32_t{Hand::topCardTable[(pairs | trips) ^ (1u << t)]}
                << Hand::SECOND_CARD_SHIFT);
    }
    if (provisional != 0) {
        return provisional;
    }
    // Three pairs are left here, and the lowest may be the kicker: A A K K Q Q J keeps Q.
    const uint32_t t = Hand::topCardTable[pairs];
    const uint32_t s = Hand::topCardTable[pairs ^ (1u << t)];
    return Hand::HANDTYPE_VALUE_TWOPAIR + (t << Hand::TOP_CARD_SHIFT) +
           (s << Hand::SECOND_CARD_SHIFT) +
           (uint32_t{Hand::topCardTable[ranks ^ (1u << t) ^ (1u << s)]} << Hand::THIRD_CARD_SHIFT);
}

}  // namespace PokerOdds
