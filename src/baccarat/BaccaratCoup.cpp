#include "baccarat/BaccaratCoup.h"

namespace {

constexpr size_t kMostCards = 3;

}  // namespace

BaccaratCoup::BaccaratCoup() {
    // The odds walk gives and takes back cards millions of times: no allocation there.
    player_.reserve(kMostCards);
    banker_.reserve(kMostCards);
}

BaccaratCoup::Hand BaccaratCoup::nextHand() const {
    if (player_.size() < kDealtCards)
        return Hand::PLAYER;
    if (banker_.size() < kDealtCards)
        return Hand::BANKER;
    if (BaccaratHitRule::playerHits(player_.size(), BaccaratLogic::getPoint(player_)))
        return Hand::PLAYER;
    if (banker_.size() == kDealtCards &&
        BaccaratHitRule::bankerHits(BaccaratLogic::getPoint(banker_), playerThirdCard()))
        return Hand::BANKER;
    return Hand::NONE;
}

void BaccaratCoup::take(ICardDeck::Card* card) {
    const Hand hand = nextHand();
    if (card && hand != Hand::NONE)
        handOf(hand).push_back(card);
}

void BaccaratCoup::takeBack() {
    // The cards go in a fixed order, so the hand of the last one follows from the sizes:
    // a third card is always the last of its hand, the banker's the last of all.
    if (banker_.size() > kDealtCards || (player_.size() <= kDealtCards && !banker_.empty()))
        banker_.pop_back();
    else if (!player_.empty())
        player_.pop_back();
}

ICardDeck::Card* BaccaratCoup::draw(ICardDeck& deck, RandomSource& random) {
    if (isDecided())
        return nullptr;
    ICardDeck::Card* card = deck.shiftRandom(random);
    take(card);
    return card;
}

void BaccaratCoup::deal(ICardDeck& deck, RandomSource& random) {
    while (player_.size() < kDealtCards || banker_.size() < kDealtCards) {
        if (!draw(deck, random))
            return;
    }
}

BaccaratHitRule::Decision BaccaratCoup::playerDecision() const {
    return BaccaratHitRule::playerDecision(player_);
}

BaccaratHitRule::Decision BaccaratCoup::bankerDecision() const {
    return BaccaratHitRule::bankerDecision(banker_, playerThirdCard());
}

const ICardDeck::Card* BaccaratCoup::playerThirdCard() const {
    return player_.size() > kDealtCards ? player_[kDealtCards] : nullptr;
}
