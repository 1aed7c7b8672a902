/*
 * Answers the two slots commands with one JSON line on standard output: par computes a machine's
 * figures, and simulate plays it for a number of spins. In both, the machine is found by name, the
 * options are checked against it, the rule is loaded from the packaged files, a stake is set, and
 * the result is printed last. A bad argument or an unusable file is thrown as UsageError or
 * SlotConfigError, which runSlotsCommand turns into an error object and an exit status.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Commands.h"
#include "platform/services/Random.h"
#include "slots/rules/SlotConfig.h"
#include "slots/rules/SlotConfigError.h"
#include "slots/rules/SlotMachineInfo.h"
#include "slots/rules/SlotParSheet.h"
#include "slots/rules/SlotSimulation.h"
#include "slots/rules/SlotStake.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr int USAGE_ERROR = 2;
constexpr int CONFIG_ERROR = 1;
constexpr const char* USAGE =
    "usage: casino slots par fruit|ocean [--lines L] [--stake-index I] | casino slots "
    "simulate fruit|ocean --spins N [--seed S] [--lines L] [--stake-index I]";
// Runs without --seed all start from this seed, and the simulation's output names the seed used.
constexpr std::uint64_t DEFAULT_SEED = 1;

struct UsageError {
    std::string message;
};

void print(const Json& json) {
    // Messages can echo text from the command line. The replace handler puts a marker in place of
    // bytes that are not UTF-8, where dump would otherwise throw.
    std::cout << json.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

int fail(int status, const std::string& message) {
    print(Json{{"error", message}});
    return status;
}

// Packaged data: a resources folder next to the installed executable, else the source
// tree's, as the game itself finds it.
std::filesystem::path resourceDir() {
    std::error_code error;
    // On Linux this link leads to the running program; where it cannot be resolved, error is set
    // and the path fixed at build time is used. For /opt/casino/casino the folder tried is
    // /opt/casino/resources.
    const auto executable = std::filesystem::canonical("/proc/self/exe", error);
    if (!error) {
        const auto installed = executable.parent_path() / "resources";
        if (std::filesystem::is_directory(installed, error)) {
            return installed;
        }
    }
    return CASINO_RESOURCE_DIR;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        // Thrown as a configuration error, so an unreadable file ends with CONFIG_ERROR and not
        // with the status of a wrong command line.
        throw SlotConfigError("cannot read " + path.string());
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

SlotRule loadRule(const SlotMachineInfo& machine) {
    const std::filesystem::path folder = resourceDir() / machine.PATH_CONFIGS;
    SlotRule rule;
    // C++ does not fix the order in which these arguments are evaluated, so when several files are
    // bad, which one is named may vary.
    rule.Init(machine.MAX_REEL, machine.MAX_LINE,
              SlotConfig::ParseReel(readFile(folder / "reel.json")),
              SlotConfig::ParseLine(readFile(folder / "line.json")),
              SlotConfig::ParseReward(readFile(folder / "reward.json")));
    return rule;
}

const SlotMachineInfo& machineNamed(const std::string& name) {
    const SlotMachineInfo* machine = SlotMachineInfo::Find(name);
    if (machine == nullptr) {
        throw UsageError{"unknown machine \"" + name + "\"; the machines are fruit and ocean"};
    }
    return *machine;
}

// A whole number in [low, high] given to an option, or a usage error that says why.
long long wholeNumber(const std::string& option, const std::string& text, long long low,
                      long long high) {
    std::size_t used = 0;
    long long value = 0;
    try {
        value = std::stoll(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // stoll stops at the first character it cannot use: "12x" gives 12 with used at 2 of 3, and is
    // refused. A text that is not a number or overflows leaves used at 0, which would equal the
    // size of an empty text, hence the separate test for that.
    if (text.empty() || used != text.size() || value < low || value > high) {
        throw UsageError{option + " takes a whole number from " + std::to_string(low) + " to " +
                         std::to_string(high) + ", not \"" + text + "\""};
    }
    return value;
}

Json parJson(const SlotMachineInfo& machine, const SlotParFigures& figures,
             const SlotStake& stake) {
    // The jackpot's share depends on the stake and on the size of the pot, taken here as
    // DEFAULT_JACKPOT, so it is worked out apart from the other figures and added only in
    // rtpWithJackpot.
    const double jackpotRtp = SlotParSheet::JackpotReturn(figures, stake.Total(), stake.TopTotal(),
                                                          SlotRule::DEFAULT_JACKPOT);
    return Json{{"machine", machine.name},
                {"stakeIndex", stake.BetIndex()},
                {"betMoneyInLine", stake.BetInLine()},
                {"lines", figures.lines},
                {"combinations", figures.combinations},
                {"rtp", figures.rtp},
                {"rtpLines", figures.rtpLines},
                {"freeSpinsPerSpin", figures.freeSpinsPerSpin},
                {"hitFrequency", figures.hitFrequency},
                {"freeSpinTrigger", figures.freeSpinTrigger},
                {"jackpotSpinProbability", figures.jackpotSpinProbability},
                {"maxScatters", figures.maxScatters},
                {"stdDev", figures.stdDev},
                {"maxWin", figures.maxWin},
                {"jackpotRtp", jackpotRtp},
                {"rtpWithJackpot", figures.rtp + jackpotRtp}};
}

struct SimulateOptions {
    // -1 marks the option as not given, since accepted values start at 1.
    long long spins = -1;
    std::uint64_t seed = DEFAULT_SEED;
    int lines = 0;
    int stakeIndex = 0;
};

SimulateOptions simulateOptions(const std::vector<std::string>& args,
                                const SlotMachineInfo& machine, bool needsSpins);

int runPar(const std::vector<std::string>& args) {
    if (args.size() < 2) {
        throw UsageError{USAGE};
    }
    const SlotMachineInfo& machine = machineNamed(args[1]);
    // With false, --spins is refused as an unknown option.
    const SimulateOptions options = simulateOptions(args, machine, false);
    const SlotRule rule = loadRule(machine);
    // hardware_concurrency may return 0 when the number of cores is not known.
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    SlotStake stake(machine.BET_LIST, machine.MAX_LINE);
    stake.SelectBet(options.stakeIndex);
    stake.SelectLines(options.lines);
    print(parJson(machine, SlotParSheet::Compute(rule, stake.Lines(), threads), stake));
    return 0;
}

SimulateOptions simulateOptions(const std::vector<std::string>& args,
                                const SlotMachineInfo& machine, bool needsSpins) {
    SimulateOptions options;
    options.lines = machine.MAX_LINE;
    const int lastStake = static_cast<int>(machine.BET_LIST.size()) - 1;
    // Options come in pairs after the command and the machine, so from index 2. One given twice
    // keeps its last value, and one left without a partner is an error.
    for (std::size_t i = 2; i < args.size(); i += 2) {
        const std::string& option = args[i];
        if (i + 1 == args.size()) {
            throw UsageError{option + " needs a value"};
        }
        const std::string& value = args[i + 1];
        if (option == "--spins" && needsSpins) {
            options.spins = wholeNumber(option, value, 1, 10'000'000'000LL);
        } else if (option == "--seed") {
            // The value passes through long long, so seeds end at its maximum, about half the
            // range of the unsigned type.
            options.seed = static_cast<std::uint64_t>(
                wholeNumber(option, value, 0, std::numeric_limits<long long>::max()));
        } else if (option == "--lines") {
            options.lines = static_cast<int>(wholeNumber(option, value, 1, machine.MAX_LINE));
        } else if (option == "--stake-index") {
            options.stakeIndex = static_cast<int>(wholeNumber(option, value, 0, lastStake));
        } else {
            throw UsageError{"unknown option " + option + "; " + USAGE};
        }
    }
    if (needsSpins && options.spins < 0) {
        throw UsageError{"--spins is required; " + std::string(USAGE)};
    }
    return options;
}

int runSimulate(const std::vector<std::string>& args) {
    if (args.size() < 2) {
        throw UsageError{USAGE};
    }
    const SlotMachineInfo& machine = machineNamed(args[1]);
    const SimulateOptions options = simulateOptions(args, machine, true);
    SlotStake stake(machine.BET_LIST, machine.MAX_LINE);
    stake.SelectBet(options.stakeIndex);
    stake.SelectLines(options.lines);
    SlotRule rule = loadRule(machine);
    Random random(options.seed);
    // The generator must be set before the rule is moved into the simulation. It is declared ahead
    // of the simulation, so it is destroyed after it.
    rule.SetRandom(random);
    const std::int64_t betMoneyInLine = stake.BetInLine();
    SlotSimulation simulation(std::move(rule), stake);
    // Only the play is timed; loading and parsing the files lie outside. A steady clock is not
    // moved by changes to the system time.
    const auto start = std::chrono::steady_clock::now();
    simulation.Play(options.spins);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    const SlotSimulation::Totals& totals = simulation.totals();
    // Free spins count toward the speed: 1000 paid and 50 free spins in half a second give 2100
    // per second.
    const double played = static_cast<double>(totals.spins + totals.freeSpins);
    print(Json{{"machine", machine.name},
               {"seed", options.seed},
               {"lines", options.lines},
               {"betMoneyInLine", betMoneyInLine},
               {"spins", totals.spins},
               {"freeSpins", totals.freeSpins},
               {"staked", totals.staked},
               {"returned", totals.returned},
               {"returnedShare",
                static_cast<double>(totals.returned) / static_cast<double>(totals.staked)},
               {"jackpots", totals.jackpots},
               {"jackpotLines", totals.jackpotLines},
               {"spinsPerSecond", took.count() > 0 ? played / took.count() : 0.0}});
    return 0;
}

}  // namespace

// The slot machines' exact figures and a headless simulation of their play.
int runSlotsCommand(const std::vector<std::string>& args) {
    // Either command prints its result as its last step, so an error caught here is the only line
    // of output.
    try {
        if (!args.empty() && args[0] == "par") {
            return runPar(args);
        }
        if (!args.empty() && args[0] == "simulate") {
            return runSimulate(args);
        }
        throw UsageError{USAGE};
    } catch (const UsageError& error) {
        return fail(USAGE_ERROR, error.message);
    } catch (const SlotConfigError& error) {
        return fail(CONFIG_ERROR, error.what());
    }
}
