/*
 * Replays one recorded hand from its action lines and returns the stacks it ends with, or an
 * error. Hole cards are read in a first pass, because shown cards are later compared with them;
 * then the blinds go in, the actions are applied in order and the chips are settled. Chips leave a
 * stack through one helper, which also adds them to the player's totals for the betting round and
 * for the hand. Round totals restart with each board deal, while hand totals last to the end and
 * build the pots.
 */
#include "HistoryReplay.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "odds/Hand.h"

namespace {

using PokerOdds::Hand;

// The evaluator's mask of PHH card text ("AsTd"); false for a malformed card.
bool cardsMask(const std::string& text, std::uint64_t& mask, int& count) {
    // A letter's position in these strings becomes part of its bit number, so their order must
    // stay as the evaluator expects.
    static const std::string ranks = "23456789TJQKA";
    static const std::string suits = "cdhs";
    if (text.size() % 2 != 0) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const auto rank = ranks.find(text[i]);
        const auto suit = suits.find(text[i + 1]);
        if (rank == std::string::npos || suit == std::string::npos) {
            return false;
        }
        // Thirteen bits a suit: "As" has rank 12 and suit 3, so it takes bit 12 + 13 * 3 = 51.
        const std::uint64_t bit = std::uint64_t{1} << (rank + 13 * suit);
        // The mask may come in already holding cards, as the board does on the turn, so this also
        // catches a card repeated from an earlier deal.
        if ((mask & bit) != 0) {
            return false;
        }
        mask |= bit;
        ++count;
    }
    return true;
}

class Replayer {
  public:
    explicit Replayer(const PokerHandHistoryReader::Hand& hand)
        : hand(hand),
          players(hand.players.size()),
          stacks(hand.startingStacks),
          contributed(players, 0),
          roundBet(players, 0),
          folded(players, false),
          hole(players, 0) {}

    HistoryReplay::Result run() {
        if (stacks.size() != players || hand.blindsOrStraddles.size() != players || players < 2) {
            return fail("the player lists differ in length");
        }
        for (std::size_t i = 0; i < players; ++i) {
            // A short stack posts what it has, yet the bet to match stays the full blind: with 60
            // chips and a blind of 100, 60 go in and the others still owe 100.
            put(i, std::min(hand.blindsOrStraddles[i], stacks[i]));
            currentBet = std::max(currentBet, hand.blindsOrStraddles[i]);
        }
        for (const std::string& action : hand.actions) {
            if (!apply(action)) {
                return fail("bad action \"" + action + "\": " + problem);
            }
        }
        if (!settle()) {
            return fail(problem);
        }
        return {stacks, ""};
    }

  private:
    HistoryReplay::Result fail(const std::string& error) { return {{}, error}; }

    void put(std::size_t player, std::int64_t amount) {
        stacks[player] -= amount;
        contributed[player] += amount;
        roundBet[player] += amount;
    }

    bool apply(const std::string& action) {
        std::istringstream words(action);
        std::string actor, verb, argument;
        words >> actor >> verb >> argument;
        if (actor == "d") {
            return deal(verb, argument);
        }
        std::size_t player = 0;
        // Players are numbered from 1, so "p1" is index 0. "p0" wraps round to a huge unsigned
        // value and fails the same range check. The length test comes first so that the number is
        // not parsed from an empty string.
        if (actor.size() < 2 || actor[0] != 'p' ||
            (player = std::stoul(actor.substr(1)) - 1) >= players) {
            problem = "unknown player";
            return false;
        }
        if (folded[player]) {
            problem = "a folded player acts";
            return false;
        }
        if (verb == "f") {
            folded[player] = true;
        } else if (verb == "cc") {
            // One verb covers check, call and a call for less. With 300 to match, 100 already in
            // and 150 left, the missing 200 is cut to 150; with nothing to match it is 0.
            put(player, std::clamp(currentBet - roundBet[player], std::int64_t{0}, stacks[player]));
        } else if (verb == "cbr") {
            // The argument is the player's new total for the round, not the chips added: "cbr 300"
            // after 100 already in takes 200 from the stack.
            const std::int64_t total = std::stoll(argument);
            if (total <= currentBet || total - roundBet[player] > stacks[player]) {
                problem = "not a raise the stack allows";
                return false;
            }
            put(player, total - roundBet[player]);
            currentBet = total;
        } else if (verb == "sm") {
            std::uint64_t shown = 0;
            int count = 0;
            // Masks are compared, so the order in which the two cards are written does not matter.
            if (!cardsMask(argument, shown, count) || shown != hole[player]) {
                problem = "shows other cards than he was dealt";
                return false;
            }
            showed.insert(player);
        } else {
            problem = "unknown action";
            return false;
        }
        return true;
    }

    bool deal(const std::string& verb, const std::string& argument) {
        if (verb == "dh") {
            return true;  // read before the replay starts
        }
        if (verb != "db") {
            problem = "unknown deal";
            return false;
        }
        // Board and count grow over the deals: 3 cards after the flop, then 4, then 5.
        if (!cardsMask(argument, board, boardCards) || boardCards > 5) {
            problem = "bad board cards";
            return false;
        }
        // A board deal opens a new betting round. The hand totals are left alone, since the pots
        // are cut from them.
        std::fill(roundBet.begin(), roundBet.end(), 0);
        currentBet = 0;
        return true;
    }

