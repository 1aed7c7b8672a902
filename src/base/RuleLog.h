#pragma once

#include <functional>
#include <string>

// Diagnostic log for code that must not depend on the engine. The game points it at
// its own log at start-up; tests point it at a capture.
class RuleLog {
  public:
    enum class Level { Debug, Warning, Error };
    using Sink = std::function<void(Level, const std::string&)>;

    // Replaces the sink; an empty sink restores the default (standard error).
    static void setSink(Sink sink);

    static void debug(const std::string& text);
    static void warning(const std::string& text);
    static void error(const std::string& text);

  private:
    static void write(Level level, const std::string& text);
};
