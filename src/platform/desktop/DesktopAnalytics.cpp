/*
 * Writes analytics calls to a local file, one JSON object per line. The public methods build a
 * record and pass it to append(), which has prepareFile() inspect the file once, adds the time and
 * writes. The first failure sets broken_, and from then on records are dropped without further log
 * lines.
 */
#include "platform/desktop/DesktopAnalytics.h"

#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/services/Clock.h"
#include "platform/services/LocalTime.h"
#include "platform/services/Log.h"

namespace {

// Uses the running engine's clock, so records follow its time, and a plain Clock when there is no
// engine.
std::int64_t now() {
    return Engine::hasCurrent() ? Engine::current().clock().now() : Clock().now();
}

nlohmann::ordered_json valueJson(const AnalyticsService::Value& value) {
    return std::visit([](const auto& held) { return nlohmann::ordered_json(held); }, value);
}

}  // namespace

DesktopAnalytics::DesktopAnalytics(std::filesystem::path folder) {
    // An empty folder leaves file_ empty, which is reported only when the first record is due.
    if (!folder.empty())
        file_ = folder / kFileName;
}

void DesktopAnalytics::setCollectionEnabled(bool enabled) {
    enabled_ = enabled;
    // Written whatever the new value is, so the file also shows where collection was switched off.
    append({{"type", "collection"}, {"enabled", enabled}});
}

void DesktopAnalytics::setUserId(const std::string& userId) {
    if (enabled_)
        append({{"type", "user_id"}, {"value", userId}});
}

void DesktopAnalytics::setUserProperty(const std::string& name, const std::string& value) {
    if (enabled_)
        append({{"type", "user_property"}, {"name", name}, {"value", value}});
}

void DesktopAnalytics::logEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    if (!enabled_)
        return;
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const Parameter& parameter : parameters)
        values[parameter.name] = valueJson(parameter.value);
    append({{"type", "event"}, {"name", name}, {"parameters", std::move(values)}});
}

void DesktopAnalytics::reportFailure(const std::string& why) {
    if (!broken_)
        Log::error("Desktop analytics: {}; analytics records are dropped this run", why);
    broken_ = true;
}

// Looked at once, before the first record: what is there already must not swallow or
// break the records of this run.
bool DesktopAnalytics::prepareFile() {
    // broken_ is read again on each call, because a failed write can set it long after this check
    // has passed.
    if (checked_)
        return !broken_;
    checked_ = true;
    if (file_.empty()) {
        reportFailure("there is no data folder");
        return false;
    }
    std::error_code error;
    auto status = std::filesystem::status(file_, error);
    // A file that does not exist yet is fine, as append() creates it.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        reportFailure(file_.string() + " is not a file");
        return false;
    }
    std::ifstream existing(file_, std::ios::binary | std::ios::ate);
    // Opening at the end makes tellg() the file's size, so an empty file is skipped and seeking
    // back one byte is possible.
    if (existing && existing.tellg() > 0) {
        existing.seekg(-1, std::ios::end);
        char last = 0;
        existing.get(last);
        if (last != '\n') {
            Log::warning(
                "Desktop analytics: {} ends in a cut-off line; new records start on a "
                "fresh line",
                file_.string());
            needsNewline_ = true;
        }
    }
    return true;
}

void DesktopAnalytics::append(nlohmann::ordered_json record) {
    if (!prepareFile())
        return;
    nlohmann::ordered_json line = {{"time", LocalTime::formatIso(now())}};
    // The time is put in first and ordered_json keeps insertion order, so each line starts with
    // it.
    line.update(record);
    std::ofstream out(file_, std::ios::binary | std::ios::app);
    if (needsNewline_)
        out << '\n';
    // Without an indent the record stays on one line, and line breaks inside strings are escaped.
    // Invalid UTF-8 is replaced, where the default handler would throw.
    out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    // Flushing now brings a write error to light in the check below and not in the destructor,
    // where it would go unnoticed.
    out.flush();
    if (!out) {
        reportFailure("cannot write " + file_.string());
        return;
    }
    needsNewline_ = false;
}
