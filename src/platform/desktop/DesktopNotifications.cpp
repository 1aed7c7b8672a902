/*
 * Keeps the notification state as one JSON object holding the next id, the channels and the
 * schedule. Each call loads that object from the store, and those that change it write it back
 * whole, so nothing is cached between calls. Damage is handled at two levels: a state of the wrong
 * shape is replaced by a fresh one, while a single unreadable entry is only left out of the lists.
 */
#include "platform/desktop/DesktopNotifications.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <set>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/services/Clock.h"
#include "platform/services/JsonText.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/LocalTime.h"
#include "platform/services/Log.h"

namespace {

using Json = nlohmann::ordered_json;

// Without a running engine a clock made on the spot gives the time, so a status can be checked
// outside the game.
std::int64_t now() {
    return Engine::hasCurrent() ? Engine::current().clock().now() : Clock().now();
}

// Two hex digits for each part with alpha last: 255, 128, 0, 255 becomes "#ff8000ff".
std::string colorText(Color color) {
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", color.r, color.g, color.b, color.a);
}

// A missing colour or repeat interval is written as null, which scheduledFrom reads back as
// missing.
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

// A whole number within Number's range, or nothing: a stored float or a huge integer
// must not be converted (that is undefined for floats out of range).
template <class Number>
std::optional<Number> wholeNumber(const Json& json) {
    // Unsigned comes first because is_number_integer is also true for unsigned values, and one
    // above the signed 64-bit range would turn negative in the signed read. For int, 3000000000
    // gives nothing, and so does the float 3.0.
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<Number>::max()))
            return static_cast<Number>(value);
    } else if (json.is_number_integer()) {
        const auto value = json.get<std::int64_t>();
        if (value >= std::numeric_limits<Number>::min() &&
            value <= std::numeric_limits<Number>::max())
            return static_cast<Number>(value);
    }
    return std::nullopt;
}

// The member as a whole number, or an error naming it.
template <class Number>
Number wholeNumberAt(const Json& json, const char* key) {
    // A missing key makes at throw a JSON error instead. Both kinds derive from std::exception,
    // which scheduled catches for each entry.
    if (auto value = wholeNumber<Number>(json.at(key)))
        return *value;
    throw std::out_of_range(fmt::format("{} is not a whole number in range", key));
}

// Id, channel, title, text and fire time are required, and a missing or mistyped one throws.
// Colour, icons and repeat interval may be missing; an interval that is not a whole number counts
// as no repeat.
NotificationService::Scheduled scheduledFrom(const Json& json) {
    NotificationService::Scheduled entry;
    entry.id = wholeNumberAt<int>(json, "id");
    entry.channelId = json.at("channel").get<std::string>();
    auto& note = entry.notification;
    note.title = json.at("title").get<std::string>();
    note.text = json.at("text").get<std::string>();
    if (json.contains("color") && json["color"].is_string())
        note.color = Color::parse(json["color"].get<std::string>());
    note.smallIcon = json.value("smallIcon", "");
    note.largeIcon = json.value("largeIcon", "");
    note.fireTime = wholeNumberAt<std::int64_t>(json, "fireTime");
    if (json.contains("repeatSeconds"))
        note.repeatIntervalSeconds = wholeNumber<std::int64_t>(json["repeatSeconds"]);
    return entry;
}

// Missing texts become empty, while a text of the wrong type throws and channels then drops the
// entry. An importance that is no whole number, such as "high" or 2.5, becomes 3.
NotificationService::Channel channelFrom(const Json& json) {
    const Json& importance = json.value("importance", Json(3));
    return {json.value("id", ""), json.value("name", ""), json.value("description", ""),
            wholeNumber<int>(importance).value_or(3)};
}

