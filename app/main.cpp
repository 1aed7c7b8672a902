/*
 * Runs the tool named by the first argument, handing it only the arguments after that name, and
 * returns its status as the exit code. Without an argument, or with an unknown name, the game
 * starts with the full argument list.
 */
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Commands.h"

int main(int argc, char** argv) {
    using Tool = std::function<int(const std::vector<std::string>&)>;
    const std::map<std::string, Tool> tools = {
        {"rank", runRankCommand},           {"odds", runOddsCommand},
        {"baccarat", runBaccaratCommand},   {"notifications", runNotificationsCommand},
        {"poker-sim", runPokerSimCommand},  {"slots", runSlotsCommand},
        {"blackjack", runBlackJackCommand}, {"measure", runMeasureCommand},
    };
    if (argc > 1) {
        auto tool = tools.find(argv[1]);
        if (tool != tools.end()) {
            return tool->second(std::vector<std::string>(argv + 2, argv + argc));
        }
    }
    return runGame(argc, argv);
}
