#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

class Engine;
class ScriptDriver;
class View;

// Why a monkey run stopped early: when, where, and the actions that led there.
struct MonkeyFailure {
    std::uint64_t seed = 0;
    // Which start of the game, from 1, when a run starts it again after a quit.
    int start = 1;
    double time = 0;
    std::string scene;
    std::string reason;
    std::vector<std::string> lastActions;

    std::string message() const;
};

// Plays whatever screen shows at random, the way a restless player would: presses
// reachable buttons and toggles, drags sliders and lists, types into fields, waits,
// and presses back now and then. Every action is a UI script line run through the
// ScriptDriver, so the printed actions replay as a script; the same seed gives the
// same actions. A check runs after every frame; its first complaint ends the run.
class MonkeyDriver {
  public:
    using Check = std::function<std::optional<std::string>()>;
    // A screen that offers nothing to press for this long (back key tried) is stuck.
    static constexpr double kStuckSeconds = 10.0;
    static constexpr size_t kActionsKept = 40;

    MonkeyDriver(Engine& engine, ScriptDriver& driver, std::uint64_t seed);

    void setCheck(Check check) { check_ = std::move(check); }
    // Names the run in every report: the seed given on the command line (which replays
    // the whole run) and which start of the game this is, from 1. The driver's own seed
    // only picks this start's actions.
    void nameRun(std::uint64_t runSeed, int start);
    // Ends the process with SIGKILL, as a kill from outside would, once the engine's
    // game time reaches `time`: kills at a moment of play, not of the wall clock.
    void killAt(double time) { killAt_ = time; }
    // Called once a start has made its first action, when a report can say what it did.
    void onFirstAction(std::function<void()> callback) { onFirstAction_ = std::move(callback); }
    // Plays until `seconds` of game time have passed, the game asks to quit, or a
    // check or the stuck rule fails.
    std::optional<MonkeyFailure> run(double seconds);

    // A failure now, here, after the recent actions.
    MonkeyFailure failure(const std::string& reason) const;

    int actionCount() const { return actions_; }
    const std::deque<std::string>& lastActions() const { return recent_; }

  private:
    enum class Gesture { Press, Slide, Type, Scroll };
    struct Target {
        View* view;
        Gesture gesture;
    };

    std::vector<Target> targets() const;
    void collect(View& view, std::vector<Target>& into) const;
    std::optional<Gesture> gestureOf(const View& view) const;
    bool reachable(View& view) const;
    std::string pick(const std::vector<Target>& choices);
    std::string gestureLine(const Target& target);
    std::string randomText();
    std::string runName() const;
    void perform(const std::string& line);
    void remember(const std::string& line);
    double uniform(double from, double to);
    int between(int from, int to);

    Engine& engine_;
    ScriptDriver& driver_;
    std::uint64_t seed_;
    std::uint64_t runSeed_;
    int start_ = 1;
    std::optional<double> killAt_;
    std::function<void()> onFirstAction_;
    std::mt19937_64 random_;
    Check check_;
    std::optional<std::string> breach_;
    std::deque<std::string> recent_;
    int actions_ = 0;
};
