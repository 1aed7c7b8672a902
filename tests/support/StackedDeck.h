#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "base/RandomSource.h"
#include "cards/CardText.h"
#include "cards/ICardDeck.h"

// Hands out the cards a test names, in order, whatever the deck would have drawn: each
// draw answers with the position of the next named card among those left.
class StackedDeck : public RandomSource {
  public:
    StackedDeck(const ICardDeck& deck, const std::string& cards) : deck_(deck) {
        for (int id : CardText::parse(cards).ids)
            next_.push_back(id);
    }
    int range(int a, int) override {
        if (next_.empty())
            return a;
        const int wanted = next_.front();
        next_.pop_front();
        int index = 0;
        for (const auto& [id, card] : deck_.getCards()) {
            if (id == wanted)
                return a + index;
            ++index;
        }
        ADD_FAILURE() << "card " << wanted << " is not in the deck";
        return a;
    }
    float rangeFloat(float a, float) override { return a; }

  private:
    const ICardDeck& deck_;
    std::deque<int> next_;
};
