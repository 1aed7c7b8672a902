/*
 * Copies JSON members into typed fields and leaves a field untouched when its member is missing or
 * unusable. Each read looks the member up, checks its type and range, and assigns only after the
 * checks pass. Unusable members are logged and set one flag shared with the readers of nested
 * objects, so the outermost reader knows of damage at any depth read through it.
 */
#include "account/JsonFields.h"

#include <cmath>
#include <limits>

#include "platform/services/JsonText.h"
#include "platform/services/Log.h"

// Starts a new flag; readObject uses the private constructor instead, to pass its own flag on.
JsonFields::JsonFields(const nlohmann::json& object, std::string source, std::string path)
    : JsonFields(object, std::move(source), std::move(path), std::make_shared<bool>(false)) {}

// Only a reference to the object is kept, so the JSON must outlive the reader.
JsonFields::JsonFields(const nlohmann::json& object, std::string source, std::string path,
                       std::shared_ptr<bool> dropped)
    : object_(object),
      source_(std::move(source)),
      path_(std::move(path)),
      dropped_(std::move(dropped)) {}

// A value that is not an object acts as one without members.
const nlohmann::json* JsonFields::find(std::string_view name) const {
    if (!object_.is_object())
        return nullptr;
    auto it = object_.find(name);
    return it == object_.end() ? nullptr : &*it;
}

// "DayStreak" inside "DailyReward" becomes "DailyReward.DayStreak".
std::string JsonFields::memberPath(std::string_view name) const {
    return path_.empty() ? std::string(name) : path_ + "." + std::string(name);
}

void JsonFields::reportWrongType(std::string_view name, const nlohmann::json& value) const {
    *dropped_ = true;
    Log::warning("{}: member {} cannot be read from a {} ({}); its default is kept", source_,
                 memberPath(name), value.type_name(), JsonText::excerpt(value));
}

// False means either missing, which is silent, or unusable, which is reported. On false, value may
// already hold an out-of-range number, so callers pass a local and copy it only on true.
bool JsonFields::readInteger(std::string_view name, std::int64_t min, std::int64_t max,
                             std::int64_t& value) const {
    const nlohmann::json* member = find(name);
    if (!member)
        return false;
    bool inRange = false;
    // Tested first because is_number_integer is also true for unsigned numbers, and one above the
    // signed maximum would turn negative if read as signed. The value cannot be negative, and both
    // callers pass a negative min, so only max is checked.
    if (member->is_number_unsigned()) {
        const auto raw = member->get<std::uint64_t>();
        inRange = raw <= static_cast<std::uint64_t>(max);
        value = static_cast<std::int64_t>(raw);
    } else if (member->is_number_integer()) {
        value = member->get<std::int64_t>();
        inRange = value >= min && value <= max;
    } else if (member->is_number_float()) {
        // 2^63 is exactly representable; everything below it converts without overflow.
        const double raw = member->get<double>();
        // 5000.0 passes, 5000.5 fails the floor test, and 1e19 fails the bound before the cast,
        // which would be undefined for it.
        inRange = std::isfinite(raw) && raw == std::floor(raw) && raw >= -0x1p63 && raw < 0x1p63;
        if (inRange) {
            value = static_cast<std::int64_t>(raw);
            // 3000000000.0 fits 64 bits but is refused here for an int field.
            inRange = value >= min && value <= max;
        }
    }
    if (!inRange)
        reportWrongType(name, *member);
    return inRange;
}

void JsonFields::read(std::string_view name, int& field) const {
    std::int64_t value = 0;
    if (readInteger(name, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                    value)) {
        field = static_cast<int>(value);
    }
}

void JsonFields::read(std::string_view name, std::int64_t& field) const {
    std::int64_t value = 0;
    if (readInteger(name, std::numeric_limits<std::int64_t>::min(),
                    std::numeric_limits<std::int64_t>::max(), value)) {
        field = value;
    }
}

void JsonFields::read(std::string_view name, float& field) const {
    const nlohmann::json* member = find(name);
    if (!member)
        return;
    // NAN stands for a value that is not a number, so the test below refuses it together with
    // numbers too large for a float, such as 1e300.
    const double value = member->is_number() ? member->get<double>() : NAN;
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        reportWrongType(name, *member);
        return;
    }
    field = static_cast<float>(value);
}

void JsonFields::read(std::string_view name, bool& field) const {
    const nlohmann::json* member = find(name);
    if (!member)
        return;
    // The numbers 0 and 1 are not taken as booleans.
    if (!member->is_boolean()) {
        reportWrongType(name, *member);
        return;
    }
    field = member->get<bool>();
}

void JsonFields::read(std::string_view name, std::string& field) const {
    const nlohmann::json* member = find(name);
    if (!member)
        return;
    if (!member->is_string()) {
        reportWrongType(name, *member);
        return;
    }
    field = member->get<std::string>();
}

void JsonFields::read(std::string_view name, std::vector<std::string>& field) const {
    const nlohmann::json* member = find(name);
    if (!member)
        return;
    if (!member->is_array()) {
        reportWrongType(name, *member);
        return;
    }
    // Cleared only once the member is known to be an array, so a wrong type keeps the old list and
    // a valid one replaces it.
    field.clear();
    for (const nlohmann::json& entry : *member) {
        // ["a", 5, "b"] gives "a" and "b", and the 5 marks the record as damaged.
        if (entry.is_string())
            field.push_back(entry.get<std::string>());
        else
            reportWrongType(name, entry);
    }
}
