/*
 * Sends every message through one write function, which hands it to the installed sink or, with
 * none set, falls back to standard error.
 */
#include "base/RuleLog.h"

#include <iostream>

namespace {

// Built on first use, so logging works even from another file's static initialisation.
RuleLog::Sink& currentSink() {
    static RuleLog::Sink sink;
    return sink;
}

const char* levelName(RuleLog::Level level) {
    switch (level) {
        case RuleLog::Level::Debug:
            return "debug";
        case RuleLog::Level::Warning:
            return "warning";
        case RuleLog::Level::Error:
            return "error";
    }
    return "?";
}

}  // namespace

void RuleLog::setSink(Sink sink) {
    currentSink() = std::move(sink);
}

void RuleLog::debug(const std::string& text) {
    write(Level::Debug, text);
}
void RuleLog::warning(const std::string& text) {
    write(Level::Warning, text);
}
void RuleLog::error(const std::string& text) {
    write(Level::Error, text);
}

void RuleLog::write(Level level, const std::string& text) {
    if (currentSink()) {
        currentSink()(level, text);
        return;
    }
    // Without a sink, debug text is dropped; only warnings and errors are printed.
    if (level != Level::Debug) {
        std::cerr << "[" << levelName(level) << "] " << text << '\n';
    }
}
