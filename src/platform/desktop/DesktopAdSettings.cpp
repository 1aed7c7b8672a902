/*
 * Reads overrides for a simulated network from JSON, one field at a time. A missing key keeps the
 * present value without a word, while a bad one is logged and skipped, so one mistake does not
 * stop the other fields from being read.
 */
#include "platform/desktop/DesktopAdSettings.h"

#include <nlohmann/json.hpp>

#include "platform/services/Log.h"

namespace {

// Longer than this is a typing slip, not a setting anyone wants.
constexpr double kMaxSeconds = 600;

void readSeconds(const nlohmann::json& object, const char* key, double& field,
                 const std::string& where) {
    auto it = object.find(key);
    if (it == object.end())
        return;
    // The type is tested first because get<double>() throws on a string. Both ends are allowed: 0
    // and 600 pass, while 601, -1 and "2" leave the field alone.
    if (!it->is_number() || it->get<double>() < 0 || it->get<double>() > kMaxSeconds) {
        Log::error("{}: {} must be a number of seconds from 0 to {}", where, key, kMaxSeconds);
        return;
    }
    field = it->get<double>();
}

void readFlag(const nlohmann::json& object, const char* key, bool& field,
              const std::string& where) {
    auto it = object.find(key);
    if (it == object.end())
        return;
    // Numbers do not stand in for flags: 1 is refused just as "true" in quotes is.
    if (!it->is_boolean()) {
        Log::error("{}: {} must be true or false", where, key);
        return;
    }
    field = it->get<bool>();
}

}  // namespace

void DesktopAdSettings::apply(const nlohmann::json& object, const std::string& where) {
    if (!object.is_object()) {
        Log::error("{}: the settings are not a JSON object", where);
        return;
    }
    readSeconds(object, "loadDelay", loadDelay, where);
    readSeconds(object, "videoLength", videoLength, where);
    readSeconds(object, "interstitialLength", interstitialLength, where);
    readFlag(object, "noFill", noFill, where);
    readFlag(object, "supported", supported, where);
}
