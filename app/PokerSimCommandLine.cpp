/*
 * Turns option text into checked values and exit statuses, and tracks whether the history file
 * could be written. The converters return nothing on bad text and leave the wording to the caller,
 * whereas parse lets CLI11 print its own help or error.
 */
#include "PokerSimCommandLine.h"

#include <charconv>
#include <chrono>
#include <iostream>
#include <random>

#include <CLI/CLI.hpp>

int PokerSimCommandLine::usageError(const std::string& message) {
    std::cerr << "casino poker-sim: " << message << std::endl;
    return USAGE_ERROR;
}

std::optional<int> PokerSimCommandLine::parse(CLI::App& app, const std::vector<std::string>& args) {
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& failure) {
        // Help arrives as a ParseError too, with exit code 0; every other code becomes
        // USAGE_ERROR.
        return app.exit(failure) == 0 ? 0 : USAGE_ERROR;
    }
    return std::nullopt;
}

std::optional<std::int64_t> PokerSimCommandLine::wholeNumber(const std::string& text,
                                                             std::int64_t min) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // "12x" yields 12 but stops short of the end, so it is refused, as are "+5", " 5" and a number
    // too large for 64 bits.
    if (text.empty() || error != std::errc() || stop != end || value < min)
        return std::nullopt;
    return value;
}

std::optional<std::uint64_t> PokerSimCommandLine::seed(const std::string& text) {
    if (text.empty())
        return std::random_device{}();
    const auto given = wholeNumber(text);
    if (!given)
        return std::nullopt;
    // wholeNumber's default minimum of 0 has refused negatives, so the cast keeps the value.
    return static_cast<std::uint64_t>(*given);
}

std::int64_t PokerSimCommandLine::unixSecondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

PokerSimCommandLine::History::History(const std::string& path) {
    if (path.empty())
        return;
    file_.emplace(path);
    opened_ = file_->clear();
}

bool PokerSimCommandLine::History::close() {
    // Without a path there is no file, which counts as success.
    if (file_ && file_->failed()) {
        std::cerr << "casino poker-sim: writing " << file_->path().string() << " failed"
                  << std::endl;
        return false;
    }
    return true;
}
