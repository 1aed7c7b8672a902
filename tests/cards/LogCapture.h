/*
 * While it lives, it takes the RuleLog output into a list that a test can search for an exact
 * level and text.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/RuleLog.h"

// Collects rule log lines for the life of a test.
class LogCapture {
  public:
    LogCapture() {
        // The sink holds a pointer to this object, so the destructor has to remove it before the
        // list is gone.
        RuleLog::setSink([this](RuleLog::Level level, const std::string& text) {
            lines.emplace_back(level, text);
        });
    }
    ~LogCapture() { RuleLog::setSink({}); }

    bool has(RuleLog::Level level, const std::string& text) const {
        for (const auto& line : lines) {
            if (line.first == level && line.second == text) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::pair<RuleLog::Level, std::string>> lines;
};
