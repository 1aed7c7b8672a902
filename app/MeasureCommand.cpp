#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "AllocationCounter.h"
#include "AppOptions.h"
#include "Commands.h"
#include "GameSetup.h"
#include "platform/core/Engine.h"
#include "platform/phone/PhoneServices.h"
#include "platform/script/ScriptDriver.h"
#include "platform/sdl/SdlGraphicsDevice.h"
#include "platform/services/DataFolder.h"

// `casino measure [--scene NAME] [--minutes M]`: opens each game scene headless, leaves
// it at rest for M game minutes (10 by default) and prints one JSON line a scene: the
// processor time of an engine step and of a drawn frame, heap allocations of each, store
// writes a minute and the memory the process held. Each scene runs in a process of its
// own, so that one scene's memory is not counted in the next.

namespace {

using Json = nlohmann::ordered_json;

constexpr int kUsageError = 2;
const std::vector<std::string> kScenes = {"Home",
                                          "Game_Poker",
                                          "Game_Poker_Tournament",
                                          "Game_Slot_Fruit",
                                          "Game_Slot_Ocean",
                                          "Game_BlackJack",
                                          "Game_Baccarat",
                                          "Loading"};
// Headless runs draw once every this many frames, as the game's own headless runs do.
constexpr int kDrawEvery = 30;
// What a scene does as it opens (loading, dealing in, first layouts) is left out.
constexpr double kSettleSeconds = 10;
constexpr double kLongestMinutes = 24 * 60;

std::uint64_t storeCommits = 0;

int countCommit(void*) {
    ++storeCommits;
    return 0;  // go on with the commit
}

// Every connection SQLite opens from now on counts its commits: the store's writes,
// seen without reaching into the store.
int watchConnection(sqlite3* db, const char**, const struct sqlite3_api_routines*) {
    sqlite3_commit_hook(db, countCommit, nullptr);
    return SQLITE_OK;
}

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"), as megabytes.
double statusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0)
            return std::stod(line.substr(field.size() + 1)) / 1024.0;
    }
    return 0;
}

double rounded(double value, double places) {
    double scale = std::pow(10.0, places);
    return std::round(value * scale) / scale;
}

// Sums over the frames after the scene settled.
struct Totals {
    int steps = 0;
    int draws = 0;
    double stepSeconds = 0;
    double drawSeconds = 0;
    std::uint64_t stepAllocations = 0;
    std::uint64_t drawAllocations = 0;
};

Json allocationsPer(std::uint64_t allocations, int frames) {
    if (!AllocationCounter::available() || frames == 0)
        return nullptr;
    return rounded(static_cast<double>(allocations) / frames, 1);
}

