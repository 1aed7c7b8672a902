#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "Commands.h"
#include "baccarat/BaccaratOdds.h"
#include "baccarat/BaccaratPayTable.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr int USAGE_ERROR = 2;
constexpr const char* USAGE = "usage: casino baccarat odds";

// The bets by the names the report gives them.
struct NamedBet {
    const char* name;
    BaccaratBetType type;
};
constexpr NamedBet kBets[] = {
    {"player", BaccaratBetType::PLAYER_WIN},      {"banker", BaccaratBetType::BANKER_WIN},
    {"tie", BaccaratBetType::GAME_TIE},           {"playerPair", BaccaratBetType::PLAYER_PAIR},
    {"bankerPair", BaccaratBetType::BANKER_PAIR},
};

Json oddsJson() {
    const BaccaratOdds::Figures figures =
        BaccaratOdds::figures(BaccaratOdds::count(BaccaratOdds::fullDeck()));
    Json payouts = Json::object();
    Json edges = Json::object();
    for (const NamedBet& bet : kBets) {
        payouts[bet.name] = BaccaratPayTable::payout(bet.type).perCoin();
        edges[bet.name] = figures.houseEdge[static_cast<size_t>(bet.type)];
    }
    return Json{{"player", figures.player},
                {"banker", figures.banker},
                {"tie", figures.tie},
                {"playerPair", figures.playerPair},
                {"bankerPair", figures.bankerPair},
                {"payouts", payouts},
                {"houseEdge", edges}};
}

}  // namespace

// Exact figures of the baccarat table: the chance of each outcome from one fresh deck,
// what each bet pays and what it costs the player on average.
int runBaccaratCommand(const std::vector<std::string>& args) {
    if (args.size() != 1 || args[0] != "odds") {
        std::cout << Json{{"error", USAGE}}.dump() << '\n';
        return USAGE_ERROR;
    }
    std::cout << oddsJson().dump() << '\n';
    return 0;
}
