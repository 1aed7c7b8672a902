#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "Commands.h"
#include "cards/CardText.h"
#include "cards/PokerCardDeck.h"
#include "cards/PokerCardSuit.h"

namespace {

using Json = nlohmann::ordered_json;
using Compare = PokerCardSuit::PokerSuitCompareType;

constexpr int USAGE_ERROR = 2;
constexpr const char* USAGE = "usage: casino rank \"HAND\" [--vs \"HAND2\"] | casino rank --stdin";

// One hand of card text ranked with cards of its own deck, so two hands may share the
// community cards.
class RankedHand {
  public:
    explicit RankedHand(std::string_view text) : parsed(CardText::parsePokerHand(text)) {
        if (parsed.ok()) {
            // Filled only when the text parsed, so the presence of suit is what marks the hand as
            // usable.
            suit.emplace(deck.shiftCards(parsed.ids));
        }
    }

    bool ok() const { return suit.has_value(); }
    const std::string& error() const { return parsed.error; }
    // Call only after ok() has returned true; an empty optional must not be dereferenced.
    const PokerCardSuit& ranking() const { return *suit; }

    Json toJson() const {
        Json best = Json::array();
        for (const ICardDeck::Card* card : suit->getListBestCard()) {
            best.push_back(CardText::toText(*card));
        }
        return Json{{"handType", pokerHandTypeName(suit->getHandType())}, {"best", best}};
    }

  private:
    CardText::Parsed parsed;
    // Declared before suit and so destroyed after it, because suit is built from cards this deck
    // hands out.
    PokerCardDeck deck;
    std::optional<PokerCardSuit> suit;
};

const char* compareName(Compare result) {
    switch (result) {
        case Compare::WIN:
            return "WIN";
        case Compare::LOSS:
            return "LOSS";
        case Compare::DRAW:
            break;
    }
    return "DRAW";
}

Json errorJson(const std::string& message) {
    return Json{{"error", message}};
}

// The object of one case; an "error" member when either hand is malformed.
Json rankCase(std::string_view hand, std::optional<std::string_view> vsHand) {
    const RankedHand mine(hand);
    if (!mine.ok()) {
        return errorJson(mine.error());
    }
    Json result = mine.toJson();
    if (vsHand) {
        const RankedHand theirs(*vsHand);
        if (!theirs.ok()) {
            // The prefix tells the caller which hand was wrong. The first hand's ranking is
            // dropped, so an answer is either complete or only an error.
            return errorJson("vs: " + theirs.error());
        }
        result["vs"] = theirs.toJson();
        result["result"] = compareName(mine.ranking().comparePokerSuit(theirs.ranking()));
    }
    return result;
}

void print(const Json& json) {
    // Card text from the command line may be any bytes; never let them break the output.
    std::cout << json.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

int rankLines(std::istream& in) {
    std::string line;
    while (std::getline(in, line)) {
        const std::string_view text(line);
        const std::size_t bar = text.find('|');
        if (bar == std::string_view::npos) {
            print(rankCase(text, std::nullopt));
        } else {
            print(rankCase(text.substr(0, bar), text.substr(bar + 1)));
        }
        // Answers go out as soon as the input waits (a person typing, a program asking
        // line by line), not after every line of a long file.
        if (in.rdbuf()->in_avail() <= 0)
            std::cout.flush();
    }
    std::cout.flush();
    return 0;
}

}  // namespace

int runRankCommand(const std::vector<std::string>& args) {
    if (args.size() == 1 && args[0] == "--stdin") {
        // Buffered streams of their own: in step with C's stdio, every line would be a
        // read and a write of the system's.
        // Nor is the output flushed before each read: rankLines flushes when it waits.
        std::ios::sync_with_stdio(false);
        std::cin.tie(nullptr);
        return rankLines(std::cin);
    }
    std::optional<Json> result;
    if (args.size() == 1 && args[0] != "--vs") {
        result = rankCase(args[0], std::nullopt);
    } else if (args.size() == 3 && args[1] == "--vs") {
        result = rankCase(args[0], std::string_view(args[2]));
    } else {
        result = errorJson(USAGE);
    }
    print(*result);
    return result->contains("error") ? USAGE_ERROR : 0;
}
