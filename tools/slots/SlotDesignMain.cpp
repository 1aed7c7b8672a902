/*
 * Turns the Fruit and Ocean designs into their reel, line and reward JSON files, then computes and
 * prints each machine's figures. With --check it writes nothing and compares the committed files
 * with the same generated text instead. Both modes take that text from designFiles, so they cannot
 * disagree about the format. The exit code is 0 for success, 1 for a stale file or an exception,
 * and 2 for bad arguments.
 */
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "SlotMachineDesign.h"
#include "slots/rules/SlotConfig.h"
#include "slots/rules/SlotConfigError.h"
#include "slots/rules/SlotParSheet.h"

namespace {

constexpr const char* USAGE = "usage: casino_slot_design SLOTS_FOLDER [--threads N] [--check]";

struct Options {
    std::string folder;
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of one.
    unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    bool check = false;
};

struct DesignFile {
    std::string path;
    std::string text;
};

// Builds all three texts before the caller writes any, so a strip that cannot be laid throws while
// that machine's files are still untouched. The indent and the final newline count in the byte
// comparison of --check.
std::vector<DesignFile> designFiles(const std::string& folder, const SlotMachineDesign& design) {
    const std::string base = folder + "/" + design.folder + "/";
    auto text = [](const nlohmann::ordered_json& json) { return json.dump(2) + "\n"; };
    return {{base + "reel.json", text(SlotConfig::ToJson(design.Strips()))},
            {base + "line.json", text(SlotConfig::ToJson(SlotMachineDesign::Paylines()))},
            {base + "reward.json", text(SlotConfig::ToJson(design.rewards))}};
}

// A file that cannot be opened reads as an empty string, which never equals a generated text, so
// --check reports it as stale.
std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void writeFile(const DesignFile& file) {
    std::ofstream out(file.path, std::ios::binary | std::ios::trunc);
    out << file.text;
    // A failed open also shows here, since writing to a stream that did not open leaves it failed.
    // Folders are not created, so a machine's folder must already exist.
    if (!out) {
        throw std::runtime_error("cannot write " + file.path);
    }
}

void report(const SlotMachineDesign& design, const SlotParFigures& figures, double seconds) {
    std::cout << design.folder << ": rtp " << figures.rtp << ", rtpLines " << figures.rtpLines
              << ", freeSpinsPerSpin " << figures.freeSpinsPerSpin << ", hitFrequency "
              << figures.hitFrequency << ", freeSpinTrigger " << figures.freeSpinTrigger
              << " (1 in " << 1 / figures.freeSpinTrigger << "), jackpot 1 in "
              << 1 / figures.jackpotSpinProbability << ", maxScatters " << figures.maxScatters
              << ", stdDev " << figures.stdDev << ", maxWin " << figures.maxWin << " ("
              << figures.combinations << " combinations, " << seconds << " s)\n";
}

void printFigures(const SlotMachineDesign& design, unsigned threads) {
    SlotRule rule;
    // Five reels and twenty lines have to agree with reelCounts and Paylines().
    rule.Init(5, 20, design.Strips(), SlotMachineDesign::Paylines(), design.rewards);
    const auto start = std::chrono::steady_clock::now();
    const SlotParFigures figures = SlotParSheet::Compute(rule, threads);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    report(design, figures, took.count());
}

bool parse(int argc, char** argv, Options& options) {
    if (argc < 2) {
        return false;
    }
    options.folder = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--check") {
            options.check = true;
        } else if (option == "--threads" && i + 1 < argc) {
            // atoi gives 0 for text that is not a number, so "--threads x" runs with one thread. A
            // --threads with no value after it falls through to the usage error.
            options.threads = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::cerr << USAGE << '\n';
        return 2;
    }
    try {
        int stale = 0;
        for (const SlotMachineDesign& design :
             {SlotMachineDesign::Fruit(), SlotMachineDesign::Ocean()}) {
            for (const DesignFile& file : designFiles(options.folder, design)) {
                if (!options.check) {
                    writeFile(file);
                } else if (readFile(file.path) != file.text) {
                    std::cerr << file.path << " is not what the design writes\n";
                    // Counting instead of stopping lets one run name every stale file.
                    ++stale;
                }
            }
            if (!options.check) {
                printFigures(design, options.threads);
            }
        }
        return stale == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
