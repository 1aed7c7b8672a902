/*
 * Serves configuration values from a local JSON file in two stages. fetch reads the file into
 * fetched_, and activate copies fetched_ into active_, the map that keys and value read, so new
 * values stay unseen until activate is called. The outcome of a fetch is recorded in info_ at
 * once, while the done callback is deferred through DesktopTimers and dropped if the object has
 * been destroyed by then.
 */
#include "platform/desktop/DesktopRemoteConfig.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/desktop/DesktopTimers.h"
#include "platform/services/Clock.h"
#include "platform/services/JsonText.h"
#include "platform/services/Log.h"

namespace {

// Falls back to a fresh Clock when there is no current engine, so that a fetch can be stamped
// without one.
std::int64_t now() {
    return Engine::hasCurrent() ? Engine::current().clock().now() : Clock().now();
}

// Values as the service hands them out: texts as they are, numbers in decimal,
// anything else as its JSON.
std::string valueText(const nlohmann::json& value) {
    // dump would put quotes around a text, so texts are taken out directly. The number 3 becomes
    // the text 3, and true becomes the text true.
    if (value.is_string())
        return value.get<std::string>();
    return value.dump();
}

}  // namespace

DesktopRemoteConfig::DesktopRemoteConfig(std::filesystem::path folder) {
    // An empty folder leaves file_ empty, which read reports as a failure. Joining it with
    // kFileName would instead give a path relative to the working directory.
    if (!folder.empty())
        file_ = folder / kFileName;
}

DesktopRemoteConfig::~DesktopRemoteConfig() {
    *alive_ = false;
}

std::optional<std::map<std::string, std::string>> DesktopRemoteConfig::read(
    std::string& why) const {
    if (file_.empty()) {
        why = "there is no data folder";
        return std::nullopt;
    }
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        why = "there is no " + file_.string();
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string failure;
    std::optional<nlohmann::json> json = JsonText::parse(text.str(), failure);
    if (!json) {
        why = file_.string() + " is not valid JSON (" + failure + ")";
        return std::nullopt;
    }
    if (!json->is_object()) {
        why = file_.string() + " is not a JSON object of keys and values";
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : json->items())
        values[key] = valueText(value);
    return values;
}

void DesktopRemoteConfig::finish(std::function<void(const ServiceTask&)> done, ServiceTask task) {
    if (!done)
        return;
    std::weak_ptr<bool> alive = alive_;
    DesktopTimers::after(0, [alive, done = std::move(done), task = std::move(task)] {
        auto living = alive.lock();
        if (living && *living)
            done(task);
    });
}

// True only when the file system says for certain that the file does not exist. With no data
// folder, or when the check itself fails, the answer is false, so fetch goes on to read, which
// supplies the reason for a failure.
bool DesktopRemoteConfig::fileMissing() const {
    std::error_code error;
    return !file_.empty() && !std::filesystem::exists(file_, error) && !error;
}

void DesktopRemoteConfig::succeed(std::map<std::string, std::string> values,
                                  std::function<void(const ServiceTask&)> done) {
    fetched_ = std::move(values);
    info_.lastFetchStatus = FetchStatus::Success;
    info_.fetchTime = now();
    finish(std::move(done), ServiceTask::completed());
}

void DesktopRemoteConfig::fetch(double, std::function<void(const ServiceTask&)> done) {
    if (fileMissing()) {
        // The usual case, as on a phone without remote values: nothing to apply, and
        // nothing wrong.
        if (!reportedMissing_)
            Log::info("Desktop remote config: there is no {}, so no remote values", file_.string());
        reportedMissing_ = true;
        // Replaces fetched_ with an empty map, so the next activate also clears the values of an
        // earlier fetch.
        succeed({}, std::move(done));
        return;
    }
    std::string why;
    if (auto values = read(why)) {
        succeed(std::move(*values), std::move(done));
        return;
    }
    Log::error("Desktop remote config: the fetch failed: {}", why);
    // fetchTime and fetched_ keep what the last successful fetch left, so an activate after a
    // failure applies those older values again.
    info_.lastFetchStatus = FetchStatus::Failure;
    info_.failureReason = FailureReason::Error;
    finish(std::move(done), ServiceTask::faulted(why));
}

void DesktopRemoteConfig::activate(std::function<void(const ServiceTask&)> done) {
    // A copy and not a move, so that activating twice without a fetch in between does not empty
    // active_.
    active_ = fetched_;
    finish(std::move(done), ServiceTask::completed());
}

std::vector<std::string> DesktopRemoteConfig::keys() const {
    std::vector<std::string> names;
    for (const auto& entry : active_)
        names.push_back(entry.first);
    return names;
}

std::optional<std::string> DesktopRemoteConfig::value(const std::string& key) const {
    auto it = active_.find(key);
    if (it == active_.end())
        return std::nullopt;
    return it->second;
}
