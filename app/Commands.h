#pragma once

#include <string>
#include <vector>

// The casino program's entry points. Each tool takes the arguments after its own
// name and returns the process exit status.
int runGame(int argc, char** argv);
int runRankCommand(const std::vector<std::string>& args);
int runOddsCommand(const std::vector<std::string>& args);
int runBaccaratCommand(const std::vector<std::string>& args);
int runBlackJackCommand(const std::vector<std::string>& args);
int runNotificationsCommand(const std::vector<std::string>& args);
int runPokerSimCommand(const std::vector<std::string>& args);
// poker-sim's whole tournaments, which runPokerSimCommand hands --tournament to.
int runTournamentSimCommand(const std::vector<std::string>& args);
int runSlotsCommand(const std::vector<std::string>& args);
// Time, allocations, store writes and memory of each game scene (see MeasureCommand.cpp).
int runMeasureCommand(const std::vector<std::string>& args);
