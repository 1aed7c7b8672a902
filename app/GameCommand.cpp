#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <random>
#include <thread>

#include "AppOptions.h"
#include "Commands.h"
#include "GameSetup.h"
#include "MonkeyMoneyWatch.h"
#include "ResourceCheck.h"
#include "account/AccountManager.h"
#include "account/UserProfile.h"
#include "platform/core/Engine.h"
#include "platform/core/TemplateLoader.h"
#include "platform/phone/PhoneServices.h"
#include "platform/script/CrashNote.h"
#include "platform/script/MonkeyDriver.h"
#include "platform/script/ScriptDriver.h"
#include "platform/script/StoreKillSwitch.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlEventPump.h"
#include "platform/sdl/SdlGraphicsDevice.h"
#include "platform/sdl/SdlRuntime.h"
#include "platform/services/DataFolder.h"
#include "platform/services/DataFolderLock.h"
#include "platform/services/Log.h"
#include "platform/ui/BuiltinComponents.h"
#include "poker/tournament/TournamentConfigs.h"
#include "shell/startup/LanguageManager.h"
#include "shell/startup/LoadingScene.h"
#include "table/BotManager.h"

namespace {

// A stalled frame (a breakpoint, a dragged window) advances the game by at most this.
constexpr double kMaxFrameTime = 0.1;
// Headless runs draw twice a game second: every screen a run passes through is still
// drawn, at a fraction of the cost. Screenshots draw the frame they save.
constexpr int kHeadlessDrawEvery = 30;
// Without vsync the loop would spin; no frame is shorter than this.
constexpr std::chrono::microseconds kMinFrameTime(4000);

std::uint64_t chooseSeed(const AppOptions& options) {
    if (options.seed)
        return *options.seed;
    if (options.headless)
        return 0;
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) | device();
}

EngineConfig baseConfig(const AppOptions& options, const std::string& resources) {
    EngineConfig config;
    config.resourceDir = resources;
    config.seed = chooseSeed(options);
    std::filesystem::path data = DataFolder::prepare(options.dataDir);
    if (data.empty()) {
        Log::error("casino: no usable data folder, the game will not be saved this time");
    } else {
        config.dataDir = data.string();
        Log::openFile(data);
    }
    return config;
}

// The phone services may hold views and sequences of the engine: they go first.
struct PhoneServicesGuard {
    ~PhoneServicesGuard() { PhoneServices::reset(); }
};

int framesFor(double seconds) {
    return static_cast<int>(std::ceil(seconds / ScriptDriver::kFrameTime - 1e-4));
}

bool saveScreenshot(Engine& engine, const std::string& file) {
    if (file.empty())
        return true;
    engine.render();
    if (engine.graphics() && engine.graphics()->saveScreenshot(file))
        return true;
    std::cerr << "casino: could not save the screenshot " << file << std::endl;
    return false;
}

// What one start of the game under the monkey came to.
struct MonkeyStart {
    std::optional<MonkeyFailure> failure;
    double played = 0;
    bool quit = false;
    int actions = 0;
    MoneyLedger ledger;
    // Coins and table chips the saves held once the game had shut down.
    std::optional<std::int64_t> closingTotal;
};

// What the screen showed when a monkey run failed, next to its saves.
void keepFailureScreen(ScriptDriver& driver, const std::string& dataDir) {
    if (dataDir.empty())
        return;
    const std::string stem = (std::filesystem::path(dataDir) / "monkey-failure").string();
    driver.execute("screenshot " + stem + ".png");
    driver.execute("dump " + stem + ".json");
    std::cerr << "casino: the screen at the failure is in " << stem << ".png and .json"
              << std::endl;
}

// Each start plays its own actions, and no two seeds' runs share a start.
std::uint64_t startSeed(std::uint64_t seed, int start) {
    return seed ^ (static_cast<std::uint64_t>(start) * 0x9E3779B97F4A7C15ull);
}