// The stored state; a fresh one when there is none or it cannot be read.
Json load(const KeyValueStore& store) {
    Json fresh = {{"nextId", 1}, {"channels", Json::array()}, {"scheduled", Json::array()}};
    if (!store.has(DesktopNotifications::kStoreKey))
        return fresh;
    std::string why;
    std::optional<Json> json =
        JsonText::parse<Json>(store.getString(DesktopNotifications::kStoreKey), why);
    if (!json) {
        Log::error(
            "Desktop notifications: the stored schedule cannot be read ({}); it starts empty", why);
        return fresh;
    }
    // The object test has to come first, because value throws on anything else. The functions
    // below rely on these checks: freeId dereferences the next id without testing it, and the
    // lists are used as arrays.
    if (!json->is_object() || !wholeNumber<int>(json->value("nextId", Json())) ||
        !json->value("channels", Json()).is_array() ||
        !json->value("scheduled", Json()).is_array()) {
        Log::error("Desktop notifications: the stored schedule cannot be read; it starts empty");
        return fresh;
    }
    return std::move(*json);
}

void save(KeyValueStore& store, const Json& state) {
    // Texts handed in by callers need not be UTF-8; they must not stop the save.
    store.setString(DesktopNotifications::kStoreKey,
                    state.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// The id for a new notification: the stored next one, unless a stored notification
// already has it (the schedule may have been edited or damaged), then the smallest
// positive id none has.
int freeId(const Json& state) {
    std::set<int> used;
    for (const Json& entry : state.at("scheduled")) {
        if (entry.is_object() && entry.contains("id")) {
            if (auto id = wholeNumber<int>(entry["id"]))
                used.insert(*id);
        }
    }
    const int next = *wholeNumber<int>(state.at("nextId"));
    if (next > 0 && !used.contains(next))
        return next;
    // The set is sorted, so the walk ends at the first gap: with 1, 2 and 5 taken it gives 3.
    // Starting at 1 passes over stored ids that are zero or negative.
    int id = 1;
    for (auto it = used.lower_bound(1); it != used.end() && *it == id; ++it)
        ++id;
    return id;
}

}  // namespace

void DesktopNotifications::registerChannel(const Channel& channel) {
    Json state = load(store_);
    Json& list = state["channels"];
    Json entry = {{"id", channel.id},
                  {"name", channel.name},
                  {"description", channel.description},
                  {"importance", channel.importance}};
    // A channel registered again replaces its old entry in place, so its id is not doubled and the
    // order stays. Entries that are no object or have no text id are passed over and kept.
    auto same = std::find_if(list.begin(), list.end(), [&](const Json& known) {
        if (!known.is_object())
            return false;
        auto id = known.find("id");
        return id != known.end() && id->is_string() &&
               id->template get_ref<const std::string&>() == channel.id;
    });
    if (same != list.end())
        *same = entry;
    else
        list.push_back(entry);
    save(store_, state);
}

// The notification and the advanced counter go into the same save. On a fresh store the first
// notification gets id 1 and leaves 2 as the next.
int DesktopNotifications::sendNotification(const Notification& notification,
                                           const std::string& channelId) {
    Json state = load(store_);
    const int id = freeId(state);
    // Saturated rather than wrapped; freeId steps around an id still in use.
    state["nextId"] = id < std::numeric_limits<int>::max() ? id + 1 : id;
    state["scheduled"].push_back(toJson({id, channelId, notification}));
    save(store_, state);
    return id;
}

// The counter and the channels stay, so numbering goes on from where it was and does not restart
// at 1.
void DesktopNotifications::cancelAllScheduled() {
    Json state = load(store_);
    state["scheduled"] = Json::array();
    save(store_, state);
}

// A one-time notification counts as delivered from the very second of its fire time, while a
// repeating one stays scheduled however long ago that was. Cancelled and unreadable notifications
// are both unknown.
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
        // Caught inside the loop, so one bad entry does not hide the others. It is left out of the
        // result but not removed from the store.
        try {
            list.push_back(scheduledFrom(json));
        } catch (const std::exception& failure) {  // json errors and numbers out of range
            Log::error("Desktop notifications: a stored notification cannot be read: {}",
                       failure.what());
        }
    }
    // Stable, so notifications with the same fire time keep the order in which they were
    // scheduled.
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
        try {
            list.push_back(channelFrom(json));
        } catch (const nlohmann::json::exception& failure) {
            Log::error("Desktop notifications: a stored channel cannot be read: {}",
                       failure.what());
        }
    }
    return list;
}

// Built from scheduled, so it has the same order and leaves out the same unreadable entries.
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
