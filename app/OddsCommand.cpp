#include <algorithm>
#include <array>
#include <iostream>
#include <nlohmann/json.hpp>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>

#include "Commands.h"
#include "odds/ArgumentError.h"
#include "odds/Hand.h"
#include "odds/OddsEnumerator.h"

namespace {

using Json = nlohmann::ordered_json;
using PokerOdds::Hand;

constexpr int USAGE_ERROR = 2;
constexpr const char* USAGE = "usage: casino odds \"POCKET\" [\"BOARD\"]";
// What the engine says of card text it cannot read.
constexpr const char* BAD_HAND = "Bad hand string";

void print(const Json& json) {
    // Card text from the command line may be any bytes; never let them break the output.
    std::cout << json.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

int fail(const std::string& message) {
    print(Json{{"error", message}});
    return USAGE_ERROR;
}

Json oddsJson(uint64_t board, const std::array<double, 9>& player,
              const std::array<double, 9>& opponent) {
    // The sums as the bots read them: the chances of winning, in percent.
    const double playerWins = 100 * std::accumulate(player.begin(), player.end(), 0.0);
    const double opponentWins = 100 * std::accumulate(opponent.begin(), opponent.end(), 0.0);
    return Json{{"outcomes", PokerOdds::OddsEnumerator::outcomeCount(Hand::BitCount(board))},
                {"player", player},
                {"opponent", opponent},
                {"playerWins", playerWins},
                {"opponentWins", opponentWins}};
}

// The first card named twice in the text ("A♠"), or nothing. A repeated card is the
// mistake people make most; it deserves its own words.
std::optional<std::string> repeatedCard(std::string_view text) {
    try {
        uint64_t seen = 0;
        int index = 0;
        for (;;) {
            const int start = index;
            const int card = Hand::NextCard(text, index);
            if (card < 0)
                return std::nullopt;
            const uint64_t mask = Hand::CardMasksTable[card];
            if (seen & mask) {
                std::string_view named = text.substr(start, index - start);
                named.remove_prefix(std::min(named.find_first_not_of(' '), named.size()));
                return std::string(named);
            }
            seen |= mask;
        }
    } catch (const PokerOdds::ArgumentError&) {
        return std::nullopt;
    }
}

}  // namespace

// The exact odds of a pocket hand against one random opponent, as the bots ask for them.
int runOddsCommand(const std::vector<std::string>& args) {
    if (args.empty() || args.size() > 2) {
        return fail(USAGE);
    }
    const std::string& pocketText = args[0];
    const std::string boardText = args.size() == 2 ? args[1] : std::string();
    if (std::optional<std::string> card = repeatedCard(pocketText + " " + boardText)) {
        return fail("Card repeated: " + *card);
    }
    try {
        const uint64_t pocket = Hand::ParseHand(pocketText);
        const uint64_t board = Hand::ParseHand(boardText);
        // The engine checks the card counts itself; beyond that it would quietly use
        // whatever part of the text it could read, and overlapping cards give nonsense.
        const bool countsFit = Hand::BitCount(pocket) == 2 && Hand::BitCount(board) <= 5;
        if (countsFit && !Hand::ValidateHand(pocketText + " " + boardText)) {
            return fail(BAD_HAND);
        }
        std::array<double, 9> player{};
        std::array<double, 9> opponent{};
        Hand::HandPlayerOpponentOdds(pocket, board, player, opponent);
        print(oddsJson(board, player, opponent));
        return 0;
    } catch (const PokerOdds::ArgumentError& error) {
        return fail(error.what());
    }
}