// Plays one start until the time is up, a check fails or the player quits; then
// the record saved on disk must read back as the live one.
// `runSeed` and `start` name the run in its reports; `killAfter` is the game time left
// before a kill asked for with --kill-at.
MonkeyStart playMonkeyStart(const AppOptions& options, const std::string& resources,
                            std::uint64_t runSeed, int start, double seconds,
                            std::optional<double> killAfter) {
    const std::uint64_t seed = startSeed(runSeed, start - 1);
    MonkeyStart result;
    std::string error;
    auto graphics = SdlGraphicsDevice::createOffscreen(resources, error);
    if (!graphics) {
        result.failure = MonkeyFailure{};
        result.failure->reason = "cannot draw offscreen: " + error;
        return result;
    }
    EngineConfig config = baseConfig(options, resources);
    const std::string dataDir = config.dataDir;
    config.graphics = std::move(graphics);
    // Outlives the engine: what the game pays as it shuts down is accounted for too.
    MonkeyMoneyWatch watch;
    {
        Engine engine(std::move(config));
        engine.setDrawEvery(kHeadlessDrawEvery);
        PhoneServicesGuard services;
        ScriptDriver driver(engine);
        startGame(engine, options);
        MonkeyDriver monkey(engine, driver, seed);
        monkey.nameRun(runSeed, start);
        monkey.setCheck([&watch, &engine] { return watch.checkFrame(engine); });
        // A line to wait for: from here on a report can list what this start did.
        monkey.onFirstAction([runSeed, start] {
            std::cout << "casino: monkey seed " << runSeed << ", start " << start << ": playing"
                      << std::endl;
        });
        const double begin = engine.time();
        if (killAfter)
            monkey.killAt(begin + *killAfter);
        result.failure = monkey.run(seconds);
        result.played = engine.time() - begin;
        result.quit = engine.quitRequested();
        result.actions = monkey.actionCount();
        // A start cut off before its record loaded has nothing of its own to compare.
        if (!result.failure && watch.ledger().isOpen()) {
            if (auto problem = watch.checkSaved(dataDir))
                result.failure = monkey.failure(*problem);
        }
        if (result.failure)
            keepFailureScreen(driver, dataDir);
    }
    if (!result.failure && watch.ledger().isOpen()) {
        std::int64_t total = 0;
        if (auto problem = watch.checkShutDown(dataDir, total)) {
            result.failure = MonkeyFailure{};
            result.failure->reason = *problem;
        }
        result.closingTotal = total;
    }
    result.ledger = watch.ledger();
    return result;
}

// A monkey never plays with the player's own saves unless told to.
std::optional<AppOptions> withMonkeyDataDir(const AppOptions& options) {
    if (!options.dataDir.empty())
        return options;
    std::string folder = (std::filesystem::temp_directory_path() / "casino-monkey-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        std::cerr << "casino: cannot make a data folder for the monkey in " << folder << std::endl;
        return std::nullopt;
    }
    AppOptions chosen = options;
    chosen.dataDir = folder;
    return chosen;
}

// Random play for the given game time. When the player quits, the game starts again
// on the same saves (the next seed) until the time is used up.
int runMonkey(const AppOptions& given) {
    std::optional<AppOptions> options = withMonkeyDataDir(given);
    if (!options)
        return 1;
    CrashNote::install();
    const std::string resources = gameResourceDir();
    const std::uint64_t seed = chooseSeed(*options);
    double left = *options->monkey;
    int starts = 0, actions = 0;
    std::int64_t paid = 0, charged = 0;
    std::optional<std::int64_t> closing;
    while (left > 0) {
        std::optional<double> killAfter;
        if (options->killAt)
            killAfter = *options->killAt - (*options->monkey - left);
        MonkeyStart start = playMonkeyStart(*options, resources, seed, starts + 1, left, killAfter);
        ++starts;
        // Quitting and starting again loses nothing: chips left on a table come back.
        if (!start.failure && closing && start.ledger.isOpen() &&
            start.ledger.openingTotal() != *closing) {
            start.failure = MonkeyFailure{};
            start.failure->scene = "Loading";
            start.failure->reason = "the game was left with " + std::to_string(*closing) +
                                    " coins and table chips and started again with " +
                                    std::to_string(start.ledger.openingTotal());
        }
        if (start.closingTotal)
            closing = start.closingTotal;
        actions += start.actions;
        paid += start.ledger.paidTotal();
        charged += start.ledger.chargedTotal();
        if (start.failure) {
            start.failure->seed = seed;
            start.failure->start = starts;
            std::cerr << "casino: " << start.failure->message() << std::endl;
            return 1;
        }
        left -= start.played;
        if (!start.quit)
            break;
    }
    std::cout << "casino: monkey seed " << seed << ": " << *options->monkey << " s of play, "
              << actions << " actions, " << starts << (starts == 1 ? " start" : " starts") << ", "
              << paid << " coins paid and " << charged
              << " charged, every coin accounted for; saves in " << options->dataDir << std::endl;
    return 0;
}

int runHeadless(const AppOptions& options) {
    if (options.monkey)
        return runMonkey(options);
    if (!options.seconds && options.script.empty()) {
        std::cerr << "casino: --headless needs --seconds S, --script FILE or --monkey S"
                  << std::endl;
        return 2;
    }
    const std::string resources = gameResourceDir();
    std::string error;
    auto graphics = SdlGraphicsDevice::createOffscreen(resources, error);
    if (!graphics) {
        std::cerr << "casino: cannot draw offscreen: " << error << std::endl;
        return 1;
    }
    // A script may kill the run in the middle of a save; the store must open through it.
    if (!options.script.empty() && !StoreKillSwitch::install())
        std::cerr << "casino: the store kill switch could not be installed" << std::endl;
    EngineConfig config = baseConfig(options, resources);
    config.graphics = std::move(graphics);
    // No audio device: the engine records what would have played.
    Engine engine(std::move(config));
    engine.setDrawEvery(kHeadlessDrawEvery);
    PhoneServicesGuard services;
    // Made first so that scripts can expect the log lines of the start-up too.
    ScriptDriver driver(engine);
    startGame(engine, options);

    if (!options.script.empty()) {
        if (auto failure = driver.runFile(options.script)) {
            std::cerr << "casino: " << options.script << ": " << failure->message() << std::endl;
            return 1;
        }
    } else {
        driver.stepFrames(framesFor(*options.seconds));
    }
    return saveScreenshot(engine, options.screenshot) ? 0 : 1;
}

