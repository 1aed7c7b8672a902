/*
 * Turns the command line into an AppOptions by binding each option to a field of a local instance,
 * so options not given keep their defaults. Validators run inside app.parse and refuse a value by
 * returning a non-empty message; the parse then throws, and the caller gets an exit status instead
 * of options. setCurrent copies the accepted options into one function-local static that current()
 * hands out by reference; until then it holds the defaults.
 */
#include "AppOptions.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <string>

namespace {

// Longer runs than this (eleven and a half days of game time) are typing mistakes.
constexpr double kMostSeconds = 1e6;

// A number of game seconds from `least` (or just above it) to kMostSeconds; "nan",
// "inf" and out-of-range numbers are refused with the reason.
CLI::Validator gameSeconds(bool positive) {
    return CLI::Validator(
        [positive](std::string& text) -> std::string {
            double value = 0;
            try {
                size_t used = 0;
                value = std::stod(text, &used);
                // stod stops at the first character it cannot use: "10s" gives 10 with used at 2
                // of 3 characters, and the length comparison refuses it.
                if (used != text.size())
                    return "not a number: " + text;
            } catch (const std::exception&) {
                // stod throws when the text starts with no number, and also when the value does
                // not fit a double, such as "1e999".
                return "not a number: " + text;
            }
            // stod accepts "nan", and NaN makes each of these comparisons false, so only isfinite
            // stops it. Zero passes unless positive is set; 1e6 itself passes either way.
            if (!std::isfinite(value) || value < 0 || (positive && value == 0) ||
                value > kMostSeconds)
                return "seconds must be a number " + std::string(positive ? "above" : "from") +
                       " 0 up to " + std::to_string(static_cast<long>(kMostSeconds)) + ": " + text;
            return {};
        },
        positive ? "SECONDS>0" : "SECONDS");
}

AppOptions& stored() {
    static AppOptions options;
    return options;
}

}  // namespace

std::variant<AppOptions, int> AppOptions::parse(int argc, char** argv) {
    AppOptions options;
    CLI::App app(
        "Casino: Texas Hold'em, tournaments, slots, blackjack and baccarat.\n"
        "Subcommands: casino rank ..., casino odds ..., casino notifications ...",
        "casino");
    app.add_option("--data-dir", options.dataDir, "Folder of the saves (default: XDG data)")
        ->check(CLI::Validator(
            [](std::string& text) {
                return text.empty() ? std::string("the data folder must be named") : std::string();
            },
            "DIR"));
    app.add_option("--seed", options.seed, "Seed of the game's random numbers");
    app.add_option("--lang", options.lang, "Language code of the texts");
    app.add_flag("--fullscreen", options.fullscreen, "Start in full screen");
    auto* headless =
        app.add_flag("--headless", options.headless, "Run without a window, drawing offscreen");
    auto* seconds = app.add_option("--seconds", options.seconds, "Run this many seconds, then stop")
                        ->check(gameSeconds(false));
    app.add_option("--screenshot", options.screenshot, "Save the last frame as this PNG file");
    // A script without --headless, or together with --seconds, fails in app.parse, before any game
    // code runs.
    app.add_option("--script", options.script, "Run a UI script (headless only)")
        ->needs(headless)
        ->excludes(seconds)
        ->check(CLI::ExistingFile);
    app.add_option("--monkey", options.monkey,
                   "Press at random for this many game seconds, checking the coins (headless "
                   "only; --seed replays a run)")
        ->needs(headless)
        ->excludes(seconds)
        ->excludes("--script")
        ->check(gameSeconds(true));
    auto* monkeyOption = app.get_option("--monkey");
    // Needing --monkey brings in its conditions too, so --kill-at also requires --headless and
    // cannot go with --seconds or --script.
    app.add_option("--kill-at", options.killAt,
                   "With --monkey: end the run with SIGKILL after this many game seconds, as a "
                   "kill from outside would (the same seed kills at the same moment)")
        ->needs(monkeyOption)
        ->check(gameSeconds(true));
    app.add_option("--scene", options.scene,
                   "Start at this scene instead of \"Loading\" (e.g. Demo/Loading)")
        ->capture_default_str();
    app.add_flag("--check-resources", options.checkResources,
                 "Check that every scene and template builds and binds, then exit");
    // A help request arrives as an exception too: app.exit gives 0 for it and CLI11's own nonzero
    // code for an error, which becomes 2.
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 prints help or the error; we keep the usual exit statuses.
        return app.exit(error) == 0 ? 0 : 2;
    }
    return options;
}

const AppOptions& AppOptions::current() {
    return stored();
}

void AppOptions::setCurrent(const AppOptions& options) {
    stored() = options;
}
