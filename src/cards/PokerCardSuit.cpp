/*
 * Ranks a poker hand and compares it with another. The constructor drops nulls and runs
 * validate(), which sorts the cards by orderLevel, looks for a flush and a straight, then groups
 * equal ranks and picks the best cards. The later steps rely on that ascending order. The result
 * is handType plus listBestCard, whose order is the order of comparison: comparePokerSuit() checks
 * the type first and then walks the two lists.
 */
#include "cards/PokerCardSuit.h"

#include <algorithm>
#include <iterator>

namespace {

// Inside the class the name PokerHandType is also the read-only property.
using HandType = PokerHandType;
using CardList = PokerCardSuit::CardList;

// Ranking goes by orderLevel, where a PokerCardDeck ace is 14, not by order, where it is 1.
int levelOf(const ICardDeck::Card* card) {
    return card->getOrderLevel();
}

// Appends up to count cards taken from the end of an ascending list, highest first.
void appendHighest(CardList& out, const CardList& list, std::size_t count) {
    // The size bound lets a short list give fewer cards; two from levels 5, 9, 13 are 13 and 9.
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        out.push_back(list[list.size() - 1 - i]);
    }
}

void appendAll(CardList& out, const CardList& list) {
    out.insert(out.end(), list.begin(), list.end());
}

bool isStraightType(HandType type) {
    return type == HandType::STRAIGHT || type == HandType::STRAIGHT_FLUSH ||
           type == HandType::STRAIGHT_FLUSH_KING;
}

}  // namespace

// Keeps the pointers it is given, so the deck that owns the cards must outlive this object.
PokerCardSuit::PokerCardSuit(const CardList& cards) {
    // An empty deck deals null entries; they are no cards to rank.
    for (ICardDeck::Card* card : cards) {
        if (card) {
            listCards.push_back(card);
        }
    }
    validate();
}

void PokerCardSuit::validate() {
    isFlush = false;
    isStraight = false;
    std::stable_sort(listCards.begin(), listCards.end(),
                     [](const auto* a, const auto* b) { return levelOf(a) < levelOf(b); });

    // Two cards can form only a pair or a high card, so the searches below are skipped.
    if (listCards.size() == 2) {
        const bool pair = levelOf(listCards[0]) == levelOf(listCards[1]);
        handType = pair ? HandType::ONE_PAIR : HandType::HIGH_CARD;
        return;
    }

    groupByMatter();
    // bestFlush holds the largest suit whatever its size, so the count decides whether it is a
    // flush.
    isFlush = bestFlush.size() >= 5;
    // With a flush, only its own cards are searched: a straight of mixed suits would lose to the
    // flush anyway.
    findStraight(isFlush ? bestFlush : listCards);
    if (isStraight && isFlush) {
        // Holding the suit's ace is what counts, not whether the straight uses it.
        const bool aceOfSuit = bestFlush.back()->isAce();
        handType = aceOfSuit ? HandType::STRAIGHT_FLUSH_KING : HandType::STRAIGHT_FLUSH;
        listBestCard = bestStraight;
        return;
    }

    groupByOrderLevel();
    chooseBestCards();
}

void PokerCardSuit::groupByMatter() {
    int bestMatter = -1;
    std::size_t bestCount = 0;
    for (ICardDeck::Card* card : listCards) {
        CardList& group = groupMatters[card->getMatter()];
        group.push_back(card);
        // The strict test keeps the first suit on a tie, which is harmless because seven cards can
        // hold only one suit of five.
        if (group.size() > bestCount) {
            bestCount = group.size();
            bestMatter = card->getMatter();
        }
    }
    if (bestMatter >= 0) {
        bestFlush = groupMatters[bestMatter];
    }
}

void PokerCardSuit::findStraight(const CardList& searched) {
    if (searched.empty()) {
        return;
    }
    CardList run{searched.front()};
    for (std::size_t i = 1; i < searched.size(); ++i) {
        const int step = levelOf(searched[i]) - levelOf(searched[i - 1]);
        // A paired rank neither extends nor breaks the run: 4, 5, 5, 6, 7, 8 still counts as five
        // in a row.
        if (step == 0) {
            continue;
        }
        if (step == 1) {
            run.push_back(searched[i]);
            continue;
        }
        // After four in a row and a gap, seven cards leave at most three, too few for a new
        // straight. Stopping also saves the run for the wheel test: in 2, 3, 4, 5, 9, king, ace it
        // would otherwise be replaced.
        if (run.size() >= 4) {
            break;
        }
        run = {searched[i]};
    }
    // The wheel: 2, 3, 4, 5 and the highest card an ace.
    if (run.size() == 4 && run.front()->isPig() && searched.back()->isAce()) {
        run.push_back(searched.back());
    }
    if (run.size() >= 5) {
        // A longer run keeps its top five: 4 to 9 gives 5 to 9, lowest first.
        bestStraight.assign(run.end() - 5, run.end());
        isStraight = true;
    }
}

