#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

// The game's command line. Read once in main and kept for the code that starts the
// shell (the language, for instance, is only stored here for now).
struct AppOptions {
    std::string dataDir;
    // Headless runs default to seed 0 so that they repeat; window runs take a fresh one.
    std::optional<std::uint64_t> seed;
    std::string lang;
    bool fullscreen = false;
    bool headless = false;
    // Run this long, then stop (window or headless).
    std::optional<double> seconds;
    std::string screenshot;
    std::string script;
    // Play this many game seconds of random input, checking the coins every frame.
    std::optional<double> monkey;
    // With --monkey: end the run with SIGKILL at this game time (kill tests).
    std::optional<double> killAt;
    // Check every packaged scene and template, report what does not build or bind, exit.
    bool checkResources = false;
    // The scene the game opens with; development screens start elsewhere.
    std::string scene = "Loading";

    // The options, or the exit status when parsing ended the run (help printed: 0,
    // bad arguments: 2, with the message on standard error).
    static std::variant<AppOptions, int> parse(int argc, char** argv);

    // The one instance main parsed, for later code that reads it.
    static const AppOptions& current();
    static void setCurrent(const AppOptions& options);
};
