/*
 * Registers a log listener for the object's lifetime and answers queries by a linear scan of the
 * stored lines.
 */
#include "platform/services/LogCapture.h"

#include <algorithm>

// lines_ is declared before handle_, so the vector is built before the listener that fills it is
// registered.
LogCapture::LogCapture()
    : handle_(Log::addListener([this](Log::Level level, std::string_view text) {
          // The text arrives as a view, so it is copied to outlive the call.
          lines_.push_back({level, std::string(text)});
      })) {}

LogCapture::~LogCapture() {
    Log::removeListener(handle_);
}

bool LogCapture::has(Log::Level level, std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& line) { return line.level == level && line.text == text; });
}

bool LogCapture::contains(Log::Level level, std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& line) {
        return line.level == level && line.text.find(fragment) != std::string::npos;
    });
}
