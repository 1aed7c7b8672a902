#include "platform/desktop/DesktopNotifications.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/KeyValueStore.h"
#include "platform/LocalTime.h"
#include "platform/Log.h"

namespace {

using Json = nlohmann::ordered_json;

std::int64_t now() {
    return Engine::hasCurrent() ? Engine::current().clock().now() : Clock().now();
}

std::string colorText(Color color) {
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", color.r, color.g, color.b, color.a);
}

Json toJson(const NotificationService::Scheduled& entry) {
    const auto& note = entry.notification;
    Json json = {{"id", entry.id},
                 {"channel", entry.channelId},
                 {"title", note.title},
                 {"text", note.text},
                 {"color", note.color ? Json(colorText(*note.color)) : Json(nullptr)},
                 {"smallIcon", note.smallIcon},
                 {"largeIcon", note.largeIcon},
                 {"fireTime", note.fireTime},
                 {"repeatSeconds",
                  note.repeatIntervalSeconds ? Json(*note.repeatIntervalSeconds) : Json(nullptr)}};
    return json;
}

NotificationService::Scheduled scheduledFrom(const Json& json) {
    NotificationService::Scheduled entry;
    entry.id = json.at("id").get<int>();
    entry.channelId = json.at("channel").get<std::string>();
    auto& note = entry.notification;
    note.title = json.at("title").get<std::string>();
    note.text = json.at("text").get<std::string>();
    if (json.contains("color") && json["color"].is_string())
        note.color = Color::parse(json["color"].get<std::string>());
    note.smallIcon = json.value("smallIcon", "");
    note.largeIcon = json.value("largeIcon", "");
    note.fireTime = json.at("fireTime").get<std::int64_t>();
    if (json.contains("repeatSeconds") && json["repeatSeconds"].is_number_integer())
        note.repeatIntervalSeconds = json["repeatSeconds"].get<std::int64_t>();
    return entry;
}

// The stored state; a fresh one when there is none or it cannot be read.
Json load(const KeyValueStore& store) {
    Json fresh = {{"nextId", 1}, {"channels", Json::array()}, {"scheduled", Json::array()}};
    if (!store.has(DesktopNotifications::kStoreKey))
        return fresh;
    Json json = Json::parse(store.getString(DesktopNotifications::kStoreKey), nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.value("nextId", Json()).is_number() ||
        !json.value("channels", Json()).is_array() || !json.value("scheduled", Json()).is_array()) {
        Log::error("Desktop notifications: the stored schedule cannot be read; it starts empty");
        return fresh;
    }
    return json;
}

void save(KeyValueStore& store, const Json& state) {
    store.setString(DesktopNotifications::kStoreKey, state.dump());
}

}  // namespace

void DesktopNotifications::registerChannel(const Channel& channel) {
    Json state = load(store_);
    Json& list = state["channels"];
    Json entry = {{"id", channel.id},
                  {"name", channel.name},
                  {"description", channel.description},
                  {"importance", channel.importance}};
    auto same = std::find_if(list.begin(), list.end(), [&](const Json& known) {
        return known.is_object() && known.value("id", "") == channel.id;
    });
    if (same != list.end())
        *same = entry;
    else
        list.push_back(entry);
    save(store_, state);
}

int DesktopNotifications::sendNotification(const Notification& notification,
                                           const std::string& channelId) {
    Json state = load(store_);
    int id = state["nextId"].get<int>();
    state["nextId"] = id + 1;
    state["scheduled"].push_back(toJson({id, channelId, notification}));
    save(store_, state);
    return id;
}

void DesktopNotifications::cancelAllScheduled() {
    Json state = load(store_);
    state["scheduled"] = Json::array();
    save(store_, state);
}

NotificationService::Status DesktopNotifications::checkStatus(int id) {
    for (const Scheduled& entry : scheduled(store_)) {
        if (entry.id != id)
            continue;
        bool due = entry.notification.fireTime <= now();
        return due && !entry.notification.repeatIntervalSeconds ? Status::Delivered
                                                                : Status::Scheduled;
    }
    return Status::Unknown;
}

std::vector<NotificationService::Scheduled> DesktopNotifications::scheduled(
    const KeyValueStore& store) {
    std::vector<Scheduled> list;
    const Json state = load(store);
    for (const Json& json : state.at("scheduled")) {
        try {
            list.push_back(scheduledFrom(json));
        } catch (const nlohmann::json::exception& failure) {
            Log::error("Desktop notifications: a stored notification cannot be read: {}",
                       failure.what());
        }
    }
    std::stable_sort(list.begin(), list.end(), [](const Scheduled& a, const Scheduled& b) {
        return a.notification.fireTime < b.notification.fireTime;
    });
    return list;
}

std::vector<NotificationService::Channel> DesktopNotifications::channels(
    const KeyValueStore& store) {
    std::vector<Channel> list;
    const Json state = load(store);
    for (const Json& json : state.at("channels")) {
        if (!json.is_object())
            continue;
        list.push_back({json.value("id", ""), json.value("name", ""), json.value("description", ""),
                        json.value("importance", 3)});
    }
    return list;
}

nlohmann::ordered_json DesktopNotifications::report(const KeyValueStore& store) {
    Json list = Json::array();
    for (const Scheduled& entry : scheduled(store)) {
        const auto& note = entry.notification;
        list.push_back({{"id", entry.id},
                        {"channel", entry.channelId},
                        {"title", note.title},
                        {"text", note.text},
                        {"fireTime", LocalTime::formatIso(note.fireTime)},
                        {"repeat", note.repeatIntervalSeconds ? Json(*note.repeatIntervalSeconds)
                                                              : Json(nullptr)}});
    }
    return list;
}
