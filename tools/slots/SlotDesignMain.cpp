#include <chrono>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "SlotMachineDesign.h"
#include "slots/rules/SlotConfig.h"
#include "slots/rules/SlotConfigError.h"
#include "slots/rules/SlotParSheet.h"

namespace {

void write(const std::string& path, const nlohmann::ordered_json& json) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << json.dump(2) << '\n';
    if (!file) {
        throw std::runtime_error("cannot write " + path);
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

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: casino_slot_design SLOTS_FOLDER [--threads N]\n";
        return 2;
    }
    const std::string folder = argv[1];
    unsigned threads = std::thread::hardware_concurrency();
    if (argc == 4 && std::string(argv[2]) == "--threads") {
        threads = static_cast<unsigned>(std::stoul(argv[3]));
    }
    try {
        for (const SlotMachineDesign& design :
             {SlotMachineDesign::Fruit(), SlotMachineDesign::Ocean()}) {
            const Reel reels = design.Strips();
            const Line lines = SlotMachineDesign::Paylines();
            const std::string base = folder + "/" + design.folder + "/";
            write(base + "reel.json", SlotConfig::ToJson(reels));
            write(base + "line.json", SlotConfig::ToJson(lines));
            write(base + "reward.json", SlotConfig::ToJson(design.rewards));
            SlotRule rule;
            rule.Init(5, 20, reels, lines, design.rewards);
            const auto start = std::chrono::steady_clock::now();
            const SlotParFigures figures = SlotParSheet::Compute(rule, threads);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            report(design, figures, took.count());
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