// Every scene and template under resources/, built with the game's components but
// never shown: what does not build or bind is listed, and the run fails.
int checkResources(const AppOptions& options) {
    const std::string resources = gameResourceDir();
    EngineConfig config;
    config.resourceDir = resources;
    // Pictures are decoded as the game decodes them; without SDL only their headers are read.
    std::string error;
    config.graphics = SdlGraphicsDevice::createOffscreen(resources, error);
    Engine engine(std::move(config));
    PhoneServicesGuard services;
    prepareGame(engine, options);
    auto problems = ResourceCheck(engine).run();
    for (const auto& problem : problems)
        std::cerr << "casino: " << problem << std::endl;
    if (!problems.empty()) {
        std::cerr << "casino: " << problems.size()
                  << (problems.size() == 1 ? " problem" : " problems") << " in " << resources
                  << std::endl;
        return 1;
    }
    std::cout << "casino: every scene and template in " << resources
              << " builds and binds, and everything the game opens is there and usable"
              << std::endl;
    return 0;
}

std::unique_ptr<AudioDevice> windowAudio() {
    std::string error;
    // Without a sound output the device stays silent and says so once.
    if (!SdlRuntime::startAudio(error))
        Log::warning("casino: no sound: {}", error);
    return std::make_unique<SdlAudioDevice>();
}

void runFrames(Engine& engine, SdlEventPump& events, const AppOptions& options) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!engine.quitRequested() && events.poll(engine.input())) {
        auto now = Clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        engine.step(static_cast<float>(std::clamp(dt, 0.0, kMaxFrameTime)));
        if (options.seconds && engine.time() >= *options.seconds)
            break;
        auto spent = Clock::now() - now;
        if (spent < kMinFrameTime)
            std::this_thread::sleep_for(kMinFrameTime - spent);
    }
}

int runWindow(const AppOptions& options) {
    std::string reason;
    if (!SdlRuntime::displayAvailable(&reason)) {
        std::cerr << "casino: " << SdlRuntime::noDisplayMessage(reason) << std::endl;
        return 1;
    }
    const std::string resources = gameResourceDir();
    SdlWindowOptions window;
    window.fullscreen = options.fullscreen;
    std::string error;
    auto graphics = SdlGraphicsDevice::createWindow(resources, window, error);
    if (!graphics) {
        std::cerr << "casino: cannot open the window: " << error << std::endl;
        return 1;
    }
    // The engine owns the device; the pump only reads its canvas mapping.
    SdlGraphicsDevice* device = graphics.get();
    EngineConfig config = baseConfig(options, resources);
    config.graphics = std::move(graphics);
    config.audio = windowAudio();
    Engine engine(std::move(config));
    PhoneServicesGuard services;
    SdlEventPump events(device);
    startGame(engine, options);
    runFrames(engine, events, options);
    return saveScreenshot(engine, options.screenshot) ? 0 : 1;
}

}  // namespace

// One copy of the game a data folder: a second one would save over the first's coins
// and purchases with its own out-of-date record. A monkey without --data-dir plays in a
// fresh folder of its own.
bool holdDataFolder(const AppOptions& options) {
    if (options.monkey && options.dataDir.empty())
        return true;
    const std::filesystem::path folder = DataFolder::prepare(options.dataDir);
    if (folder.empty() || DataFolderLock::hold(folder) != DataFolderLock::Result::HeldElsewhere)
        return true;
    const std::string text =
        "The game is already running on the saves in " + folder.string() + ". Close it first.";
    std::cerr << "casino: " << text << std::endl;
    if (!options.headless && SdlRuntime::displayAvailable())
        SdlRuntime::showError("Casino", text);
    return false;
}

int runGame(int argc, char** argv) {
    auto parsed = AppOptions::parse(argc, argv);
    if (const int* status = std::get_if<int>(&parsed))
        return *status;
    const AppOptions& options = std::get<AppOptions>(parsed);
    AppOptions::setCurrent(options);
    Log::connectRuleLog();
    if (options.checkResources)
        return checkResources(options);
    if (!holdDataFolder(options))
        return 1;
    return options.headless ? runHeadless(options) : runWindow(options);
}