    // Fills the hole cards from the "d dh" lines and passes over the others. It has to run before
    // the actions are applied.
    bool readHoleCards() {
        for (const std::string& action : hand.actions) {
            std::istringstream words(action);
            std::string actor, verb, who, cards;
            words >> actor >> verb >> who >> cards;
            if (actor == "d" && verb == "dh") {
                const std::size_t player = std::stoul(who.substr(1)) - 1;
                int count = 0;
                if (player >= players || !cardsMask(cards, hole[player], count) || count != 2) {
                    problem = "bad hole cards";
                    return false;
                }
            }
        }
        return true;
    }

    bool settle() {
        std::vector<std::size_t> stillIn;
        for (std::size_t i = 0; i < players; ++i) {
            if (!folded[i]) {
                stillIn.push_back(i);
            }
        }
        std::int64_t total = 0;
        for (std::int64_t each : contributed) {
            total += each;
        }
        // A lone survivor takes everything, his own unmatched chips included, with no need for a
        // full board or shown cards.
        if (stillIn.size() == 1) {
            stacks[stillIn[0]] += total;
            return true;
        }
        if (boardCards != 5) {
            problem = "a showdown without five board cards";
            return false;
        }
        for (std::size_t player : stillIn) {
            if (!showed.contains(player)) {
                problem = "a player still in does not show";
                return false;
            }
            // Two hole cards and five board cards make the seven evaluated; a larger value is the
            // better hand.
            values[player] = Hand::Evaluate(hole[player] | board, 7);
        }
        payLayers(stillIn);
        return true;
    }

    // Cuts the contributions at each distinct amount. Totals of 100, 300 and 500 give layers of
    // 300, 400 and 200; if nobody folded, the last has one eligible player, so his unmatched 200
    // simply return to him.
    void payLayers(const std::vector<std::size_t>& stillIn) {
        std::set<std::int64_t> levels(contributed.begin(), contributed.end());
        std::int64_t previous = 0;
        std::vector<std::pair<std::vector<std::size_t>, std::int64_t>> pots;
        for (std::int64_t level : levels) {
            if (level == 0) {
                continue;
            }
            std::int64_t money = 0;
            std::vector<std::size_t> eligible;
            for (std::size_t i = 0; i < players; ++i) {
                // What this player put in between the two levels. Folded players count here too,
                // as their chips stay in the pot.
                money += std::min(contributed[i], level) - std::min(contributed[i], previous);
                if (!folded[i] && contributed[i] >= level) {
                    eligible.push_back(i);
                }
            }
            previous = level;
            // Happens when the players who went this deep all folded, for example two at 400 above
            // all-ins at 100.
            if (eligible.empty()) {
                eligible = stillIn;
            }
            // Layers with the same contenders are joined before the split, so odd chips are
            // rounded once: 5 and 3 chips for two winners pay 4 each, where separate splits would
            // pay 5 and 3.
            if (!pots.empty() && pots.back().first == eligible) {
                pots.back().second += money;
            } else {
                pots.emplace_back(eligible, money);
            }
        }
        for (const auto& [eligible, money] : pots) {
            std::uint32_t best = 0;
            for (std::size_t player : eligible) {
                best = std::max(best, values[player]);
            }
            std::vector<std::size_t> winners;
            for (std::size_t player : eligible) {
                if (values[player] == best) {
                    winners.push_back(player);
                }
            }
            const auto count = static_cast<std::int64_t>(winners.size());
            // Winners keep the player order, so the remainder goes to the earliest: 101 among
            // three pays 34, 34 and 33.
            for (std::size_t w = 0; w < winners.size(); ++w) {
                stacks[winners[w]] +=
                    money / count + (static_cast<std::int64_t>(w) < money % count ? 1 : 0);
            }
        }
    }

  public:
    bool prepare() { return readHoleCards(); }
    // Set just before a step returns false; the caller reads it for the error text.
    std::string problem;

  private:
    // Held by reference, so the hand must outlive the replayer.
    const PokerHandHistoryReader::Hand& hand;
    // Declared ahead of the vectors because members are initialised in declaration order and their
    // sizes come from it.
    std::size_t players;
    std::vector<std::int64_t> stacks;
    std::vector<std::int64_t> contributed;
    std::vector<std::int64_t> roundBet;
    std::vector<bool> folded;
    std::vector<std::uint64_t> hole;
    std::map<std::size_t, std::uint32_t> values;
    std::set<std::size_t> showed;
    std::uint64_t board = 0;
    int boardCards = 0;
    std::int64_t currentBet = 0;
};

}  // namespace

HistoryReplay::Result HistoryReplay::replay(const PokerHandHistoryReader::Hand& hand) {
    Replayer replayer(hand);
    if (!replayer.prepare()) {
        return {{}, replayer.problem};
    }
    return replayer.run();
}
