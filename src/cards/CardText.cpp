/*
 * Converts between card ids and their written form in both directions. The reverse table is built
 * from toText itself, so reading and writing cannot disagree on a spelling. Parsing splits on
 * blanks, looks each token up and stops at the first bad one; the poker variant adds a count check
 * on top.
 */
#include "cards/CardText.h"

#include <algorithm>
#include <unordered_map>

namespace {

constexpr std::string_view blanks = " \t\r\n";

// Built on the first call and shared afterwards. Lookup is by exact text, so "a♠" or "10" alone
// finds nothing.
const std::unordered_map<std::string, int>& idsByText() {
    static const auto table = [] {
        std::unordered_map<std::string, int> ids;
        for (int id = 0; id < 52; ++id) {
            ids.emplace(CardText::toText(id), id);
        }
        return ids;
    }();
    return table;
}

// The tokens are views into text, which must outlive them. For the last token end is npos, and
// substr cuts the oversized length at the end of the text.
std::vector<std::string_view> splitBlanks(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t start = text.find_first_not_of(blanks);
    while (start != std::string_view::npos) {
        const std::size_t end = text.find_first_of(blanks, start);
        tokens.push_back(text.substr(start, end - start));
        start = end == std::string_view::npos ? end : text.find_first_not_of(blanks, end);
    }
    return tokens;
}

}  // namespace

std::string CardText::toText(int cardId) {
    if (cardId < 0 || cardId > 51) {
        return "";
    }
    return toText(ICardDeck::Card(cardId, cardId));
}

std::string CardText::toText(const ICardDeck::Card& card) {
    return card.getOrderSymbol() + card.getMatterSymbol();
}

std::optional<int> CardText::cardId(std::string_view token) {
    const auto& ids = idsByText();
    auto found = ids.find(std::string(token));
    if (found == ids.end()) {
        return std::nullopt;
    }
    return found->second;
}

CardText::Parsed CardText::parse(std::string_view text) {
    Parsed parsed;
    for (std::string_view token : splitBlanks(text)) {
        const std::optional<int> id = cardId(token);
        if (!id) {
            parsed.error = "unknown card: " + std::string(token);
            break;
        }
        if (std::find(parsed.ids.begin(), parsed.ids.end(), *id) != parsed.ids.end()) {
            parsed.error = "repeated card: " + std::string(token);
            break;
        }
        parsed.ids.push_back(*id);
    }
    // A failed parse returns no ids, not even those read before the bad card.
    if (!parsed.ok()) {
        parsed.ids.clear();
    }
    return parsed;
}

// An error from parse is kept, since the count is checked only after success. Blank text passes
// parse with no ids and fails here with count 0.
CardText::Parsed CardText::parsePokerHand(std::string_view text) {
    Parsed parsed = parse(text);
    const std::size_t count = parsed.ids.size();
    if (parsed.ok() && count != 2 && (count < 5 || count > 7)) {
        parsed.error = "card count " + std::to_string(count) + ": a hand has 2, 5, 6 or 7 cards";
        parsed.ids.clear();
    }
    return parsed;
}
