#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "Commands.h"
#include "blackjack/BlackJackAceOneRules.h"
#include "blackjack/BlackJackClassicRules.h"
#include "blackjack/BlackJackOdds.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr int USAGE_ERROR = 2;
constexpr const char* USAGE = "usage: casino blackjack odds [--table house|classic]";

Json figuresJson(const std::string& table, const BlackJackRules& rules) {
    const BlackJackOdds::Figures figures = BlackJackOdds(rules).compute();
    return Json{{"table", table},
                {"playerReturn", figures.playerReturn},
                {"houseEdge", figures.houseEdge},
                {"dealerBust", figures.dealerBust},
                {"natural", figures.natural}};
}

// The table named by the arguments after "odds": none is the house table.
bool tableOf(const std::vector<std::string>& args, std::string& table) {
    table = "house";
    if (args.size() == 1)
        return true;
    if (args.size() != 3 || args[1] != "--table")
        return false;
    table = args[2];
    return table == "house" || table == "classic";
}

}  // namespace

// Exact figures of a blackjack table by enumeration of every round from a fresh deck
// under the best play.
int runBlackJackCommand(const std::vector<std::string>& args) {
    std::string table;
    if (args.empty() || args[0] != "odds" || !tableOf(args, table)) {
        std::cout << Json{{"error", USAGE}}.dump() << '\n';
        return USAGE_ERROR;
    }
    if (table == "classic")
        std::cout << figuresJson(table, BlackJackClassicRules()).dump() << '\n';
    else
        std::cout << figuresJson(table, BlackJackAceOneRules()).dump() << '\n';
    return 0;
}
