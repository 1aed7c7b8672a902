/*
 * Turns a seat's two hole cards and the board into win percentages against one opponent. Card ids
 * are checked and folded into 64-bit masks, one bit pattern a card, and the engine gets the pocket
 * and the board as separate masks. Bad input and engine exceptions both end in a log line and zero
 * chances, so no std::exception from the engine call reaches the caller.
 */
#include "poker/rules/PokerBotOdds.h"

#include <array>
#include <cstdint>
#include <exception>
#include <numeric>
#include <string>

#include "base/RuleLog.h"
#include "cards/CardText.h"
#include "odds/Hand.h"

namespace {

using PokerOdds::Hand;

// Each card's odds-engine mask, read once from its card text: the text is the one
// bridge between the decks and the engine.
const std::array<std::uint64_t, 52>& cardMasks() {
    static const std::array<std::uint64_t, 52> masks = [] {
        std::array<std::uint64_t, 52> table{};
        for (int id = 0; id < 52; ++id) {
            table[id] = Hand::ParseHand(CardText::toText(id));
        }
        return table;
    }();
    return masks;
}

// The cards' mask, or nullopt-like 0 with ok false for an id outside 0..51 or a repeat.
bool maskOf(const std::vector<int>& ids, std::uint64_t& mask) {
    for (int id : ids) {
        if (id < 0 || id >= 52 || (mask & cardMasks()[id]) != 0) {
            return false;
        }
        mask |= cardMasks()[id];
    }
    return true;
}

std::string textOf(const std::vector<int>& ids) {
    std::string text;
    for (int id : ids) {
        text += CardText::toText(id) + " ";
    }
    return text;
}

}  // namespace

PokerBotOdds::Chances PokerBotOdds::Compute(const std::vector<int>& holeIds,
                                            const std::vector<int>& boardIds) {
    std::uint64_t pocket = 0;
    std::uint64_t all = 0;
    // The hole cards are masked twice on purpose: pocket needs them alone, while all starts from
    // them so that a board card repeating a hole card is refused. The size checks come first and
    // short-circuit the rest.
    const bool valid = holeIds.size() == 2 && boardIds.size() <= 5 && maskOf(holeIds, pocket) &&
                       maskOf(holeIds, all) && maskOf(boardIds, all);
    if (!valid) {
        RuleLog::error("Bot odds: not a pocket and board: " + textOf(holeIds) + "/ " +
                       textOf(boardIds));
        return {};
    }
    std::array<double, 9> player{};
    std::array<double, 9> opponent{};
    try {
        // Clearing the pocket bits from all leaves the board alone.
        Hand::HandPlayerOpponentOdds(pocket, all & ~pocket, player, opponent);
    } catch (const std::exception& error) {
        RuleLog::error(std::string("Bot odds: ") + error.what());
        return {};
    }
    // The engine splits each side's share over nine slots, so their sum, times 100, is the
    // percentage.
    return {100 * std::accumulate(player.begin(), player.end(), 0.0),
            100 * std::accumulate(opponent.begin(), opponent.end(), 0.0)};
}
