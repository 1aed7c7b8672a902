#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/services/Log.h"

// Collects the log's lines while it lives, for tests that check what was logged.
class LogCapture {
  public:
    struct Line {
        Log::Level level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    // A line of this level whose text is exactly `text`.
    bool has(Log::Level level, std::string_view text) const;
    // A line of this level whose text contains `fragment`.
    bool contains(Log::Level level, std::string_view fragment) const;
    void clear() { lines_.clear(); }

  private:
    std::vector<Line> lines_;
    int handle_;
};