void PokerCardSuit::groupByOrderLevel() {
    for (ICardDeck::Card* card : listCards) {
        groupOrderLevel[levelOf(card)].push_back(card);
    }
    // Ascending walk, so every later group of a size is the higher one.
    for (const auto& [level, group] : groupOrderLevel) {
        // Nothing else matters beside four of a kind; its side card is taken from listCards, not
        // from the groups.
        if (group.size() == 4) {
            fourKind = group;
            break;
        }
        if (group.size() == 3) {
            if (!bestThreeKind.empty()) {
                secondThreeKind = bestThreeKind;
            }
            bestThreeKind = group;
        } else if (group.size() == 2) {
            // The former best moves down a place. With pairs of 4, 9 and king, the kings end as
            // bestPair, the nines as secondPair, and the fours drop out.
            if (!bestPair.empty()) {
                secondPair = bestPair;
            }
            bestPair = group;
        }
    }
}

// Tests the types from strongest to weakest, so the first match is the hand. Each branch puts the
// grouped cards first and the side cards after them, highest first, because comparison follows
// that order.
void PokerCardSuit::chooseBestCards() {
    if (fourKind.size() == 4) {
        const int quad = levelOf(fourKind.front());
        handType = HandType::FOUR_OF_A_KIND;
        listBestCard = fourKind;
        appendHighest(listBestCard, removeCardDup(listCards, quad, quad), 1);
    } else if (bestThreeKind.size() == 3 && (secondThreeKind.size() == 3 || bestPair.size() == 2)) {
        handType = HandType::FULL_HOUSE;
        listBestCard = bestThreeKind;
        // Two threes make a full house from the higher one and two cards of the lower: 9, 9, 9, 7,
        // 7.
        if (secondThreeKind.size() == 3) {
            listBestCard.insert(listBestCard.end(), secondThreeKind.begin(),
                                secondThreeKind.begin() + 2);
        } else {
            appendAll(listBestCard, bestPair);
        }
    } else if (isFlush) {
        handType = HandType::FLUSH;
        appendHighest(listBestCard, bestFlush, 5);
    } else if (isStraight) {
        handType = HandType::STRAIGHT;
        listBestCard = bestStraight;
    } else if (bestThreeKind.size() == 3) {
        const int trip = levelOf(bestThreeKind.front());
        handType = HandType::THREE_OF_A_KIND;
        listBestCard = bestThreeKind;
        appendHighest(listBestCard, removeCardDup(listCards, trip, trip), 2);
    } else if (bestPair.size() == 2 && secondPair.size() == 2) {
        handType = HandType::TWO_PAIR;
        listBestCard = bestPair;
        appendAll(listBestCard, secondPair);
        // The side card may come from a third pair: kings, nines, two fours and a 3 leave a 4.
        appendHighest(
            listBestCard,
            removeCardDup(listCards, levelOf(bestPair.front()), levelOf(secondPair.front())), 1);
    } else if (bestPair.size() == 2) {
        const int pair = levelOf(bestPair.front());
        handType = HandType::ONE_PAIR;
        listBestCard = bestPair;
        appendHighest(listBestCard, removeCardDup(listCards, pair, pair), 3);
    } else {
        handType = HandType::HIGH_CARD;
        appendHighest(listBestCard, listCards, 5);
    }
}

// Without the low ace, 2, 3, 4, 5, ace would beat 2, 3, 4, 5, 6: the first four positions tie and
// the fifth would compare 14 with 6 instead of 1 with 6.
int PokerCardSuit::compareLevel(std::size_t index) const {
    const ICardDeck::Card* card = listBestCard[index];
    // In a wheel (2, 3, 4, 5, ace) the ace plays low.
    if (isStraightType(handType) && card->isAce() && listBestCard.front()->isPig()) {
        return 1;
    }
    return levelOf(card);
}

PokerCardSuit::PokerSuitCompareType PokerCardSuit::comparePokerSuit(
    const PokerCardSuit& other) const {
    // Relies on PokerHandType being declared from weakest to strongest.
    if (handType != other.handType) {
        return handType > other.handType ? PokerSuitCompareType::WIN : PokerSuitCompareType::LOSS;
    }
    // Both lists have the same length for the card counts a table passes.
    const std::size_t positions = std::min(listBestCard.size(), other.listBestCard.size());
    // The first differing position decides, and suits are never compared.
    for (std::size_t i = 0; i < positions; ++i) {
        const int mine = compareLevel(i);
        const int theirs = other.compareLevel(i);
        if (mine != theirs) {
            return mine > theirs ? PokerSuitCompareType::WIN : PokerSuitCompareType::LOSS;
        }
    }
    return PokerSuitCompareType::DRAW;
}

// Passing the same level twice removes a single rank. The kept cards stay in ascending order, as
// appendHighest needs.
CardList PokerCardSuit::removeCardDup(const CardList& listCard, int otherLevel1, int otherLevel2) {
    CardList kept;
    std::copy_if(listCard.begin(), listCard.end(), std::back_inserter(kept), [&](const auto* card) {
        return levelOf(card) != otherLevel1 && levelOf(card) != otherLevel2;
    });
    return kept;
}

// The text ids run in step with the enum's values, so reordering the enum shifts them; a type
// outside the range gives 0.
int PokerCardSuit::GetStringHandTypeId(HandType type) {
    if (type < HandType::HIGH_CARD || type > HandType::STRAIGHT_FLUSH_KING) {
        return 0;
    }
    return 3002 + static_cast<int>(type);
}