// Plays the scene at rest and prints its line; the process's exit status.
int measureScene(const std::string& scene, double minutes) {
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(watchConnection));
    std::string folder =
        (std::filesystem::temp_directory_path() / "casino-measure-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        std::cerr << "casino measure: cannot make a data folder in " << folder << std::endl;
        return 1;
    }
    AppOptions options;
    options.headless = true;
    options.dataDir = folder;
    options.scene = scene;
    options.seed = 1;
    AppOptions::setCurrent(options);

    const std::string resources = gameResourceDir();
    std::string error;
    EngineConfig config;
    config.resourceDir = resources;
    config.dataDir = DataFolder::prepare(folder).string();
    config.seed = *options.seed;
    config.graphics = SdlGraphicsDevice::createOffscreen(resources, error);
    if (!config.graphics) {
        std::cerr << "casino measure: cannot draw offscreen: " << error << std::endl;
        return 1;
    }
    Totals totals;
    const int frames = static_cast<int>(std::ceil(minutes * 60 / ScriptDriver::kFrameTime));
    const int settleFrames = static_cast<int>(kSettleSeconds / ScriptDriver::kFrameTime);
    const int firstMinute = static_cast<int>(60 / ScriptDriver::kFrameTime);
    std::uint64_t commitsAtSettle = 0;
    std::optional<double> rssAfterFirstMinute;
    {
        Engine engine(std::move(config));
        // Drawn here, apart from the steps, so that each is timed on its own.
        engine.setDrawEvery(INT_MAX);
        startGame(engine, options);
        for (int frame = 1; frame <= frames; ++frame) {
            const bool counted = frame > settleFrames;
            if (frame == settleFrames)
                commitsAtSettle = storeCommits;
            std::uint64_t allocations = AllocationCounter::count();
            double start = threadSeconds();
            engine.step(ScriptDriver::kFrameTime);
            if (counted) {
                ++totals.steps;
                totals.stepSeconds += threadSeconds() - start;
                totals.stepAllocations += AllocationCounter::count() - allocations;
            }
            if (frame % kDrawEvery == 0) {
                allocations = AllocationCounter::count();
                start = threadSeconds();
                engine.render();
                if (counted) {
                    ++totals.draws;
                    totals.drawSeconds += threadSeconds() - start;
                    totals.drawAllocations += AllocationCounter::count() - allocations;
                }
            }
            if (frame == firstMinute)
                rssAfterFirstMinute = statusMegabytes("VmRSS");
        }
        PhoneServices::reset();
    }
    const double restMinutes = (frames - settleFrames) * ScriptDriver::kFrameTime / 60;
    Json line;
    line["scene"] = scene;
    line["gameMinutes"] = rounded(minutes, 3);
    line["steps"] = totals.steps;
    line["drawnFrames"] = totals.draws;
    line["engineMsPerFrame"] =
        totals.steps ? rounded(totals.stepSeconds * 1000 / totals.steps, 4) : 0.0;
    line["drawMsPerDrawnFrame"] =
        totals.draws ? rounded(totals.drawSeconds * 1000 / totals.draws, 3) : 0.0;
    line["allocationsPerStep"] = allocationsPer(totals.stepAllocations, totals.steps);
    line["allocationsPerDrawnFrame"] = allocationsPer(totals.drawAllocations, totals.draws);
    line["storeWritesPerMinute"] =
        restMinutes > 0
            ? rounded(static_cast<double>(storeCommits - commitsAtSettle) / restMinutes, 2)
            : 0.0;
    line["rssMBAfterFirstMinute"] =
        rssAfterFirstMinute ? Json(rounded(*rssAfterFirstMinute, 1)) : Json(nullptr);
    line["rssMB"] = rounded(statusMegabytes("VmRSS"), 1);
    line["peakRssMB"] = rounded(statusMegabytes("VmHWM"), 1);
    std::cout << line.dump() << std::endl;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}

// The scene in a child process; its exit status.
int measureApart(const std::string& scene, double minutes) {
    std::cout.flush();
    const pid_t child = ::fork();
    if (child < 0) {
        std::cerr << "casino measure: cannot start a process for " << scene << std::endl;
        return 1;
    }
    if (child == 0) {
        int status = measureScene(scene, minutes);
        std::cout.flush();
        ::_exit(status);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return 1;
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    std::cerr << "casino measure: " << scene << " ended with signal " << WTERMSIG(status)
              << std::endl;
    return 1;
}

}  // namespace

int runMeasureCommand(const std::vector<std::string>& args) {
    CLI::App app{"Time, allocations, store writes and memory of each game scene at rest",
                 "casino measure"};
    std::string scene;
    double minutes = 10;
    app.add_option("--scene", scene, "Only this scene (default: every game scene)")
        ->check(CLI::IsMember(kScenes));
    app.add_option("--minutes", minutes, "Game minutes each scene is left at rest")
        ->check(CLI::Range(1.0 / 6, kLongestMinutes));
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& failure) {
        return app.exit(failure) == 0 ? 0 : kUsageError;
    }
    int worst = 0;
    for (const std::string& name : kScenes) {
        if (scene.empty() || scene == name)
            worst = std::max(worst, measureApart(name, minutes));
    }
    return worst;
}
