/*
 * Sends each log line through one shared spdlog logger to stderr, to a rotating file when one is
 * open, and to the registered listeners. write() is the way in, also for rule log lines once
 * connectRuleLog() has run. Opening or closing the file and adding or removing a listener edit the
 * logger's sink list, so they take the same LogState mutex as write().
 */
#include "platform/services/Log.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include <spdlog/details/null_mutex.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "base/RuleLog.h"

namespace {

constexpr const char* kPattern = "%Y-%m-%d %H:%M:%S.%e [%l] %v";
constexpr const char* kFileName = "casino.log";
constexpr std::size_t kFileBytes = 1024 * 1024;
// spdlog counts rotated files apart from the current one: with 3, casino.log can be joined by
// casino.1.log to casino.3.log, about 4 MiB in all.
constexpr std::size_t kFilesKept = 3;

spdlog::level::level_enum toSpdlog(Log::Level level) {
    switch (level) {
        case Log::Level::Debug:
            return spdlog::level::debug;
        case Log::Level::Info:
            return spdlog::level::info;
        case Log::Level::Warning:
            return spdlog::level::warn;
        case Log::Level::Error:
            return spdlog::level::err;
    }
    // Reached only by a value outside the enum; as an error it passes the level filters set here.
    return spdlog::level::err;
}

// spdlog has more levels than Log: trace folds into Debug, and critical falls through to Error.
Log::Level fromSpdlog(spdlog::level::level_enum level) {
    if (level <= spdlog::level::debug) {
        return Log::Level::Debug;
    }
    if (level == spdlog::level::info) {
        return Log::Level::Info;
    }
    if (level == spdlog::level::warn) {
        return Log::Level::Warning;
    }
    return Log::Level::Error;
}

Log::Level fromRuleLog(RuleLog::Level level) {
    switch (level) {
        case RuleLog::Level::Debug:
            return Log::Level::Debug;
        case RuleLog::Level::Warning:
            return Log::Level::Warning;
        case RuleLog::Level::Error:
            return Log::Level::Error;
    }
    return Log::Level::Error;
}

// Hands the bare text of each line (no time stamp or level) to a listener.
// LogState's mutex already serialises every line, so the sink needs no lock of its own.
class ListenerSink : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
  public:
    explicit ListenerSink(Log::Listener listener) : listener_(std::move(listener)) {}

  protected:
    // The view points into the message being logged, so a listener that keeps the text must copy
    // it.
    void sink_it_(const spdlog::details::log_msg& message) override {
        listener_(fromSpdlog(message.level),
                  std::string_view(message.payload.data(), message.payload.size()));
    }
    // Nothing is buffered here: each line has already gone to the listener.
    void flush_() override {}

  private:
    Log::Listener listener_;
};

struct LogState {
    LogState()
        : console(std::make_shared<spdlog::sinks::stderr_color_sink_mt>()),
          logger("casino", console) {
        console->set_pattern(kPattern);
        // Debug lines stay off the console until setConsoleLevel() lowers this, though the file
        // and the listeners still get them.
        console->set_level(spdlog::level::info);
        // The logger passes everything; each sink filters for itself.
        logger.set_level(spdlog::level::trace);
        // Lines must reach the file even when the process is killed right after.
        logger.flush_on(spdlog::level::trace);
    }

    // The caller must hold the mutex. Sinks are compared by pointer, so just this one goes.
    void removeSink(const spdlog::sink_ptr& sink) {
        auto& sinks = logger.sinks();
        std::erase(sinks, sink);
    }

    std::mutex mutex;
    // Declared before logger, because members are built in this order and the logger is built from
    // it.
    std::shared_ptr<spdlog::sinks::stderr_color_sink_mt> console;
    spdlog::logger logger;
    spdlog::sink_ptr file;
    std::map<int, spdlog::sink_ptr> listeners;
    int nextHandle = 1;
};

// Never destroyed, so that code running in static destructors may still log.
LogState& state() {
    static LogState* instance = new LogState;
    return *instance;
}

}  // namespace

void Log::write(Level level, std::string_view text) {
    LogState& log = state();
    // Held while the sinks run, listeners included. The mutex is not recursive, so a listener must
    // not log or add or remove listeners from inside its callback.
    std::lock_guard lock(log.mutex);
    log.logger.log(toSpdlog(level), spdlog::string_view_t(text.data(), text.size()));
}

void Log::setConsoleLevel(Level level) {
    state().console->set_level(toSpdlog(level));
}

bool Log::openFile(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / kFileName;
    spdlog::sink_ptr sink;
    try {
        // The new file is opened before the old one is closed, so a failure leaves the old one in
        // use.
        sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path.string(), kFileBytes,
                                                                      kFilesKept);
    } catch (const std::exception& failure) {
        error("Cannot open the log file {}: {}", path.string(), failure.what());
        return false;
    }
    sink->set_pattern(kPattern);
    sink->set_level(spdlog::level::debug);
    // Must come before the lock below, because closeFile() takes the same mutex and would deadlock
    // under it.
    closeFile();
    LogState& log = state();
    std::lock_guard lock(log.mutex);
    log.file = sink;
    log.logger.sinks().push_back(sink);
    return true;
}

void Log::closeFile() {
    LogState& log = state();
    std::lock_guard lock(log.mutex);
    if (log.file) {
        log.removeSink(log.file);
        log.file.reset();
    }
}

void Log::connectRuleLog() {
    RuleLog::setSink(
        [](RuleLog::Level level, const std::string& text) { write(fromRuleLog(level), text); });
}

int Log::addListener(Listener listener) {
    LogState& log = state();
    std::lock_guard lock(log.mutex);
    auto sink = std::make_shared<ListenerSink>(std::move(listener));
    sink->set_level(spdlog::level::trace);
    // Handles count up from 1 and are not reused, so a stale handle cannot remove a later
    // listener; removeListener() ignores one it does not find.
    const int handle = log.nextHandle++;
    log.listeners.emplace(handle, sink);
    log.logger.sinks().push_back(sink);
    return handle;
}

void Log::removeListener(int handle) {
    LogState& log = state();
    std::lock_guard lock(log.mutex);
    const auto found = log.listeners.find(handle);
    if (found == log.listeners.end()) {
        return;
    }
    // Goes before the erase, which destroys the pointer that found refers to.
    log.removeSink(found->second);
    log.listeners.erase(found);
}
