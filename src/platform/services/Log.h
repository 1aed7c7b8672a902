#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <utility>

#include <fmt/format.h>

// The game's one log, on spdlog. Lines go to standard error and, once openFile() is
// called, to a rotating file in the data folder. Listeners (see LogCapture) see every
// line whatever the console level.
class Log {
  public:
    enum class Level { Debug, Info, Warning, Error };
    using Listener = std::function<void(Level, std::string_view)>;

    static void write(Level level, std::string_view text);

    static void debug(std::string_view text) { write(Level::Debug, text); }
    static void info(std::string_view text) { write(Level::Info, text); }
    static void warning(std::string_view text) { write(Level::Warning, text); }
    static void error(std::string_view text) { write(Level::Error, text); }

    template <typename... Args>
    static void debug(fmt::format_string<Args...> format, Args&&... args) {
        write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void info(fmt::format_string<Args...> format, Args&&... args) {
        write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void warning(fmt::format_string<Args...> format, Args&&... args) {
        write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void error(fmt::format_string<Args...> format, Args&&... args) {
        write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    // Lowest level shown on standard error (Info at start).
    static void setConsoleLevel(Level level);

    // Also writes every line to casino.log in the folder (rotated at 1 MiB, three kept).
    // False, with an error line, when the file cannot be opened.
    static bool openFile(const std::filesystem::path& folder);
    static void closeFile();

    // Sends the rule code's log (RuleLog) through this log.
    static void connectRuleLog();

    // Listeners are called for every line, in the thread that wrote it. A listener must
    // not write to the log itself.
    static int addListener(Listener listener);
    static void removeListener(int handle);
};
