#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/phone/AnalyticsService.h"

// Analytics on the desktop: every event, user property and user id is appended as one
// JSON line to analytics.jsonl in the data folder, for example
//   {"time":"2026-12-23T20:00:00+00:00","type":"event","name":"login","parameters":{}}
// While collection is off only the switch itself is recorded. A file that cannot be
// written is logged once and the records are dropped; a file whose last line was cut
// off gets the next record on a fresh line.
class DesktopAnalytics : public AnalyticsService {
  public:
    static constexpr const char* kFileName = "analytics.jsonl";

    // An empty folder keeps nothing (no data folder this run).
    explicit DesktopAnalytics(std::filesystem::path folder);

    void setCollectionEnabled(bool enabled) override;
    void setUserId(const std::string& userId) override;
    void setUserProperty(const std::string& name, const std::string& value) override;
    void logEvent(const std::string& name, const std::vector<Parameter>& parameters) override;

    const std::filesystem::path& file() const { return file_; }
    bool collectionEnabled() const { return enabled_; }

  private:
    void append(nlohmann::ordered_json record);
    bool prepareFile();
    void reportFailure(const std::string& why);

    std::filesystem::path file_;
    bool enabled_ = true;
    bool checked_ = false;
    bool broken_ = false;
    // The record goes on a new line: the file did not end with one.
    bool needsNewline_ = false;
};
